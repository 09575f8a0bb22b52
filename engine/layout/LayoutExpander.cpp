/*
 * Turns parsed layout files into trees without shorthand and caches them. expandLayout makes a
 * Context and sends the file's children through expand, which appends its results to `out` and
 * calls expandRepeat, expandPiece or expandLayout for the elements that stand for more. The
 * Context carries the variables, the changes of twins, the slot's content and the depth; `use`
 * carries what the using element adds. Work is done on copies, since the parsed elements are used
 * again. Styles and constants must be loaded before the first layout is expanded.
 */
#include "engine/layout/LayoutExpander.h"

#include <algorithm>

#include "engine/platform/Files.h"

namespace engine {
namespace {

constexpr const char* kStyleFile = "styles.ccbi";
// Each file entered adds one, so 25 files can be nested; the next one is rejected before the
// recursion runs away.
constexpr int kDeepestNesting = 24;

// The element without its children, its attributes filled in.
Element filledIn(const Element& source, const Variables& variables) {
    // The children are left out, because they may need variables that are not known yet, such as
    // that of a repeat.
    Element element{source.tag, source.attributes, {}, source.where};
    for (auto& attribute : element.attributes) {
        attribute.second = source.blame([&] { return substitute(attribute.second, variables); });
    }
    return element;
}

bool isTrue(const std::string& text) {
    // Only "", "0" and "false" are false; "0.0" and "False" count as true.
    return !text.empty() && text != "0" && text != "false";
}

bool passesConditions(Element& element) {
    // Both attributes are taken even if the first already decides, so that neither reaches the
    // node as a property. An absent one lets the element pass.
    const bool wanted = isTrue(element.take("if").value_or("true"));
    return !isTrue(element.take("unless").value_or("")) && wanted;
}

bool hasSlot(const Element& element) {
    return element.tag == "slot" || std::any_of(element.children.begin(), element.children.end(), hasSlot);
}

}  // namespace

const Element& LayoutExpander::expanded(const std::string& file) {
    if (!m_stylesLoaded) loadStyles();
    const auto found = m_expanded.find(file);
    // The expansion runs before the entry is made, so a layout that throws leaves nothing in the
    // cache. References into the map stay valid as others are added.
    return found != m_expanded.end() ? found->second : m_expanded[file] = expandLayout(file, {}, {});
}

const Element& LayoutExpander::parsed(const std::string& file, const char* rootTag) {
    auto found = m_parsed.find(file);
    if (found == m_parsed.end()) found = m_parsed.emplace(file, parseElements(file)).first;
    // Checked for cached files too, since one file may be asked for under different root tags.
    if (found->second.tag != rootTag) found->second.reject(std::string("expected <") + rootTag + ">");
    return found->second;
}

void LayoutExpander::loadStyles() {
    if (Files::exists(kStyleFile)) {
        for (const Element& source : parsed(kStyleFile, "styles").children) {
            // Entries are handled in order, so each sees only the constants and styles above it.
            Element entry = filledIn(source, m_constants);
            const std::string name = entry.require("name");
            entry.take("name");
            if (entry.tag == "define") {
                m_constants[name] = entry.require("value");
            } else {
                // Styles are stored with their own styles worked in, so applying one later needs
                // no recursion.
                applyStyles(entry);
                m_styles[name] = entry;
            }
        }
    }
    m_stylesLoaded = true;
}

void LayoutExpander::applyStyles(Element& element) const {
    const std::optional<std::string> names = element.take("style");
    if (!names) return;
    Element styled;
    for (const std::string& name : Property(*names).words()) {
        const auto style = m_styles.find(name);
        if (style == m_styles.end()) element.reject("there is no style " + name);
        styled.merge(style->second);
    }
    // Later styles override earlier ones, and the element overrides them all. With a giving
    // size=10 from=left and b giving size=20, an element with style="a b" size=30 ends up with
    // size=30 from=left.
    for (const auto& [name, value] : element.attributes) styled.set(name, value);
    element.attributes = std::move(styled.attributes);
}

// The variables inside a piece or layout. Its parameters are taken out of `use`; a default may build on earlier ones.
LayoutExpander::Context LayoutExpander::contextFor(const Element& file, Element& use, const Context& outer) const {
    if (outer.depth > kDeepestNesting) file.reject("this file is used within itself");
    // Starts from the constants, not from the user's variables: a file sees only what is passed to
    // it as a parameter.
    Context context{m_constants, outer.changes, nullptr, outer.depth + 1};
    for (const auto& parameter : file.attributes) {
        const std::optional<std::string> given = use.take(parameter.first);
        // A given value was filled in where it was written. With the parameters w="10" h="${w *
        // 2}", a use that gives w=30 gets h=60.
        std::string value =
            given ? *given : file.blame([&] { return substitute(parameter.second, context.variables); });
        context.variables[parameter.first] = std::move(value);
    }
    return context;
}

Element LayoutExpander::expandLayout(const std::string& file, Element use, const Context& outer) {
    const Element& layout = parsed(file, "layout");
    const Context context = contextFor(layout, use, outer);
    if (layout.find("extends")) return expandTwin(layout, std::move(use), context);

    std::vector<Element> top;
    // What is left in `use` after its parameters were taken goes to the first child.
    expandChildren(layout, context, top, &use);
    if (top.empty()) layout.reject("a layout needs a root node");
    // Timelines may stand beside the root.
    Element root = std::move(top.front());
    root.children.insert(root.children.end(), top.begin() + 1, top.end());
    root.isLayoutRoot = true;
    return root;
}

Element LayoutExpander::expandTwin(const Element& twin, Element use, const Context& context) {
    // Puts back the parameters that contextFor took, now with the twin's defaults settled, so that
    // they reach the original. This includes "extends", which the next line takes out again.
    for (const auto& parameter : twin.attributes) use.set(parameter.first, context.variables.at(parameter.first));
    const std::string original = *use.take("extends");

    std::vector<Element> sets;
    // Expanded without changes, or an outer twin's <set> could match these by their id.
    expandChildren(twin, {context.variables, {}, nullptr, context.depth}, sets, nullptr);
    std::vector<Change> changes;
    for (Element& set : sets) {
        if (set.tag != "set") set.reject("a layout that extends another holds only <set>");
        changes.push_back({set.require("id"), set});
        // The id only selects the target, which may have matched by name, and must not be merged
        // into it.
        changes.back().content.take("id");
    }

    // A twin of this twin has the last word.
    Context inner = context;
    inner.changes.clear();
    // Pointers are taken only now that `changes` has stopped growing, since growth would move its
    // entries.
    for (Change& change : changes) inner.changes.push_back(&change);
    inner.changes.insert(inner.changes.end(), context.changes.begin(), context.changes.end());

    Element root = twin.blame([&] { return expandLayout(original, std::move(use), inner); });
    for (const Change& change : changes) {
        // expand marks a change through the pointer, so one still unused names something that the
        // original lacks.
        if (!change.used) change.content.reject(original + " has no element " + change.id);
    }
    return root;
}

void LayoutExpander::expandPiece(Element use, const Context& outer, std::vector<Element>& out) {
    std::string file = use.tag;
    // <common.title> is read from common/title.ccbi.
    std::replace(file.begin(), file.end(), '.', '/');
    const Element& piece = parsed(file + ".ccbi", "piece");

    Context context = contextFor(piece, use, outer);
    // A piece with a slot gets the children there; without one they stay in `use` and join the
    // piece's first element.
    const std::vector<Element> slot = hasSlot(piece) ? std::exchange(use.children, {}) : std::vector<Element>();
    context.slot = &slot;
    expandChildren(piece, context, out, &use);
}

// `context` is a copy, so the loop variable is gone after the repeat.
void LayoutExpander::expandRepeat(const Element& source, const Element& repeat, Context context,
                                  std::vector<Element>& out) {
    std::vector<std::string> values = Property(repeat.get("in")).words();
    if (!repeat.find("in")) {
        const int last = Property(repeat.require("to")).integer();
        // Both ends count: from 1 to 3 gives 1, 2 and 3. If `to` is below `from`, nothing is made.
        for (int i = Property(repeat.require("from")).integer(); i <= last; ++i) values.push_back(std::to_string(i));
    }
    for (const std::string& value : values) {
        context.variables[repeat.require("var")] = value;
        expandChildren(source, context, out, nullptr);
    }
}

void LayoutExpander::expandChildren(const Element& source, const Context& context, std::vector<Element>& out,
                                    const Element* use) {
    for (const Element& child : source.children) {
        // The exchange gives `use` to the first child and null to the others.
        child.blame([&] { expand(child, context, out, std::exchange(use, nullptr)); });
    }
}

void LayoutExpander::expand(const Element& source, const Context& context, std::vector<Element>& out,
                            const Element* use) {
    Element element = filledIn(source, context.variables);
    // Read before anything is merged, so a <set> finds elements by the id or name written in their
    // file, not by one that the user gave.
    const std::string id = element.get("id"), name = element.get("name");
    if (use) element.merge(*use);
    if (use && !use->where.empty()) element.where = use->where + ", " + element.where;
    for (Change* change : context.changes) {
        if (change->id != id && change->id != name) continue;
        element.merge(change->content);
        change->used = true;
    }
    // A <set> keeps its conditions, which are merged into its target and decide there.
    if (element.tag != "set" && !passesConditions(element)) return;
    // Passes `source`, whose children are still raw and can be filled in anew for each value.
    if (element.tag == "repeat") return expandRepeat(source, element, context, out);
    if (element.tag == "slot" && context.slot) {
        // Copied, not moved, because a piece may hold several slots. The content was already
        // expanded where it was written.
        out.insert(out.end(), context.slot->begin(), context.slot->end());
        return;
    }

    // The element's own children come before those that were added to it.
    const std::vector<Element> added = std::exchange(element.children, {});
    expandChildren(source, context, element.children, nullptr);
    element.children.insert(element.children.end(), added.begin(), added.end());

    if (element.tag.find('.') != std::string::npos) return expandPiece(std::move(element), context, out);
    if (element.tag == "include") {
        const std::string file = element.require("file");
        element.take("file");
        for (Element& child : element.children) child.isGuest = true;
        // No changes are passed on, so a twin can alter the <include> itself but not single
        // elements inside the included layout.
        out.push_back(expandLayout(file, std::move(element), {{}, {}, nullptr, context.depth}));
        return;
    }
    // A <set> keeps its style for the target to resolve. Applied here, the style's values would
    // override the target's own attributes.
    if (element.tag != "set") applyStyles(element);
    out.push_back(std::move(element));
}

}  // namespace engine
