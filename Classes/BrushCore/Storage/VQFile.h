// Files behind one interface: held in memory, on disk, or found through the engine's search paths.
#pragma once

#include <cstdio>
#include <functional>
#include <memory>
#include <string>

#include "engine/platform/ZipReader.h"
#include "libKelSDK/core/noncopyable.h"

class VQIFile : kelsdk::noncopyable {
public:
    virtual ~VQIFile() = default;

    // Reads up to `count` bytes into a buffer of `size` bytes. Both return the number of bytes moved.
    virtual unsigned Read(void* buffer, unsigned size, unsigned count) = 0;
    virtual unsigned Write(const void* data, unsigned length) = 0;
    virtual int GetLength() const = 0;
    virtual std::string GetFileName() const { return {}; }
};

// Supplies the whole contents of a memory file; empty for a file that is missing.
class VQIMemFileSource {
public:
    virtual ~VQIMemFileSource() = default;
    virtual std::string getFileData(const std::string& name, const char* mode) = 0;
};

// Files among the game's resources.
class VQEngineFileSource : public VQIMemFileSource {
public:
    std::string getFileData(const std::string& name, const char* mode) override;
};

// Entries of the resource archive.
class VQZIPFileMgrSource : public VQIMemFileSource {
public:
    std::string getFileData(const std::string& name, const char* mode) override;
};

// Entries of any other archive.
class VQZIPCustomSource : public VQIMemFileSource {
public:
    bool Init(const std::string& archivePath, const std::string& password);
    std::string getFileData(const std::string& name, const char* mode) override;

private:
    std::unique_ptr<engine::ZipReader> m_archive;
    std::string m_password;
};

// Read-only; Write throws.
class VQMemFile : public VQIFile {
public:
    // The source must outlive the file.
    explicit VQMemFile(VQIMemFileSource* source);

    // Always true: a missing file opens as an empty one.
    bool Open(const std::string& name, const char* mode);
    void Close();

    unsigned Read(void* buffer, unsigned size, unsigned count) override;
    unsigned Write(const void* data, unsigned length) override;
    int GetLength() const override { return static_cast<int>(m_data.size()); }
    std::string GetFileName() const override { return m_name; }

private:
    VQIMemFileSource* m_source;
    std::string m_name;
    std::string m_data;
    size_t m_cursor = 0;
};

class VQNativeFile : public VQIFile {
public:
    bool Open(const std::string& name, const char* mode);
    // Hands what was written to the system, or pushes it all the way to the disk; false when it did not all get there.
    bool Flush();
    bool Sync();
    void Close();

    unsigned Read(void* buffer, unsigned size, unsigned count) override;
    unsigned Write(const void* data, unsigned length) override;
    // As it was when the file was opened.
    int GetLength() const override { return m_length; }
    std::string GetFileName() const override { return m_name; }

protected:
    virtual std::FILE* GetFileHandle(const std::string& path, const char* mode);

private:
    std::string m_name;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> m_handle{nullptr, std::fclose};
    int m_length = 0;
};

class VQEngineFile : public VQNativeFile {
protected:
    std::FILE* GetFileHandle(const std::string& path, const char* mode) override;
};

// True when the folder was made or is already there.
bool VQCreateDirectory(const std::string& path);

// What a replaced file must survive. The second makes the caller wait for the disk.
enum class VQSurvives { Crash, PowerCut };

// The file at `path` is always either the old one or all that `write` wrote. False when `write` returned
// false or threw std::runtime_error, or the disk failed.
bool VQReplaceFile(const std::string& path, const std::function<bool(VQIFile&)>& write,
                   VQSurvives survives = VQSurvives::PowerCut);
bool VQReplaceFile(const std::string& path, const std::string& bytes, VQSurvives survives = VQSurvives::PowerCut);

// The same, synced, on the disk's thread, so that the caller waits for nothing. Of the texts that wait for the
// disk under one path only the latest is written.
void VQReplaceFileLater(const std::string& path, std::string bytes);

// Copies one of the game's resources to a path, replacing what is there. Each start copies again, so a copy that a
// power cut spoiled is replaced before it is read, and the caller does not wait for the disk.
bool VQCopyFile(const std::string& source, const std::string& destination);
