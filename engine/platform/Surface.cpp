#include "engine/platform/Surface.h"

#include <EGL/egl.h>

namespace engine::surface {

const void* current() {
    return eglGetCurrentSurface(EGL_DRAW);
}

bool keepPixels() {
    const EGLDisplay display = eglGetCurrentDisplay();
    const EGLSurface surface = eglGetCurrentSurface(EGL_DRAW);
    if (display == EGL_NO_DISPLAY || surface == EGL_NO_SURFACE) return false;

    // A pbuffer has one buffer, which showing leaves alone. Only for one does the query write its answer.
    constexpr EGLint kUnanswered = -1;
    EGLint largest = kUnanswered;
    if (eglQuerySurface(display, surface, EGL_LARGEST_PBUFFER, &largest) && largest != kUnanswered) return true;

    EGLint behaviour = EGL_BUFFER_DESTROYED;
    eglSurfaceAttrib(display, surface, EGL_SWAP_BEHAVIOR, EGL_BUFFER_PRESERVED);
    return eglQuerySurface(display, surface, EGL_SWAP_BEHAVIOR, &behaviour) && behaviour == EGL_BUFFER_PRESERVED;
}

}  // namespace engine::surface
