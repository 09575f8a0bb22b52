/*
 * Compiles and links GLSL programs and decides when the shader compiler's memory is given back. A
 * program goes through compile(), bindAttribute() and link() before use() and the uniforms have an
 * effect. The context's id is noted at compile time; once it differs from the renderer's, the GL
 * name is forgotten rather than deleted. Two flags shared by the programs lead from link() over
 * frameDrawn() to releaseCompiler().
 */
#include "engine/graphics/Program.h"

#include <utility>

#include <GLES2/gl2.h>

#include "engine/base/Log.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/TextureStore.h"
#include "engine/platform/Files.h"

namespace engine {
namespace {

// #line restarts the count after the added declaration, so that line numbers in a log fit the
// shader's own text.
constexpr char kVertexPreamble[] = "uniform mat4 u_matrix;\n#line 1\n";

// The compiler holds megabytes once it has run, and setting it up again costs each next program milliseconds.
bool g_compilerInUse = false;
bool g_releaseDue = false;

// True when `status` of a shader or program is good; otherwise its log is reported.
template <class GetStatus, class GetLog>
bool check(GLuint object, GLenum status, GetStatus getStatus, GetLog getLog) {
    GLint good = GL_FALSE;
    getStatus(object, status, &good);
    if (good) return true;
    char log[1024] = "";
    getLog(object, sizeof log, nullptr, log);
    warn(std::string("cannot build a shader program: ") + log);
    return false;
}

}  // namespace

Program::~Program() {
    reset();
}

bool Program::compile(const std::string& vertexSource, const std::string& fragmentSource) {
    reset();
    m_name = glCreateProgram();
    // Noted before anything can fail, since reset() deletes the name only when the contexts match.
    m_contextId = Renderer::contextId();
    if (attach(GL_VERTEX_SHADER, kVertexPreamble + vertexSource) && attach(GL_FRAGMENT_SHADER, fragmentSource)) {
        return true;
    }
    reset();
    return false;
}

bool Program::compileFiles(const std::string& vertexFile, const std::string& fragmentFile) {
    const auto vertex = Files::read(vertexFile), fragment = Files::read(fragmentFile);
    if (vertex && fragment) return compile(*vertex, *fragment);
    warn("missing shader " + (vertex ? fragmentFile : vertexFile));
    reset();
    return false;
}

bool Program::attach(unsigned kind, const std::string& source) {
    const GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    const bool compiled = check(shader, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog);
    if (compiled) glAttachShader(m_name, shader);
    // GL keeps an attached shader until its program lets go of it, and frees one that failed at
    // once.
    glDeleteShader(shader);
    return compiled;
}

void Program::bindAttribute(const char* name, Attribute index) {
    // Takes effect at the next link, hence its place between compile() and link().
    if (m_name != 0) glBindAttribLocation(m_name, index, name);
}

bool Program::link() {
    if (m_name == 0) return false;
    glLinkProgram(m_name);
    m_linked = check(m_name, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog);
    // uniform() asks isUsable(), so m_linked must be set by now. After a failed link this is -1,
    // which GL ignores.
    m_matrixUniform = uniform("u_matrix");
    g_compilerInUse = true;
    return m_linked;
}

void Program::frameDrawn() {
    g_releaseDue = g_compilerInUse;
}

void Program::releaseCompiler() {
    if (!std::exchange(g_releaseDue, false)) return;
    g_compilerInUse = false;
    glReleaseShaderCompiler();
    // What it gave back lies between blocks still in use, so the heap would not shrink by itself.
    TextureStore::instance().giveBackFreedMemory();
}

bool Program::isUsable() const {
    return m_linked && m_contextId == Renderer::contextId();
}

void Program::reset() {
    // In a new context the same number may belong to another program.
    if (m_name != 0 && m_contextId == Renderer::contextId()) glDeleteProgram(m_name);
    m_name = 0;
    m_linked = false;
}

int Program::uniform(const char* name) const {
    return isUsable() ? glGetUniformLocation(m_name, name) : -1;
}

void Program::use() const {
    if (isUsable()) glUseProgram(m_name);
}

void Program::setUniform(int uniform, int value) const {
    glUniform1i(uniform, value);
}

void Program::setMatrix(const float* columnMajor) const {
    glUniformMatrix4fv(m_matrixUniform, 1, GL_FALSE, columnMajor);
}

}  // namespace engine
