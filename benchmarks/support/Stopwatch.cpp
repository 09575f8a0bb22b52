#include "benchmarks/support/Stopwatch.h"

#include <GLES2/gl2.h>
#include <dlfcn.h>

namespace bench {
namespace {

double g_millisecondsInGl = 0;

template <class... Arguments>
void callDriver(void* function, Arguments... arguments) {
    const Stopwatch watch;
    reinterpret_cast<void (*)(Arguments...)>(function)(arguments...);
    g_millisecondsInGl += watch.milliseconds();
}

}  // namespace

Stopwatch::Stopwatch() : m_start(std::chrono::steady_clock::now()), m_inGlAtStart(g_millisecondsInGl) {}

double Stopwatch::milliseconds() const {
    return Milliseconds(std::chrono::steady_clock::now() - m_start).count();
}

double Stopwatch::ownMilliseconds() const {
    return milliseconds() - (g_millisecondsInGl - m_inGlAtStart);
}

}  // namespace bench

// The program's own definitions come before the driver's, for the game's library too. These are the calls in which a
// driver works or waits; the others count as our time. Each finds the driver's function as the program starts, since
// finding it later would wait for any library that another thread is loading, and charge that to the frame.
#define TIMED(name, parameters, ...)                                  \
    namespace {                                                       \
    void* const name##InDriver = dlsym(RTLD_NEXT, #name);             \
    }                                                                 \
    void name parameters {                                            \
        bench::callDriver(name##InDriver __VA_OPT__(, ) __VA_ARGS__); \
    }

TIMED(glReleaseShaderCompiler, ())
TIMED(glClear, (GLbitfield mask), mask)
TIMED(glCompileShader, (GLuint shader), shader)
TIMED(glLinkProgram, (GLuint program), program)
TIMED(glBindFramebuffer, (GLenum target, GLuint framebuffer), target, framebuffer)
TIMED(glDeleteTextures, (GLsizei count, const GLuint* textures), count, textures)
TIMED(glDrawElements, (GLenum mode, GLsizei count, GLenum type, const void* indices), mode, count, type, indices)
TIMED(glTexImage2D,
      (GLenum target, GLint level, GLint inner, GLsizei width, GLsizei height, GLint border, GLenum format, GLenum type,
       const void* pixels),
      target, level, inner, width, height, border, format, type, pixels)
TIMED(glTexSubImage2D,
      (GLenum target, GLint level, GLint x, GLint y, GLsizei width, GLsizei height, GLenum format, GLenum type,
       const void* pixels),
      target, level, x, y, width, height, format, type, pixels)
