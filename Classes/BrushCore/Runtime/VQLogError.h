// Logs a fault that the game survives, with the function and line that met it.
#pragma once

#include "libKelSDK/core/KelLog.h"

#define VQ_LOG_ERROR(text) KelLog(KEL_LOG_ERROR, "%s:%d, %s", __func__, __LINE__, text)
