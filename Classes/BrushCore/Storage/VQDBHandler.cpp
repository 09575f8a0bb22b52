#include "Classes/BrushCore/Storage/VQDBHandler.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <utility>

#include "Classes/BrushCore/Player/VQSetting.h"
#include "Classes/BrushCore/Player/VQUserData.h"
#include "Classes/BrushCore/Runtime/Assert.h"
#include "Classes/BrushCore/Storage/CipherVfs.h"
#include "Classes/BrushCore/Storage/DiskThread.h"
#include "Classes/BrushCore/Storage/VQDBStatements.h"
#include "Classes/Platform/VQPlatformUtil.h"
#include "engine/platform/Files.h"
#include "libKelSDK/core/KelImmortal.h"
#include "libKelSDK/core/KelLog.h"
#include "libKelSDK/core/KelString.h"

namespace fs = std::filesystem;

namespace {

constexpr struct {
    const char* name;
    const char* columns;
} kTables[] = {
    {"GAMEDATA", "KEY integer primary key, CONTENT text"},
    {"USERPROFILE", "USERID text primary key, CONTENT text"},
    {"EVENTUSERPROFILE", "USERID text primary key, CONTENT text"},
};

constexpr int kDamagedKeyStep = 100;
constexpr const char* kAsideSuffix = ".unreadable-";
constexpr const char* kJournalSuffix = "-journal";

// Runs `work` between BEGIN and COMMIT, and rolls back if either fails; returns the first code that is not SQLITE_OK.
int RunInTransaction(sqlite3* db, const std::function<int()>& work) {
    int code = sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    if (code == SQLITE_OK) code = work();
    if (code == SQLITE_OK) code = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    if (code != SQLITE_OK) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    return code;
}

int CreateTables(sqlite3* db) {
    for (const auto& [name, columns] : kTables) {
        KelLog("Check to create table: %s\n", name);
        const std::string sql = FormatStr("CREATE TABLE IF NOT EXISTS %s(%s)", name, columns);
        const int code = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
        KelLog("Result: %d\n", code);
        if (code != SQLITE_OK) return code;
    }
    return SQLITE_OK;
}

std::string DatabasePath() {
    return engine::Files::writableFolder() + "data.db";
}

std::string DefaultRow(int key) {
    if (key == VQ_DBDATA_USER_DATA) return VQUserData::Create()->toJSONStream();
    if (key == VQ_DBDATA_SETTING) return VQSetting::Create()->toJSONStream();
    return {};
}

// Trying again will not help with these, as it may with a busy file or a failing disk.
bool IsUnreadable(int code) {
    return code == SQLITE_NOTADB || code == SQLITE_CORRUPT;
}

// The databases that were set aside from `path`, without their journals.
std::vector<std::string> ListSetAside(const std::string& path) {
    const std::string prefix = fs::path(path).filename().string() + kAsideSuffix;
    std::vector<std::string> found;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(fs::path(path).parent_path(), error)) {
        const std::string name = entry.path().filename();
        if (name.rfind(prefix, 0) == 0 && name.find(kJournalSuffix) == std::string::npos) found.push_back(entry.path());
    }
    return found;
}

// A hot journal is part of its database, so it is in both places while the database moves.
bool MoveDatabase(const std::string& from, const std::string& to) {
    std::error_code error;
    if (fs::exists(from + kJournalSuffix, error)) {
        fs::copy_file(from + kJournalSuffix, to + kJournalSuffix, fs::copy_options::overwrite_existing, error);
    }
    if (!error) fs::rename(from, to, error);
    if (!error) fs::remove(from + kJournalSuffix, error);
    return !error;
}

bool SetAside(const std::string& path) {
    for (int number = 1;; ++number) {
        const std::string aside = path + kAsideSuffix + std::to_string(number);
        if (!engine::Files::exists(aside)) return MoveDatabase(path, aside);
    }
}

}  // namespace

VQDBHandler* VQDBHandler::GetInstance() {
    return &KelImmortal<VQDBHandler>();
}

bool VQDBHandler::IsDBExist() {
    return engine::Files::exists(DatabasePath());
}

VQDBHandler::VQDBHandler() : m_connection(nullptr, sqlite3_close) {}

VQDBHandler::~VQDBHandler() {
    Close();
}

bool VQDBHandler::Init() {
    return Init(VQPlatformUtil::GetDBPassword());
}

bool VQDBHandler::Init(const std::string& passphrase) {
    const std::string path = DatabasePath();
    if (!IsDBExist() && !BringBack(path, passphrase)) return false;  // The last start may have died in Replace().
    int code = Open(path, passphrase);
    if (IsUnreadable(code)) {
        code = Replace(path, passphrase);
        KelLog("remove and reopen %s, %d: %s\n", path.c_str(), code, sqlite3_errstr(code));
    }
    if (code != SQLITE_OK) Close();
    if (std::exchange(m_tablesToCommit, false)) HandTablesOver();
    return code == SQLITE_OK;
}

