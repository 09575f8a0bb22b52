// The native methods of Launcher.java and DeviceInfo.java.

#include <string>

#include <jni.h>

#include "engine/base/Clock.h"
#include "engine/jni/Jni.h"
#include "engine/platform/Files.h"

namespace {

// Copies the bytes exactly as Java holds them, without converting any text. The string is sized
// first because GetByteArrayRegion fills memory that must already exist; an empty array gives an
// empty string.
std::string toBytes(JNIEnv* env, jbyteArray array) {
    const jsize size = env->GetArrayLength(array);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    env->GetByteArrayRegion(array, 0, size, reinterpret_cast<jbyte*>(bytes.data()));
    return bytes;
}

}  // namespace

extern "C" {

// Files ends each folder in a slash if it lacks one, so "/data/x" is kept as "/data/x/", while an
// empty folder stays empty and names then resolve against the working directory.
JNIEXPORT void JNICALL Java_com_quorvo_engine_Launcher_nativeSetFolders(JNIEnv* env, jclass, jbyteArray assetFolder,
                                                                        jbyteArray dataFolder) {
    engine::Files::setAssetRoot(toBytes(env, assetFolder));
    engine::Files::setWritableFolder(toBytes(env, dataFolder));
}

JNIEXPORT jdouble JNICALL Java_com_quorvo_engine_DeviceInfo_uptime(JNIEnv*, jclass) {
    return engine::Clock::uptime();
}

}  // extern "C"

namespace {

// The signature must match the function's parameters after the environment and the class: two byte
// arrays in, nothing returned.
const engine::jni::Natives kLauncherNatives("com/quorvo/engine/Launcher",
                                            {
                                                {"nativeSetFolders", "([B[B)V",
                                                 Java_com_quorvo_engine_Launcher_nativeSetFolders},
                                            });

const engine::jni::Natives kDeviceInfoNatives("com/quorvo/engine/DeviceInfo",
                                              {
                                                  {"uptime", "()D", Java_com_quorvo_engine_DeviceInfo_uptime},
                                              });

}  // namespace
