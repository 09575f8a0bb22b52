// The bubble that explains a button, usually the first time that it is pressed.
#pragma once

#include "Classes/View/Framework/VQCCBDialog.h"
#include "engine/graphics/Label.h"

class VQHelpTextLayer : public VQCCBDialog {
public:
    // Opens the tip of `key` (see GameButtonTips) beside `anchor`. Null when there is none to show: the caller then
    // does what the button stands for.
    static engine::Handle<VQHelpTextLayer> Show(const std::string& key, const engine::Node& anchor, bool once = true);

    void AfterCreate() override;
    void OnLoad() override;
    // It can be dismissed while it is still fading in.
    bool IsCanOperate() const override { return IsTopDialog(); }
    void InitWithNewRootSize(engine::Size size) override;
    bool onTouchBegan(const engine::Touch& touch) override;

private:
    void Bind(VQBindings& bind) override;
    void PointAt(const engine::Rect& anchor);
    void Close();

    engine::Handle<engine::Node> m_pTextBack;
    engine::Handle<engine::Label> m_pTextLabel;
    engine::Handle<engine::Node> m_pBackNode;
    engine::Handle<engine::Node> m_pArrow;
};