// Rows that failed earlier are tried once more.
void VQDBHandler::Close() {
    if (m_statements) HandOver(std::move(m_batchRows));
    Flush();
    m_tablesToCommit = false;  // a transaction left open is rolled back as the connection closes
    m_batchRows.clear();
    m_pendingRows.clear();
    m_statements.reset();
    m_connection.reset();
    m_rows = {};
}

int VQDBHandler::Open(const std::string& path, const std::string& passphrase) {
    Close();
    const bool isNew = !engine::Files::exists(path);
    sqlite3* db = nullptr;
    int code = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, CipherVfs());
    m_connection.reset(db);
    const auto failed = [&](const char* step) {
        KelLog("Failed to %s sqlite3: %s with error %d: %s\n", step, path.c_str(), code, sqlite3_errstr(code));
        return code;
    };
    if (code != SQLITE_OK) return failed("open");
    code = sqlite3_key(db, passphrase.data(), static_cast<int>(passphrase.size()));
    if (code != SQLITE_OK) return failed("provide key");
    // A commit is on the disk once the journal's removal is, and that waits on the disk's thread only.
    code = sqlite3_exec(db, "PRAGMA synchronous = EXTRA", nullptr, nullptr, nullptr);
    if (code != SQLITE_OK) return failed("configure");
    code = isNew ? BeginTables() : CreateTableIfNeeded();
    if (code != SQLITE_OK) return failed("create table");
    code = PrepareStatements();
    if (code != SQLITE_OK) return failed("open");

    // A row that cannot be read must not pass for one that was never written, or its default would overwrite it.
    for (int key = 0; key < VQ_DBDATA_COUNT; ++key) {
        m_rows[key] = DefaultRow(key);
        if (const int rowCode = ReadRow(static_cast<VQ_DBDATA_TYPE>(key)); rowCode != SQLITE_OK) code = rowCode;
    }
    return code == SQLITE_OK ? code : failed("read");
}

int VQDBHandler::Replace(const std::string& path, const std::string& passphrase) {
    const auto salvaged = m_rows;  // Under the right key, a damaged file may still have given some.
    Close();
    if (!SetAside(path) || !BringBack(path, passphrase)) return SQLITE_CANTOPEN;

    const bool isNew = !IsDBExist();
    const int code = Open(path, passphrase);
    for (int key = 0; isNew && key < VQ_DBDATA_COUNT && code == SQLITE_OK; ++key) {
        if (salvaged[key].empty()) continue;
        m_rows[key] = salvaged[key];
        WriteRow(key, salvaged[key]);
    }
    return code;
}

// After a start under a wrong key, the player's own database is among those set aside.
bool VQDBHandler::BringBack(const std::string& path, const std::string& passphrase) {
    for (const std::string& candidate : ListSetAside(path)) {
        const bool opens = Open(candidate, passphrase) == SQLITE_OK;
        Close();
        if (opens) return MoveDatabase(candidate, path);
    }
    return true;
}

// In one transaction, so that a new database costs one commit rather than one for each table.
int VQDBHandler::CreateTableIfNeeded() const {
    DiskThread::Drain();  // a new database's tables may still be on their way
    sqlite3* db = m_connection.get();
    return RunInTransaction(db, [db] { return CreateTables(db); });
}

// A new file holds nothing to lose, so its tables need not be on the disk before the game goes on. They are made in
// a transaction that the disk's thread commits, and so waits for the disk; the rows that follow are written after.
// The transaction's first write opens its journal, so a disk that cannot be written still fails the start.
int VQDBHandler::BeginTables() {
    sqlite3* db = m_connection.get();
    int code = sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    if (code == SQLITE_OK) code = CreateTables(db);
    if (code != SQLITE_OK) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    m_tablesToCommit = code == SQLITE_OK;
    return code;
}

