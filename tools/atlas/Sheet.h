// The pictures of one SVG file, with everything that they refer to.
#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <pugixml.hpp>

namespace atlas {

struct Picture {
    std::string name;  // without folder or ending
    std::string id;
    double width, height;
    std::array<double, 4> insets;  // left, top, right, bottom
    double maxDensity;
};

// Where a picture lies in an atlas, in pixels.
struct Placement {
    const Picture* picture;
    int x, y, width, height;
};

// A mistake in a file is thrown as std::runtime_error.
class Sheet {
public:
    explicit Sheet(const std::filesystem::path& file);

    const std::vector<Picture>& pictures() const { return m_pictures; }
    // The file itself and those that it refers to.
    std::vector<std::filesystem::path> sources() const;
    // An SVG document that needs no other file and shows the pictures at their places.
    std::string compose(const std::vector<Placement>& placements, int width, int height) const;

private:
    pugi::xml_node import(const std::filesystem::path& file);
    void localise(pugi::xml_node element, const std::filesystem::path& file);
    void addPicture(pugi::xml_node element, const std::string& name, double maxDensity);

    pugi::xml_document m_definitions;
    std::map<std::filesystem::path, std::string> m_idPrefixes;
    std::vector<Picture> m_pictures;
};

}  // namespace atlas
