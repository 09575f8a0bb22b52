// Particle settings from a property list: <plist><dict><key>speed</key><string>80 20</string>...

#include <pugixml.hpp>

#include "engine/base/Log.h"
#include "engine/graphics/ParticleSettings.h"
#include "engine/layout/Property.h"
#include "engine/platform/Files.h"

namespace engine {
namespace {

// An empty `text` means the file could not be read. Problems found here are thrown as LayoutError,
// worded to follow the file's name in the warning from load().
ParticleSettings parse(const std::optional<std::string>& text) {
    pugi::xml_document document;
    if (!text || !document.load_string(text->c_str())) throw LayoutError("cannot be read");
    const pugi::xml_node entries = document.child("plist").child("dict");
    if (!entries) throw LayoutError("is no property list");

    ParticleSettings settings;
    for (const pugi::xml_node key : entries.children("key")) {
        // <true/> and <false/> say their value by their name.
        const pugi::xml_node value = key.next_sibling();
        const std::string name = key.child_value();
        const Property property(value.first_child() ? value.child_value() : value.name());
        // One unknown key discards the whole file, the settings read before it included.
        if (!settings.set(name, property)) throw LayoutError("there is no setting " + name);
    }
    return settings;
}

}  // namespace

// A LayoutError from converting a value ends here too, such as a speed of three numbers, so the
// caller gets nullopt and the log names the file.
std::optional<ParticleSettings> ParticleSettings::load(const std::string& file) {
    try {
        return parse(Files::read(file));
    } catch (const LayoutError& error) {
        warn(file + ": " + error.what());
        return std::nullopt;
    }
}

}  // namespace engine