// A failed commit leaves the file without tables, which the next write then makes first.
void VQDBHandler::HandTablesOver() {
    DiskThread::Post("tables " + std::to_string(reinterpret_cast<uintptr_t>(this)), [this] {
        const int code = sqlite3_exec(m_connection.get(), "COMMIT", nullptr, nullptr, nullptr);
        m_tablesMissing = code != SQLITE_OK;
        if (!m_tablesMissing) return;
        KelLog("Failed to create the tables: %s", sqlite3_errstr(code));
        sqlite3_exec(m_connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    });
}

int VQDBHandler::PrepareStatements() {
    sqlite3* db = m_connection.get();
    m_statements = std::make_unique<Statements>();
    int code = SQLITE_OK;
    for (int key = 0; key < VQ_DBDATA_COUNT && code == SQLITE_OK; ++key) {
        code = m_statements->readRow[key].Prepare(db, FormatStr("select * FROM GAMEDATA where KEY = %d", key));
    }
    if (code == SQLITE_OK)
        code = m_statements->writeRow.Prepare(db, "REPLACE INTO GAMEDATA (KEY, CONTENT) VALUES (?,?)");
    if (code == SQLITE_OK) code = m_statements->profiles.Prepare(db, "USERPROFILE");
    if (code == SQLITE_OK) code = m_statements->eventProfiles.Prepare(db, "EVENTUSERPROFILE");
    return code;
}

const std::string* VQDBHandler::GetData(VQ_DBDATA_TYPE key) const {
    return m_statements ? &m_rows.at(key) : nullptr;
}

bool VQDBHandler::QueryData(VQ_DBDATA_TYPE key) {
    Flush();
    return m_statements && ReadRow(key) == SQLITE_OK;
}

int VQDBHandler::ReadRow(VQ_DBDATA_TYPE key) {
    SqlStatement& select = m_statements->readRow.at(key);
    VQ_CHECK(select.ColumnCount() == kDBColumns, "wrong fieldcount in user select");
    auto [code, content] = select.Run();
    if (content) {
        m_rows[key] = std::move(*content);
        KelLog("Read record %d from DB:\r\n%s\r\n", key, m_rows[key].c_str());
    }
    return code;
}

bool VQDBHandler::UpdateData(VQ_DBDATA_TYPE key, const std::string& text) {
    if (!m_statements) return false;
    VQ_CHECK(m_statements->readRow.at(key).ColumnCount() == kDBColumns, "Wrong column number.");
    if (m_openBatches > 0) {
        m_batchRows[key] = text;
    } else {
        HandOver({{key, text}});
    }
    return true;
}

bool VQDBHandler::WriteRow(int key, const std::string& text) {
    if (m_statements->writeRow.Run(key, text).code == SQLITE_OK) return true;
    KelLog("Failed to update user data: %s", sqlite3_errmsg(m_connection.get()));
    return false;
}

void VQDBHandler::EndBatch() {
    if (--m_openBatches == 0 && !m_batchRows.empty()) HandOver(std::move(m_batchRows));
    m_batchRows.clear();
}

// Rows handed over together are taken together, and so written in one transaction.
void VQDBHandler::HandOver(std::map<VQ_DBDATA_TYPE, std::string> rows) {
    {
        const std::lock_guard lock(m_pendingMutex);
        rows.merge(m_pendingRows);  // the newer text of a row stays
        m_pendingRows = std::move(rows);
    }
    DiskThread::Post("database " + std::to_string(reinterpret_cast<uintptr_t>(this)), [this] { WritePendingRows(); });
}

bool VQDBHandler::Flush() {
    DiskThread::Drain();
    const std::lock_guard lock(m_pendingMutex);
    return m_pendingRows.empty();
}

void VQDBHandler::WritePendingRows() {
    std::map<VQ_DBDATA_TYPE, std::string> rows;
    {
        const std::lock_guard lock(m_pendingMutex);
        rows.swap(m_pendingRows);
    }
    if (rows.empty() || !m_statements) return;
    const auto write = [this](const auto& row) { return WriteRow(row.first, row.second); };
    const int code = RunInTransaction(m_connection.get(), [&] {
        if (m_tablesMissing && CreateTables(m_connection.get()) != SQLITE_OK) return SQLITE_ERROR;
        return std::all_of(rows.begin(), rows.end(), write) ? SQLITE_OK : SQLITE_ERROR;
    });
    if (code == SQLITE_OK) m_tablesMissing = false;
    if (code == SQLITE_OK) return;
    KelLog("Failed to update user data: %s", sqlite3_errstr(code));  // after the rollback, errmsg would say none
    const std::lock_guard lock(m_pendingMutex);
    m_pendingRows.merge(rows);  // behind any that came meanwhile
}

bool VQDBHandler::KeepDamagedData(VQ_DBDATA_TYPE key, const std::string& text) {
    Flush();
    SqlStatement select;
    if (!m_statements || select.Prepare(m_connection.get(), "SELECT * FROM GAMEDATA WHERE KEY = ?") != SQLITE_OK) {
        return false;
    }
    for (int spare = key + kDamagedKeyStep;; spare += kDamagedKeyStep) {
        const auto [code, kept] = select.Run(spare);
        if (code != SQLITE_OK) return false;
        if (!kept) return WriteRow(spare, text);
        if (*kept == text) return true;
    }
}
