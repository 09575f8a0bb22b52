// A sound recipe as docs/sounds.md describes it, read into voices and timed notes.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace sounds {

struct Partial {
    std::string wave;
    double ratio = 1;
    double gain = 1;
};

struct Voice {
    std::vector<Partial> partials;
    double attack = 0.003;
    std::optional<double> ring;
    std::optional<double> release;
    double gain = 1;
    std::string effects;
};

// Times are in seconds, pitches in hertz.
struct Note {
    std::string voice;
    double start = 0;
    double length = 0;
    double fromPitch = 0;
    double toPitch = 0;
    double gain = 1;
};

struct Recipe {
    std::map<std::string, Voice> voices;
    std::vector<Note> notes;
    std::string effects;
    double peakDecibels = -6;
    std::optional<double> loopSeconds;
};

// Throws std::runtime_error, with the file and line, at the first mistake.
Recipe readRecipe(const std::filesystem::path& file);

}  // namespace sounds
