// Turns a window's events into a phone's, and paces the frames.
#pragma once

#include <chrono>
#include <optional>

#include "host/Phone.h"
#include "host/Window.h"

union SDL_Event;
struct SDL_WindowEvent;

namespace host {

class MainLoop {
public:
    using Time = std::chrono::steady_clock::time_point;

    // The game must have been started on the window's surface.
    MainLoop(Window& window, Phone& phone);

    // Sleeps between frames, and returns when the window is closed or the game ends.
    void run();

    // Handles the waiting events and runs the frame that is due at `now`. False when it is time to stop.
    bool frame(Time now);

private:
    void handle(const SDL_Event& event);
    void handle(const SDL_WindowEvent& event);
    void touch(Touch phase, int x, int y);
    void cancelTouch();
    void setInBackground(bool inBackground);
    void followSize(Time now);

    Window& m_window;
    Phone& m_phone;
    Size m_size;
    std::optional<Time> m_lastFrame;
    Time m_alertUntil;
    std::optional<Time> m_resizeSettlesAt;
    int m_pointerX = 0;
    int m_pointerY = 0;
    bool m_touching = false;
    bool m_inBackground = false;
    bool m_needsRepaint = true;
    bool m_closed = false;
};

}  // namespace host
