// One file opened through the cipher VFS: a database, or the journal that shares its key.
#pragma once

#include <memory>
#include <optional>

#include <sqlite3.h>

#include "Classes/BrushCore/Storage/RecentPages.h"

// A file of the VFS underneath, closed with this object.
class RawFile {
public:
    ~RawFile();

    int Open(sqlite3_vfs* vfs, const char* name, int flags, int* outFlags);

    // Call(&sqlite3_io_methods::xSync, flags)
    template <class Method, class... Arguments>
    int Call(Method method, Arguments... arguments) const {
        return (m_file->pMethods->*method)(m_file.get(), arguments...);
    }

private:
    std::unique_ptr<sqlite3_file, void (*)(void*)> m_file{nullptr, sqlite3_free};
};

// Results are SQLite's codes.
class CipherFile : public sqlite3_file {
public:
    // Null for plain pages.
    using Key = std::shared_ptr<RecentPages>;

    explicit CipherFile(sqlite3_vfs* rawVfs) : sqlite3_file{}, m_rawVfs(rawVfs) {}

    int Open(const char* name, int flags, int* outFlags);
    const RawFile& Raw() const { return m_raw; }

    int Read(void* buffer, int length, sqlite3_int64 offset);
    int Write(const void* data, int length, sqlite3_int64 offset);
    int Lock(int level);

    int SetKey(const Key& key);
    // Between these, the database's pages are read and journalled under the old key and written under the new one.
    void BeginRekey(const Key& key) { m_writeKey = key; }
    void EndRekey(bool committed);

private:
    int ReadDatabase(void* buffer, int length, sqlite3_int64 offset) const;
    int ReadPage(const Key& key, void* buffer, int length, sqlite3_int64 page, int within) const;
    int WritePage(RecentPages& cipher, const void* data, sqlite3_int64 offset) const;

    int CheckKey();
    int ReadJournalledFirstPage(std::optional<PageCipher::Page>& page) const;

    sqlite3_vfs* m_rawVfs;
    RawFile m_raw;
    const char* m_name = nullptr;
    CipherFile* m_database = nullptr;  // This file itself, or the owner of this journal; null for temporary files.
    Key m_key;
    Key m_writeKey;
    bool m_keyChecked = false;
};
