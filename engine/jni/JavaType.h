// How each C++ type appears in a Java signature, and how its values cross.
#pragma once

#include <cstdint>
#include <utility>

#include "engine/jni/Jni.h"

namespace engine::jni {

// A java.util.HashMap of strings, filled in this order.
using StringMap = std::vector<std::pair<std::string, std::string>>;

// Every specialisation has kSignature. A primitive names its member of jvalue and the JNI function that returns it; an
// object has toObject if it can be an argument and fromObject if it can be a result.
template <class T>
struct JavaType;

template <>
struct JavaType<void> {
    static constexpr const char* kSignature = "V";
};

template <>
struct JavaType<bool> {
    static constexpr const char* kSignature = "Z";
    static constexpr auto kMember = &jvalue::z;
    static constexpr auto kCall = &JNIEnv::CallStaticBooleanMethodA;
};

template <>
struct JavaType<int> {
    static constexpr const char* kSignature = "I";
    static constexpr auto kMember = &jvalue::i;
    static constexpr auto kCall = &JNIEnv::CallStaticIntMethodA;
};

template <>
struct JavaType<int64_t> {
    static constexpr const char* kSignature = "J";
    static constexpr auto kMember = &jvalue::j;
    static constexpr auto kCall = &JNIEnv::CallStaticLongMethodA;
};

template <>
struct JavaType<std::string> {
    static constexpr const char* kSignature = "Ljava/lang/String;";
    static jobject toObject(JNIEnv* env, const std::string& text) { return toJava(env, text); }
    static std::string fromObject(JNIEnv* env, jobject text) { return toUtf8(env, static_cast<jstring>(text)); }
};

// Null crosses as the empty text.
template <>
struct JavaType<const char*> {
    static constexpr const char* kSignature = JavaType<std::string>::kSignature;
    static jobject toObject(JNIEnv* env, const char* text) { return toJava(env, text ? text : ""); }
};

template <>
struct JavaType<std::vector<std::string>> {
    static constexpr const char* kSignature = "[Ljava/lang/String;";
    static jobject toObject(JNIEnv* env, const std::vector<std::string>& texts) { return toJava(env, texts); }
};

template <>
struct JavaType<std::vector<int>> {
    static constexpr const char* kSignature = "[I";
    static std::vector<int> fromObject(JNIEnv* env, jobject array) {
        return toVector(env, static_cast<jintArray>(array));
    }
};

template <>
struct JavaType<StringMap> {
    static constexpr const char* kSignature = "Ljava/util/HashMap;";
    static jobject toObject(JNIEnv* env, const StringMap& entries);
};

}  // namespace engine::jni
