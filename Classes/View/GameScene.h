// The one layer of the one scene: its update is the game's main loop, and its root node the parent of every screen.
#pragma once

#include <string>

#include "engine/scene/Layer.h"

class GameScene : public engine::Layer {
public:
    static engine::Handle<engine::Scene> scene();

    GameScene();

    // Writes the running scene to a PNG file, `scale` pixels to a point, moved up by `offsetY` pixels.
    static bool SaveScreenShot(const std::string& path, float scale, bool square, float offsetY);
    static void MakeScreenShot() {}

protected:
    void update(float dt) override;
    void onEnterFinished() override;

private:
    engine::Handle<engine::Node> m_root;
};
