/*
 * Reads values in sequence and turns any short read into a KelFileError. All reads go through
 * Fill, whose running count lets ReadString compare a stored length with what remains of the file.
 */
#include "libKelSDK/core/file/KelFileReader.h"

#include "libKelSDK/core/KelString.h"

KelFileReader::KelFileReader(KelIFile* file) : m_file(file) {
    KelFileCheck(file, "File to read must be valid!");
}

std::string KelFileReader::ReadString() {
    constexpr const char* kCutShort = "Failed to read string from file!";
    const int32_t length = ReadInt();
    KelFileCheck(length > 0, "Failed to read from file");
    // Counts from this reader's first read, so the file must be at its start by then. In a 10-byte
    // file, 6 bytes remain after the length, and a length of 7 throws.
    KelFileCheck(length <= m_file->GetLength() - m_consumed, kCutShort);  // before a corrupt length is allocated
    std::string text(length, '\0');
    KelFileCheck(Fill(text.data(), length), kCutShort);
    return text;
}

void KelFileReader::ReadBuffer(void* buffer, unsigned len) {
    KelFileCheck(Fill(buffer, len), "Failed to read buffer from file!");
}

void KelFileReader::ReadValueBytes(void* value, unsigned size) {
    KelFileCheck(Fill(value, size), FormatStr("File read length must be equal: %s", m_file->GetFileName().c_str()));
}

bool KelFileReader::Fill(void* buffer, unsigned len) {
    const unsigned taken = m_file->Read(buffer, len, len);
    m_consumed += taken;
    return taken == len;
}
