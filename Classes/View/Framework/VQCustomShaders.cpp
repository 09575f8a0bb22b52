/*
 * Compiles and links shader programs, and builds every cached one again when the game returns to
 * the foreground. The program objects themselves stay, so handles given out earlier remain valid.
 */
#include "Classes/View/Framework/VQCustomShaders.h"

#include "engine/base/Notifications.h"
#include "libKelSDK/core/KelImmortal.h"
#include "libKelSDK/core/KelLog.h"

bool VQCustomProgram::Link(bool compiled, std::initializer_list<std::pair<const char*, Attribute>> attributes) {
    if (!compiled) {
        KelLog(KEL_LOG_ERROR, "Load shader error!");
        return false;
    }
    // GL applies attribute locations at link time, so they must be bound before link().
    for (const auto& [name, index] : attributes) bindAttribute(name, index);
    if (!link()) KelLog(KEL_LOG_ERROR, "Link shader error!");
    return isUsable();
}

void VQCustomColorProgram::Rebuild() {
    const bool linked = Link(compileFiles(m_vertexFile, m_fragmentFile),
                             {{"a_position", kPosition}, {"a_color", kColor}, {"a_texCoord", kTexCoord}});
    // GL ignores writes to uniform location -1, so a failed build leaves no stale location behind.
    m_colorUniform = linked ? uniform("uColor") : -1;
}

VQCustomShaderManager* VQCustomShaderManager::GetInstance() {
    return &KelImmortal<VQCustomShaderManager>();
}

void VQCustomShaderManager::Init() {
    m_contextLost = engine::Notifications::observe("event_come_to_foreground", [this] {
        for (const auto& [name, program] : m_programs) {
            program->reset();
            program->Rebuild();
        }
    });
}

void VQCustomShaderManager::Finalize() {
    m_programs.clear();
    m_contextLost = {};
}
