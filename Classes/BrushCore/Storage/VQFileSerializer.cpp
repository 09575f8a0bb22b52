/*
 * Turns a VQIFile into a JSON document or raw values, and back. The JSON classes move the whole
 * text in one call, while the raw ones move on through the file with each call, so values must be
 * read in the order they were written. Short reads and writes are found by comparing the count
 * that the file returns with the one asked for.
 */
#include "Classes/BrushCore/Storage/VQFileSerializer.h"

#include <stdexcept>

#include "Classes/BrushCore/Runtime/Assert.h"
#include "Classes/BrushCore/Storage/JsonFields.h"
#include "Classes/BrushCore/Storage/VQFile.h"

static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "raw values are written as they lie in memory");

namespace {

// The line is passed in so that the message names the caller. It is printed before the throw, so
// it stays visible when VQReplaceFile catches the exception.
[[noreturn]] void Throw(int line, const char* message) {
    std::fprintf(stderr, "FATAL at %s:%d: %s\n", __FILE__, line, message);
    throw std::runtime_error(message);
}

}  // namespace

VQJsonReader::VQJsonReader(VQIFile* file) : m_file(file) {
    VQ_CHECK(file, "File must be valid!");
}

bool VQJsonReader::Parse(Json::Value& out) {
    const unsigned length = m_file->GetLength();
    std::string text(length, '\0');
    // Cuts the text to what was really read, which is less than the length if the file was already
    // partly read.
    text.resize(m_file->Read(text.data(), length, length));
    out = ParseJson(text);
    // A document that is just "null" gives false too.
    return !out.isNull();
}

VQJsonWriter::VQJsonWriter(VQIFile* file) : m_file(file) {
    VQ_CHECK(file, "File to write is not valid!");
}

bool VQJsonWriter::Write(const Json::Value& value) {
    const std::string text = ToStyledJson(value);
    if (m_file->Write(text.data(), static_cast<unsigned>(text.size())) != text.size()) Throw(__LINE__, "Write failed!");
    return true;
}

VQFileWriter::VQFileWriter(VQIFile* file) : m_file(file) {
    if (!file) Throw(__LINE__, "File to write must be valid");
}

bool VQFileWriter::WriteBuffer(const void* data, unsigned length) {
    return m_file->Write(data, length) == length;
}

VQFileReader::VQFileReader(VQIFile* file) : m_file(file) {
    if (!file) Throw(__LINE__, "File to read must be valid!");
}

void VQFileReader::ReadBuffer(void* buffer, unsigned length) {
    if (m_file->Read(buffer, length, length) != length) Throw(__LINE__, "Failed to read buffer from file!");
}

std::string VQFileReader::ReadString() {
    const int length = ReadInt();
    // The length counts the terminating zero, so even an empty string has 1.
    if (length <= 0) {
        Assert::PrintValue("length", length);
        VQ_FATAL("Failed to read from file");
    }
    // A damaged length must not decide how much is allocated.
    std::string text(std::min(length, m_file->GetLength()), '\0');
    // If a 100-byte file claims a length of 1000, at most 100 bytes are allocated and read, and
    // the mismatch throws.
    if (m_file->Read(text.data(), static_cast<unsigned>(text.size()), length) != static_cast<unsigned>(length)) {
        Throw(__LINE__, "Failed to read string from file!");
    }
    // "abc" is stored with length 4; the zero is found at 3 and cut off. Without a zero the whole
    // text is kept.
    return text.substr(0, text.find('\0'));
}

void VQFileReader::ReadValueBytes(void* buffer, unsigned length) {
    const unsigned read = m_file->Read(buffer, length, length);
    VQ_CHECK(read == length, "File read length must be equal: %s", m_file->GetFileName().c_str());
}
