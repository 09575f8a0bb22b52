// The button that offers to bring all remaining cards home. It is a child of the table, not a stacked dialog.
#pragma once

#include "Classes/View/Framework/VQCCBDialog.h"

class VQCollectAllLayer : public VQCCBDialog {
public:
    static constexpr const char* ANIMATION_APPEAR = kAppear;
    static constexpr const char* ANIMATION_DISAPPEAR = kDisappear;

    void show();
    void hide();
    // At once.
    void initHide();

    void AfterCreate() override;
    bool IsCanOperate() const override;

private:
    void Bind(VQBindings& bind) override;
    void onCollectAll();
    void OnAnimationEnd(const std::string& name);

    bool m_shown = false;
};
