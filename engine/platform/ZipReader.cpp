#include "engine/platform/ZipReader.h"

#include <array>

#include <zip.h>

namespace engine {

ZipReader::ZipReader(const std::string& path) : m_archive(zip_open(path.c_str(), ZIP_RDONLY, nullptr), zip_discard) {}

std::optional<std::string> ZipReader::read(const std::string& entry, const std::string& password) const {
    if (!m_archive) return std::nullopt;
    const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(
        zip_fopen_encrypted(m_archive.get(), entry.c_str(), 0, password.empty() ? nullptr : password.c_str()),
        zip_fclose);
    if (!file) return std::nullopt;

    // One wrong password in 256 passes the open; only the checksum at the entry's end shows it.
    std::string bytes;
    std::array<char, 16384> block;
    while (const zip_int64_t count = zip_fread(file.get(), block.data(), block.size())) {
        if (count < 0) return std::nullopt;
        bytes.append(block.data(), static_cast<std::size_t>(count));
    }
    return bytes;
}

}  // namespace engine
