/*
 * Tests that settings written by one object are read by another, and that Parse either takes a
 * JSON or leaves the object as it was. A store in memory stands between the objects and counts the
 * writes.
 */
#include <gtest/gtest.h>

#include "Classes/BrushCore/Player/VQSetting.h"
#include "Classes/BrushCore/Storage/JsonFields.h"
#include "tests/Classes/BrushCore/Player/RecordingStore.h"

namespace {

TEST(VQSetting, ChoicesSurviveARestart) {
    test::RecordingStore store;
    const auto first = VQSetting::Create();
    first->Init(&store);
    first->leftHanded = true;
    first->vintageLastPercentage = 40;
    first->language = "De";
    first->showedTips = {"undo", "hint"};
    // The first call answers false and brings about the one write counted below; setting the plain
    // fields before it writes nothing.
    EXPECT_FALSE(first->GetWelcomeShown());
    // The stored key differs from the field's name, and renaming it would lose saved values.
    EXPECT_EQ(ParseJson(store.text)["VintageLastIndex"], 40);

    const auto second = VQSetting::Create();
    second->Init(&store);
    EXPECT_EQ(second->toJSON(), first->toJSON());
    EXPECT_EQ(second->GetLanguage(), "De");
    EXPECT_TRUE(second->GetWelcomeShown());
    EXPECT_EQ(store.writes, 1);
}

TEST(VQSetting, ReadsOlderTextsAndRefusesBadOnesWhole) {
    const auto setting = VQSetting::Create();
    // A text for "AnimSpeed" is tolerated and leaves 1, whereas the object for "Language" below
    // refuses the whole JSON.
    ASSERT_TRUE(setting->Parse(ParseJson(R"({"Music": true, "AnimSpeed": "fast", "BonusLastPercentage": 70})")));
    EXPECT_FALSE(setting->sound);
    EXPECT_EQ(setting->animSpeed, 1);
    EXPECT_EQ(setting->selectVegasType, VQ_VEGAS_THEME_LUCKY);
    EXPECT_EQ(setting->vintageLastPercentage, -1);
    EXPECT_EQ(setting->bonusLastPercentage, 70);
    EXPECT_TRUE(setting->IsDefaultLanguage());

    const Json::Value before = setting->toJSON();
    // "Sound" is valid here, so taking it before the refusal would show in the comparison.
    EXPECT_FALSE(setting->Parse(ParseJson(R"({"Sound": true, "Language": {}})")));
    EXPECT_EQ(setting->toJSON(), before);
}

}  // namespace
