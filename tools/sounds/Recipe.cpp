/*
 * Parses a recipe line by line into voices and notes whose times are already in seconds and
 * pitches in hertz. readFile splits lines into words, readStatement acts on the first word, and
 * the helpers above Reader turn single words into numbers, pitches, partials and quoted effects.
 * Statements take effect in reading order: a voice must come before its play, and a tempo counts
 * for the lines after it. Included files share the same Reader, so their tempo, voices and places
 * carry on into the file that includes them.
 */
#include "tools/sounds/Recipe.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>

namespace sounds {
namespace {

using Words = std::vector<std::string>;

// The A of octave 4, from which toPitch measures every named note.
constexpr double kConcertPitch = 440;
// A wave's name goes into the sox command as it stands, without quotes, so a name added here must
// be one that sox's synth knows.
const std::set<std::string> kWaves = {"sine",  "triangle",   "square",    "sawtooth",
                                      "pluck", "whitenoise", "pinknoise", "brownnoise"};

void require(bool condition, const std::string& problem) {
    if (!condition) throw std::invalid_argument(problem);
}

// The whole word must be a finite number: "", "1.5x", "inf" and "1e999" are refused.
double toNumber(const std::string& text) {
    char* end = nullptr;
    const double number = std::strtod(text.c_str(), &end);
    require(!text.empty() && *end == '\0' && std::isfinite(number), "'" + text + "' is not a number");
    return number;
}

double toPositive(const std::string& text) {
    const double number = toNumber(text);
    require(number > 0, "'" + text + "' must be above zero");
    return number;
}

// Takes the last `separator` and what follows it off the text, and returns the latter.
std::optional<std::string> cutSuffix(std::string& text, char separator) {
    const std::size_t position = text.rfind(separator);
    if (position == std::string::npos) return std::nullopt;
    std::string suffix = text.substr(position + 1);
    text.erase(position);
    return suffix;
}

// The letter's place in the string is its distance from C in semitones, with the spaces standing
// for the black keys. C4 gives 0 - 9 = -9 semitones from A, so 440 x 2^(-9/12), about 261.6 Hz. A
// word that starts with no note letter, such as "300", is read as hertz.
double toPitch(const std::string& text) {
    if (text == "x") return kConcertPitch;
    const std::size_t letter = text.size() < 2 ? std::string::npos : std::string("C D EF G A B").find(text[0]);
    if (letter == std::string::npos) return toPositive(text);

    const int accidental = text[1] == '#' ? 1 : text[1] == 'b' ? -1 : 0;
    const double octave = toNumber(text.substr(accidental == 0 ? 1 : 2));
    const double semitonesFromA = static_cast<double>(letter) + accidental - 9;
    return kConcertPitch * std::exp2(octave - 4 + semitonesFromA / 12);
}

// Suffixes come off from the right, so the order is wave*ratio:gain. "sine*2:0.5" is a sine at
// twice the note's pitch and half the gain; with the two swapped, "0.5*2" fails as a number.
Partial toPartial(std::string text) {
    Partial partial;
    if (const auto gain = cutSuffix(text, ':')) partial.gain = toPositive(*gain);
    if (const auto ratio = cutSuffix(text, '*')) partial.ratio = toPositive(*ratio);
    require(kWaves.count(text), "there is no wave '" + text + "'");
    partial.wave = text;
    return partial;
}

// Effects end up in a shell command, so each word is quoted.
std::string toEffects(Words::const_iterator first, Words::const_iterator last) {
    std::string effects;
    for (; first != last; ++first) {
        // A single quote is the one character that would end the quoting.
        require(first->find('\'') == std::string::npos, "an effect cannot hold a quotation mark");
        effects += " '" + *first + "'";
    }
    return effects;
}

// A comment starts only at a word that begins with #, so the sharp in "F#4" stays part of its
// word.
Words toWords(const std::string& line) {
    Words words;
    std::istringstream stream(line);
    for (std::string word; stream >> word && word[0] != '#';) words.push_back(word);
    return words;
}

class Reader {
public:
    void readFile(const std::filesystem::path& file) {
        std::ifstream stream(file);
        require(stream.is_open(), "cannot read " + file.string());
        // The path is recorded before its lines are read, so a file that includes itself by the
        // same path is refused here instead of being read for ever.
        require(m_files.insert(file).second, file.string() + " is included twice");
        int lineNumber = 1;
        for (std::string line; std::getline(stream, line); ++lineNumber) {
            try {
                if (const Words words = toWords(line); !words.empty()) readStatement(words, file.parent_path());
            } catch (const std::invalid_argument& mistake) {
                // The change of type matters: the enclosing readFile calls catch only
                // std::invalid_argument, so an error keeps the innermost file and line. An
                // included file that cannot be opened is still an invalid_argument, and gets the
                // line of its include.
                throw std::runtime_error(file.string() + ":" + std::to_string(lineNumber) + ": " + mistake.what());
            }
        }
    }

