// Paints the textures that one frame needs at the same time, on a few threads besides the caller's.
#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "engine/platform/Worker.h"

namespace engine {

// A frame that opens a screen may have to paint dozens of texts and pictures. Each is independent of the others, so
// the frame need not wait for all of them in turn.
class TexturePainters {
public:
    // Some painting, such as a text's, needs a thread that `prepare` has readied, which takes a while. Each thread
    // runs it after the first painting that it is offered, so that it can paint the rest of that frame's at once.
    TexturePainters(int threads, std::function<void()> prepare);

    // Calls `paint` with every number below `count`, on the caller's thread and on the others, and returns once all
    // calls have returned. Those for which `needsPreparing` is true are painted only by the caller and by threads that
    // have been readied, and the caller paints them first. A thread that is busy or slow to start leaves its share to
    // the others.
    void paintAll(std::size_t count, const std::function<void(std::size_t)>& paint,
                  const std::function<bool(std::size_t)>& needsPreparing = {});
    // Has a thread of its own run `job` while the caller goes on, or the caller when there is none.
    void runAside(std::function<void()> job);

private:
    struct Painter {
        std::atomic<bool> ready{false};
        bool preparing = false;  // once it has been asked to
        Worker worker;           // last, so that it stops before the flag goes
    };

    std::function<void()> m_prepare;
    std::vector<std::unique_ptr<Painter>> m_painters;
};

}  // namespace engine
