// The toast that shows, one after the other, the quests that have moved. It lies above the dialogs and takes no input.
#pragma once

#include <set>

#include "Classes/View/Framework/VQCCBDialog.h"
#include "Classes/View/Quests/VQCCBTaskItem.h"

class VQTaskHintLayer : public VQCCBDialog {
public:
    VQTaskHintLayer() : VQCCBDialog(kRemoveOnDisappear | kNoDim) {}

    // A toast that is still showing keeps the quests that it has not reached yet.
    void InitUI(const std::set<int>& ids);

private:
    void Bind(VQBindings& bind) override { bind.Member("m_pTaskItem", m_pTaskItem); }
    void NextHint();

    engine::Handle<VQCCBTaskItem> m_pTaskItem;
    engine::Handle<engine::Node> m_timer;
    std::set<int> m_ids;
};
