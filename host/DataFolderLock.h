// Keeps a second copy of the game out of a data folder.
#pragma once

#include <filesystem>

namespace host {

// The system releases the lock however the process ends.
class DataFolderLock {
public:
    // Creates the folder if need be. Throws std::runtime_error when it cannot be written in or is in use.
    explicit DataFolderLock(const std::filesystem::path& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

private:
    int m_descriptor = -1;
};

}  // namespace host
