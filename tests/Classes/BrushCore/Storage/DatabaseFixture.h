// What the database's tests share: a folder, quick ways in and out of a row, and a disk that fails on demand.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "Classes/BrushCore/Storage/VQDBHandler.h"
#include "tests/support/Sandbox.h"

namespace test {

class DatabaseFixture : public testing::Test {
protected:
    static constexpr VQ_DBDATA_TYPE kRow = VQ_DBDATA_LAST_LEVEL;
    static constexpr const char* kKey = "this device";
    static constexpr const char* kOtherKey = "another device";
    // Found in every value, and so in any page that was written plain.
    static constexpr const char* kMarker = "plain text";

    enum class Fault {
        Error,      // This write fails.
        DiskGone,   // This write and all later ones fail.
        TornDeath,  // Half of this write happens, and the process ends with kDeathStatus.
    };
    static constexpr int kDeathStatus = 42;

    DatabaseFixture();
    ~DatabaseFixture() override;

    // Several pages long, and of a length that varies.
    static std::string Value(int number);
    // Each opens the database and closes it again.
    static bool Write(const std::string& key, const std::string& text);
    static std::optional<std::string> Read(const std::string& key);

    // Strikes SQLite's `nth` write from now on, counting from 1.
    static void ArmFault(Fault fault, int nth);
    // True when the fault struck.
    static bool DisarmFault();
    // Runs `work` in a copy of this process and returns that one's id.
    static int Spawn(const std::function<void()>& work);
    // The exit status, or -1 for a process that was killed.
    static int Wait(int process);

    std::string Path(const std::string& suffix = "") const { return m_sandbox.path() / ("data.db" + suffix); }
    std::string Bytes(const std::string& suffix = "") const;
    void ExpectNoPlainText() const;

    Sandbox m_sandbox;
};

}  // namespace test
