/*
 * Keeps a model of what the disk would hold of the watched files, and writes it out as an image at
 * each simulated power cut. SQLite's calls are caught through its VFS table, while fsync,
 * fdatasync and rename are defined here under their C names. They report to one global Disk under
 * a mutex and pass on to the real call. Changes wait in lists until a sync settles them, and a cut
 * draws from a seeded generator which of the waiting ones survive.
 */
#include "tests/Classes/BrushCore/Storage/PowerCut.h"

#include <fstream>
#include <map>
#include <mutex>
#include <random>
#include <sstream>
#include <utility>

#include <dlfcn.h>
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

namespace test {
namespace {

namespace fs = std::filesystem;

struct Change {
    off64_t offset;
    std::string bytes;
    bool truncates = false;  // to `offset`
};

// What the disk holds of a file, and what the system holds for it still.
struct Inode {
    std::string synced;
    std::vector<Change> unsynced;
};

// An entry made, removed or renamed: an empty `from` makes one, an empty `to` removes one.
struct EntryChange {
    std::string from;
    std::string to;
    ino_t inode;
};

// Matches by prefix, so that companions such as data.db-journal are watched too.
bool IsWatchedName(const std::string& name) {
    return name.rfind("data.db", 0) == 0 || name.rfind("userdata.dat", 0) == 0;
}

std::string ReadAll(const fs::path& path) {
    std::ostringstream bytes;
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    return bytes.str();
}

// Puts only the first `length` bytes of a write in place, which is how a torn one is made. A gap
// before the offset is filled with zeros: 4 bytes at offset 10 of a 6-byte content make it 14
// long, with bytes 6 to 9 zero.
void Apply(std::string& content, const Change& change, size_t length) {
    if (change.truncates) {
        content.resize(change.offset);
        return;
    }
    if (content.size() < change.offset + length) content.resize(change.offset + length);
    content.replace(change.offset, length, change.bytes, 0, length);
}

// Contents are kept by inode and names apart from them, so a rename carries a file's synced bytes
// and waiting writes along. The methods take no lock themselves: callers hold g_mutex.
class Disk {
public:
    // The folder is made canonical because it is compared with the links in /proc/self/fd, which
    // hold resolved paths.
    Disk(const fs::path& folder, const fs::path& images, unsigned seed)
        : m_folder(fs::canonical(folder)), m_images(images), m_random(seed) {
        // What is there at the start counts as synced, both contents and entries.
        for (const auto& entry : fs::directory_iterator(m_folder)) {
            const std::string name = entry.path().filename();
            if (!IsWatchedName(name)) continue;
            struct stat status {};
            stat(entry.path().c_str(), &status);
            m_entries[name] = status.st_ino;
            m_inodes[status.st_ino].synced = ReadAll(entry.path());
        }
    }

    int mark = 0;
    std::vector<int> cuts;

    // The name in the folder of an open file, or empty for any other.
    std::string NameOf(int file) const {
        char target[4096];
        const ssize_t length = readlink(("/proc/self/fd/" + std::to_string(file)).c_str(), target, sizeof target);
        return length > 0 ? NameOf(std::string(target, length)) : "";
    }
    std::string NameOf(const fs::path& path) const {
        const std::string name = path.filename();
        return path.parent_path() == m_folder && IsWatchedName(name) ? name : "";
    }
    bool IsFolder(int file) const {
        char target[4096];
        const ssize_t length = readlink(("/proc/self/fd/" + std::to_string(file)).c_str(), target, sizeof target);
        return length > 0 && fs::path(std::string(target, length)) == m_folder;
    }

    // The write is recorded before the cut, so the image may hold all of it, a torn part or
    // nothing.
    void Write(int file, const void* data, size_t length, off64_t offset) {
        m_inodes[InodeOf(file)].unsynced.push_back({offset, std::string(static_cast<const char*>(data), length)});
        Cut();
    }
    void Truncate(int file, off64_t length) { m_inodes[InodeOf(file)].unsynced.push_back({length, "", true}); }

    void SyncFile(int file, bool byFileLayer) {
        // SQLite's writes have each had their cut already, but the file layer's are not seen one
        // by one, so its sync gets one here.
        if (byFileLayer) Cut();
        const ino_t inode = InodeOf(file);
        // An inode that is unknown, or that the disk still lists under another name, may be a
        // number that has come back.
        if (m_inodes.count(inode) == 0 || IsHeldElsewhere(inode, NameOf(file))) Reuse(inode);
        // Takes the file as it is now instead of applying the waiting changes, since the file
        // layer's writes are not among them. Opening it through /proc starts at byte 0 and leaves
        // the descriptor's own position alone.
        m_inodes[inode] = {ReadAll("/proc/self/fd/" + std::to_string(file)), {}};
    }
    void SyncFolder() {
        m_entries = EntriesAfter(m_entryChanges.size());
        m_entryChanges.clear();
    }

