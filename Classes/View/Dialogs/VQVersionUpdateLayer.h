// Tells of a newer version of the game. A forced update cannot be put off.
#pragma once

#include "Classes/View/Framework/VQCCBDialog.h"

class VQVersionUpdateLayer : public VQCCBDialog {
public:
    VQVersionUpdateLayer() : VQCCBDialog(kRemoveOnDisappear) {}

    void InitUI(bool force, std::string link);

    void AfterCreate() override;

private:
    void Bind(VQBindings& bind) override;
    void onUpdate();
    void onClose();

    engine::Handle<engine::Node> m_pNodeRemind;
    engine::Handle<engine::Node> m_pNodeForce;
    std::string m_link;
};
