// make-sound RECIPE OUTPUT: turns a recipe into a sound file, with sox as synthesiser, effects rack and encoder.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>

#include "tools/sounds/Recipe.h"

namespace sounds {
namespace {

using Samples = std::vector<float>;

constexpr int kRate = 44100;
// Sox works in fixed point, so resonant effects need room above what they are given.
constexpr float kHeadroom = 0.2f;
// Seconds of silence added before the effects, so that an echo or reverb has room to die away.
constexpr double kEffectsTail = 2;
// Seconds. It also keeps the divisor in applyEnvelope above zero.
constexpr double kShortestFade = 0.004;
constexpr double kDecayDecibels = -50;
constexpr float kSilence = 0.002f;  // of the peak
// -R makes noise the same in every build.
const std::string kSox = "sox -R -V1";
// Headerless 32-bit floats in one channel, matching Samples. Sox cannot tell this from the data,
// so the options must go with each raw input and output.
const std::string kRaw = " -t f32 -c 1 -r " + std::to_string(kRate) + " ";

std::size_t toSamples(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * kRate));
}

// A quote inside the text closes the quoting, adds an escaped quote and opens it again: it's
// becomes 'it'\''s'.
std::string shellWord(const std::string& text) {
    std::string word = "'";
    for (const char c : text) word += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return word + "'";
}

// Runs a command, and returns the samples that it writes.
Samples run(const std::string& command) {
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) throw std::runtime_error("cannot run sox");
    Samples samples;
    float block[4096];
    while (const std::size_t count = std::fread(block, sizeof(float), std::size(block), pipe)) {
        samples.insert(samples.end(), block, block + count);
    }
    // Sox's exit status is known only now, after its output has been read to the end.
    if (pclose(pipe) != 0) throw std::runtime_error("failed: " + command);
    return samples;
}

// The mix grows with zeros as needed and never shrinks, so sounds may overlap and come in any
// order.
void mixInto(Samples& mix, const Samples& samples, std::size_t start, double gain) {
    mix.resize(std::max(mix.size(), start + samples.size()));
    for (std::size_t i = 0; i < samples.size(); ++i) mix[start + i] += static_cast<float>(samples[i] * gain);
}

float peakOf(const Samples& samples) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

void scale(Samples& samples, double gain) {
    for (float& sample : samples) sample = static_cast<float>(sample * gain);
}

// The threshold follows the peak: at a peak of 0.5, trailing samples below 0.001 go. Only the end
// is cut, so the start keeps its timing.
void trimSilence(Samples& samples) {
    const float threshold = peakOf(samples) * kSilence;
    while (!samples.empty() && std::abs(samples.back()) < threshold) samples.pop_back();
}

// -20 dB gives 0.1 and -6 dB about 0.5.
double fromDecibels(double decibels) {
    return std::pow(10, decibels / 20);
}

// Every note starts and ends at zero, so that none clicks.
void applyEnvelope(Samples& samples, const Voice& voice, double seconds) {
    const double fade = std::max(voice.release.value_or(0), kShortestFade);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double time = static_cast<double>(i) / kRate;
        // Full level until the fade begins, then a straight line down to zero at `seconds`.
        double level = std::clamp((seconds - time) / fade, 0.0, 1.0);
        if (time < voice.attack) {
            level *= time / voice.attack;
        } else if (!voice.release) {
            // Without a release the sound decays from the end of the attack to -50 dB at the end
            // of the note, passing -25 dB halfway. The lower bound on the divisor covers notes no
            // longer than their attack.
            level *= fromDecibels(kDecayDecibels * (time - voice.attack) / std::max(seconds - voice.attack, fade));
        }
        samples[i] = static_cast<float>(samples[i] * level);
    }
}

Samples synthesise(const Partial& partial, const Note& note, double seconds) {
    const double from = note.fromPitch * partial.ratio;
    const double to = note.toPitch * partial.ratio;
    // A pitch at or above half the sample rate, 22050 Hz, cannot be represented, so such a partial
    // adds nothing to the note.
    if (std::max(from, to) >= kRate / 2.0) return {};
    std::ostringstream command;
    command << kSox << " -r " << kRate << " -n" << kRaw << "- synth " << toSamples(seconds) << "s " << partial.wave
            << ' ' << from;
    if (to != from) command << '/' << to;
    return run(command.str());
}

