/*
 * Puts page encryption between SQLite and the platform's default VFS. A connection opened under
 * the name from CipherVfs gets a CipherFile for each file; reads, writes and locks go through it,
 * and the other file methods pass to the raw file. An encrypted database needs sqlite3_key before
 * its first statement, because the first lock checks the key. sqlite3_rekey rewrites the pages in
 * one transaction, with both keys in play until it ends.
 */
#include "Classes/BrushCore/Storage/CipherVfs.h"

#include <new>

#include "Classes/BrushCore/Storage/CipherFile.h"
#include "Classes/BrushCore/Storage/SyncTally.h"

namespace {

using Methods = sqlite3_io_methods;

sqlite3_vfs* RawVfs() {
    // Looked up once, so every file and the copy in CipherVfs rest on the same VFS even if the
    // default changes later.
    static sqlite3_vfs* const vfs = sqlite3_vfs_find(nullptr);
    return vfs;
}

CipherFile& Of(sqlite3_file* file) {
    return *static_cast<CipherFile*>(file);
}

// A method that the cipher has no part in.
template <auto Method, class... Arguments>
int Forward(sqlite3_file* file, Arguments... arguments) {
    return Of(file).Raw().Call(Method, arguments...);
}

int Sync(sqlite3_file* file, int flags) {
    SyncTally::Count();
    return Forward<&Methods::xSync>(file, flags);
}

int Close(sqlite3_file* file) {
    // SQLite owns the memory, so only the destructor runs; it closes the raw file.
    Of(file).~CipherFile();
    return SQLITE_OK;
}

// Version 1 has neither mapped nor shared memory, through which SQLite would bypass the cipher.
const Methods kMethods = {
    1,
    Close,
    [](sqlite3_file* file, void* buffer, int length, sqlite3_int64 at) { return Of(file).Read(buffer, length, at); },
    [](sqlite3_file* file, const void* data, int length, sqlite3_int64 at) { return Of(file).Write(data, length, at); },
    Forward<&Methods::xTruncate>,
    Sync,
    Forward<&Methods::xFileSize>,
    [](sqlite3_file* file, int level) { return Of(file).Lock(level); },
    Forward<&Methods::xUnlock>,
    Forward<&Methods::xCheckReservedLock>,
    Forward<&Methods::xFileControl>,
    Forward<&Methods::xSectorSize>,
    Forward<&Methods::xDeviceCharacteristics>,
};

// SQLite provides the memory, and calls Close only for a file whose methods are set.
int Open(sqlite3_vfs*, const char* name, sqlite3_file* memory, int flags, int* outFlags) {
    auto* file = new (memory) CipherFile(RawVfs());
    const int code = file->Open(name, flags, outFlags);
    if (code == SQLITE_OK) {
        file->pMethods = &kMethods;
    } else {
        Close(file);
        // The destructor has ended the object, and null methods tell SQLite that there is nothing
        // to close.
        new (memory) sqlite3_file{};
    }
    return code;
}

// Null unless the connection was opened through the cipher VFS.
CipherFile* DatabaseFile(sqlite3* db) {
    sqlite3_file* file = nullptr;
    if (db) sqlite3_file_control(db, "main", SQLITE_FCNTL_FILE_POINTER, &file);
    // Comparing the method table comes before the cast, which is valid only for files that Open
    // made.
    return file && file->pMethods == &kMethods ? &Of(file) : nullptr;
}

CipherFile::Key MakeKey(const void* passphrase, int length) {
    // No passphrase means no key, so a rekey with an empty one leaves the database in plain pages.
    if (!passphrase || length <= 0) return nullptr;
    return std::make_shared<RecentPages>(std::string_view(static_cast<const char*>(passphrase), length));
}

// Temporary files have no key, so there must be none.
int Configure(sqlite3* db) {
    // Under a key, CipherFile::Write refuses anything but whole pages of this size, so the number
    // in the SQL must match the constant.
    static_assert(PageCipher::kPageSize == 4096);
    return sqlite3_exec(db, "PRAGMA page_size = 4096; PRAGMA temp_store = MEMORY", nullptr, nullptr, nullptr);
}

// Writes every page of `to`, in one transaction.
int CopyDatabase(sqlite3* from, sqlite3* to) {
    sqlite3_backup* backup = sqlite3_backup_init(to, "main", from, "main");
    if (!backup) return sqlite3_errcode(to);
    // -1 copies all pages in one step, which also commits; its code therefore tells whether the
    // new pages took effect.
    const int code = sqlite3_backup_step(backup, -1);
    sqlite3_backup_finish(backup);
    return code == SQLITE_DONE ? SQLITE_OK : code;
}

}  // namespace

const char* CipherVfs() {
    static const char* const name = [] {
        // Static because SQLite keeps the pointer. The copy inherits the raw VFS's other
        // functions, and szOsFile makes SQLite allocate room for a CipherFile. It is not
        // registered as the default, so other connections stay as they were.
        static sqlite3_vfs vfs = *RawVfs();
        vfs.zName = "page-cipher";
        vfs.szOsFile = sizeof(CipherFile);
        vfs.xOpen = Open;
        sqlite3_vfs_register(&vfs, false);
        return vfs.zName;
    }();
    return name;
}

int sqlite3_key(sqlite3* db, const void* passphrase, int length) {
    CipherFile* file = DatabaseFile(db);
    if (!file) return SQLITE_MISUSE;
    const int code = file->SetKey(MakeKey(passphrase, length));
    return code == SQLITE_OK ? Configure(db) : code;
}

int sqlite3_rekey(sqlite3* db, const void* passphrase, int length) {
    CipherFile* file = DatabaseFile(db);
    if (!file) return SQLITE_MISUSE;
    sqlite3* copy = nullptr;
    // The pages pass through memory because a backup needs two separate connections. The whole
    // database must fit there for a while.
    int code = sqlite3_open(":memory:", &copy);
    if (code == SQLITE_OK) code = Configure(db);
    if (code == SQLITE_OK) code = CopyDatabase(db, copy);
    if (code == SQLITE_OK) {
        // From here pages are written under the new key but journalled under the old one, so an
        // interrupted rekey rolls back to a database that the old key opens.
        file->BeginRekey(MakeKey(passphrase, length));
        code = CopyDatabase(copy, db);
        // Adopts the new key after a commit, and otherwise returns to the old one for writing too.
        file->EndRekey(code == SQLITE_OK);
    }
    // Reached on failure as well: sqlite3_open can leave a handle to close even when it fails, and
    // closing null does nothing.
    sqlite3_close(copy);
    return code;
}
