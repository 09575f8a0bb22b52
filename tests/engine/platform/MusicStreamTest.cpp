/*
 * Renders music tracks into memory and compares them with the same files decoded in full.
 * MusicStreamTest makes its tones with sox, opens them as streams for a mono device at 44100 Hz
 * and calls mix() in pieces, as a device would. Where the file already has the device's format the
 * samples must match exactly, so a gap, a repeat or a wrong starting point shows at the sample
 * where it occurs. Position and playing state are checked against the number of frames rendered.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include <gmock/gmock.h>

#include "engine/platform/MusicStream.h"
#include "tests/support/Command.h"
#include "tests/support/DecodedSound.h"
#include "tests/support/Sandbox.h"

using engine::MusicStream;

namespace {

using Samples = std::vector<Sint16>;

constexpr engine::SoundFormat kDevice{44100, 1};
// At two bytes a sample and one channel this is 2048 samples.
constexpr int kPieceBytes = 4096;  // what the device asks for at a time
constexpr double kToneSeconds = 0.3;
// The tone's length in frames, 0.3 * 44100.
constexpr int kToneFrames = 13230;

class MusicStreamTest : public testing::Test {
protected:
    MusicStreamTest() { makeTone(kTone, "-r 44100 -c 1"); }

    // A chord that changes over its length, so that no two stretches of it look alike.
    std::string makeTone(const std::string& name, const std::string& format) {
        const std::string file = (m_sandbox.path() / name).string();
        test::runCommand("sox -n " + format + " " + file + " synth 0.3 sine 440-660 sine 1100 vol 0.4");
        return file;
    }

    Samples decoded(const std::string& name) { return test::decodedSound(m_sandbox.path() / name); }

    std::unique_ptr<MusicStream> open(bool loop, double seconds = 0, const std::string& name = kTone) {
        auto stream = MusicStream::open((m_sandbox.path() / name).string(), loop, seconds, kDevice);
        EXPECT_NE(stream, nullptr);
        return stream;
    }

    // What `frames` of the device would play, asked for in pieces as the device does.
    static Samples render(MusicStream& stream, int frames) {
        // The buffer starts out as zeros, so whatever mix() leaves untouched reads as silence.
        Samples samples(static_cast<std::size_t>(frames));
        auto* bytes = reinterpret_cast<Uint8*>(samples.data());
        const auto size = static_cast<int>(samples.size() * sizeof(Sint16));
        // The last piece is cut to what is left: 13230 samples are 26460 bytes, which makes six
        // full pieces and one of 1884.
        for (int at = 0; at < size; at += kPieceBytes) stream.mix(bytes + at, std::min(kPieceBytes, size - at));
        return samples;
    }

    static constexpr const char* kTone = "tone.ogg";
    test::Sandbox m_sandbox;
};

TEST_F(MusicStreamTest, ALoopGoesOnFromItsStartWithoutAGapOverManyBlocks) {
    const Samples once = decoded(kTone);
    ASSERT_EQ(once.size(), kToneFrames);
    const auto stream = open(true);
    // This is 220500 samples, or sixteen whole loops of 13230 and two thirds of another.
    const Samples played = render(*stream, 5 * kDevice.rate);  // past more than one block decoded ahead
    for (std::size_t i = 0; i < played.size(); ++i) {
        ASSERT_EQ(played[i], once[i % once.size()]) << "at sample " << i;
    }
    EXPECT_TRUE(stream->isPlaying());
    // Sixteen loops take 4.8 of the five seconds, which leaves the position at 0.2.
    EXPECT_NEAR(stream->position(), std::fmod(5.0, kToneSeconds), 1e-6);
}

TEST_F(MusicStreamTest, StartsWhereItIsAskedAndCountsOnFromThere) {
    const Samples once = decoded(kTone);
    struct Case {
        bool loop;
        double start;
        double expected;
    };
    // A looping track wraps a start beyond its end: 0.4 seconds into a tone of 0.3 becomes 0.1.
    for (const Case& c : {Case{true, 0.1, 0.1}, Case{true, kToneSeconds + 0.1, 0.1}, Case{false, 0.2, 0.2}}) {
        SCOPED_TRACE(c.start);
        const auto stream = open(c.loop, c.start);
        EXPECT_NEAR(stream->position(), c.expected, 1e-6);
        // 441 frames are 0.01 seconds, the amount by which the position has to advance.
        const Samples played = render(*stream, 441);
        // A start of 0.1 seconds corresponds to sample 4410 of the decoded tone, and 0.2 to sample
        // 8820.
        const auto first = static_cast<std::size_t>(c.expected * kDevice.rate);
        EXPECT_TRUE(std::equal(played.begin(), played.end(), once.begin() + static_cast<std::ptrdiff_t>(first)));
        EXPECT_NEAR(stream->position(), c.expected + 0.01, 1e-6);
    }
}

TEST_F(MusicStreamTest, ATrackThatDoesNotLoopEndsInSilence) {
    const Samples once = decoded(kTone);
    const auto stream = open(false);
    // Twice the tone's length is rendered, so the second half shows what follows the end.
    const Samples played = render(*stream, 2 * kToneFrames);
    EXPECT_TRUE(std::equal(once.begin(), once.end(), played.begin()));
    EXPECT_TRUE(std::all_of(played.begin() + kToneFrames, played.end(), [](Sint16 s) { return s == 0; }));
    EXPECT_FALSE(stream->isPlaying());
    // The position stops at the end of the track and does not count the silence after it.
    EXPECT_NEAR(stream->position(), kToneSeconds, 1e-6);
}

TEST_F(MusicStreamTest, PlaysAtItsVolumeAndNotAtAllWhilePaused) {
    const Samples once = decoded(kTone);
    const auto stream = open(true);
    stream->setVolume(SDL_MIX_MAXVOLUME / 2);
    const Samples half = render(*stream, kToneFrames);
    // Halving an odd sample may round either way, hence the tolerance of one.
    for (std::size_t i = 0; i < half.size(); ++i) ASSERT_NEAR(half[i], once[i] / 2, 1) << "at sample " << i;

    stream->setPaused(true);
    EXPECT_FALSE(stream->isPlaying());
    const Samples paused = render(*stream, kToneFrames);
    EXPECT_TRUE(std::all_of(paused.begin(), paused.end(), [](Sint16 s) { return s == 0; }));
    // The 13230 frames rendered before the pause wrap the position round to 0, and the same number
    // rendered during it must not move it.
    EXPECT_NEAR(stream->position(), 0, 1e-6) << "a whole loop, and nothing while paused";
}

TEST_F(MusicStreamTest, AFileOfAnotherRateAndChannelsIsConvertedToTheDevices) {
    // The file has 0.3 * 48000 = 14400 frames, which have to come out as about 13230 at the
    // device's rate.
    makeTone("stereo.ogg", "-r 48000 -c 2");
    const auto stream = open(false, 0, "stereo.ogg");
    const Samples played = render(*stream, 2 * kToneFrames);
    // Searching backwards finds the last sample that is not silent, and its distance from the
    // front is the length of the sound. The tolerance of 100 allows for what conversion does at
    // the edges.
    const auto end = std::find_if(played.rbegin(), played.rend(), [](Sint16 s) { return s != 0; });
    EXPECT_NEAR(played.rend() - end, kToneFrames, 100) << "the same length at the device's rate";
    // The tone is made at a volume of 0.4, so a peak above 0.3 of full scale shows that merging
    // the channels kept its level.
    EXPECT_GT(*std::max_element(played.begin(), played.end()), 0.3 * 32767);
    EXPECT_FALSE(stream->isPlaying());
}

TEST_F(MusicStreamTest, WhatIsNoVorbisFileIsNotOpened) {
    // A valid sound in another format has to be turned down just like a missing file.
    test::runCommand("sox -n " + (m_sandbox.path() / "tone.wav").string() + " synth 0.1 sine 440");
    for (const char* name : {"missing.ogg", "tone.wav"}) {
        EXPECT_EQ(MusicStream::open((m_sandbox.path() / name).string(), true, 0, kDevice), nullptr) << name;
    }
}

}  // namespace
