// Writes out a layout's shorthand (pieces, includes, twins, repeats, styles and ${...}) as plain elements.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/layout/Element.h"
#include "engine/layout/Expression.h"

namespace engine {

// Remembers every file that it has read or expanded. Throws LayoutError or PlacedLayoutError.
class LayoutExpander {
public:
    // The element of the layout's root node.
    const Element& expanded(const std::string& file);

private:
    // A twin's <set>, waiting for the elements that it names.
    struct Change {
        std::string id;
        Element content;
        bool used = false;
    };

    struct Context {
        Variables variables;
        std::vector<Change*> changes;
        const std::vector<Element>* slot = nullptr;
        int depth = 0;
    };

    const Element& parsed(const std::string& file, const char* rootTag);
    void loadStyles();
    void applyStyles(Element& element) const;

    Context contextFor(const Element& file, Element& use, const Context& outer) const;
    Element expandLayout(const std::string& file, Element use, const Context& outer);
    Element expandTwin(const Element& twin, Element use, const Context& context);
    void expandPiece(Element use, const Context& outer, std::vector<Element>& out);
    void expandRepeat(const Element& source, const Element& repeat, Context context, std::vector<Element>& out);
    // `use` holds what the user of a piece or layout adds to the first element.
    void expandChildren(const Element& source, const Context& context, std::vector<Element>& out, const Element* use);
    void expand(const Element& source, const Context& context, std::vector<Element>& out, const Element* use);

    std::map<std::string, Element> m_parsed;
    std::map<std::string, Element> m_expanded;
    std::map<std::string, Element> m_styles;
    Variables m_constants;
    bool m_stylesLoaded = false;
};

}  // namespace engine
