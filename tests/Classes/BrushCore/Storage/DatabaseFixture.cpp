#include "tests/Classes/BrushCore/Storage/DatabaseFixture.h"

#include <cerrno>

#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/platform/Files.h"
#include "libKelSDK/core/KelLog.h"

namespace test {
namespace {

// Stands in for the write that a fault strikes.
std::function<ssize_t(int file, const void* data, size_t length, off64_t offset)> g_strike;
// Goes on falling below zero after the strike, so once armed, zero or less means that the fault
// was reached.
int g_writesUntilFault = 0;
bool g_lasting = false;

ssize_t FaultyWrite(int file, const void* data, size_t length, off64_t offset) {
    --g_writesUntilFault;
    // With `nth` 3, the first two writes leave 2 and 1 and pass, and the third leaves 0 and is
    // struck. Later ones go negative and are struck only by a lasting fault.
    const bool struck = g_writesUntilFault == 0 || (g_lasting && g_writesUntilFault < 0);
    return struck ? g_strike(file, data, length, offset) : pwrite64(file, data, length, offset);
}

// Null puts the real one back.
void SetSqliteWrite(decltype(&FaultyWrite) write) {
    sqlite3_vfs* vfs = sqlite3_vfs_find(nullptr);
    vfs->xSetSystemCall(vfs, "pwrite64", reinterpret_cast<sqlite3_syscall_ptr>(write));
}

}  // namespace

DatabaseFixture::DatabaseFixture() {
    KelRedirectLog([](int, const char*) {});
}

DatabaseFixture::~DatabaseFixture() {
    DisarmFault();
    KelRedirectLog(nullptr);
}

std::string DatabaseFixture::Value(int number) {
    std::string text;
    // Number 5 gives 600 + 1 * 300 = 900 repeats, and the next number 1200, so rewriting a row
    // with its neighbour changes its size.
    for (int i = 0; i < 600 + number % 4 * 300; ++i) text += std::to_string(number) + " " + kMarker + ",";
    return text;
}

bool DatabaseFixture::Write(const std::string& key, const std::string& text) {
    VQDBHandler database;
    return database.Init(key) && database.UpdateData(kRow, text);
}

std::optional<std::string> DatabaseFixture::Read(const std::string& key) {
    VQDBHandler database;
    return database.Init(key) ? std::optional(*database.GetData(kRow)) : std::nullopt;
}

void DatabaseFixture::ArmFault(Fault fault, int nth) {
    g_writesUntilFault = nth;
    g_lasting = fault == Fault::DiskGone;
    g_strike = [fault](int file, const void* data, size_t length, off64_t offset) {
        // _exit runs no destructors or exit handlers, so SQLite gets no chance to roll back or
        // tidy up after the half write.
        if (fault == Fault::TornDeath && pwrite64(file, data, length / 2, offset) >= 0) _exit(kDeathStatus);
        errno = EIO;
        return -1;
    };
    SetSqliteWrite(FaultyWrite);
}

bool DatabaseFixture::DisarmFault() {
    SetSqliteWrite(nullptr);
    return g_writesUntilFault <= 0;
}

int DatabaseFixture::Spawn(const std::function<void()>& work) {
    const int process = fork();
    if (process < 0) std::abort();  // As an id, -1 would stand for every process.
    if (process > 0) return process;
    work();
    // Leaves out the exit handlers and the buffered output that the child copied from its parent
    // at the fork.
    _exit(0);
}

int DatabaseFixture::Wait(int process) {
    int status = 0;
    waitpid(process, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string DatabaseFixture::Bytes(const std::string& suffix) const {
    return engine::Files::read(Path(suffix)).value_or("");
}

void DatabaseFixture::ExpectNoPlainText() const {
    for (const char* text : {kMarker, "SQLite format", "GAMEDATA"}) {
        EXPECT_EQ(Bytes().find(text), std::string::npos) << text;
        EXPECT_EQ(Bytes("-journal").find(text), std::string::npos) << text;
    }
}

}  // namespace test
