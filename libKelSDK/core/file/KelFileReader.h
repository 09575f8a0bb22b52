// Reads what a KelFileWriter wrote.
#pragma once

#include <cstdint>

#include "libKelSDK/core/file/KelIFile.h"

// Every operation throws a KelFileError when the file ends too soon.
class KelFileReader {
public:
    explicit KelFileReader(KelIFile* file);

    int16_t ReadShort() { return ReadValue<int16_t>(); }
    uint16_t ReadUShort() { return ReadValue<uint16_t>(); }
    int32_t ReadInt() { return ReadValue<int32_t>(); }
    uint32_t ReadUInt() { return ReadValue<uint32_t>(); }
    int64_t ReadInt64() { return ReadValue<int64_t>(); }
    uint64_t ReadUInt64() { return ReadValue<uint64_t>(); }
    bool ReadBool() { return ReadUChar() != 0; }
    char ReadChar() { return ReadValue<char>(); }
    uint8_t ReadUChar() { return ReadValue<uint8_t>(); }
    float ReadFloat() { return ReadValue<float>(); }

    // A 32-bit length of at least 1, then that many bytes.
    std::string ReadString();
    void ReadBuffer(void* buffer, unsigned len);

private:
    template <class T>
    T ReadValue() {
        T value{};
        ReadValueBytes(&value, sizeof value);
        return value;
    }

    void ReadValueBytes(void* value, unsigned size);
    bool Fill(void* buffer, unsigned len);

    KelIFile* m_file;
    int64_t m_consumed = 0;
};
