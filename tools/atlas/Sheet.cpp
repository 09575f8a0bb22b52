/*
 * Merges an SVG file and the files that it refers to into one document, and lists the pictures
 * found in the first. import() copies a file in and localise() rewrites its ids and references,
 * importing each further file when it is first referred to. addPicture() then records a picture
 * and readies its element for <use>. compose() writes the merged document as definitions and draws
 * each placed picture from them.
 */
#include "tools/atlas/Sheet.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <limits>
#include <sstream>
#include <stdexcept>

namespace atlas {
namespace {

namespace fs = std::filesystem;

constexpr char kMaxDensity[] = "data-max-density";

void load(pugi::xml_document& document, const fs::path& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    const std::string text(std::istreambuf_iterator<char>(in), {});
    // By default pugixml drops text that is only whitespace; parse_ws_pcdata keeps it.
    const pugi::xml_parse_result result =
        document.load_string(text.c_str(), pugi::parse_default | pugi::parse_ws_pcdata);
    if (result) return;
    const auto line =
        1 + std::count(text.begin(), text.begin() + std::min<std::size_t>(result.offset, text.size()), '\n');
    throw std::runtime_error(file.string() + ":" + std::to_string(line) + ": " + result.description());
}

// The order is left, top, right, bottom. "4 8" gives 4, 8, 4, 8, and a missing attribute arrives
// as empty text and gives four zeros.
std::array<double, 4> parseInsets(const std::string& text) {
    std::istringstream in(text);
    const std::vector<double> n(std::istream_iterator<double>(in), {});
    switch (n.size()) {
        case 0: return {};
        case 1: return {n[0], n[0], n[0], n[0]};
        case 2: return {n[0], n[1], n[0], n[1]};
        case 4: return {n[0], n[1], n[2], n[3]};
        default: throw std::runtime_error("data-insets takes one, two or four numbers, not \"" + text + "\"");
    }
}

// Replaces what stands inside each url(...) of `text`.
template <class Change>
std::string changeUrls(std::string text, const Change& change) {
    for (std::size_t at = 0; (at = text.find("url(", at)) != std::string::npos;) {
        // Steps over an opening quote, so quotes stay in place and only the reference is handed to
        // `change`. In the second file url('#g') becomes url('#file1-g').
        at = text.find_first_not_of("'\"", at + 4);
        if (at == std::string::npos) break;
        const std::size_t length = text.find_first_of("'\")", at) - at;
        text.replace(at, length, change(text.substr(at, length)));
    }
    return text;
}

}  // namespace

Sheet::Sheet(const fs::path& file) {
    // The canonical path is the key in m_idPrefixes, so a file reached by different spellings is
    // imported once.
    const pugi::xml_node root = import(fs::weakly_canonical(file));
    // Infinity stands for no limit. In a sheet this value is the default for each picture that
    // sets none of its own.
    const double maxDensity = root.attribute(kMaxDensity).as_double(std::numeric_limits<double>::infinity());
    if (!root.attribute("data-sheet")) {
        addPicture(root, file.stem(), maxDensity);
        return;
    }
    // Only direct svg children become pictures. Whatever else the sheet holds stays in the
    // definitions, where pictures can refer to it.
    for (const pugi::xml_node element : root.children("svg")) {
        addPicture(element, element.attribute("id").value(), element.attribute(kMaxDensity).as_double(maxDensity));
    }
}

std::vector<fs::path> Sheet::sources() const {
    std::vector<fs::path> files;
    for (const auto& entry : m_idPrefixes) files.push_back(entry.first);
    return files;
}

std::string Sheet::compose(const std::vector<Placement>& placements, int width, int height) const {
    std::ostringstream out;
    out << R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width=")" << width
        << R"(" height=")" << height << R"("><defs>)";
    m_definitions.print(out, "", pugi::format_raw);
    out << "</defs>";

