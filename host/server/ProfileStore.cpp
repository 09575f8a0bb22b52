/*
 * Keeps each profile as a JSON file named after the uuid. A save writes a draft and renames it
 * over the real file, so a load sees the old text or the new. The draft's name is fixed for a
 * uuid, so saves must not overlap; GameServer's lock sees to that.
 */
#include "host/server/ProfileStore.h"

#include <fstream>
#include <sstream>

#include "Classes/BrushCore/Storage/JsonFields.h"
#include "Classes/Network/VQEnvelope.h"

namespace host {

Json::Value ProfileStore::load(const std::string& uuid) const {
    std::ostringstream text;
    text << std::ifstream(fileOf(uuid)).rdbuf();
    const Json::Value profile = ParseJson(text.str());
    return profile.isObject() ? profile : Json::Value();
}

bool ProfileStore::save(const std::string& uuid, const Json::Value& profile) {
    std::error_code error;
    // A failure here is not tested, because opening the draft then fails too.
    std::filesystem::create_directories(m_folder, error);
    const std::filesystem::path draft = fileOf(uuid).replace_extension(".new");
    std::ofstream file(draft);
    file << ToCompactJson(profile);
    // Closing flushes the text, so a full disk shows in the stream's state before the rename.
    file.close();
    if (!file) return false;
    std::filesystem::rename(draft, fileOf(uuid), error);
    return !error;
}

// In hexadecimal, no uuid can name a file elsewhere.
std::filesystem::path ProfileStore::fileOf(const std::string& uuid) const {
    return m_folder / (string_to_hex(uuid) + ".json");
}

}  // namespace host
