/*
 * Takes an exclusive lock on the data folder itself, so no lock file is needed in it; the
 * constructor ends with an open descriptor or throws, and the destructor closes it, which drops
 * the lock.
 */
#include "host/DataFolderLock.h"

#include <cerrno>
#include <stdexcept>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace host {

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (!error && access(folder.c_str(), W_OK | X_OK) == 0) {
        m_descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    }
    if (m_descriptor < 0) {
        // errno is still that of access() or open(), whichever failed.
        if (!error) error.assign(errno, std::generic_category());
        throw std::system_error(error, "cannot write in the data folder " + folder.string());
    }
    // A file system without locks is no reason not to play.
    if (flock(m_descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // A constructor that throws gets no destructor call, so the descriptor is closed here.
        close(m_descriptor);
        throw std::runtime_error("another copy of the game is using " + folder.string());
    }
}

DataFolderLock::~DataFolderLock() {
    close(m_descriptor);
}

}  // namespace host
