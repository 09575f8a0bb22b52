/*
 * Starts a Java machine around the engine and checks what crosses between the two: the data
 * folder, the device id, exceptions and the attachment of threads. The last test leaves Java aside
 * and checks when an offscreen GL context survives.
 */
#include <fstream>
#include <thread>

#include <GLES2/gl2.h>
#include <gmock/gmock.h>

#include "engine/platform/Files.h"
#include "tests/support/GlContext.h"
#include "tests/support/Jvm.h"
#include "tests/support/Paths.h"

namespace {

// Starts and ends a whole Jvm on the folder, so that a second call shows what was kept on disk;
// gives an empty string if no id can be read.
std::string deviceIdIn(const std::filesystem::path& folder) {
    const test::Jvm jvm(folder);
    return engine::Files::read(engine::Files::writableFolder() + "device-id").value_or("");
}

TEST(PhoneInEveryFlavour, JavaAndTheTestShareOneCopyOfTheLibrary) {
    const test::TempDir folder;
    const test::Jvm jvm(folder.path());
    EXPECT_EQ(engine::Files::writableFolder(), folder.path().string() + "/");
}

TEST(Phone, TheDeviceIdIsMadeOnceForEachDataFolder) {
    const test::TempDir first, second;
    const std::string id = deviceIdIn(first.path());
    // The pattern must match the whole text. It also rules out an empty id, with which the next
    // comparison would prove nothing.
    EXPECT_THAT(id, testing::MatchesRegex("[0-9a-f]{32}\n"));
    EXPECT_EQ(deviceIdIn(first.path()), id);
    EXPECT_NE(deviceIdIn(second.path()), id);
}

TEST(Phone, AJavaExceptionBecomesAnErrorWithItsText) {
    EXPECT_THAT([] { test::Jvm jvm("/no/such/folder"); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("/no/such/folder")));
}

TEST(Phone, EveryLoadAfterTheActivityFailedThrowsItsError) {
    host::Phone phone({test::buildDir(), "/no/such/library.so"}, "/no/such/folder", host::JavaVm::Checks::On);
    // The second try must report the folder again and not get as far as the library, whose path
    // does not exist either.
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_THAT([&] { phone.loadLibrary(); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("/no/such/folder")));
    }
}

// The activity starts on a thread of its own, which must not stay attached once it is done.
TEST(Phone, AnotherThreadIsAttachedToJavaWhileItsMachineObjectLives) {
    // Keeps the machine running while the thread looks it up; the thread is joined before this
    // object goes.
    const test::Jvm jvm;
    std::thread([] {
        JavaVM* vm = nullptr;
        jsize count = 0;
        ASSERT_EQ(JNI_GetCreatedJavaVMs(&vm, 1, &count), JNI_OK);
        void* env = nullptr;
        EXPECT_EQ(vm->GetEnv(&env, JNI_VERSION_1_8), JNI_EDETACHED);
        {
            const host::JavaVm attached(test::buildDir() / "lib/solitaire.jar", host::JavaVm::Checks::On);
            EXPECT_EQ(vm->GetEnv(&env, JNI_VERSION_1_8), JNI_OK);
            EXPECT_EQ(env, attached.env());
            EXPECT_THAT(
                [&] {
                    attached.call("com/quorvo/engine/Launcher", "prepare", "(Ljava/lang/String;)V",
                                  std::filesystem::path("/no/such/folder"));
                },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("/no/such/folder")));
        }
        EXPECT_EQ(vm->GetEnv(&env, JNI_VERSION_1_8), JNI_EDETACHED);
    }).join();
}

TEST(OffscreenWindow, KeepsItsContextWhenResizedButNotWhenItIsLost) {
    test::GlContext gl(20, 30);
    GLint stencilBits = 0;
    glGetIntegerv(GL_STENCIL_BITS, &stencilBits);
    EXPECT_GE(stencilBits, 8);
    // GL objects belong to their context, so this name tells later whether the context is still
    // the same one.
    const GLuint program = glCreateProgram();

    gl.resize(2000, 1200);
    glClearColor(0, 1, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    EXPECT_EQ(gl.capture().at(1999, 1199), (test::Pixel{0, 255, 0}));
    EXPECT_TRUE(glIsProgram(program));

    gl.lose();
    EXPECT_FALSE(glIsProgram(program));
}

}  // namespace
