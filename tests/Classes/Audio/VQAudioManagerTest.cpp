/*
 * Tests the static audio manager through an observer that collects the name of each file the
 * engine plays. The fixture starts and ends the manager around each test, so volumes and intervals
 * do not carry over. The last test reads the sound files themselves.
 */
#include <gmock/gmock.h>

#include "Classes/Audio/VQAudioManager.h"
#include "Classes/BrushCore/Storage/JsonFields.h"
#include "Classes/BrushCore/Storage/VQFile.h"
#include "Classes/Tables/VQTableBase.h"
#include "engine/platform/Audio.h"
#include "tests/support/Sandbox.h"

namespace {

using testing::ElementsAre;

class AudioManager : public testing::Test {
protected:
    AudioManager() {
        // Must be set before Initialize, so that SDL takes its dummy driver and needs no sound
        // device.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        VQAudioManager::Initialize();
        engine::Audio::instance().observe([this](const std::string& file) { played.push_back(file); });
    }
    ~AudioManager() override {
        // The observer captures `this`, so it has to go before `played` is destroyed.
        engine::Audio::instance().observe(nullptr);
        VQAudioManager::Finalize();
    }

    test::Sandbox sandbox;
    std::vector<std::string> played;
};

TEST_F(AudioManager, AnEffectKeepsQuietForItsIntervalEvenAfterWeeksOfPlay) {
    // At 3e6 a float moves in steps of 0.25, so a clock kept in one would lose every 0.0625 added
    // below.
    VQAudioManager::Update(3e6F);
    // The calls fall at 0, 0.0625 and so on up to 0.5 seconds; the first and the ninth play, the
    // seven between are inside the interval.
    for (int frame = 0; frame < 9; ++frame) {
        VQAudioManager::PlaySoundFile("1_button", 0.5F);
        VQAudioManager::Update(0.0625F);
    }
    // The button's interval does not hold back another effect.
    VQAudioManager::PlaySoundFile("6_error");
    EXPECT_THAT(played, ElementsAre("sound/1_button.ogg", "sound/1_button.ogg", "sound/6_error.ogg"));
}

TEST_F(AudioManager, UnknownNamesAndSwitchedOffEffectsPlayNothing) {
    VQAudioManager::PlaySoundFile("unknown");
    VQAudioManager::PlayMusicFile("unknown");
    VQAudioManager::SetSoundVolume(0);
    VQAudioManager::PlaySoundFile("1_button");
    EXPECT_THAT(played, testing::IsEmpty());
}

TEST_F(AudioManager, UnmutingRespectsThePlayersChoice) {
    VQAudioManager::SetMute(true);
    EXPECT_EQ(VQAudioManager::GetMusicVolume(), 0);
    VQAudioManager::SetMute(false);
    EXPECT_EQ(VQAudioManager::GetMusicVolume(), 1);
    VQAudioManager::SetMusicVolume(0);
    // Unmuting must not bring back volume 1 once the player has chosen 0.
    VQAudioManager::SetMute(false);
    EXPECT_EQ(VQAudioManager::GetMusicVolume(), 0);
}

TEST_F(AudioManager, AKeyframesFileNamesItsEffectWhateverTheExtension) {
    EXPECT_EQ(VQAudioManager::FindSoundNameByFileName("sound/30_collect_score10.wav"), "30_collect_score10");
    // The beginning of a listed name is not a match.
    EXPECT_EQ(VQAudioManager::FindSoundNameByFileName("sound/30_collect.ogg"), "");
}

TEST_F(AudioManager, EveryListedEffectAndBothTunesAreBuilt) {
    VQZIPFileMgrSource archive;
    std::vector<std::string> files{"background_vegas.ogg", "background_classic.ogg"};
    for (const Json::Value& row : VQTableBase::ReadObjects(archive, "tables/sound.json")) {
        files.push_back(row["file"].asString());
    }
    // Without rows from the table the loop would check the two tunes alone and still pass.
    ASSERT_GT(files.size(), 2U);
    for (const std::string& file : files) {
        // Ogg files begin with the bytes "OggS".
        EXPECT_EQ(VQEngineFileSource().getFileData("sound/" + file, "rb").substr(0, 4), "OggS") << file;
    }
}

}  // namespace
