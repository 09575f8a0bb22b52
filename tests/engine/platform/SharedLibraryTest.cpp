/*
 * Looks up functions in the system's maths library and in one that does not exist, checking the
 * pointers and the error text.
 */
#include <gmock/gmock.h>

#include "engine/platform/SharedLibrary.h"

using engine::SharedLibrary;
using testing::HasSubstr;

namespace {

TEST(SharedLibrary, FindsFunctionsAndSaysWhatIsMissing) {
    SharedLibrary maths("libm.so.6");
    double (*cosine)(double) = nullptr;
    maths.find(cosine, "cos");
    ASSERT_TRUE(maths.complete()) << maths.error();
    EXPECT_EQ(cosine(0), 1);

    void (*missing)() = nullptr;
    maths.find(missing, "no_such_function");
    // A later success does not clear the earlier failure: complete() stays false.
    maths.find(cosine, "cos");
    EXPECT_EQ(missing, nullptr);
    EXPECT_NE(cosine, nullptr);
    EXPECT_FALSE(maths.complete());
    EXPECT_EQ(maths.error(), "no_such_function is missing from the library");

    SharedLibrary absent("libno-such-library.so.0");
    // cosine still points at a real function here, so the null afterwards shows that a failed
    // find() overwrites the pointer.
    absent.find(cosine, "cos");
    EXPECT_EQ(cosine, nullptr);
    EXPECT_THAT(absent.error(), HasSubstr("libno-such-library.so.0"));
}

}  // namespace
