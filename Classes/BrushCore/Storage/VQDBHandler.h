// The game's database, "data.db": a few rows of JSON text, enciphered under a key derived from the device.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "Classes/BrushCore/Storage/VQDBDataType.h"

struct sqlite3;

// GL thread only. Rows are written on the disk's thread, so that no frame waits for the disk; a query or a close
// waits for the rows handed over before it.
class VQDBHandler {
public:
    static VQDBHandler* GetInstance();
    static bool IsDBExist();

    VQDBHandler();
    ~VQDBHandler();

    // Opens the database under the device's key and caches every row. A file that does not open under the key is
    // renamed to "data.db.unreadable-N"; one that was set aside earlier and does open takes its place, or a new one,
    // whose tables the disk's thread commits.
    bool Init();
    bool Init(const std::string& passphrase);
    void Close();

    // The row as it was at Init, or its default; later writes do not change it. Null while closed.
    const std::string* GetData(VQ_DBDATA_TYPE key) const;
    // Hands the row to the disk's thread. False while closed.
    bool UpdateData(VQ_DBDATA_TYPE key, const std::string& text);
    // Waits until the rows handed over are written; false when some could not be, and wait for the next write.
    bool Flush();
    // Reads the row into the cache again.
    bool QueryData(VQ_DBDATA_TYPE key);
    // Keeps a row's unreadable text under the first free key of key + 100, key + 200 and so on.
    bool KeepDamagedData(VQ_DBDATA_TYPE key, const std::string& text);

    // For VQDBBatch: the rows of a batch are handed over together. Rows that could not be written wait, and go with
    // the next write.
    void BeginBatch() { ++m_openBatches; }
    void EndBatch();

    // SQLite's code: 0, or that of the first failure.
    int CreateTableIfNeeded() const;

    // A query gives an empty text for an id without a row.
    std::string QueryUserProfileById(const std::string& id);
    bool UpdateUserProfileById(const std::string& id, const std::string& text);
    bool RemoveUserProfileById(const std::string& id);
    std::string EventQueryUserProfileById(const std::string& id);
    bool EventUpdateUserProfileById(const std::string& id, const std::string& text);
    bool EventRemoveUserProfileById(const std::string& id);

    // Copies a profile that names a "SocialUserId" into USERPROFILE, unless that id has a row. Returns 2 when it
    // did, 1 when it did and the id is empty, and 0 otherwise.
    int CheckAndTransferUserData();

private:
    struct Statements;

    // These return SQLite's code.
    int Open(const std::string& path, const std::string& passphrase);
    int PrepareStatements();
    int ReadRow(VQ_DBDATA_TYPE key);
    int Replace(const std::string& path, const std::string& passphrase);
    // Makes the tables of a new file in a transaction that HandTablesOver() has the disk's thread commit.
    int BeginTables();
    void HandTablesOver();

    // Moves a database that was set aside and opens under the key, if any, to `path`. False when that failed.
    bool BringBack(const std::string& path, const std::string& passphrase);
    bool WriteRow(int key, const std::string& text);
    // Open, once the rows handed over are written.
    bool Drained();
    void HandOver(std::map<VQ_DBDATA_TYPE, std::string> rows);
    // On the disk's thread.
    void WritePendingRows();

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_connection;
    std::unique_ptr<Statements> m_statements;  // Null while closed.
    std::array<std::string, VQ_DBDATA_COUNT> m_rows;
    std::map<VQ_DBDATA_TYPE, std::string> m_batchRows;  // of the open batch
    int m_openBatches = 0;
    bool m_tablesToCommit = false;  // by BeginTables(), and not yet handed over
    bool m_tablesMissing = false;   // the disk's thread's: their commit failed
    std::mutex m_pendingMutex;
    std::map<VQ_DBDATA_TYPE, std::string> m_pendingRows;  // handed over, for the disk's thread
};
