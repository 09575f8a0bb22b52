/*
 * Turns the language code reported by the Java side into a Language.
 */
#include "engine/platform/Language.h"

#include <algorithm>
#include <iterator>

#include "engine/jni/JavaClass.h"

namespace engine {

Language deviceLanguage() {
    // In the order of the enumeration.
    constexpr std::string_view kCodes[] = {"en", "zh", "fr", "it", "de", "es", "nl",
                                           "ru", "ko", "ja", "hu", "pt", "ar"};
    const std::string code = jni::JavaClass("com/quorvo/engine/DeviceInfo").call<std::string>("language").valueOr("");
    const auto* found = std::find(std::begin(kCodes), std::end(kCodes), code);
    // The position is the value: "fr" is at index 2, which is Language::French. An empty or
    // unlisted code gives English.
    return found == std::end(kCodes) ? Language::English : static_cast<Language>(found - kCodes);
}

}  // namespace engine
