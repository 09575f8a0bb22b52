/*
 * Parses an XML file into a tree of Elements and gives the operations on their attributes.
 * parseElements reads the text, lets pugixml parse it and has convert copy the nodes, each with
 * its file and line. Attributes stay in the order in which they were first set, and look-ups walk
 * them one after another. Errors about an element go through reject, which puts its place in
 * front.
 */
#include "engine/layout/Element.h"

#include <algorithm>

#include <pugixml.hpp>

#include "engine/platform/Files.h"

namespace engine {
namespace {

// Turns offsets into file:line. The offsets must be asked for in rising order.
class LineCounter {
public:
    // Keeps references, so the file name and the text must outlive the counter.
    LineCounter(const std::string& file, const std::string& text) : m_file(file), m_text(text) {}

    std::string where(std::ptrdiff_t offset) {
        // An offset before the last one, or pugixml's -1 for an unknown one, counts as the last
        // place.
        offset = std::clamp<std::ptrdiff_t>(offset, m_counted, m_text.size());
        m_line += std::count(m_text.begin() + std::exchange(m_counted, offset), m_text.begin() + offset, '\n');
        return m_file + ":" + std::to_string(m_line);
    }

private:
    const std::string& m_file;
    const std::string& m_text;
    std::ptrdiff_t m_counted = 0;
    std::ptrdiff_t m_line = 1;
};

Element convert(pugi::xml_node xml, LineCounter& lines) {
    // Taken before the children are visited, which keeps the offsets rising.
    Element element{xml.name(), {}, {}, lines.where(xml.offset_debug())};
    if (xml.type() != pugi::node_element) element.reject("text belongs in an attribute");
    for (const pugi::xml_attribute attribute : xml.attributes()) element.set(attribute.name(), attribute.value());
    for (const pugi::xml_node child : xml.children()) element.children.push_back(convert(child, lines));
    return element;
}

}  // namespace

// The pointer leads into `attributes`, so it may dangle after set, take or merge.
const std::string* Element::find(std::string_view name) const {
    for (const auto& [key, value] : attributes) {
        if (key == name) return &value;
    }
    return nullptr;
}

std::string Element::get(std::string_view name, const std::string& fallback) const {
    const std::string* value = find(name);
    return value ? *value : fallback;
}

const std::string& Element::require(std::string_view name) const {
    const std::string* value = find(name);
    if (!value) reject("<" + tag + "> needs the attribute " + std::string(name));
    return *value;
}

std::optional<std::string> Element::take(std::string_view name) {
    const auto found =
        std::find_if(attributes.begin(), attributes.end(), [&](auto& pair) { return pair.first == name; });
    if (found == attributes.end()) return std::nullopt;
    // Moved out first, since erasing shifts the later pairs over this one.
    std::string value = std::move(found->second);
    attributes.erase(found);
    return value;
}

void Element::set(const std::string& name, const std::string& value) {
    const auto found =
        std::find_if(attributes.begin(), attributes.end(), [&](auto& pair) { return pair.first == name; });
    if (found == attributes.end()) {
        attributes.emplace_back(name, value);
    } else {
        found->second = value;
    }
}

// On a clash `other` wins: x=1 y=2 merged with y=3 z=4 gives x=1 y=3 z=4. Tag, place and flags
// stay as they were.
void Element::merge(const Element& other) {
    for (const auto& [name, value] : other.attributes) set(name, value);
    children.insert(children.end(), other.children.begin(), other.children.end());
}

void Element::reject(const std::string& reason) const {
    // PlacedLayoutError is not a LayoutError, so an outer blame lets it pass and the innermost
    // place is the one reported.
    throw PlacedLayoutError(where + ": " + reason);
}

Element parseElements(const std::string& file) {
    const std::optional<std::string> text = Files::read(file);
    // There is no line to name yet. Thrown as a plain LayoutError, it gets its place from the
    // blame of the element that asked for the file.
    if (!text) throw LayoutError("there is no layout " + file);

    LineCounter lines(file, *text);
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_buffer(text->data(), text->size());
    if (!result) throw PlacedLayoutError(lines.where(result.offset) + ": " + result.description());
    return convert(document.document_element(), lines);
}

}  // namespace engine