// Renders the notes, mixes them and has sox encode the result. Every sox input passes through the
// one scratch file, so each command must finish before soxReading is called again. The recipe is
// held by reference and must outlive the Studio.
class Studio {
public:
    Studio(const Recipe& recipe, const std::string& output)
        : m_recipe(recipe), m_output(output), m_scratch(output + ".raw") {}
    ~Studio() { std::remove(m_scratch.c_str()); }

    void record() {
        Samples mix;
        for (const Note& note : m_recipe.notes) mixInto(mix, render(note), toSamples(note.start), note.gain);
        mix = applyEffects(std::move(mix), m_recipe.effects);
        // Folding comes after the effects, so their tail wraps round to the start of the loop. It
        // adds samples together, which is why the peak is measured only afterwards.
        if (m_recipe.loopSeconds) mix = fold(mix, toSamples(*m_recipe.loopSeconds));

        const float peak = peakOf(mix);
        if (peak == 0) throw std::runtime_error("the sound is silent");
        scale(mix, fromDecibels(m_recipe.peakDecibels) / peak);
        run(soxReading(mix) + " -C 5 " + shellWord(m_output));
    }

private:
    // Equal notes are synthesised once. The note's gain is not in the key because record applies
    // it while mixing. The returned reference stays valid as the cache grows, since a std::map
    // does not move its entries.
    const Samples& render(const Note& note) {
        const Voice& voice = m_recipe.voices.at(note.voice);
        // A ring fixes the duration whatever the note's length. Otherwise the release is added:
        // 0.5 s with a release of 0.2 s makes 0.7 s.
        const double seconds = voice.ring.value_or(note.length + voice.release.value_or(0));
        const auto [entry, isNew] = m_rendered.try_emplace({note.voice, seconds, note.fromPitch, note.toPitch});
        Samples& samples = entry->second;
        if (isNew) {
            for (const Partial& partial : voice.partials) {
                mixInto(samples, synthesise(partial, note, seconds), 0, partial.gain * voice.gain);
            }
            applyEnvelope(samples, voice, seconds);
            samples = applyEffects(std::move(samples), voice.effects);
        }
        return samples;
    }

    Samples applyEffects(Samples samples, const std::string& effects) const {
        const float peak = peakOf(samples);
        if (effects.empty() || peak == 0) return samples;
        // Effects get every sound at the same peak, and the inverse factor below restores the
        // loudness while keeping any change the effects made to it.
        scale(samples, kHeadroom / peak);
        samples.resize(samples.size() + toSamples(kEffectsTail));
        samples = run(soxReading(samples) + kRaw + "-" + effects);
        scale(samples, peak / kHeadroom);
        trimSilence(samples);
        return samples;
    }

    // Sample i is added at i modulo the length: with a length of 4, sample 5 lands on 1. The
    // length is at least 1 to avoid a modulo by zero, and a shorter sound is filled up with
    // silence.
    static Samples fold(const Samples& samples, std::size_t length) {
        Samples loop(std::max<std::size_t>(length, 1));
        for (std::size_t i = 0; i < samples.size(); ++i) loop[i % loop.size()] += samples[i];
        return loop;
    }

    // The start of a sox command whose input is `samples`.
    std::string soxReading(const Samples& samples) const {
        std::ofstream file(m_scratch, std::ios::binary);
        file.write(reinterpret_cast<const char*>(samples.data()),
                   static_cast<std::streamsize>(samples.size() * sizeof(float)));
        // The samples must be in the file before the command that reads it starts.
        if (!file.flush()) throw std::runtime_error("cannot write " + m_scratch);
        return kSox + kRaw + shellWord(m_scratch);
    }

    const Recipe& m_recipe;
    const std::string m_output;
    const std::string m_scratch;
    std::map<std::tuple<std::string, double, double, double>, Samples> m_rendered;
};

}  // namespace
}  // namespace sounds

int main(int argc, char** argv) try {
    if (argc != 3) throw std::runtime_error("usage: make-sound RECIPE OUTPUT");
    // The recipe is a temporary that lives until the end of this whole statement, so record must
    // be called within it.
    sounds::Studio(sounds::readRecipe(argv[1]), argv[2]).record();
    return 0;
} catch (const std::exception& error) {
    // The Studio is already destroyed when control gets here, so the scratch file is removed after
    // a failure as well.
    std::cerr << error.what() << '\n';
    return 1;
}
