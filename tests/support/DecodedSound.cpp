/*
 * Has sox write the file as raw samples into a temporary folder, then copies those bytes into a
 * vector.
 */
#include "tests/support/DecodedSound.h"

#include <cstring>

#include "engine/platform/Files.h"
#include "tests/support/Command.h"
#include "tests/support/Paths.h"

namespace test {

std::vector<std::int16_t> decodedSound(const std::filesystem::path& file) {
    const TempDir folder;
    const std::filesystem::path raw = folder.path() / "decoded.raw";
    runCommand("sox " + file.string() + " -t s16 " + raw.string());
    const std::string bytes = engine::Files::read(raw.string()).value_or("");
    // Without an output file this makes no samples; division drops an incomplete last one, so 5
    // bytes give 2.
    std::vector<std::int16_t> samples(bytes.size() / sizeof(std::int16_t));
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(std::int16_t));
    return samples;
}

}  // namespace test
