// Writes values to a file in the processor's own width and byte order.
#pragma once

#include <cstdint>

#include "libKelSDK/core/file/KelIFile.h"

// Every operation returns whether all of the value was written.
class KelFileWriter {
public:
    explicit KelFileWriter(KelIFile* file) : m_file(file) { KelFileCheck(file, "File to write must be valid"); }

    bool WriteShort(int16_t value) { return WriteBuffer(&value, sizeof value); }
    bool WriteUShort(uint16_t value) { return WriteBuffer(&value, sizeof value); }
    bool WriteInt(int32_t value) { return WriteBuffer(&value, sizeof value); }
    bool WriteUInt(uint32_t value) { return WriteBuffer(&value, sizeof value); }
    bool WriteInt64(int64_t value) { return WriteBuffer(&value, sizeof value); }
    bool WriteUInt64(uint64_t value) { return WriteBuffer(&value, sizeof value); }
    bool WriteBool(bool value) { return WriteBuffer(&value, sizeof value); }
    bool WriteChar(char value) { return WriteBuffer(&value, sizeof value); }
    bool WriteUChar(uint8_t value) { return WriteBuffer(&value, sizeof value); }
    bool WriteFloat(float value) { return WriteBuffer(&value, sizeof value); }

    // The bytes only. For KelFileReader::ReadString, write the length first with WriteInt.
    bool WriteString(const char* text, unsigned len) { return WriteBuffer(text, len); }
    bool WriteBuffer(const void* data, unsigned len) { return m_file->Write(data, len) == len; }

private:
    KelIFile* m_file;
};
