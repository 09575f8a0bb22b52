#include "libKelSDK/core/file/KelFileManager.h"

#include "libKelSDK/platform/android/KelJNIHelper.h"

namespace {

constexpr engine::jni::JavaClass kFileManager("com/pondlark/kelsdk/KelFileManager", KelLogMissingMethod);

}  // namespace

bool KelFileManager::fileExistsAtPath(const std::string& path) {
    return kFileManager.call<bool>("fileExistsAtPath", path).valueOr(false);
}

bool KelFileManager::createDirectory(const std::string& path) {
    return kFileManager.call<bool>("createDirectory", path).valueOr(false);
}

bool KelFileManager::removeFile(const std::string& path) {
    return kFileManager.call<bool>("removeFile", path).valueOr(false);
}

bool KelFileManager::moveFile(const std::string& from, const std::string& to, bool replace) {
    return kFileManager.call<bool>("moveFile", from, to, replace).valueOr(false);
}

bool KelFileManager::copyFile(const std::string& from, const std::string& to, bool replace) {
    return kFileManager.call<bool>("copyFile", from, to, replace).valueOr(false);
}
