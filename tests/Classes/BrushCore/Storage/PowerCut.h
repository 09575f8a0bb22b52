// A disk that loses, when the power fails, what was not yet synced.
#pragma once

#include <filesystem>
#include <vector>

namespace test {

// Watches the database's files and the save file in one folder, through the system calls of SQLite and of the file
// layer. At each write there, and before each sync or rename of the file layer, it leaves in images/N what a power
// cut at that moment would leave: the writes not yet synced dropped, all of them or a random part, the latest maybe
// torn, and of the changes to the folder's entries since it was last synced, only some of the first. One at a time.
class PowerCut {
public:
    PowerCut(const std::filesystem::path& folder, const std::filesystem::path& images, unsigned seed);
    ~PowerCut();
    PowerCut(const PowerCut&) = delete;
    PowerCut& operator=(const PowerCut&) = delete;

    // Given to the cuts that follow.
    void mark(int mark);
    // The mark of each cut, from image 1 on.
    std::vector<int> cuts() const;
};

}  // namespace test
