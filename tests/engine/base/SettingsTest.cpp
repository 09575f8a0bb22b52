/*
 * Checks that an environment variable overrides a setting's default, that the default returns once
 * the variable is removed, and that an unknown name ends the process.
 */
#include <cstdlib>

#include <gtest/gtest.h>

#include "engine/base/Settings.h"

TEST(Settings, TheEnvironmentOverridesTheDefault) {
    // Cleared first, so that a value inherited from the shell is not taken for the default.
    unsetenv("SOLITAIRE_SERVER_URL");
    const std::string fallback = engine::setting("SERVER_URL");
    setenv("SOLITAIRE_SERVER_URL", "http://127.0.0.1:9/a#b&c", 1);
    EXPECT_EQ(engine::setting("SERVER_URL"), "http://127.0.0.1:9/a#b&c");
    unsetenv("SOLITAIRE_SERVER_URL");
    EXPECT_EQ(engine::setting("SERVER_URL"), fallback);
}

TEST(SettingsDeathTest, AMisspeltNameIsFatal) {
    EXPECT_DEATH(engine::setting("SERVER_ULR"), "no setting SOLITAIRE_SERVER_ULR");
}
