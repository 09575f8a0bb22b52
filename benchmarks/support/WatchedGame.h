// The game at the desktop's default size, with every frame drawn as the real loop would, and timed.
#pragma once

#include <vector>

#include "tests/support/Game.h"

namespace bench {

struct Frame {
    double ownMilliseconds = 0;    // of the touch, the update and the drawing, outside the GL driver
    double wholeMilliseconds = 0;  // until the driver has finished the picture
    int drawCalls = 0;             // 0 when nothing had changed
};

class WatchedGame : public test::Game {
public:
    WatchedGame();

    // Those since the last call.
    std::vector<Frame> takeFrames();

private:
    void sendTouch(host::Touch phase, engine::Vec2 pixel) override;
    bool runFrame() override;

    Frame m_current;
    std::vector<Frame> m_frames;
};

// Runs the desktop's real loop for a while and ends the game. All threads count: sound, Java and the GL driver's.
double percentOfCoreInRealLoop(test::Device& device);

}  // namespace bench
