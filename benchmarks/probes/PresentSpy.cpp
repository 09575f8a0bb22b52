// Preloaded into a program, it adds the line "presented" to its output whenever a frame has been completed.

#include <cstdio>

#include <GLES2/gl2.h>
#include <dlfcn.h>

namespace {

using Swap = void (*)(void*);

// Found as the program loads: a search at the first frame would wait for any library that the game loads meanwhile,
// which the game's own call of the swap does not.
const Swap g_swap = reinterpret_cast<Swap>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));

}  // namespace

extern "C" void SDL_GL_SwapWindow(void* window) {
    g_swap(window);
    glFinish();
    std::puts("presented");
    std::fflush(stdout);
}
