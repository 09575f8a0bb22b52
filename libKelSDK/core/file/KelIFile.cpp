/*
 * Logs a failed condition as an error, then throws it with the same message.
 */
#include "libKelSDK/core/file/KelIFile.h"

#include "libKelSDK/core/KelLog.h"

void KelFileCheck(bool holds, const std::string& message, const char* file, int line) {
    if (holds) return;
    KelLog(KEL_LOG_ERROR, "%s:%d, %s", file, line, message.c_str());
    throw KelFileError(message);
}
