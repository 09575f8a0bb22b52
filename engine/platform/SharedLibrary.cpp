/*
 * Opens a library through the dynamic loader and resolves names in it, keeping the first failure's
 * text, whose absence is what complete() reports.
 */
#include "engine/platform/SharedLibrary.h"

#include <dlfcn.h>

namespace engine {

SharedLibrary::SharedLibrary(const char* name) : m_handle(dlopen(name, RTLD_NOW | RTLD_LOCAL)) {
    if (!m_handle) m_error = dlerror();
}

void* SharedLibrary::lookUp(const char* name) {
    if (!m_handle) return nullptr;
    void* function = dlsym(m_handle, name);
    if (!function && m_error.empty()) m_error = std::string(name) + " is missing from the library";
    return function;
}

}  // namespace engine
