// One element of a layout file, and where it was written.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/layout/Property.h"

namespace engine {

// A LayoutError whose text begins with a file and a line.
struct PlacedLayoutError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Element {
    std::string tag;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::vector<Element> children;
    std::string where;  // file:line

    bool isLayoutRoot = false;
    // Written inside an <include>: a child of the included root, but part of the including layout.
    bool isGuest = false;

    const std::string* find(std::string_view name) const;
    std::string get(std::string_view name, const std::string& fallback = {}) const;
    // Throws when the attribute is missing.
    const std::string& require(std::string_view name) const;
    // Removes the attribute and gives its value.
    std::optional<std::string> take(std::string_view name);
    void set(const std::string& name, const std::string& value);
    // Takes over the attributes of `other` and appends its children.
    void merge(const Element& other);

    [[noreturn]] void reject(const std::string& reason) const;

    // Runs `work`, and blames this element for a LayoutError that comes out of it.
    template <class Work>
    auto blame(const Work& work) const {
        try {
            return work();
        } catch (const LayoutError& error) {
            reject(error.what());
        }
    }
};

// The root element of an XML file found through the search paths. Throws LayoutError when there is no such file.
Element parseElements(const std::string& file);

}  // namespace engine