    void Create(const std::string& name, ino_t inode) {
        // Must come before the new change is added, or Reuse would find that very change and count
        // the new entry as synced.
        Reuse(inode);
        m_inodes[inode] = {};
        m_entryChanges.push_back({"", name, inode});
    }
    void Remove(const std::string& name) { m_entryChanges.push_back({name, "", 0}); }
    // A file that the file layer wrote and never synced counts as one write that is not yet on the disk.
    void Rename(const std::string& from, const std::string& to, const fs::path& path) {
        struct stat status {};
        stat(path.c_str(), &status);
        if (m_inodes.count(status.st_ino) == 0) m_inodes[status.st_ino].unsynced.push_back({0, ReadAll(path)});
        // The image is made before the rename joins the list, so it still shows the folder without
        // it. Later cuts may show either.
        Cut();
        m_entryChanges.push_back({from, to, status.st_ino});
    }

private:
    bool IsHeldElsewhere(ino_t inode, const std::string& name) const {
        for (const auto& [held, number] : m_entries) {
            if (number == inode && held != name) return true;
        }
        return false;
    }

    // A file system frees a file's place only once its removal is on the disk, so a number that comes back means that
    // the changes of entries before it are there.
    void Reuse(ino_t inode) {
        // Say the disk lists data.db-journal as inode 7 and its removal is waiting. When a new
        // file gets number 7, that removal must have reached the disk, so all waiting changes are
        // settled.
        for (const auto& [held, number] : m_entries) {
            if (number == inode) return SyncFolder();
        }
        for (const EntryChange& change : m_entryChanges) {
            if (!change.to.empty() && change.inode == inode) return SyncFolder();
        }
    }

    static ino_t InodeOf(int file) {
        struct stat status {};
        fstat(file, &status);
        return status.st_ino;
    }

    // Replays the first `changes` of the waiting changes, in order, on a copy of the synced
    // entries. After making a and renaming it to b, 0 changes give neither, 1 gives a and 2 give
    // b; a rename is never half done.
    std::map<std::string, ino_t> EntriesAfter(size_t changes) const {
        std::map<std::string, ino_t> entries = m_entries;
        for (size_t i = 0; i < changes; ++i) {
            const EntryChange& change = m_entryChanges[i];
            if (!change.from.empty()) entries.erase(change.from);
            if (!change.to.empty()) entries[change.to] = change.inode;
        }
        return entries;
    }

    std::string Content(const Inode& inode) {
        std::string content = inode.synced;
        // One time in three nothing unsynced survives; otherwise each change is drawn for
        // separately.
        const bool dropsAll = m_random() % 3 == 0;
        for (size_t i = 0; i < inode.unsynced.size() && !dropsAll; ++i) {
            const Change& change = inode.unsynced[i];
            const bool latest = i + 1 == inode.unsynced.size();
            // Only the latest can draw 2 and be torn. A truncation has no bytes, so for it 1 and 2
            // both apply it in full.
            const unsigned fate = m_random() % (latest ? 3 : 2);  // 0 lost, 1 written, 2 torn
            if (fate == 0) continue;
            const size_t length = fate == 2 ? m_random() % (change.bytes.size() + 1) : change.bytes.size();
            Apply(content, change, length);
        }
        return content;
    }

    void Cut() {
        // The mark goes in first, so the first cut makes the size 1 and its image is folder 1, in
        // step with cuts().
        cuts.push_back(mark);
        const fs::path image = m_images / std::to_string(cuts.size());
        fs::create_directories(image);
        // Draws from 0 up to all of the waiting changes: with two of them, 0, 1 or 2.
        for (const auto& [name, inode] : EntriesAfter(m_random() % (m_entryChanges.size() + 1))) {
            std::ofstream(image / name, std::ios::binary) << Content(m_inodes[inode]);
        }
    }

