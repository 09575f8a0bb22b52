// Texts and arrays between C++ and Java.
#include "engine/base/Log.h"
#include "engine/jni/JavaType.h"
#include "engine/jni/Jni.h"

namespace engine::jni {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kHighSurrogate = 0xD800;
constexpr char32_t kLowSurrogate = 0xDC00;
constexpr char32_t kAfterSurrogates = 0xE000;
constexpr char32_t kFirstSupplementary = 0x10000;
constexpr char32_t kLastCodePoint = 0x10FFFF;

// By the number of continuation bytes in a UTF-8 sequence.
constexpr char32_t kLeadMark[] = {0x00, 0xC0, 0xE0, 0xF0};
// The least value that needs each length; anything below is an overlong form. The bytes C0 80
// decode to 0 with one continuation byte, which is under 0x80, so they are replaced.
constexpr char32_t kSmallest[] = {0, 0x80, 0x800, kFirstSupplementary};

bool isSurrogate(char32_t c) {
    return c >= kHighSurrogate && c < kAfterSurrogates;
}

// Reads the code point at `at` and steps past it.
char32_t decode(std::string_view text, size_t& at) {
    // Unsigned, since a plain char may be negative from 0x80 up and would pass the next test as
    // ASCII.
    const unsigned char lead = text[at++];
    if (lead < 0x80) return lead;
    if (lead < 0xC0 || lead >= 0xF8) return kReplacement;
    // For the bytes E2 82 AC the tail is 2 and c starts as 2, then becomes 0x82 and at last
    // 0x20AC.
    const int tail = 1 + (lead >= 0xE0) + (lead >= 0xF0);
    char32_t c = lead - kLeadMark[tail];
    for (int i = 0; i < tail; ++i, ++at) {
        // The byte that breaks a sequence is not consumed, so it is read again as a lead: E2 41
        // gives one replacement and then the letter A.
        if (at == text.size() || (text[at] & 0xC0) != 0x80) return kReplacement;
        c = c << 6 | (text[at] & 0x3F);
    }
    return c < kSmallest[tail] || c > kLastCodePoint || isSurrogate(c) ? kReplacement : c;
}

char32_t decode(const std::vector<jchar>& units, size_t& at) {
    const char32_t first = units[at++];
    if (!isSurrogate(first)) return first;
    // A high half must be followed by a low one. Otherwise only the first unit is replaced, and
    // the next is decoded on its own.
    const bool paired =
        first < kLowSurrogate && at < units.size() && isSurrogate(units[at]) && units[at] >= kLowSurrogate;
    if (!paired) return kReplacement;
    // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200, which is 0x1F600.
    return kFirstSupplementary + ((first - kHighSurrogate) << 10) + (units[at++] - kLowSurrogate);
}

void append(std::string& text, char32_t c) {
    // Counts the continuation bytes: 0x20AC passes the first two limits, so it takes two after the
    // lead E2.
    int tail = (c >= kSmallest[1]) + (c >= kSmallest[2]) + (c >= kSmallest[3]);
    text += static_cast<char>(kLeadMark[tail] | c >> 6 * tail);
    while (tail-- > 0) text += static_cast<char>(0x80 | (c >> 6 * tail & 0x3F));
}

void append(std::u16string& units, char32_t c) {
    if (c < kFirstSupplementary) {
        units += static_cast<char16_t>(c);
        return;
    }
    units += static_cast<char16_t>(kHighSurrogate + ((c - kFirstSupplementary) >> 10));
    // Needs no subtraction, because the low ten bits of 0x10000 are zero.
    units += static_cast<char16_t>(kLowSurrogate + (c & 0x3FF));
}

}  // namespace

std::string toUtf8(JNIEnv* env, jstring text) {
    if (!text) return "";
    std::vector<jchar> units(env->GetStringLength(text));
    // Goes through UTF-16 because JNI's own UTF functions use a modified form, which writes a
    // supplementary character as two encoded surrogates and U+0000 as two bytes.
    env->GetStringRegion(text, 0, units.size(), units.data());
    std::string result;
    for (size_t at = 0; at < units.size();) append(result, decode(units, at));
    return result;
}

std::vector<int> toVector(JNIEnv* env, jintArray array) {
    if (!array) return {};
    std::vector<int> values(env->GetArrayLength(array));
    env->GetIntArrayRegion(array, 0, values.size(), values.data());
    return values;
}

jstring toJava(JNIEnv* env, std::string_view text) {
    std::u16string units;
    for (size_t at = 0; at < text.size();) append(units, decode(text, at));
    const jstring result = env->NewString(reinterpret_cast<const jchar*>(units.data()), units.size());
    return clearException(env, "new String") ? nullptr : result;
}

jobjectArray toJava(JNIEnv* env, const std::vector<std::string>& texts) {
    const jclass stringClass = findClass(env, "java/lang/String");
    if (!stringClass) return nullptr;
    const jobjectArray array = env->NewObjectArray(texts.size(), stringClass, nullptr);
    env->DeleteLocalRef(stringClass);
    if (clearException(env, "new String[]")) return nullptr;
    for (size_t i = 0; i < texts.size(); ++i) {
        // Frees the reference to each string once the array holds it; a long list could otherwise
        // fill the local reference table. The array was made outside the frame, so its own
        // reference stays.
        const LocalFrame frame(env);
        env->SetObjectArrayElement(array, i, toJava(env, texts[i]));
    }
    return array;
}

// Returns null on any failure, on which JavaClass::call gives up the call. For a key that occurs
// twice the later value stays.
jobject JavaType<StringMap>::toObject(JNIEnv* env, const StringMap& entries) {
    const auto constructor = findMethod("java/util/HashMap", "<init>", "()V");
    const auto put = findMethod("java/util/HashMap", "put", "(Ljava/lang/Object;Ljava/lang/Object;)Ljava/lang/Object;");
    if (!constructor || !put) {
        warn("Failed to find HashMap put method");
        return nullptr;
    }
    const jobject map = env->NewObject(constructor->cls, constructor->id);
    if (clearException(env, "new HashMap")) return nullptr;
    for (const auto& [key, value] : entries) {
        // Covers the key, the value and the previous value that put returns, each a local
        // reference.
        const LocalFrame frame(env);
        env->CallObjectMethod(map, put->id, toJava(env, key), toJava(env, value));
        if (clearException(env, "HashMap.put")) return nullptr;
    }
    return map;
}

}  // namespace engine::jni
