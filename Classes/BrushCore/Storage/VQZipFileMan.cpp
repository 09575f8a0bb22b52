#include "Classes/BrushCore/Storage/VQZipFileMan.h"

#include <stdexcept>

#include "engine/base/Settings.h"
#include "engine/platform/Files.h"

namespace {

constexpr const char* kArchiveName = "game_data.zip";
constexpr const char* kBundleName = "game_data.json";

}  // namespace

VQZIPFileMgr& VQZIPFileMgr::GetInstance() {
    static VQZIPFileMgr instance;
    if (!instance.Init()) throw std::runtime_error("Can not init game zip file mgr");
    return instance;
}

bool VQZIPFileMgr::Init() {
    if (m_initialised) return true;
    const std::string folder = engine::Files::writableFolder();
    std::string archive = folder + kArchiveName;
    if (engine::Files::exists(kArchiveName)) {
        // A full disk must not keep the game from starting, nor leave it with the copy of an older release.
        if (!VQCopyFile(kArchiveName, archive)) archive = engine::Files::fullPath(kArchiveName);
        VQCopyFile(kBundleName, folder + kBundleName);
    }
    m_initialised = m_archive.Init(archive, engine::setting("ARCHIVE_PASSWORD"));
    return m_initialised;
}

std::string VQZIPFileMgr::getFileData(const std::string& name) {
    return m_archive.getFileData(name, "rb");
}
