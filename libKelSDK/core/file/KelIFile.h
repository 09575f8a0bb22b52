// The SDK's file interface, and the error of everything that reads or writes through it.
#pragma once

#include <stdexcept>
#include <string>

#include "libKelSDK/core/noncopyable.h"

class KelIFile : public kelsdk::noncopyable {
public:
    // Reads up to `count` bytes into a buffer of `size` bytes. Both return the number of bytes moved.
    virtual unsigned Read(void* buffer, unsigned size, unsigned count) = 0;
    virtual unsigned Write(const void* data, unsigned len) = 0;

    virtual int GetLength() = 0;
    virtual std::string GetFileName() { return ""; }
};

class KelFileError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

// Unless `holds`, logs the message with the caller's place in the source and throws it as a KelFileError.
void KelFileCheck(bool holds, const std::string& message, const char* file = __builtin_FILE(),
                  int line = __builtin_LINE());
