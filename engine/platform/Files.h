// Finds and reads the game's resources, and names the one folder that it may write in.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {

// A relative name is looked for below the asset root: in each search path in turn, then in the root itself. An
// absolute name stands for itself. Safe on any thread.
class Files {
public:
    static void setAssetRoot(const std::string& folder);
    // Replaces the earlier list.
    static void setSearchPaths(std::vector<std::string> paths);

    static void setWritableFolder(const std::string& folder);
    // Ends in a slash, so that a file name can be appended.
    static std::string writableFolder();

    // The path of the first match, or `name` unchanged when there is none.
    static std::string fullPath(const std::string& name);
    static bool exists(const std::string& name);
    // The whole file; nothing when it is missing or cannot be read.
    static std::optional<std::string> read(const std::string& name);
    // Has the system bring every file below the asset root into its cache, on a thread of its own, and returns at
    // once: a screen that opens later then reads its layouts and pictures from memory rather than waiting for the disk.
    static void readAheadAssets();
};

}  // namespace engine
