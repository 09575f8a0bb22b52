// File operations that the platform carries out. Each returns whether it succeeded.
#pragma once

#include <string>

class KelFileManager {
public:
    static bool fileExistsAtPath(const std::string& path);
    static bool createDirectory(const std::string& path);
    static bool removeFile(const std::string& path);
    static bool moveFile(const std::string& from, const std::string& to, bool replace);
    static bool copyFile(const std::string& from, const std::string& to, bool replace);
};
