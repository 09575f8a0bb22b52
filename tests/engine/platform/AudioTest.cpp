/*
 * Plays effects and music through the shared Audio object and judges the outcome by the bytes that
 * SDL's disk driver records. Requests are handled in the background, so the helpers call
 * waitUntilIdle() before they look at the device or the recording. The recording starts afresh
 * when the device opens and is searched from its beginning, which is why checks for silence come
 * before any sound is let through. The Audio object outlives each test, so the fixture stops it at
 * the end.
 */
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>

#include <gmock/gmock.h>

#include "engine/base/Log.h"
#include "engine/platform/Audio.h"
#include "engine/platform/Files.h"
#include "tests/support/Command.h"
#include "tests/support/DecodedSound.h"
#include "tests/support/Sandbox.h"

using engine::Audio;

namespace {

constexpr const char* kTone = "tone.ogg";
// Seconds of silence after which the device closes: longer than any test, or short enough to wait for.
constexpr double kLongQuiet = 600;
constexpr double kShortQuiet = 0.05;

// SDL's disk driver writes what the speakers would play into a file.
class AudioThreaded : public testing::Test {
protected:
    // m_sandbox, m_recording and m_audio are declared in that order and are set up before this
    // body runs, so the paths used here already exist. SDL reads the two variables when it starts
    // its audio, so they have to be in place before a sound is asked for.
    AudioThreaded() {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", m_recording.c_str(), 1);
        engine::Files::setAssetRoot(m_sandbox.path());
        test::runCommand("sox -n " + (m_sandbox.path() / kTone).string() + " synth 0.1 sine 440 vol 0.5");
        m_audio.closeAfterQuiet(kLongQuiet);
    }

    ~AudioThreaded() override {
        // The members are destroyed after this body, so playback has ended by the time the sandbox
        // that holds the recording goes.
        m_audio.end();
        m_audio.waitUntilIdle();
    }

    // Whether the next quarter of a second that the device plays, or anything before it, is more than silence.
    bool isHeard() {
        constexpr std::size_t kBytesInQuarterSecond = 44100;
        m_audio.waitUntilIdle();
        // With the device closed the recording would not grow, and the loop below would wait
        // forever.
        if (!m_audio.isDeviceOpen()) return false;
        const std::size_t enough = recorded().size() + kBytesInQuarterSecond;
        while (recorded().size() < enough) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        // A zero byte is silence in signed 16-bit samples, so a single other byte anywhere in the
        // recording counts as sound.
        return recorded().find_first_not_of('\0') != std::string::npos;
    }

