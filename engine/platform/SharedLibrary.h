// A library that is opened while the game runs rather than with it, and the functions that are looked up in it.
#pragma once

#include <string>

namespace engine {

// The thread that makes it pays for loading the library and all that it brings. It is never closed: threads of its
// own may still be inside it as the process ends.
class SharedLibrary {
public:
    explicit SharedLibrary(const char* name);

    // Leaves `function` null when the library or the name is missing.
    template <class Function>
    void find(Function*& function, const char* name) {
        function = reinterpret_cast<Function*>(lookUp(name));
    }

    // The library and every function looked up so far were found.
    bool complete() const { return m_error.empty(); }
    // Why not, when not.
    const std::string& error() const { return m_error; }

private:
    void* lookUp(const char* name);

    void* m_handle;
    std::string m_error;
};

}  // namespace engine

// For a list of functions written as LIST(F) = F(name) F(name)...: in a class derived from SharedLibrary, one member
// of each function's own type and name, and in its constructor the look-up of each.
#define SHARED_LIBRARY_MEMBER(name) decltype(&::name) name;
#define SHARED_LIBRARY_FIND(name) find(name, #name);
