// A sound file's samples as a player of its own decodes them, for comparing with what the game plays.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace test {

// Signed 16-bit, in the machine's order, channels interleaved; empty when the file cannot be decoded.
std::vector<std::int16_t> decodedSound(const std::filesystem::path& file);

}  // namespace test
