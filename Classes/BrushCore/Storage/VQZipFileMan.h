// The password-protected resource archive that holds the game's tables.
#pragma once

#include <string>

#include "Classes/BrushCore/Storage/VQFile.h"

class VQZIPFileMgr {
public:
    // Initialised on first use.
    static VQZIPFileMgr& GetInstance();

    // Copies the archive to the writable folder, once, and opens the copy.
    bool Init();

    // Empty for an entry that is missing.
    std::string getFileData(const std::string& name);

private:
    VQZIPFileMgr() = default;

    bool m_initialised = false;
    VQZIPCustomSource m_archive;
};
