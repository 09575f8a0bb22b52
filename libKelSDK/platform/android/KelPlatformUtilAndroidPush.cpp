// The push-notification operations. Values go through the methods kept in KelJniCaches, and nowhere while it is empty.
#include <stdexcept>

#include "libKelSDK/core/KelLog.h"
#include "libKelSDK/core/KelString.h"
#include "libKelSDK/platform/android/KelJNIHelper.h"
#include "libKelSDK/platform/android/KelJniCaches.h"
#include "libKelSDK/platform/android/KelPlatformUtilAndroid.h"

namespace {

namespace jni = engine::jni;

// A jlong, so that the product with a count of seconds is worked out in 64 bits: 1700000000 * 1000
// = 1700000000000 would not fit in 32.
constexpr jlong kMillisecondsPerSecond = 1000;

// Fills the one member of the JNI argument union that the Java parameter's type calls for. T is
// deduced from both the member and the value, so they must agree exactly; a bool meant for `z`
// therefore needs Value<jboolean> spelt out, which lets it convert.
template <class T>
jvalue Value(T jvalue::*member, T value) {
    jvalue result{};
    result.*member = value;
    return result;
}

// One operation's way to Java. Each step throws, saying what went wrong, when it cannot be taken.
class PushCall {
public:
    // Runs `steps`; no error gets out.
    template <class Steps>
    static void Run(const char* operation, Steps steps) {
        // The try block encloses the frame too, so when a step throws, the frame is closed before
        // the handler logs.
        try {
            JNIEnv* env = nullptr;
            if (!getEnv(&env)) throw std::runtime_error(FormatStr("Can not get the environment in %s", operation));
            // Opened before the steps and closed after them, so the strings and boxed objects they
            // make belong to this frame. None of those references may be kept beyond the
            // operation.
            const jni::LocalFrame frame(env);
            steps(PushCall(env, operation));
        } catch (const std::exception& error) {
            // The message goes in as an argument, not as the format, because it can contain the
            // caller's own text, in which a percent sign would otherwise be read as a specifier.
            KelLog(KEL_LOG_ERROR, "%s", error.what());
        }
    }

    // Methods are filed under the class name, a dot and the method name, so "SetPnValue" is looked
    // up as kKelBridgeClassName + ".SetPnValue". The class is checked first, and a missing class
    // or method throws, so the returned Method has neither part null.
    jni::Method Cached(const char* name) const {
        const std::string key = FormatStr("%s.%s", kKelBridgeClassName, name);
        const KelJniCaches& caches = *KelJniCaches::getInstance();
        const auto cls = Need(caches.getClass(kKelBridgeClassName), "Can not get the class %s in the jni caches in %s",
                              kKelBridgeClassName);
        return {m_env, cls,
                Need(caches.getMethod(key), "Can not get the method %s in the jni caches in %s", key.c_str())};
    }

    // The search needs the full JNI signature, since Java tells overloads apart by it. Need throws
    // before the result is dereferenced, so an unsuccessful search ends the operation here.
    jni::Method Found(const char* name, const char* signature) const {
        return *Need(jni::findStaticMethod(kKelBridgeClassName, name, signature),
                     "Can not find the function \"%s\" in %s", name);
    }

    // `failure` must take two strings, the text and then the operation's name, because Need fills
    // it in that order.
    jvalue Text(const std::string& text, const char* failure) const {
        return Value<jobject>(&jvalue::l, Need(jni::toJava(m_env, text), failure, text.c_str()));
    }

    // For a Java parameter that is an object and so can take any of the three kinds of value. Box
    // throws rather than give null.
    jvalue Boxed(const PnValue& value, PN_VALUE_TYPE type) const { return Value(&jvalue::l, Box(value, type)); }

    // The JNI call reads as many arguments as the method's signature has parameters and does not
    // check their number or types, so the list must match the Java declaration in order, count and
    // union member.
    void Invoke(const jni::Method& method, std::initializer_list<jvalue> arguments) const {
        m_env->CallStaticVoidMethodA(method.cls, method.id, arguments.begin());
        // A pending Java exception must not be left behind, since most JNI calls are not allowed
        // while there is one. The result is ignored: an exception from the Java method does not
        // make the operation throw.
        jni::clearException(m_env, m_operation);
    }

private:
    // Private, so that Run creates the object, and does so only once it has an environment and an
    // open frame.
    PushCall(JNIEnv* env, const char* operation) : m_env(env), m_operation(operation) {}

    // `failure` is a format that takes the subject and the operation's name.
    template <class T, class Subject>
    T Need(T result, const char* failure, Subject subject) const {
        // Serves whatever tests false when it is absent, such as a null reference or a failed
        // search. `subject` has to suit the first specifier of `failure`.
        if (!result) throw std::runtime_error(FormatStr(failure, subject, m_operation));
        return result;
    }

