// Counts the waits for the disk, by thread, so that a test can show that the GL thread makes none.
#pragma once

class SyncTally {
public:
    // At each fsync or fdatasync of the database's files or of the file layer's.
    static void Count();
    static int OnThisThread();
    static int InAll();
};
