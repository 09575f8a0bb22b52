// A screen that lies below the dialog stack rather than on it, and takes input only while the stack is empty.
#pragma once

#include "Classes/View/Framework/VQCCBDialog.h"
#include "libKelSDK/core/KelEventListener.h"

class VQSceneLayerBase : public VQCCBDialog, public KelEventListener {
public:
    VQSceneLayerBase();

    virtual void SetEnterBackground();
    virtual void SetBackToFront();
    bool IsCanOperate() const override { return !IsTimelineRunning() && GetCanOperate(); }

protected:
    void onEnter() override;
};