    // Makes an object through a constructor with one parameter. Null means that the constructor
    // threw or gave nothing; Box turns that into an error that names the value.
    jobject New(const char* className, const char* signature, jvalue argument) const {
        // The class is looked up only to give its absence a message of its own; the object is made
        // from the class that comes with the constructor.
        Need(jni::findClass(m_env, className), "Can not find the class (\"%s\") in %s", className);
        const auto constructor = Need(jni::findMethod(className, "<init>", signature),
                                      "Can not find the constructor of the class (\"%s\") in %s", className);
        // JNI expects an array of arguments. The address of a single jvalue is an array of one, so
        // `signature` must have exactly one parameter.
        const jobject object = m_env->NewObjectA(constructor->cls, constructor->id, &argument);
        return jni::clearException(m_env, m_operation) ? nullptr : object;
    }

    // Any type other than integer and boolean ends up as a date, so a new kind of value needs its
    // branch before the last return.
    jobject Box(const PnValue& value, PN_VALUE_TYPE type) const {
        if (type == PN_VALUE_INTEGER) {
            return Need(New("java/lang/Integer", "(I)V", Value(&jvalue::i, value.integer)),
                        "Can not create the integer object (%d) in %s", value.integer);
        }
        if (type == PN_VALUE_BOOLEAN) {
            return Need(New("java/lang/Boolean", "(Z)V", Value<jboolean>(&jvalue::z, value.boolean)),
                        "Can not create the bool object (%s) in %s", value.boolean ? "true" : "false");
        }
        // Date counts milliseconds from the epoch, the value counts seconds: 90 becomes 90000, a
        // minute and a half after the epoch.
        return Need(New("java/util/Date", "(J)V", Value(&jvalue::j, value.seconds * kMillisecondsPerSecond)),
                    "Can not create the date object (%d), in %s", value.seconds);
    }

    JNIEnv* m_env;
    const char* m_operation;
};

}  // namespace

// __func__ is taken outside the lambda, so that messages name this operation and not the lambda's
// call operator.
void KelPlatformUtilAndroid::SetPnValue(const std::string& key, const PnValue& value, PN_VALUE_TYPE type, bool flag) {
    PushCall::Run(__func__, [&](const PushCall& call) {
        // Looked up before any argument is made, so an empty cache ends the operation without
        // creating Java objects.
        const auto method = call.Cached("SetPnValue");
        call.Invoke(method, {call.Text(key, "Can not create the string object (\"%s\") in %s"), call.Boxed(value, type),
                             Value<jboolean>(&jvalue::z, flag)});
    });
}

// Each field has a Java method of its own that takes a primitive, so nothing is boxed here.
// PN_USER_FIELD_IS_PAID with `boolean` true calls SetPnUserValueIsPaid with the user, true and the
// flag; any other field sends `integer` to SetPnUserValueCurrentLevel.
void KelPlatformUtilAndroid::SetPnUserValue(const std::string& userId, PN_USER_FIELD field, const PnValue& value,
                                            bool flag) {
    PushCall::Run(__func__, [&](const PushCall& call) {
        const bool isPaidField = field == PN_USER_FIELD_IS_PAID;
        const auto method = call.Cached(isPaidField ? "SetPnUserValueIsPaid" : "SetPnUserValueCurrentLevel");
        const jvalue user = call.Text(userId, "Can not create the string object \"user id\" (\"%s\") in %s");
        const jvalue fieldValue =
            isPaidField ? Value<jboolean>(&jvalue::z, value.boolean) : Value(&jvalue::i, value.integer);
        call.Invoke(method, {user, fieldValue, Value<jboolean>(&jvalue::z, flag)});
    });
}

void KelPlatformUtilAndroid::SendPnToUser(const std::string& friendId, const std::string& type, const std::string& data,
                                          const std::string& alert) {
    PushCall::Run(__func__, [&](const PushCall& call) {
        // Four strings and no result. The signature, the order of the arguments below and the Java
        // declaration have to change together.
        const auto method =
            call.Found("SendPnToUser", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V");
        // The whole list is built before the call, so if one text cannot be converted, Java is not
        // called at all.
        call.Invoke(method, {call.Text(friendId, "Can not create the string object \"friend id\" (\"%s\") in %s"),
                             call.Text(type, "Can not create the string object \"pn type\" (\"%s\") in %s"),
                             call.Text(data, "Can not create the string object \"pn data\" (\"%s\") in %s"),
                             call.Text(alert, "Can not create the string object \"alert\" (\"%s\") in %s")});
    });
}
