// The profiles that players have uploaded, one file for each.
#pragma once

#include <filesystem>
#include <string>

#include <json/value.h>

namespace host {

class ProfileStore {
public:
    static constexpr size_t kMaxUuidLength = 100;

    explicit ProfileStore(std::filesystem::path folder) : m_folder(std::move(folder)) {}

    // Null for an unknown player or an unreadable file.
    Json::Value load(const std::string& uuid) const;
    // On failure the earlier profile stays.
    bool save(const std::string& uuid, const Json::Value& profile);

private:
    std::filesystem::path fileOf(const std::string& uuid) const;

    std::filesystem::path m_folder;
};

}  // namespace host
