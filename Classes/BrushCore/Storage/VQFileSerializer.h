// Reads and writes a file as one JSON document, or as a run of raw little-endian values.
#pragma once

#include <cstdint>
#include <string>

#include <json/forwards.h>

class VQIFile;

// None of these classes owns its file.

class VQJsonReader {
public:
    explicit VQJsonReader(VQIFile* file);

    bool Parse(Json::Value& out);

private:
    VQIFile* m_file;
};

class VQJsonWriter {
public:
    explicit VQJsonWriter(VQIFile* file);

    // Throws std::runtime_error on a short write.
    bool Write(const Json::Value& value);

private:
    VQIFile* m_file;
};

// Each operation returns whether all its bytes were written.
class VQFileWriter {
public:
    explicit VQFileWriter(VQIFile* file);

    bool WriteShort(int16_t value) { return WriteValue(value); }
    bool WriteUShort(uint16_t value) { return WriteValue(value); }
    bool WriteInt(int32_t value) { return WriteValue(value); }
    bool WriteUInt(uint32_t value) { return WriteValue(value); }
    bool WriteInt64(int64_t value) { return WriteValue(value); }
    bool WriteUInt64(uint64_t value) { return WriteValue(value); }
    bool WriteFloat(float value) { return WriteValue(value); }
    bool WriteBool(bool value) { return WriteValue(value); }
    bool WriteChar(char value) { return WriteValue(value); }
    bool WriteUChar(unsigned char value) { return WriteValue(value); }
    // Only the bytes. For ReadString, write the length first and count the terminating zero in it.
    bool WriteString(const char* text, unsigned length) { return WriteBuffer(text, length); }
    bool WriteBuffer(const void* data, unsigned length);

private:
    template <class T>
    bool WriteValue(T value) {
        return WriteBuffer(&value, sizeof value);
    }

    VQIFile* m_file;
};

// Running out of bytes is fatal for a value, and throws std::runtime_error for a buffer or a string.
class VQFileReader {
public:
    explicit VQFileReader(VQIFile* file);

    int16_t ReadShort() { return ReadValue<int16_t>(); }
    uint16_t ReadUShort() { return ReadValue<uint16_t>(); }
    int32_t ReadInt() { return ReadValue<int32_t>(); }
    uint32_t ReadUInt() { return ReadValue<uint32_t>(); }
    int64_t ReadInt64() { return ReadValue<int64_t>(); }
    uint64_t ReadUInt64() { return ReadValue<uint64_t>(); }
    float ReadFloat() { return ReadValue<float>(); }
    bool ReadBool() { return ReadUChar() != 0; }
    char ReadChar() { return ReadValue<char>(); }
    unsigned char ReadUChar() { return ReadValue<unsigned char>(); }
    void ReadBuffer(void* buffer, unsigned length);
    std::string ReadString();

private:
    template <class T>
    T ReadValue() {
        T value{};
        ReadExactly(&value, sizeof value);
        return value;
    }

    void ReadExactly(void* buffer, unsigned length);

    VQIFile* m_file;
};
