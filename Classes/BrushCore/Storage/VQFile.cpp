/*
 * Serves file contents from memory or from a stdio handle, and replaces files so that readers
 * never meet half of one. A VQMemFile takes everything from its source in Open() and then reads
 * from its own copy, while a VQNativeFile keeps the handle that the virtual GetFileHandle() gives
 * it. Replacing goes through a draft beside the target: write, flush or sync, then rename, in that
 * order.
 */
#include "Classes/BrushCore/Storage/VQFile.h"

#include <algorithm>
#include <cerrno>
#include <stdexcept>

#include <sys/stat.h>
#include <unistd.h>

#include "Classes/BrushCore/Runtime/Assert.h"
#include "Classes/BrushCore/Runtime/ScopeGuard.h"
#include "Classes/BrushCore/Storage/DiskThread.h"
#include "Classes/BrushCore/Storage/SyncTally.h"
#include "Classes/BrushCore/Storage/VQZipFileMan.h"
#include "engine/platform/Files.h"
#include "libKelSDK/core/KelLog.h"

namespace {

std::FILE* OpenHandle(const std::string& path, const std::string& fullPath, const char* mode) {
    std::FILE* handle = std::fopen(fullPath.c_str(), mode);
    if (!handle) {
        KelLog("Failed to open file: %s with fullpath of: %s (Reason: %d)\n", path.c_str(), fullPath.c_str(), errno);
    }
    return handle;
}

}  // namespace

std::string VQEngineFileSource::getFileData(const std::string& name, const char*) {
    return engine::Files::read(name).value_or("");
}

std::string VQZIPFileMgrSource::getFileData(const std::string& name, const char*) {
    return VQZIPFileMgr::GetInstance().getFileData(name);
}

bool VQZIPCustomSource::Init(const std::string& archivePath, const std::string& password) {
    m_archive = std::make_unique<engine::ZipReader>(archivePath);
    m_password = password;
    return true;
}

std::string VQZIPCustomSource::getFileData(const std::string& name, const char*) {
    VQ_CHECK(m_archive, "Zip file must be exist!");
    return m_archive->read(name, m_password).value_or("");
}

VQMemFile::VQMemFile(VQIMemFileSource* source) : m_source(source) {
    VQ_CHECK(source, "Source must be valid!");
}

bool VQMemFile::Open(const std::string& name, const char* mode) {
    m_name = name;
    m_data = m_source->getFileData(name, mode);
    m_cursor = 0;
    return true;
}

void VQMemFile::Close() {
    m_name.clear();
    // Swapping with a temporary gives the memory back; clear() may keep the capacity.
    std::string().swap(m_data);
    m_cursor = 0;
}

unsigned VQMemFile::Read(void* buffer, unsigned size, unsigned count) {
    // The cursor never passes the end, which copy() would answer with an exception; at the end it
    // copies 0 bytes. With a size of 4 and a count of 10, 4 bytes are copied.
    const size_t copied = m_data.copy(static_cast<char*>(buffer), std::min(size, count), m_cursor);
    m_cursor += copied;
    return static_cast<unsigned>(copied);
}

unsigned VQMemFile::Write(const void*, unsigned) {
    throw std::runtime_error("Impossible to write a mem file");
}

bool VQNativeFile::Open(const std::string& name, const char* mode) {
    m_name = name;
    m_handle.reset(GetFileHandle(name, mode));
    if (!m_handle) return false;
    std::fseek(m_handle.get(), 0, SEEK_END);
    // ftell gives -1 on failure, which becomes a length of 0.
    m_length = std::max(static_cast<int>(std::ftell(m_handle.get())), 0);
    std::rewind(m_handle.get());
    return true;
}

bool VQNativeFile::Flush() {
    return m_handle && std::fflush(m_handle.get()) == 0;
}

bool VQNativeFile::Sync() {
    SyncTally::Count();
    // fsync sees only what the system already has, so stdio's buffer must be flushed first.
    return Flush() && fsync(fileno(m_handle.get())) == 0;
}

void VQNativeFile::Close() {
    m_handle.reset();
    m_name.clear();
}

unsigned VQNativeFile::Read(void* buffer, unsigned size, unsigned count) {
    return m_handle ? static_cast<unsigned>(std::fread(buffer, 1, std::min(size, count), m_handle.get())) : 0;
}

unsigned VQNativeFile::Write(const void* data, unsigned length) {
    return m_handle ? static_cast<unsigned>(std::fwrite(data, 1, length, m_handle.get())) : 0;
}

std::FILE* VQNativeFile::GetFileHandle(const std::string& path, const char* mode) {
    return OpenHandle(path, path, mode);
}

std::FILE* VQEngineFile::GetFileHandle(const std::string& path, const char* mode) {
    return OpenHandle(path, engine::Files::fullPath(path), mode);
}

bool VQCreateDirectory(const std::string& path) {
    // The mask would take permissions away from the new folder. It belongs to the whole process,
    // so it is put back at once.
    const mode_t mask = umask(0);
    mkdir(path.c_str(), S_IRWXU | S_IRWXG | S_IRWXO);
    umask(mask);
    struct stat status {};
    // The result of mkdir is not looked at, since it also fails for a folder that exists. A plain
    // file of that name gives false here.
    return stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

bool VQReplaceFile(const std::string& path, const std::function<bool(VQIFile&)>& write, VQSurvives survives) {
    // Beside the target, so that the rename stays within one file system and swaps the files in
    // one step. The rename uses the names as given, while Open() looks the draft up through the
    // engine, so both must lead to the same place.
    const std::string draft = path + ".new";
    VQEngineFile file;
    if (!file.Open(draft, "wb")) {
        KelLog("Failed to open file %s\n", path.c_str());
        return false;
    }
    // Runs on every way out. After a successful rename the draft's name is gone, and this removes
    // nothing.
    const ScopeGuard removeDraft([&] { std::remove(draft.c_str()); });
    try {
        // The bytes must leave stdio's buffer before the rename, or a crash could leave a short
        // file under the final name.
        const bool written = write(file) && (survives == VQSurvives::PowerCut ? file.Sync() : file.Flush());
        if (written && std::rename(draft.c_str(), path.c_str()) == 0) return true;
    } catch (const std::runtime_error&) {
        // The JSON writer's way of reporting a full disk.
    }
    KelLog("Write file %s failed", path.c_str());
    return false;
}

bool VQReplaceFile(const std::string& path, const std::string& bytes, VQSurvives survives) {
    const auto length = static_cast<unsigned>(bytes.size());
    return VQReplaceFile(
        path, [&](VQIFile& file) { return file.Write(bytes.data(), length) == length; }, survives);
}

bool VQCopyFile(const std::string& source, const std::string& destination) {
    const auto data = engine::Files::read(source);
    if (!data) KelLog("Read file %s failed", source.c_str());
    return data && VQReplaceFile(destination, *data, VQSurvives::Crash);
}

void VQReplaceFileLater(const std::string& path, std::string bytes) {
    // The task owns its path and bytes, because it runs after the caller has returned. A failure
    // shows only in the log.
    DiskThread::Post(path, [path, bytes = std::move(bytes)] { VQReplaceFile(path, bytes, VQSurvives::PowerCut); });
}
