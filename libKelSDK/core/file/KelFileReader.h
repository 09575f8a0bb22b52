// Reads what a KelFileWriter wrote.
#pragma once

#include <cstdint>

#include "libKelSDK/core/file/KelIFile.h"
#include "libKelSDK/core/file/KelRawValues.h"

// Every operation throws a KelFileError when the file ends too soon.
class KelFileReader : public KelValueReader<KelFileReader> {
public:
    explicit KelFileReader(KelIFile* file);

    // A 32-bit length of at least 1, then that many bytes.
    std::string ReadString();
    void ReadBuffer(void* buffer, unsigned len);

private:
    friend KelValueReader;

    void ReadValueBytes(void* value, unsigned size);
    bool Fill(void* buffer, unsigned len);

    KelIFile* m_file;
    int64_t m_consumed = 0;
};
