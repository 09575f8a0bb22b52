#include "engine/platform/SoundLibraryMessages.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <alsa/asoundlib.h>

#include "engine/base/Log.h"
#include "engine/platform/SharedLibrary.h"

namespace engine {
namespace {

// SDL opens this library itself when it looks for a device. Opened here first, it is the same copy, so the handler
// set here is the one that its messages meet.
constexpr char kLibrary[] = "libasound.so.2";
constexpr char kShowVariable[] = "SOLITAIRE_SOUND_MESSAGES";
constexpr std::size_t kLongestMessage = 1024;

#define SOUND_LIBRARY_FUNCTIONS(F) F(snd_lib_error_set_handler) F(snd_strerror)

void takeMessage(const char* file, int line, const char* function, int error, const char* format, ...);

bool isShown() {
    const char* value = std::getenv(kShowVariable);
    return value && *value && std::string(value) != "0";
}

struct Library : SharedLibrary {
    Library() : SharedLibrary(kLibrary) {
        SOUND_LIBRARY_FUNCTIONS(SHARED_LIBRARY_FIND)
        if (complete()) this->snd_lib_error_set_handler(takeMessage);
    }

    const bool shown = isShown();
    SOUND_LIBRARY_FUNCTIONS(SHARED_LIBRARY_MEMBER)
};

// Never destroyed, since the library may still speak as the process ends.
const Library& sound() {
    static const Library& library = *new Library;
    return library;
}

// Words the message as the library itself would on standard error.
void takeMessage(const char* file, int line, const char* function, int error, const char* format, ...) {
    char text[kLongestMessage];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);

    std::string message = std::string("ALSA lib ") + file + ':' + std::to_string(line) + ":(" + function + ") " + text;
    if (error != 0) message += std::string(": ") + sound().snd_strerror(error);
    note(message);
    if (sound().shown) std::fprintf(stderr, "%s\n", message.c_str());
}

}  // namespace

void takeSoundLibraryMessages() {
    sound();
}

}  // namespace engine
