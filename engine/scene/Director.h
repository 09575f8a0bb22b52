// Owns the scene, maps design points to the surface's pixels, and turns the platform's calls into frames and input.
#pragma once

#include <algorithm>
#include <atomic>
#include <functional>
#include <mutex>
#include <vector>

#include "engine/graphics/Renderer.h"
#include "engine/input/InputDispatcher.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scheduler.h"

namespace engine {

enum class ResolutionPolicy {
    ShowAll,      // the design size as given, with bars where the frame has another shape
    FixedWidth,   // the height follows the frame's shape
    FixedHeight,  // the width follows the frame's shape
};

// GL thread only, except where noted.
class Director {
public:
    // Any thread. Never destroyed, so that no node outlives what it calls when the process ends.
    static Director& instance();

    // ---- Surface

    // In pixels. The design size stays, shown whole, until the game sets another.
    void setFrameSize(Size pixels);
    Size frameSize() const { return m_frameSize; }
    void setDesignResolution(Size points, ResolutionPolicy policy);
    // In points. World space runs from (0, 0) to this.
    Size visibleSize() const { return m_visibleSize; }
    float pixelsPerPoint() const;
    // The pixels that world space covers.
    Rect viewport() const;
    // Pixels are counted from the top left corner.
    Vec2 pixelToWorld(Vec2 pixel) const;
    Vec2 worldToPixel(Vec2 world) const;

    // Call with a fresh GL context current, the first or one that replaces a lost one.
    void surfaceCreated();

    // ---- Frames

    // The scene takes the place of the present one at the start of the next frame. Null clears the screen.
    void runScene(Handle<Scene> scene);
    Scene* scene() const { return m_scene.get(); }

    // Runs the posted work and then, unless paused or stopped, the scheduler.
    void update(float dt);
    bool needsDraw() const { return m_needsDraw && m_animating && !m_keepingPicture; }
    // A frame that draws everything.
    void requestDraw() {
        m_needsDraw = true;
        m_wholeFrame = true;
        m_keepingPicture = false;
    }
    // Draws nothing until the trees held now are drawn, so that the picture stays as it is: a screen that takes the
    // place of another is built in one frame and painted in the next, and the frame between would show neither.
    void keepPictureWhileHeld() { m_keepingPicture = !m_held.empty(); }
    void draw();

    // How long the game may go without another update: until the next whole second of the wall clock, at which what
    // counts down changes, unless something asked with wakeWithin() in the last update for a time within a second.
    // Zero while anything moves, or waits to be drawn, to run or for a reply.
    double secondsUntilDue();
    // Asks for an update within `seconds`. Call in every update until then: each update forgets what was asked before.
    void wakeWithin(double seconds) { m_dueWithin = std::min(m_dueWithin, seconds); }

    float frameInterval() const { return m_frameInterval; }
    void setFrameInterval(float seconds) { m_frameInterval = seconds; }

    // Paused: time stands still and input is dropped. Stopped: the same, and nothing is drawn either.
    void pause();
    void resume() { m_paused = false; }
    bool isPaused() const { return m_paused; }
    void stopAnimation();
    void startAnimation();
    bool isAnimating() const { return m_animating; }

    // Asks the platform to close the application.
    void end() { m_ended = true; }
    bool hasEnded() const { return m_ended; }

    // Any thread. The work runs on the GL thread in the next update(), even while paused or stopped.
    void post(std::function<void()> work);

    // Keeps `object` until the end of the next update().
    void keepUntilFrameEnd(Handle<Object> object) { m_kept.push_back(std::move(object)); }

    Scheduler& scheduler() { return m_scheduler; }

    // ---- Input

    void touch(TouchPhase phase, int id, Vec2 pixel);
    void backKey();
    InputDispatcher& input() { return m_input; }

private:
    friend class Node;

    Director() = default;

    bool isRunning() const { return m_animating && !m_paused; }
    // For Node: the next frame draws at least what `node` covered in the last and what it covers now.
    void noteChange(Node& node);
    void forgetChange(Node& node);
    void drawWholeNextFrame();
    void runPosted();
    void switchScene();
    void hold(Node& node);
    void endHolds();

    Scheduler m_scheduler;
    InputDispatcher m_input;
    Handle<Scene> m_scene;
    std::optional<Handle<Scene>> m_nextScene;
    std::vector<Handle<Object>> m_kept;
    Renderer::Changes m_changes;
    // Each with the update from which it is drawn: the next one, or after a touch the one after that, since the touch
    // comes before the update of its own frame.
    std::vector<std::pair<unsigned long long, Handle<Node>>> m_held;
    unsigned long long m_updates = 0;
    bool m_updating = false;
    bool m_keepingPicture = false;

    Size m_frameSize;
    Size m_visibleSize;
    float m_frameInterval = 1.0f / 60;
    double m_dueWithin = 0;
    bool m_needsDraw = true;
    bool m_wholeFrame = true;
    bool m_paused = false;
    bool m_animating = true;
    std::atomic<bool> m_ended{false};

    std::mutex m_postedMutex;
    std::vector<std::function<void()>> m_posted;
};

}  // namespace engine
