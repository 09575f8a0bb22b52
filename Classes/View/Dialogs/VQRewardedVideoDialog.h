// What the offer of a rewarded video and its reward share: buttons that click even when they cannot act.
#pragma once

#include "Classes/View/Framework/VQCCBDialog.h"

class VQRewardedVideoDialog : public VQCCBDialog {
protected:
    VQRewardedVideoDialog() : VQCCBDialog(kRemoveOnDisappear | kPortraitBanner) {}

    // False, and the dialog stays, when it cannot operate.
    bool closeImplementation() {
        if (!IsCanOperate()) return false;
        Close();
        return true;
    }

    void Bind(VQBindings& bind) override {
        bind.Tap("onClose", [this] { closeImplementation(); }).Unguarded();
    }
};
