// Reads whole entries of a zip archive, which may be protected by a password.
#pragma once

#include <memory>
#include <optional>
#include <string>

struct zip;

namespace engine {

// For one thread at a time.
class ZipReader {
public:
    // An archive that cannot be opened behaves as one without entries.
    explicit ZipReader(const std::string& path);

    bool isOpen() const { return m_archive != nullptr; }

    // Nothing when the entry is missing or damaged, or the password is wrong.
    std::optional<std::string> read(const std::string& entry, const std::string& password = {}) const;

private:
    std::unique_ptr<zip, void (*)(zip*)> m_archive;
};

}  // namespace engine