    // Pictures inherit from the root of their sheet, which <use> alone would leave out.
    pugi::xml_document uses;
    pugi::xml_node group = uses.append_child("g");
    // The first child is the root of the file given to the constructor, because import() appends a
    // file before it follows that file's references.
    if (const pugi::xml_node root = m_definitions.first_child(); root.attribute("data-sheet")) {
        for (const pugi::xml_attribute attribute : root.attributes()) group.append_copy(attribute);
        // The root in the definitions has this id already, and an id must be unique in a document.
        group.remove_attribute("id");
    }
    for (const Placement& place : placements) {
        std::ostringstream matrix;
        matrix.precision(10);
        // Scales from points to whole pixels, separately for each axis, so the picture fills its
        // rounded place exactly. A width of 33.3 points at density 2 takes 67 pixels, a scale of
        // about 2.012.
        matrix << "matrix(" << place.width / place.picture->width << " 0 0 " << place.height / place.picture->height
               << ' ' << place.x << ' ' << place.y << ')';
        pugi::xml_node use = group.append_child("use");
        use.append_attribute("href") = ("#" + place.picture->id).c_str();
        use.append_attribute("transform") = matrix.str().c_str();
    }
    uses.print(out, "", pugi::format_raw);
    out << "</svg>";
    return out.str();
}

// The rasteriser looks for another file's gradients in the wrong document, so all files are made one, and the ids of
// each but the first get a prefix.
pugi::xml_node Sheet::import(const fs::path& file) {
    // The size is read before the new entry is made: the first file gets no prefix, the second
    // "file1-", the third "file2-".
    const std::string prefix = m_idPrefixes.empty() ? "" : "file" + std::to_string(m_idPrefixes.size()) + "-";
    // Must be set before localise(), which follows references: files that refer to each other
    // would otherwise import one another without end.
    m_idPrefixes[file] = prefix;
    pugi::xml_document document;
    load(document, file);
    const pugi::xml_node root = m_definitions.append_copy(document.document_element());
    localise(root, file);
    return root;
}

void Sheet::localise(pugi::xml_node element, const fs::path& file) {
    const auto localReference = [&](const std::string& reference) {
        // With b.svg as the second file, "b.svg#g" becomes "#file1-g". A reference without '#'
        // names no element and stays as it is.
        const std::size_t hash = reference.find('#');
        if (hash == std::string::npos) return reference;
        const fs::path target = hash == 0 ? file : fs::weakly_canonical(file.parent_path() / reference.substr(0, hash));
        // Asked with count(), because operator[] would itself add the file with an empty prefix
        // and it would never be imported.
        if (!m_idPrefixes.count(target)) import(target);
        return "#" + m_idPrefixes[target] + reference.substr(hash + 1);
    };
    for (pugi::xml_attribute attribute : element.attributes()) {
        const std::string name = attribute.name(), value = attribute.value();
        if (name == "id") {
            attribute = (m_idPrefixes[file] + value).c_str();
        } else {
            // A link attribute is a reference as a whole; in other attributes references stand
            // inside url(...).
            const bool link = name == "href" || name == "xlink:href";
            attribute = (link ? localReference(value) : changeUrls(value, localReference)).c_str();
        }
    }
    if (element.name() == std::string("style"))
        element.text() = changeUrls(element.text().get(), localReference).c_str();
    for (const pugi::xml_node child : element.children()) localise(child, file);
}

void Sheet::addPicture(pugi::xml_node element, const std::string& name, double maxDensity) {
    const double width = element.attribute("width").as_double(), height = element.attribute("height").as_double();
    // Spaces are refused because the index separates its fields with them.
    if (name.empty() || name.find(' ') != std::string::npos || width <= 0 || height <= 0 || maxDensity <= 0) {
        throw std::runtime_error("the picture \"" + name + "\" needs a name without spaces, a width and a height");
    }
    // <use> can only point at an element that has an id.
    if (!element.attribute("id")) element.append_attribute("id") = "whole-picture";
    // A position of its own would shift the picture away from the place that the matrix in
    // compose() gives it.
    element.remove_attribute("x");
    element.remove_attribute("y");
    m_pictures.push_back({name, element.attribute("id").value(), width, height,
                          parseInsets(element.attribute("data-insets").value()), maxDensity});
}

}  // namespace atlas
