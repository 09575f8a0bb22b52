#include "Classes/BrushCore/Storage/CipherFile.h"

#include <cstring>

namespace {

using Methods = sqlite3_io_methods;
using Page = PageCipher::Page;
constexpr int kPageSize = PageCipher::kPageSize;

constexpr char kDatabaseMagic[] = "SQLite format 3";

// A rollback journal is a header, padded to a sector, and then records: page number, page, checksum.
// Its numbers are big-endian.
struct JournalHeader {
    static constexpr unsigned char kMagic[] = {0xd9, 0xd5, 0x05, 0xf9, 0x20, 0xa1, 0x63, 0xd7};

    unsigned char magic[sizeof kMagic];  // Written only once the records are safely on disk.
    uint32_t records;
    uint32_t nonce;
    uint32_t databasePages;
    uint32_t sectorSize;
    uint32_t pageSize;
};
constexpr int kNumberSize = sizeof(uint32_t);
constexpr int kRecordSize = kNumberSize + kPageSize + kNumberSize;

uint32_t FromBigEndian(uint32_t number) {
    return __builtin_bswap32(number);
}

// A header can be as long as a page too, but starts on a sector.
bool IsJournalPage(int length, sqlite3_int64 offset) {
    return length == kPageSize && offset % (2 * kNumberSize) == kNumberSize;
}

bool IsDatabaseHeader(const void* bytes) {
    return std::memcmp(bytes, kDatabaseMagic, sizeof kDatabaseMagic) == 0;
}

int ShortRead(void* buffer, int length) {
    std::memset(buffer, 0, length);
    return SQLITE_IOERR_SHORT_READ;
}

int AllowShortRead(int code) {
    return code == SQLITE_IOERR_SHORT_READ ? SQLITE_OK : code;
}

// SQLite accepts sectors of these sizes; a header can be as long as a page.
bool IsSectorSize(uint32_t size) {
    return size >= 32 && size <= 65536 && (size & (size - 1)) == 0;
}

// Leaves `page` empty unless the journal is hot and holds the database's first page. A transaction that outgrew the
// page cache has several headers, each starting a sector, and the first page may be journalled after any of them.
int FindFirstPage(const RawFile& journal, std::optional<Page>& page) {
    sqlite3_int64 headerAt = 0;
    for (;;) {
        JournalHeader header{};
        const int code = journal.Call(&Methods::xRead, &header, static_cast<int>(sizeof header), headerAt);
        const uint32_t sector = FromBigEndian(header.sectorSize);
        const bool hot = code == SQLITE_OK &&
                         std::memcmp(header.magic, JournalHeader::kMagic, sizeof header.magic) == 0 &&
                         FromBigEndian(header.pageSize) == kPageSize && IsSectorSize(sector);
        if (!hot) return AllowShortRead(code);
        sqlite3_int64 offset = headerAt + sector;
        for (uint32_t left = FromBigEndian(header.records); left > 0; --left, offset += kRecordSize) {
            uint32_t number = 0;
            int read = journal.Call(&Methods::xRead, &number, kNumberSize, offset);
            if (read == SQLITE_OK && FromBigEndian(number) == 1) {
                read = journal.Call(&Methods::xRead, page.emplace().data(), kPageSize, offset + kNumberSize);
                if (read != SQLITE_OK) page.reset();
            }
            if (read != SQLITE_OK || page) return AllowShortRead(read);
        }
        headerAt = (offset + sector - 1) / sector * sector;
    }
}

}  // namespace

RawFile::~RawFile() {
    if (m_file && m_file->pMethods) Call(&Methods::xClose);
}

int RawFile::Open(sqlite3_vfs* vfs, const char* name, int flags, int* outFlags) {
    m_file.reset(static_cast<sqlite3_file*>(sqlite3_malloc(vfs->szOsFile)));
    if (!m_file) return SQLITE_NOMEM;
    std::memset(m_file.get(), 0, vfs->szOsFile);
    return vfs->xOpen(vfs, name, m_file.get(), flags, outFlags);
}

int CipherFile::Open(const char* name, int flags, int* outFlags) {
    if (flags & SQLITE_OPEN_WAL) return SQLITE_CANTOPEN;  // Its frames would be plain.
    m_name = name;
    if (flags & SQLITE_OPEN_MAIN_DB) m_database = this;
    if (flags & SQLITE_OPEN_MAIN_JOURNAL) m_database = static_cast<CipherFile*>(sqlite3_database_file_object(name));
    return m_raw.Open(m_rawVfs, name, flags, outFlags);
}

