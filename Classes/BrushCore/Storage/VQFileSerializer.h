// Reads and writes a file as one JSON document, or as a run of raw little-endian values.
#pragma once

#include <string>

#include <json/forwards.h>

#include "libKelSDK/core/file/KelRawValues.h"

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
class VQFileWriter : public KelValueWriter<VQFileWriter> {
public:
    explicit VQFileWriter(VQIFile* file);

    bool WriteBuffer(const void* data, unsigned length);

private:
    VQIFile* m_file;
};

// Running out of bytes is fatal for a value, and throws std::runtime_error for a buffer or a string.
class VQFileReader : public KelValueReader<VQFileReader> {
public:
    explicit VQFileReader(VQIFile* file);

    void ReadBuffer(void* buffer, unsigned length);
    // A 32-bit length that counts the terminating zero, then that many bytes.
    std::string ReadString();

private:
    friend KelValueReader;

    void ReadValueBytes(void* buffer, unsigned length);

    VQIFile* m_file;
};
