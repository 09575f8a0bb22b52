// Calls to the static methods of a Java class, each one typed line: the signature follows from the C++ types.
#pragma once

#include <array>
#include <type_traits>
#include <variant>

#include "engine/jni/JavaType.h"

namespace engine::jni {

template <class Result>
struct Reply {
    using Value = std::conditional_t<std::is_void_v<Result>, std::monostate, Result>;

    bool found = false;
    // Empty when the method is missing, threw or returned null, or when an argument could not be made.
    std::optional<Value> value;

    Value valueOr(Value fallback) const { return value.value_or(std::move(fallback)); }
};

//     constexpr JavaClass kActivity("com/example/Activity");
//     const bool isOn = kActivity.call<bool>("isOn", "wifi").valueOr(false);
//
// Works on any thread, and leaves neither local references nor exceptions behind.
class JavaClass {
public:
    using MissingHandler = void (*)(const char* className, const char* method);

    constexpr explicit JavaClass(const char* name, MissingHandler onMissing = nullptr)
        : m_name(name), m_onMissing(onMissing) {}

    constexpr const char* name() const { return m_name; }

    // Arguments are taken by value so that string literals decay.
    template <class Result = void, class... Args>
    Reply<Result> call(const char* method, Args... args) const {
        std::string signature = "(";
        ((signature += JavaType<Args>::kSignature), ...);
        signature = signature + ")" + JavaType<Result>::kSignature;

        std::optional<LocalFrame> frame;
        if (JNIEnv* const current = env()) frame.emplace(current);
        const auto target = findStaticMethod(m_name, method, signature.c_str());
        if (!target) {
            if (m_onMissing) m_onMissing(m_name, method);
            return {};
        }
        std::array<jvalue, sizeof...(Args) + 1> values{};
        [[maybe_unused]] jvalue* next = values.data();
        if (!(convert(target->env, args, *next++) && ...)) return {true, std::nullopt};
        return {true, invoke<Result>(*target, method, values.data())};
    }

private:
    template <class T>
    static bool convert([[maybe_unused]] JNIEnv* env, const T& argument, jvalue& value) {
        if constexpr (std::is_arithmetic_v<T>) {
            value.*JavaType<T>::kMember = argument;
            return true;
        } else {
            value.l = JavaType<T>::toObject(env, argument);
            return value.l != nullptr;
        }
    }

    template <class Result>
    static std::optional<typename Reply<Result>::Value> invoke(const Method& target, const char* name,
                                                               const jvalue* values) {
        JNIEnv* const env = target.env;
        if constexpr (std::is_void_v<Result>) {
            env->CallStaticVoidMethodA(target.cls, target.id, values);
            if (!clearException(env, name)) return std::monostate();
        } else if constexpr (std::is_arithmetic_v<Result>) {
            const Result result = (env->*JavaType<Result>::kCall)(target.cls, target.id, values);
            if (!clearException(env, name)) return result;
        } else {
            const jobject result = env->CallStaticObjectMethodA(target.cls, target.id, values);
            if (!clearException(env, name) && result) return JavaType<Result>::fromObject(env, result);
        }
        return std::nullopt;
    }

    const char* m_name;
    MissingHandler m_onMissing;
};

}  // namespace engine::jni
