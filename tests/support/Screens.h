// Playing the screens as a user does. What cannot be found, reached or waited for throws, which fails the test.
#pragma once

#include <stdexcept>
#include <string>
#include <typeinfo>

#include "Classes/View/Framework/VQCCBDialog.h"
#include "Classes/View/VQViewManager.h"
#include "tests/support/Game.h"

namespace test {

inline VQViewManager& navigator() {
    return *VQViewManager::GetInstance();
}

// ---- Dialogs

VQCCBDialog& topDialog();
// The top dialog's layout; empty when the stack is.
std::string topLayout();

template <class Dialog>
bool isOnTop() {
    return dynamic_cast<Dialog*>(VQCCBDialog::GetTopDialog()) != nullptr;
}

// Runs the game until a dialog of that class is on top and can operate. Keep a Handle to use it once it has closed.
template <class Dialog = VQCCBDialog>
Dialog& waitFor(Device& game, double seconds = 30) {
    if (!game.runUntil([] { return isOnTop<Dialog>() && topDialog().IsCanOperate(); }, seconds)) {
        throw std::runtime_error(std::string("no ") + typeid(Dialog).name() + " is ready; on top: " + topLayout());
    }
    return dynamic_cast<Dialog&>(topDialog());
}

// Runs the game until no action or timeline is left in the scene, or for `seconds` where some never end.
void settle(Device& game, double seconds = 3);

// ---- Members, of the top dialog unless an owner is given. "m_pUserChips/m_pLabelChips" looks into a widget.

engine::Node& findMember(const std::string& path, const engine::Node& owner = topDialog());

template <class T = engine::Node>
T& member(const std::string& path, const engine::Node& owner = topDialog()) {
    return dynamic_cast<T&>(findMember(path, owner));
}

std::string labelText(const std::string& path, const engine::Node& owner = topDialog());
// Every text that can be seen below `root`, in drawing order.
std::vector<std::string> shownTexts(const engine::Node& root = topDialog());

// ---- Buttons

// A world point.
engine::Vec2 centerOf(const engine::Node& node);
// In the scene, and neither hidden nor wholly transparent.
bool isSeen(const engine::Node& node);
// The first button to be seen that has this selector, or is or lies in this member. Null when there is none.
engine::Button* findButton(const std::string& name, int tag = engine::Node::kNoTag,
                           const engine::Node& owner = topDialog());
// Touches that button on the screen, having scrolled to it if need be. It does not wait for the dialog to be ready.
void tap(Device& game, const std::string& name, int tag = engine::Node::kNoTag);
void tap(Device& game, const engine::Node& owner, const std::string& name, int tag = engine::Node::kNoTag);

}  // namespace test
