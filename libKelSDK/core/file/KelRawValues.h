// The typed operations of a reader or writer of raw values, in the processor's own width and byte order.
#pragma once

#include <cstdint>

// `Writer` derives from this and has WriteBuffer(data, length). Every operation returns whether all was written.
template <class Writer>
class KelValueWriter {
public:
    bool WriteShort(int16_t value) { return WriteValue(value); }
    bool WriteUShort(uint16_t value) { return WriteValue(value); }
    bool WriteInt(int32_t value) { return WriteValue(value); }
    bool WriteUInt(uint32_t value) { return WriteValue(value); }
    bool WriteInt64(int64_t value) { return WriteValue(value); }
    bool WriteUInt64(uint64_t value) { return WriteValue(value); }
    bool WriteBool(bool value) { return WriteValue(value); }
    bool WriteChar(char value) { return WriteValue(value); }
    bool WriteUChar(uint8_t value) { return WriteValue(value); }
    bool WriteFloat(float value) { return WriteValue(value); }

    // The bytes only. For ReadString, write the length first with WriteInt.
    bool WriteString(const char* text, unsigned length) {
        return static_cast<Writer*>(this)->WriteBuffer(text, length);
    }

private:
    template <class T>
    bool WriteValue(T value) {
        return static_cast<Writer*>(this)->WriteBuffer(&value, sizeof value);
    }
};

// `Reader` derives from this and has ReadValueBytes(value, size), which does not return when the bytes run out.
template <class Reader>
class KelValueReader {
public:
    int16_t ReadShort() { return ReadValue<int16_t>(); }
    uint16_t ReadUShort() { return ReadValue<uint16_t>(); }
    int32_t ReadInt() { return ReadValue<int32_t>(); }
    uint32_t ReadUInt() { return ReadValue<uint32_t>(); }
    int64_t ReadInt64() { return ReadValue<int64_t>(); }
    uint64_t ReadUInt64() { return ReadValue<uint64_t>(); }
    char ReadChar() { return ReadValue<char>(); }
    uint8_t ReadUChar() { return ReadValue<uint8_t>(); }
    float ReadFloat() { return ReadValue<float>(); }
    bool ReadBool() { return ReadUChar() != 0; }

private:
    template <class T>
    T ReadValue() {
        T value{};
        static_cast<Reader*>(this)->ReadValueBytes(&value, sizeof value);
        return value;
    }
};
