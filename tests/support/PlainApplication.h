// An application that shows one node, for trying the engine and the host without the game.
#pragma once

#include <utility>

#include "engine/Application.h"
#include "engine/scene/Director.h"

namespace test {

// Its screen is 320 points wide.
class PlainApplication : public engine::Application {
public:
    // `makeContent` is called at the launch, when there is a screen.
    explicit PlainApplication(std::function<engine::Handle<engine::Node>()> makeContent)
        : m_makeContent(std::move(makeContent)) {}

    bool onLaunch() override {
        engine::Director::instance().setDesignResolution({320, 480}, engine::ResolutionPolicy::FixedWidth);
        const auto scene = engine::make<engine::Scene>();
        scene->addChild(m_makeContent());
        engine::Director::instance().runScene(scene);
        return true;
    }
    void onEnterBackground() override { engine::Director::instance().stopAnimation(); }
    void onEnterForeground() override { engine::Director::instance().startAnimation(); }

private:
    std::function<engine::Handle<engine::Node>()> m_makeContent;
};

}  // namespace test
