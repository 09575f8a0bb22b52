// Preloaded into a program, it adds the line "presented" to its output whenever a frame has been completed.

#include <cstdio>

#include <GLES2/gl2.h>
#include <dlfcn.h>

extern "C" void SDL_GL_SwapWindow(void* window) {
    static const auto swap = reinterpret_cast<void (*)(void*)>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
    swap(window);
    glFinish();
    std::puts("presented");
    std::fflush(stdout);
}
