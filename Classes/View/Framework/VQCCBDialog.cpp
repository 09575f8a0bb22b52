/*
 * Gives a dialog its timelines, its ways out and its test for taking taps. Closing starts
 * "Disappear" and unstacks the dialog at once, while it is still in sight. When that timeline
 * ends, the completion callback removes the dialog for good or detaches it to wait in the cache.
 * The fade is the other way out: it is made of actions, blocks operation while it runs, and ends
 * in removal.
 */
#include "Classes/View/Framework/VQCCBDialog.h"

#include "Classes/View/Framework/VQViewDef.h"
#include "engine/actions/Actions.h"
#include "engine/layout/TimelinePlayer.h"

using namespace engine;

VQCCBDialog::VQCCBDialog(unsigned traits)
    : VQLayoutOwner(static_cast<Node&>(*this)), m_traits(traits), m_dimWanted(!(traits & kNoDim)) {}

void VQCCBDialog::Close() {
    // Unstacking releases the stack's handle, so this one keeps the dialog alive to the end of the
    // call.
    const Ref alive = this;
    PlayAnimation(kDisappear);
    CloseDialog(this);
}

Handle<Node> VQCCBDialog::After(float seconds, std::function<void()> callback) {
    return RunAfter(*this, seconds, WhileOpen(std::move(callback)));
}

void VQCCBDialog::OnButtonClick(Node*) {
    PlayInterfaceSound(VQTap::kClickSound);
}

void VQCCBDialog::PlayAnimation(const std::string& name) {
    PlayCCBAnimation(this, name);
}

void VQCCBDialog::PlayDefaultAnimation() {
    timelines()->playAutoplay();
}

bool VQCCBDialog::IsTimelineRunning() const {
    return GetRunningCCBAnimation(this) != nullptr;
}

void VQCCBDialog::SetupRemoveOnDisappear() {
    timelines()->setCompletionCallback([this] { OnAnimCompleted(); });
}

void VQCCBDialog::OnAnimCompleted() {
    const std::string name = timelines()->lastCompleted();
    OnTimelineCompleted(name);
    // The dialog may have been pushed again before its timeline ended, so the stack is asked below
    // before a kept one is detached.
    if (name != kDisappear) return;
    if (m_traits & kRemoveOnDisappear) {
        RemoveFromParentAndCache();
    } else if (!IsInActiveStack()) {
        // It waits in the cache, where it costs no drawing.
        detach();
    }
}

void VQCCBDialog::FadeDisappear(float delay) {
    constexpr float kSwell = 1.05f;
    stopAllActions();
    forEachDescendant([](Node& node) { node.stopAllActions(); });
    m_canOperate = false;
    // The scale grows by 1.05 and, once hidden, by 1 / 1.05, which brings it back to where it
    // began.
    run(act::sequence({act::delay(delay), act::scaleBy(0.2f, kSwell), act::delay(0.1f), act::hide(),
                       act::scaleBy(0.001f, 1 / kSwell), act::call([this] { OnFadeComplete(); })}));
}

void VQCCBDialog::OnFadeComplete() {
    m_canOperate = true;
    RemoveFromParentAndCache();
}

void VQCCBDialog::FadeAppear(float) {
    m_canOperate = true;
    setVisible(true);
}

bool VQCCBDialog::IsCanOperate() const {
    return !IsTimelineRunning() && !IsShowWaitingLayer() && m_canOperate && IsTopDialog();
}

void VQCCBDialog::OnEnableInput(bool enabled) {
    m_inputEnabled = enabled;
    EnableInput(this, enabled);
}

void VQCCBDialog::AutoTest() {
    if (!IsCanOperate()) return;
    OnButtonClick();
    Close();
}

void VQCCBDialog::InitWithNewRootSize(Size root) {
    // One that is laid out relative to its parent has followed it already.
    if (relativePosition()) return;
    setPosition(root.center() - size().center());
    setScale(1);
}
