// The game at the desktop's default size, with every frame drawn as the real loop would, and timed.
#pragma once

#include <string>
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

// What the desktop's real loop took of the processor, in percent of one core: all threads, and by kind of thread.
struct LoopCost {
    double whole = 0;
    double loop = 0;    // the GL thread, which runs the loop, the game and the GL driver's calls
    double driver = 0;  // the GL driver's own, which draw in software and keep its cache of programs
    double sound = 0;   // the sound device's
    double java = 0;    // the Java machine's own
    double others = 0;  // the rest of ours: workers, the network and the server
};

// The goals for a game left alone, in percent of a core. Decoding the music takes about 0.13 of the first.
constexpr double kMostWithMusic = 0.4;
constexpr double kMostInSilence = 0.1;

// Runs the desktop's real loop for a while and stops it, leaving the game running.
LoopCost runRealLoop(test::Device& device);
// The whole beside its goal, and the kinds of thread below it.
void reportLoopCost(const std::string& what, const LoopCost& cost, double mostPercent);

}  // namespace bench
