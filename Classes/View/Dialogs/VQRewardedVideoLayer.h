// Offers a reward for watching a video.
#pragma once

#include "Classes/View/Dialogs/VQRewardedVideoDialog.h"

class VQRewardedVideoLayer : public VQRewardedVideoDialog {
private:
    void Bind(VQBindings& bind) override;
    void onOK();
};
