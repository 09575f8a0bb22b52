#include "libKelSDK/core/file/KelNativeFile.h"

#include <algorithm>
#include <cerrno>
#include <climits>

#include "libKelSDK/core/KelLog.h"

bool KelNativeFile::Open(const char* name, const char* mode) {
    Close();
    m_file.reset(GetFileHandle(name, mode));
    if (!m_file) return false;
    m_name = name;
    std::fseek(m_file.get(), 0, SEEK_END);
    m_length = static_cast<int>(std::clamp<long>(std::ftell(m_file.get()), 0, INT_MAX));
    std::rewind(m_file.get());
    return true;
}

bool KelNativeFile::Close() {
    m_name.clear();
    m_length = 0;
    return !m_file || std::fclose(m_file.release()) == 0;
}

unsigned KelNativeFile::Read(void* buffer, unsigned size, unsigned count) {
    return m_file ? std::fread(buffer, 1, std::min(size, count), m_file.get()) : 0;
}

unsigned KelNativeFile::Write(const void* data, unsigned len) {
    return m_file ? std::fwrite(data, 1, len, m_file.get()) : 0;
}

FILE* KelNativeFile::GetFileHandle(const char* path, const char* mode) {
    FILE* const file = std::fopen(path, mode);
    if (!file) KelLog("Failed to open file: %s with fullpath of: %s (Reason: %d)\n", path, path, errno);
    return file;
}
