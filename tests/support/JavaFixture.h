// The fixture of tests that cross between the library and Java, without starting the game.
#pragma once

#include <gmock/gmock.h>

#include "engine/jni/JavaClass.h"
#include "libKelSDK/core/KelSDKUtil.h"
#include "tests/support/JavaSide.h"
#include "tests/support/Jvm.h"
#include "tests/support/LogCapture.h"

namespace test {

class JavaFixture : public testing::Test {
protected:
    Jvm jvm;
    JavaSide java;
    LogCapture log;
    KelSDKUtil& sdk = *KelSDKUtil::getInstance();
};

}  // namespace test
