// Keyed SQLite databases: a VFS that enciphers every page of a database and of its rollback journal.
#pragma once

struct sqlite3;

// The VFS's name, for sqlite3_open_v2. A connection that is given no key reads and writes a plain database.
// Without its key an enciphered file answers SQLITE_NOTADB, and neither it nor its journal is touched.
const char* CipherVfs();

extern "C" {

// Sets the passphrase, straight after opening; an empty one means no cipher. SQLITE_NOTADB when it is the wrong one.
int sqlite3_key(sqlite3* db, const void* passphrase, int length);

// Rewrites the database under another passphrase, or under none, in one transaction.
int sqlite3_rekey(sqlite3* db, const void* passphrase, int length);
}