    const Recipe& recipe() const { return m_recipe; }

private:
    void readStatement(const Words& words, const std::filesystem::path& folder) {
        const std::string& keyword = words[0];
        require(words.size() > 1, "'" + keyword + "' needs something after it");
        if (keyword == "include") return readFile(folder / words[1]);
        if (keyword == "voice") return readVoice(words);
        if (keyword == "play") return readPlay(words);

        if (keyword == "tempo") {
            // Seconds per beat, so tempo 120 gives 0.5.
            m_beat = 60 / toPositive(words[1]);
        } else if (keyword == "effects") {
            m_recipe.effects += toEffects(words.begin() + 1, words.end());
        } else if (keyword == "peak") {
            m_recipe.peakDecibels = toNumber(words[1]);
            require(m_recipe.peakDecibels < 0, "the peak must be below 0 dB");
        } else {
            require(keyword == "loop", "there is no statement '" + keyword + "'");
            // Converted at the tempo in force on this line: loop 8 at tempo 120 lasts 4 seconds,
            // and a later tempo does not change that.
            m_recipe.loopSeconds = toPositive(words[1]) * m_beat;
        }
    }

    // Words before the bar are options if they hold "=" and partials otherwise; words after it are
    // effects. readStatement has made sure of the name, so begin() + 2 stays within the list.
    void readVoice(const Words& words) {
        Voice voice;
        const auto bar = std::find(words.begin() + 2, words.end(), "|");
        if (bar != words.end()) voice.effects = toEffects(bar + 1, words.end());
        for (std::string word : Words(words.begin() + 2, bar)) {
            if (const auto value = cutSuffix(word, '=')) {
                setOption(voice, word, toNumber(*value));
            } else {
                voice.partials.push_back(toPartial(word));
            }
        }
        require(!voice.partials.empty(), "a voice needs a wave");
        require(m_recipe.voices.emplace(words[1], voice).second, "there is already a voice '" + words[1] + "'");
    }

    // Setting ring or release to 0 differs from leaving it out, because the renderer asks whether
    // they are present.
    static void setOption(Voice& voice, const std::string& name, double value) {
        require(value >= 0, name + " cannot be negative");
        if (name == "attack") {
            voice.attack = value;
        } else if (name == "ring") {
            voice.ring = value;
        } else if (name == "release") {
            voice.release = value;
        } else {
            require(name == "gain", "a voice has no option '" + name + "'");
            voice.gain = value;
        }
    }

    void readPlay(const Words& words) {
        const std::string& voice = words[1];
        require(m_recipe.voices.count(voice), "there is no voice '" + voice + "'");
        // A play goes on where its voice last stopped, or at 0 the first time. Voices keep
        // separate places, so they can sound together. The place is kept in seconds and divided by
        // the beat here because "at" is given in beats.
        std::map<std::string, double> options = {
            {"at", m_places[voice] / m_beat}, {"step", 1}, {"repeat", 1}, {"gain", 1}};
        Words notes;
        for (std::string word : Words(words.begin() + 2, words.end())) {
            if (const auto value = cutSuffix(word, '=')) {
                require(options.count(word), "play has no option '" + word + "'");
                options[word] = word == "at" ? toNumber(*value) : toPositive(*value);
            } else if (word != "|") {
                notes.push_back(word);
            }
        }
        require(options["at"] >= 0, "at cannot be negative");
        m_places[voice] = options["at"] * m_beat;
        for (int round = 0; round < options["repeat"]; ++round) {
            for (const std::string& note : notes) readNote(voice, note, options["step"], options["gain"]);
        }
    }

    void readNote(const std::string& voice, std::string text, double beats, double gain) {
        if (const auto ownGain = cutSuffix(text, '@')) gain *= toPositive(*ownGain);
        if (const auto ownBeats = cutSuffix(text, ':')) beats = toPositive(*ownBeats);
        const double start = m_places[voice];
        // The place moves on before the test for a rest, so "-" takes up time without adding a
        // note.
        m_places[voice] += beats * m_beat;
        if (text == "-") return;

        std::istringstream chord(text);
        for (std::string pitch; std::getline(chord, pitch, '+');) {
            // "C4>C5" glides from one pitch to the other. Without a target both pitches are equal.
            const auto target = cutSuffix(pitch, '>');
            m_recipe.notes.push_back(
                {voice, start, beats * m_beat, toPitch(pitch), toPitch(target.value_or(pitch)), gain});
        }
    }

    Recipe m_recipe;
    double m_beat = 1;
    std::map<std::string, double> m_places;  // where each voice stopped, in seconds
    std::set<std::filesystem::path> m_files;
};

}  // namespace

Recipe readRecipe(const std::filesystem::path& file) {
    Reader reader;
    reader.readFile(file);
    // A recipe that plays only rests ends here too.
    if (reader.recipe().notes.empty()) throw std::runtime_error(file.string() + ": nothing is played");
    return reader.recipe();
}

}  // namespace sounds
