#include "libKelSDK/core/file/KelMemFile.h"

#include <algorithm>

KelMemFile::KelMemFile(KelIMemFileSource* source) : m_source(source) {
    KelFileCheck(source, "Source must be valid!");
}

bool KelMemFile::Open(const char* name, const char* mode) {
    Close();
    m_name = name;
    m_buffer = m_source->GetFileData(name, mode, &m_length);
    if (!m_buffer) m_length = 0;
    return true;
}

void KelMemFile::Close() {
    m_buffer.reset();
    m_name.clear();
    m_position = m_length = 0;
}

unsigned KelMemFile::Read(void* buffer, unsigned size, unsigned count) {
    const unsigned taken = std::min({size, count, m_length - m_position});
    std::copy_n(m_buffer.get() + m_position, taken, static_cast<unsigned char*>(buffer));
    m_position += taken;
    return taken;
}

unsigned KelMemFile::Write(const void*, unsigned) {
    throw KelFileError("Impossible to write a mem file");
}
