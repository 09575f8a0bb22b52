// A read-only file whose bytes a source loads into memory all at once.
#pragma once

#include <memory>

#include "libKelSDK/core/file/KelIFile.h"

class KelIMemFileSource {
public:
    virtual ~KelIMemFileSource() = default;

    // Null when there is no such file.
    virtual std::unique_ptr<unsigned char[]> GetFileData(const char* name, const char* mode, unsigned* length) = 0;
};

class KelMemFile : public KelIFile {
public:
    explicit KelMemFile(KelIMemFileSource* source);

    // Always true: a file that the source lacks opens empty.
    bool Open(const char* name, const char* mode);
    void Close();

    unsigned Read(void* buffer, unsigned size, unsigned count) override;
    // Throws.
    unsigned Write(const void* data, unsigned len) override;
    int GetLength() override { return static_cast<int>(m_length); }
    std::string GetFileName() override { return m_name; }

private:
    KelIMemFileSource* m_source;
    std::string m_name;
    std::unique_ptr<unsigned char[]> m_buffer;
    unsigned m_position = 0;
    unsigned m_length = 0;
};
