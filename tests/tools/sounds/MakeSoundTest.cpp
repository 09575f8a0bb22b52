/*
 * Turns short recipes into sound with make-sound, has sox decode the result to raw floats, and
 * measures length, pitch and peak. Faulty recipes must fail with a message that names the file and
 * line.
 */
#include <algorithm>
#include <cstring>
#include <fstream>

#include <gmock/gmock.h>

#include "tests/support/Command.h"
#include "tests/support/Paths.h"

namespace {

constexpr int kRate = 44100;

test::CommandResult make(const std::string& recipe) {
    const test::TempDir folder;
    std::ofstream(folder.path() / "it.sound") << recipe;
    // The && stops at the first command that fails, so a mistake in the recipe comes back as
    // make-sound's own exit code and message.
    return test::runCommand("cd " + folder.path().string() + " && make-sound it.sound it.ogg && sox it.ogg -t f32 -");
}

std::vector<float> samplesOf(const std::string& recipe) {
    const test::CommandResult result = make(recipe);
    if (result.exitCode != 0) throw std::runtime_error(result.output);
    std::vector<float> samples(result.output.size() / sizeof(float));
    // Copied rather than cast, because the bytes of a string need not be aligned for floats.
    std::memcpy(samples.data(), result.output.data(), samples.size() * sizeof(float));
    return samples;
}

// In the fifth of a second from `start` on; zero for silence.
double pitchAt(const std::vector<float>& samples, double start) {
    constexpr float kAudible = 0.05f;
    const auto first = static_cast<std::size_t>(start * kRate);
    int rises = 0;
    // Each rise through 0.05 counts one period. The window is 8820 samples, so 440 Hz gives 88
    // rises, and 88 * 5 is 440 again. Results come in steps of 5 Hz, hence the tolerance of 6. A
    // window past the end throws from at().
    for (std::size_t i = first; i < first + kRate / 5; ++i)
        rises += samples.at(i) < kAudible && samples.at(i + 1) >= kAudible;
    return rises * 5.0;
}

TEST(MakeSound, NotesHaveTheirPitchTimeAndLevel) {
    // At tempo 120 a beat lasts 0.5 seconds: A4 sounds until 0.5, the rest until 1.0 and C#6 until
    // 2.0, and the release adds 0.01. A peak of -12 dB is an amplitude of about 0.25.
    const auto samples = samplesOf(
        "tempo 120\nvoice flute sine release=0.01  # held\n"
        "play flute A4 - |\nplay flute C#6:2\npeak -12\n");
    EXPECT_NEAR(samples.size(), 2.01 * kRate, 50);
    EXPECT_NEAR(pitchAt(samples, 0.1), 440, 6);
    EXPECT_EQ(pitchAt(samples, 0.7), 0);
    EXPECT_NEAR(pitchAt(samples, 1.6), 1109, 6);
    EXPECT_NEAR(*std::max_element(samples.begin(), samples.end()), 0.25, 0.02);
}

TEST(MakeSound, ALoopFoldsItsTailIntoItsStart) {
    const auto samples =
        samplesOf("voice flute sine release=0.01 | lowpass 2000\nplay flute at=0.75 300:0.6\nloop 1\n");
    EXPECT_EQ(samples.size(), 1u * kRate);
    EXPECT_NEAR(pitchAt(samples, 0.05), 300, 6);
    EXPECT_EQ(pitchAt(samples, 0.45), 0);
}

TEST(MakeSound, AMistakeIsReportedWithItsLine) {
    for (const char* line : {"play drum C4", "play a H4", "play a C4:0", "play a speed=2 C4", "voice b kazoo",
                             "voice b", "peak 3", "include it.sound", "sing a"}) {
        const test::CommandResult result = make(std::string("voice a sine\n") + line + "\n");
        EXPECT_EQ(result.exitCode, 1) << line;
        EXPECT_THAT(result.output, testing::StartsWith("it.sound:2: ")) << line;
    }
}

}  // namespace
