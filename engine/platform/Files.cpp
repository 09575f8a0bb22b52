#include "engine/platform/Files.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>

#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/platform/Worker.h"

namespace engine {
namespace {

struct Folders {
    std::mutex mutex;
    std::string assetRoot = "./";
    std::vector<std::string> searchPaths;
    std::string writable = "./";
};

// Never destroyed: the game still saves, and the sound thread still loads, while the process exits.
Folders& folders() {
    static Folders& instance = *std::make_unique<Folders>().release();
    return instance;
}

std::string withSlash(const std::string& folder) {
    return folder.empty() || folder.back() == '/' ? folder : folder + '/';
}

bool isFile(const std::string& path) {
    struct stat status {};
    return stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

std::optional<std::string> find(const std::string& name) {
    if (name.empty()) return std::nullopt;
    if (name.front() == '/') return isFile(name) ? std::optional(name) : std::nullopt;

    const std::lock_guard lock(folders().mutex);
    const std::string& root = folders().assetRoot;
    for (const std::string& searchPath : folders().searchPaths) {
        if (std::string path = root + withSlash(searchPath) + name; isFile(path)) return path;
    }
    return isFile(root + name) ? std::optional(root + name) : std::nullopt;
}

// Asks for the file's pages and leaves the reading to the system.
void readAhead(const std::filesystem::path& path) {
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) return;
    posix_fadvise(file, 0, 0, POSIX_FADV_WILLNEED);
    close(file);
}

// Never destroyed, like the folders. Started as the library loads: a thread made later, while the start's other
// threads load libraries, would wait for them, and so would the thread that makes it.
Worker& reader() {
    static Worker& instance = *std::make_unique<Worker>().release();
    return instance;
}

// A copy of the process has no such thread, and reads nothing ahead.
bool g_inCopy = false;

// A process is copied only while the thread is idle: in the middle of its work, it may hold a lock, of its own or of
// the heap's, that the copy would find held for ever.
const bool g_readerStarted = [] {
    reader().add([] {});
    pthread_atfork([] { reader().waitUntilIdle(); }, nullptr, [] { g_inCopy = true; });
    return true;
}();

}  // namespace

void Files::setAssetRoot(const std::string& folder) {
    const std::lock_guard lock(folders().mutex);
    folders().assetRoot = withSlash(folder);
}

void Files::setSearchPaths(std::vector<std::string> paths) {
    const std::lock_guard lock(folders().mutex);
    folders().searchPaths = std::move(paths);
}

void Files::setWritableFolder(const std::string& folder) {
    const std::lock_guard lock(folders().mutex);
    folders().writable = withSlash(folder);
}

std::string Files::writableFolder() {
    const std::lock_guard lock(folders().mutex);
    return folders().writable;
}

std::string Files::fullPath(const std::string& name) {
    return find(name).value_or(name);
}

bool Files::exists(const std::string& name) {
    return find(name).has_value();
}

std::optional<std::string> Files::read(const std::string& name) {
    const std::optional<std::string> path = find(name);
    if (!path) return std::nullopt;

    std::ifstream file(*path, std::ios::binary | std::ios::ate);
    const std::streamsize size = file.tellg();
    if (size < 0) return std::nullopt;
    std::string bytes(static_cast<std::size_t>(size), '\0');
    if (!file.seekg(0).read(bytes.data(), size)) return std::nullopt;
    return bytes;
}

void Files::readAheadAssets() {
    if (g_inCopy) return;
    reader().add([] {
        std::string root;
        {
            const std::lock_guard lock(folders().mutex);
            root = folders().assetRoot;
        }
        std::error_code error;
        for (std::filesystem::recursive_directory_iterator entry(root, error), end; !error && entry != end;
             entry.increment(error)) {
            if (entry->is_regular_file(error)) readAhead(entry->path());
        }
    });
}

}  // namespace engine
