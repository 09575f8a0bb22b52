// The Java side, with the very library loaded that the test is linked with. The game is not started.
#pragma once

#include "host/Phone.h"
#include "tests/support/Sandbox.h"

namespace test {

// Java checks every JNI call. Objects of one process share one machine, and so its static fields.
class Jvm {
public:
    // With a new data folder, or with one that the test has filled or wants to outlive the process.
    Jvm();
    explicit Jvm(const std::filesystem::path& dataFolder, host::JavaVm::Checks checks = host::JavaVm::Checks::On);
    // Waits for the libraries that loading the game's started to load, since a test may end sooner.
    ~Jvm();
    Jvm(const Jvm&) = delete;
    Jvm& operator=(const Jvm&) = delete;

    JNIEnv* env() const { return m_phone.env(); }
    const std::filesystem::path& dataFolder() const { return m_dataFolder; }
    host::Phone& phone() { return m_phone; }

private:
    Sandbox m_sandbox;
    std::filesystem::path m_dataFolder;
    host::Phone m_phone;
};

}  // namespace test