int CipherFile::Read(void* buffer, int length, sqlite3_int64 offset) {
    if (m_database == this) return ReadDatabase(buffer, length, offset);
    if (!m_database || !IsJournalPage(length, offset)) return m_raw.Call(&Methods::xRead, buffer, length, offset);
    // Only a rollback reads these, and what it restores belongs under the old key even in the middle of a rekey.
    m_database->EndRekey(false);
    return ReadPage(m_database->m_key, buffer, length, offset, 0);
}

int CipherFile::ReadDatabase(void* buffer, int length, sqlite3_int64 offset) const {
    // SQLite looks at the header as it opens, before it can have been given a key.
    if (!m_keyChecked) return ShortRead(buffer, length);
    if (!m_key) return m_raw.Call(&Methods::xRead, buffer, length, offset);
    const int within = static_cast<int>(offset % kPageSize);
    if (within + length > kPageSize) return SQLITE_IOERR_READ;
    return ReadPage(m_key, buffer, length, offset - within, within);
}

int CipherFile::ReadPage(const Key& key, void* buffer, int length, sqlite3_int64 page, int within) const {
    Page words;
    const int code = m_raw.Call(&Methods::xRead, words.data(), kPageSize, page);
    if (code == SQLITE_IOERR_SHORT_READ) return ShortRead(buffer, length);
    if (code != SQLITE_OK) return code;
    if (key) key->Decipher(words);
    std::memcpy(buffer, reinterpret_cast<const char*>(words.data()) + within, length);
    return SQLITE_OK;
}

int CipherFile::Write(const void* data, int length, sqlite3_int64 offset) {
    if (m_database == this && m_writeKey) {
        const bool wholePage = length == kPageSize && offset % kPageSize == 0;
        return wholePage ? WritePage(*m_writeKey, data, offset) : SQLITE_IOERR_WRITE;
    }
    if (m_database && m_database != this && m_database->m_key && IsJournalPage(length, offset)) {
        return WritePage(*m_database->m_key, data, offset);
    }
    return m_raw.Call(&Methods::xWrite, data, length, offset);
}

int CipherFile::WritePage(RecentPages& cipher, const void* data, sqlite3_int64 offset) const {
    Page words;
    std::memcpy(words.data(), data, kPageSize);
    cipher.Encipher(words);
    return m_raw.Call(&Methods::xWrite, words.data(), kPageSize, offset);
}

// SQLite locks before it looks for a hot journal. Under a wrong key it would take that for garbage and delete it.
int CipherFile::Lock(int level) {
    const int code = m_keyChecked ? SQLITE_OK : CheckKey();
    return code == SQLITE_OK ? m_raw.Call(&Methods::xLock, level) : code;
}

int CipherFile::SetKey(const Key& key) {
    m_key = m_writeKey = key;
    return CheckKey();
}

void CipherFile::EndRekey(bool committed) {
    if (committed) m_key = m_writeKey;
    m_writeKey = m_key;
}

// The key is right when it turns the first page into a database header. A hot journal's copy of that page counts
// before the database's, which the interrupted write may have torn or rekeyed.
int CipherFile::CheckKey() {
    m_keyChecked = false;
    sqlite3_int64 size = 0;
    int code = m_raw.Call(&Methods::xFileSize, &size);
    if (code == SQLITE_OK && size > 0) {
        std::optional<Page> page;
        code = ReadJournalledFirstPage(page);
        if (code == SQLITE_OK && !page) {
            code = AllowShortRead(m_raw.Call(&Methods::xRead, page.emplace().data(), kPageSize, 0));
        }
        if (code != SQLITE_OK) return code;
        if (m_key) m_key->Decipher(*page);
        if (!IsDatabaseHeader(page->data())) return SQLITE_NOTADB;
    }
    m_keyChecked = code == SQLITE_OK;
    return code;
}

int CipherFile::ReadJournalledFirstPage(std::optional<Page>& page) const {
    const char* name = sqlite3_filename_journal(m_name);
    int exists = 0;
    int code = m_rawVfs->xAccess(m_rawVfs, name, SQLITE_ACCESS_EXISTS, &exists);
    if (code != SQLITE_OK || !exists) return code;
    RawFile journal;
    code = journal.Open(m_rawVfs, name, SQLITE_OPEN_READONLY | SQLITE_OPEN_MAIN_JOURNAL, nullptr);
    return code == SQLITE_OK ? FindFirstPage(journal, page) : code;
}
