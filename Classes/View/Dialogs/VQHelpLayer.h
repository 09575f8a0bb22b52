// The rules of the game: the layout's own pages or, in the flavours that translate, six sections from the string table.
#pragma once

#include "Classes/View/Framework/VQCCBDialog.h"

class VQHelpLayer : public VQCCBDialog {
public:
    VQHelpLayer();

    void AfterCreate() override;
    bool CustomTranslate(engine::Node* node, const std::string& language) override;
    // Fills the text node and makes it as tall as the text.
    void InitHelpTxt(const std::string& language);

private:
    void Bind(VQBindings& bind) override;
    void TapDone();

    engine::Handle<engine::Node> m_pTextNode;
    engine::Handle<engine::Node> m_pHowToTitle;
    // The parts of the illustrated rules that hold in one flavour only.
    engine::Handle<engine::Node> m_pLobbyRules;
    engine::Handle<engine::Node> m_pClassicRules;
};