    // Whether it closes within a few seconds, once it has had nothing to play for a short while.
    bool closesWhenQuiet() {
        m_audio.closeAfterQuiet(kShortQuiet);
        m_audio.waitUntilIdle();
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (m_audio.isDeviceOpen() && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        // The long delay is put back before returning, so that the device does not close by itself
        // during the rest of the test.
        m_audio.closeAfterQuiet(kLongQuiet);
        return !m_audio.isDeviceOpen();
    }

    std::string recorded() const { return engine::Files::read(m_recording).value(); }

    test::Sandbox m_sandbox;
    std::string m_recording = m_sandbox.path() / "recording";
    Audio& m_audio = Audio::instance();
};

TEST_F(AudioThreaded, AnEffectIsHeardUnlessItsVolumeIsZero) {
    m_audio.setEffectsVolume(0);
    m_audio.playEffect(kTone);
    // The silent case has to come first: once the tone is in the recording, isHeard() stays true
    // until the device opens anew.
    EXPECT_FALSE(isHeard());
    m_audio.setEffectsVolume(1);
    m_audio.playEffect(kTone);
    EXPECT_TRUE(isHeard());
}

TEST_F(AudioThreaded, MusicIsSilentWhileMutedOrPaused) {
    m_audio.setMusicVolume(0);
    m_audio.playMusic(kTone);
    EXPECT_FALSE(isHeard());
    m_audio.pauseMusic();
    // The pause has to be carried out before the volume goes up, or a moment of the track could
    // reach the recording and fail the next check.
    m_audio.waitUntilIdle();
    m_audio.setMusicVolume(1);
    EXPECT_FALSE(isHeard());
    m_audio.resumeMusic();
    EXPECT_TRUE(isHeard());
}

TEST_F(AudioThreaded, TheDeviceIsOpenOnlyWhileSomethingIsHeard) {
    m_audio.setMusicVolume(0);
    m_audio.playMusic(kTone);
    m_audio.waitUntilIdle();
    EXPECT_FALSE(m_audio.isDeviceOpen()) << "a track that is not heard";
    m_audio.playEffect(kTone);
    EXPECT_TRUE(isHeard());
    EXPECT_TRUE(closesWhenQuiet()) << "after an effect";

    m_audio.setMusicVolume(1);
    // The device has closed since the effect was played, so its opening cleared the recording and
    // what is heard now is the track.
    EXPECT_TRUE(isHeard()) << "the track, once it has a volume";
    m_audio.pauseMusic();
    EXPECT_TRUE(closesWhenQuiet()) << "with the track paused";
    m_audio.resumeMusic();
    EXPECT_TRUE(isHeard());
    // The tone lasts 0.1 seconds and far more than that has been played, so the track is looping.
    EXPECT_EQ(m_audio.musicState(), Audio::MusicState::Playing);
    m_audio.setMusicVolume(0);
    EXPECT_TRUE(closesWhenQuiet()) << "with the track silenced";
}

TEST_F(AudioThreaded, TheTrackGoesOnWhereItWasOnceTheDeviceOpensAgain) {
    constexpr std::size_t kCompared = 2000;
    // At the sweep's 44100 Hz, 11025 samples make a quarter of a second, the least that the first
    // isHeard() lets play before the pause.
    constexpr std::size_t kQuarterSecond = 11025;
    const std::filesystem::path sweep = m_sandbox.path() / "sweep.ogg";
    // The pitch rises throughout, so a stretch of 2000 samples matches the track at one place and
    // reveals the position.
    test::runCommand("sox -n -r 44100 " + sweep.string() + " synth 3 sine 200-2000 vol 0.5");
    m_audio.playMusic(sweep.filename().string());
    EXPECT_TRUE(isHeard());
    m_audio.pauseMusic();
    ASSERT_TRUE(closesWhenQuiet());
    m_audio.resumeMusic();
    ASSERT_TRUE(isHeard());

    // The device starts its recording anew as it opens.
    const std::string bytes = recorded();
    std::vector<std::int16_t> played(bytes.size() / sizeof(std::int16_t));
    std::memcpy(played.data(), bytes.data(), played.size() * sizeof(std::int16_t));
    // Silence written before the track sets in is skipped, since it would not be found in the
    // decoded file.
    const auto heard = std::find_if(played.begin(), played.end(), [](std::int16_t s) { return s != 0; });
    // Without this many samples left, the search below would read past the end of the recording.
    ASSERT_GE(static_cast<std::size_t>(played.end() - heard), kCompared);
    const std::vector<std::int16_t> track = test::decodedSound(sweep);
    const auto at = std::search(track.begin(), track.end(), heard, heard + kCompared);
    ASSERT_NE(at, track.end()) << "the recording is the track's";
    EXPECT_GE(static_cast<std::size_t>(at - track.begin()), kQuarterSecond) << "not from its start";
}

TEST_F(AudioThreaded, AMissingEffectIsReportedOnceAndPlaysNothing) {
    std::vector<std::string> warnings;
    engine::observeWarnings([&](const std::string& warning) { warnings.push_back(warning); });
    m_audio.preloadEffect("missing.ogg");
    m_audio.playEffect("missing.ogg");
    EXPECT_FALSE(isHeard());
    engine::observeWarnings(nullptr);
    // Preloading and playing both ask for the file, yet one warning is expected. isHeard() has
    // waited for the requests, so the list is complete by now.
    EXPECT_THAT(warnings, testing::ElementsAre(testing::HasSubstr("missing.ogg")));
}

TEST_F(AudioThreaded, WorksWithoutASoundDevice) {
    setenv("SDL_AUDIODRIVER", "absent", 1);
    m_audio.resumeMusic();
    EXPECT_EQ(m_audio.musicState(), Audio::MusicState::Stopped);
    m_audio.playMusic(kTone);
    m_audio.pauseMusic();
    // Effects get distinct ids even when nothing can play them.
    EXPECT_NE(m_audio.playEffect(kTone), m_audio.playEffect(kTone));
    m_audio.stopAllEffects();
    m_audio.waitUntilIdle();
    // The state follows what was asked for, so a track that was started and paused counts as
    // paused although no device ever opened.
    EXPECT_EQ(m_audio.musicState(), Audio::MusicState::Paused);
    EXPECT_EQ(m_audio.musicFile(), kTone);
}

// What is asked for before the first frame is kept, not lost, and played once the device is allowed.
TEST_F(AudioThreaded, ADeferredSoundPlaysOnceTheDeviceIsAllowed) {
    m_audio.deferDevice();
    m_audio.playEffect(kTone);
    m_audio.allowDevice();
    EXPECT_TRUE(isHeard());
}

}  // namespace
