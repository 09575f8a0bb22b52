// The game's own shader programs, and the cache that builds them again when the GL context has been lost.
#pragma once

#include <initializer_list>
#include <map>
#include <string>

#include "engine/base/Callbacks.h"
#include "engine/graphics/Program.h"

class VQCustomProgram : public engine::Program {
public:
    // A failure is logged and leaves the program unusable.
    virtual void Rebuild() = 0;

protected:
    // Finishes a build whose compilation came out as `compiled`.
    bool Link(bool compiled, std::initializer_list<std::pair<const char*, Attribute>> attributes);
};

// Draws a texture under the colour in the uniform "uColor".
class VQCustomColorProgram : public VQCustomProgram {
public:
    void Rebuild() override;
    int GetColorUniform() const { return m_colorUniform; }

protected:
    VQCustomColorProgram(const char* vertexFile, const char* fragmentFile)
        : m_vertexFile(vertexFile), m_fragmentFile(fragmentFile) {}

private:
    const char* m_vertexFile;
    const char* m_fragmentFile;
    int m_colorUniform = -1;
};

// Multiplies by twice the colour, so that it can brighten as well as darken.
class VQCustomProgramX2 : public VQCustomColorProgram {
public:
    static constexpr const char* kName = "TextureColorX2";

    VQCustomProgramX2() : VQCustomColorProgram("shaders/texturecolorx2.vsh", "shaders/texturecolorx2.fsh") {}
};

// Keeps only the texture's brightness, in shades of the colour.
class VQCustomProgramColorize : public VQCustomColorProgram {
public:
    static constexpr const char* kName = "Colorize";

    VQCustomProgramColorize() : VQCustomColorProgram("shaders/colorize.vsh", "shaders/colorize.fsh") {}
};

class VQCustomShaderManager {
public:
    static VQCustomShaderManager* GetInstance();

    VQCustomShaderManager() { Init(); }

    void Init();
    void Finalize();

    // Built on first use, and returned even when that failed.
    template <class Program>
    engine::Handle<Program> GetProgramByType() {
        engine::Handle<VQCustomProgram>& program = m_programs[Program::kName];
        if (!program) {
            program = engine::make<Program>();
            program->Rebuild();
        }
        return program.as<Program>();
    }

private:
    std::map<std::string, engine::Handle<VQCustomProgram>> m_programs;
    engine::Subscription m_contextLost;
};
