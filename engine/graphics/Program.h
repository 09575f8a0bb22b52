// A GLSL ES program. Its owner builds it again after the context is lost.
#pragma once

#include <string>

#include "engine/base/Handle.h"

namespace engine {

// A vertex shader gets world space in `attribute vec4 a_position`, and may use `uniform mat4 u_matrix`, which leads
// from there to clip space, without declaring it. Textures and colours have premultiplied alpha.
class Program : public Object {
public:
    // What the renderer feeds to each attribute index.
    enum Attribute { kPosition = 0, kColor = 1, kTexCoord = 2, kSecondTexCoord = 3 };

    ~Program() override;

    // Build in this order. A failure is reported with the compiler's words and leaves the program unusable.
    bool compile(const std::string& vertexSource, const std::string& fragmentSource);
    bool compileFiles(const std::string& vertexFile, const std::string& fragmentFile);
    void bindAttribute(const char* name, Attribute index);
    bool link();
    // Frees the shader compiler if it has run since the last call and a frame has been drawn since, so that all the
    // programs that one frame builds share one set-up of it.
    static void releaseCompiler();
    static void frameDrawn();

    // Linked, and in the present context.
    bool isUsable() const;
    // Gives up the GL objects.
    void reset();

    // -1 when there is none of that name.
    int uniform(const char* name) const;
    // Call before setting uniforms.
    void use() const;
    void setUniform(int uniform, int value) const;
    void setMatrix(const float* columnMajor) const;

private:
    bool attach(unsigned kind, const std::string& source);

    unsigned m_name = 0;
    int m_contextId = 0;
    int m_matrixUniform = -1;
    bool m_linked = false;
};

}  // namespace engine
