// Writes values to a file in the processor's own width and byte order.
#pragma once

#include "libKelSDK/core/file/KelIFile.h"
#include "libKelSDK/core/file/KelRawValues.h"

// Every operation returns whether all of the value was written.
class KelFileWriter : public KelValueWriter<KelFileWriter> {
public:
    explicit KelFileWriter(KelIFile* file) : m_file(file) { KelFileCheck(file, "File to write must be valid"); }

    bool WriteBuffer(const void* data, unsigned len) { return m_file->Write(data, len) == len; }

private:
    KelIFile* m_file;
};
