/*
 * Finds nodes by member path or button selector, judges whether they can be seen, and turns them
 * into touches. Lookups start at an owner and go down through the layouts' named members; a tap
 * then finds the button, scrolls to it, checks that its centre can be hit and touches that point.
 */
#include "tests/support/Screens.h"

#include "Classes/View/Framework/VQViewDef.h"
#include "Classes/View/Widgets/ScrollView.h"
#include "Classes/View/Widgets/VQFixWidthLabel.h"
#include "engine/scene/Director.h"
#include "libKelSDK/core/KelString.h"

using namespace engine;

namespace test {
namespace {

// Each name is looked up in the node found before it, so "a/b" needs `a` to be a layout owner
// itself. A missing name, or a part without a layout, gives null.
Node* tryMember(const std::string& path, const Node& owner) {
    Node* found = nullptr;
    for (const std::string& name : SplitStr(path, '/')) {
        const auto* layout = dynamic_cast<const VQLayoutOwner*>(found ? found : &owner);
        found = layout ? layout->GetNodeHelper().TryGetVar(name) : nullptr;
        if (!found) break;
    }
    return found;
}

// A null ancestor gives false, as the climb ends at the root. findButton relies on this when its
// name is no member.
bool isWithin(const Node& node, const Node* ancestor) {
    return &node == ancestor || (node.parent() && isWithin(*node.parent(), ancestor));
}

void scrollIntoView(const Node& node) {
    for (Node* above = node.parent(); above; above = above->parent()) {
        auto* view = dynamic_cast<ScrollView*>(above);
        if (!view || view->containsWorldPoint(centerOf(node))) continue;
        // Moves the node's centre to the view's: with the centre at 50 and the node at 130, an
        // offset of 0 becomes -80. The centre is worked out anew for each outer view, since an
        // inner scroll has moved the node.
        view->setContentOffset(view->getContentOffset() + view->size().center() - view->toLocal(centerOf(node)));
    }
}

bool isStill() {
    bool still = true;
    Director::instance().scene()->forEachDescendant(
        [&](const Node& node) { still = still && !node.hasActions() && !GetRunningCCBAnimation(&node); });
    return still;
}

}  // namespace

VQCCBDialog& topDialog() {
    if (!VQCCBDialog::GetTopDialog()) throw std::runtime_error("no dialog is open");
    return *VQCCBDialog::GetTopDialog();
}

std::string topLayout() {
    return VQCCBDialog::GetTopDialog() ? topDialog().GetLayoutPath() : "";
}

void settle(Device& game, double seconds) {
    // One step first, so that what was just set off can begin before stillness is tested. Running
    // out of time is accepted.
    game.step();
    static_cast<void>(game.runUntil(isStill, seconds));
}

Node& findMember(const std::string& path, const Node& owner) {
    Node* found = tryMember(path, owner);
    if (!found) throw std::runtime_error("no member " + path + "; on top: " + topLayout());
    return *found;
}

std::string labelText(const std::string& path, const Node& owner) {
    Node& node = findMember(path, owner);
    const auto* wrapper = dynamic_cast<VQFixWidthLabel*>(&node);
    // A member that is neither kind of label makes the reference cast throw std::bad_cast.
    return wrapper ? wrapper->GetLabel()->text() : dynamic_cast<TextNode&>(node).text();
}

std::vector<std::string> shownTexts(const Node& root) {
    std::vector<std::string> texts;
    root.forEachDescendant([&](const Node& node) {
        const auto* label = dynamic_cast<const TextNode*>(&node);
        if (label && isSeen(node)) texts.push_back(label->text());
    });
    return texts;
}

Vec2 centerOf(const Node& node) {
    return node.toWorld(node.size().center());
}

bool isSeen(const Node& node) {
    // One hidden or fully transparent ancestor is enough to make the node unseen.
    return node.isShown() && node.opacity() > 0 && (!node.parent() || isSeen(*node.parent()));
}

Button* findButton(const std::string& name, int tag, const Node& owner) {
    const Node* named = tryMember(name, owner);
    Button* found = nullptr;
    owner.forEachDescendant([&](Node& node) {
        auto* button = dynamic_cast<Button*>(&node);
        if (found || !button || !isSeen(node) || (tag != Node::kNoTag && node.tag() != tag)) return;
        // `name` may be a selector or a member path; `named` is null when it is only a selector.
        if (button->selector() == name || isWithin(node, named)) found = button;
    });
    return found;
}

void tap(Device& game, const std::string& name, int tag) {
    tap(game, topDialog(), name, tag);
}

void tap(Device& game, const Node& owner, const std::string& name, int tag) {
    const Button* button = findButton(name, tag, owner);
    if (!button) throw std::runtime_error("no button " + name + " is to be seen; on top: " + topLayout());
    scrollIntoView(*button);
    // Taken after the scroll, which may have moved the button.
    const Vec2 point = centerOf(*button);
    if (!button->hitTest(point) || !Director::instance().scene()->bounds().contains(point)) {
        throw std::runtime_error("the button " + name + " is out of reach");
    }
    game.tap(point);
}

}  // namespace test
