// A file on disk, through the C library.
#pragma once

#include <cstdio>
#include <memory>

#include "libKelSDK/core/file/KelIFile.h"

class KelNativeFile : public KelIFile {
public:
    bool Open(const char* name, const char* mode);
    // False when buffered data could not be written.
    bool Close();

    unsigned Read(void* buffer, unsigned size, unsigned count) override;
    unsigned Write(const void* data, unsigned len) override;
    // As it was when the file was opened.
    int GetLength() override { return m_length; }
    std::string GetFileName() override { return m_name; }

protected:
    virtual FILE* GetFileHandle(const char* path, const char* mode);

private:
    std::string m_name;
    std::unique_ptr<FILE, int (*)(FILE*)> m_file{nullptr, std::fclose};
    int m_length = 0;
};
