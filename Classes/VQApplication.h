// The game as the engine sees it: something to launch, send to the background and bring back.
#pragma once

#include "engine/Application.h"

class VQApplication : public engine::Application {
public:
    VQApplication();

    bool onLaunch() override;
    void onEnterBackground() override;
    void onEnterForeground() override;
    void onTerminate() override;
    std::vector<engine::TextStyle> usualTextStyles() const override;
};