    const fs::path m_folder;
    const fs::path m_images;
    std::mt19937 m_random;
    std::map<ino_t, Inode> m_inodes;
    std::map<std::string, ino_t> m_entries;  // as the disk holds them
    std::vector<EntryChange> m_entryChanges;
};

std::mutex g_mutex;  // for g_disk
Disk* g_disk = nullptr;

template <class Function>
Function* Real(const char* name) {
    // RTLD_NEXT looks past this definition to the library's; without it the functions below would
    // call themselves without end.
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

template <class Work>
void Observe(Work work) {
    // The mutex is not recursive, so `work` must not itself sync or rename. It is released before
    // the real call is made.
    const std::lock_guard lock(g_mutex);
    if (g_disk) work(*g_disk);
}

// SQLite's system calls.

ssize_t Write(int file, const void* data, size_t length, off64_t offset) {
    Observe([&](Disk& disk) {
        if (!disk.NameOf(file).empty()) disk.Write(file, data, length, offset);
    });
    return pwrite64(file, data, length, offset);
}

int Truncate(int file, off_t length) {
    Observe([&](Disk& disk) {
        if (!disk.NameOf(file).empty()) disk.Truncate(file, length);
    });
    return ftruncate(file, length);
}

int Open(const char* path, int flags, int mode) {
    // Asked before the open, since afterwards a file just made looks like one that was there.
    const bool existed = access(path, F_OK) == 0;
    const int file = open(path, flags, mode);
    Observe([&](Disk& disk) {
        struct stat status {};
        const std::string name = disk.NameOf(path);
        if (file >= 0 && !existed && !name.empty() && fstat(file, &status) == 0) disk.Create(name, status.st_ino);
    });
    return file;
}

int Unlink(const char* path) {
    Observe([&](Disk& disk) {
        if (const std::string name = disk.NameOf(path); !name.empty()) disk.Remove(name);
    });
    return unlink(path);
}

// A sync of the folder settles its entries, and a sync of a watched file settles that file's
// contents only.
void ObserveSync(int file, bool byFileLayer) {
    Observe([&](Disk& disk) {
        if (disk.IsFolder(file)) {
            disk.SyncFolder();
        } else if (!disk.NameOf(file).empty()) {
            disk.SyncFile(file, byFileLayer);
        }
    });
}

const std::pair<const char*, sqlite3_syscall_ptr> kSystemCalls[] = {
    {"pwrite64", reinterpret_cast<sqlite3_syscall_ptr>(Write)},
    {"ftruncate", reinterpret_cast<sqlite3_syscall_ptr>(Truncate)},
    {"open", reinterpret_cast<sqlite3_syscall_ptr>(Open)},
    {"unlink", reinterpret_cast<sqlite3_syscall_ptr>(Unlink)},
};

// Uses the same pwrite64 slot as DatabaseFixture's fault, so the two cannot be in force together.
void SetSystemCalls(bool watched) {
    sqlite3_vfs* vfs = sqlite3_vfs_find(nullptr);
    for (const auto& [name, call] : kSystemCalls) vfs->xSetSystemCall(vfs, name, watched ? call : nullptr);
}

}  // namespace

PowerCut::PowerCut(const std::filesystem::path& folder, const std::filesystem::path& images, unsigned seed) {
    {
        const std::lock_guard lock(g_mutex);
        // Set before SQLite's calls are replaced, so the folder is read first and no write of
        // theirs goes unrecorded from then on.
        g_disk = new Disk(folder, images, seed);
    }
    SetSystemCalls(true);
}

PowerCut::~PowerCut() {
    SetSystemCalls(false);
    const std::lock_guard lock(g_mutex);
    // Clears the pointer under the lock, so that a later sync or rename from any thread finds no
    // disk and goes straight on.
    delete std::exchange(g_disk, nullptr);
}

void PowerCut::mark(int mark) {
    const std::lock_guard lock(g_mutex);
    g_disk->mark = mark;
}

std::vector<int> PowerCut::cuts() const {
    const std::lock_guard lock(g_mutex);
    return g_disk->cuts;
}

}  // namespace test

// The file layer's, and SQLite's syncs, which it makes with no system call of its table.

extern "C" int fsync(int file) {
    // Reached also when no PowerCut exists; Observe then does nothing.
    test::ObserveSync(file, true);
    return test::Real<int(int)>("fsync")(file);
}

extern "C" int fdatasync(int file) {
    test::ObserveSync(file, false);
    return test::Real<int(int)>("fdatasync")(file);
}

extern "C" int rename(const char* from, const char* to) {
    test::Observe([&](test::Disk& disk) {
        // A source outside the watched names keeps its full path, which matches no entry, so
        // erasing it later does nothing. This must run before the real rename, because the file is
        // still read under its old path.
        const std::string source = disk.NameOf(from), target = disk.NameOf(to);
        if (!target.empty()) disk.Rename(source.empty() ? std::string(from) : source, target, from);
    });
    return test::Real<int(const char*, const char*)>("rename")(from, to);
}
