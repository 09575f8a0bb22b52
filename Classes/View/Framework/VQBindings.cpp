/*
 * Fills a layout owner's handles from the nodes of its layout and runs the taps it has registered.
 * A member row carries a function that knows the wanted type, so the loop over the rows needs to
 * know none. Faults are gathered first and end the process afterwards.
 */
#include "Classes/View/Framework/VQBindings.h"

#include "Classes/BrushCore/Runtime/Assert.h"
#include "Classes/View/Framework/VQCCBNodeHelper.h"
#include "Classes/View/Framework/VQLabel.h"
#include "Classes/View/Framework/VQViewDef.h"
#include "engine/base/Log.h"
#include "libKelSDK/core/KelString.h"

VQTap& VQTap::Unguarded() {
    m_guarded = false;
    return *this;
}

VQTap& VQTap::Sound(std::string name) {
    m_sound = std::move(name);
    return *this;
}

void VQTap::Run(engine::Button& sender, bool canOperate) const {
    // A refused tap ends before the sound, so it stays silent too.
    if (m_guarded && !canOperate) return;
    // An empty name means no sound; Silent() relies on this.
    if (!m_sound.empty()) PlayInterfaceSound(m_sound);
    m_handler(sender);
}

bool VQBindings::Take(engine::Node& node, engine::Handle<VQLabel>& member) {
    // A node that holds no text is refused here, and FillMembers() then reports it as the wrong
    // kind.
    if (!dynamic_cast<engine::TextNode*>(&node)) return false;
    member = VQLabel::CreateByNode(&node);
    return true;
}

std::string VQBindings::Numbered(const char* pattern, int number) {
    std::string name = pattern;
    // The pattern "m_pCell%d" with 3 gives "m_pCell3".
    ReplaceStr(name, "%d", std::to_string(number));
    return name;
}

// Every fault is reported before the process ends, so that one run shows all that a layout lacks.
void VQBindings::FillMembers(const VQCCBNodeHelper& nodes) const {
    const char* complaint = nullptr;
    for (const MemberRow& member : m_members) {
        engine::Node* node = nodes.TryGetVar(member.name);
        if (node && member.take(*node)) continue;
        if (node) {
            engine::warn("the layout's member " + member.name + " is of the wrong kind");
        } else if (member.complaint) {
            engine::warn("the layout lacks the member " + member.name);
        }
        // Keeps the first complaint for the check below. An optional member has none, so even one
        // of the wrong kind is only logged and its handle stays null.
        if (!complaint) complaint = member.complaint;
    }
    VQ_CHECK(!complaint, "%s", complaint);
}
