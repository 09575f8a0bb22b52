// Watches and scripts the calls that the library makes to the static methods of the activity and the SDK's classes.
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "Classes/Platform/VQPlatformUtil.h"

namespace test {

// Make one, after the Java VM has started. It sits in the VM's table of JNI functions, so every lookup is real and the
// Java classes hold no test code. Methods are named without their class. What is not scripted runs as on a desktop,
// except that nothing opens a browser or a mail program.
class JavaSide {
public:
    // Each argument as Java prints it: "true", "7", "[a, b]", and a map in key order as "{k=v, l=w}".
    using Arguments = std::vector<std::string>;
    struct Throws {};
    using Answer = std::variant<std::nullptr_t, bool, int, int64_t, std::string, std::vector<int>, Throws>;

    JavaSide();
    ~JavaSide();
    JavaSide(const JavaSide&) = delete;
    JavaSide& operator=(const JavaSide&) = delete;

    // The method's body no longer runs; `result` must suit its Java type.
    void answer(const std::string& method, Answer result);
    void silence(const std::string& method) { answer(method, nullptr); }
    // Looking the method up fails.
    void remove(const std::string& method);
    void restore(const std::string& method);

    // How the test store ends purchases from now on.
    void endPurchasesWith(VQ_PURCHASE_RESULT result);
    // Waits until the Java thread has delivered what it owes: a video's course, a purchase's result.
    void drain();

    std::vector<Arguments> calls(const std::string& method) const;
    // Every call, oldest first, as "method(argument, argument)".
    std::vector<std::string> calls() const;
    void forgetCalls();
};

}  // namespace test
