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
    using Interval = std::chrono::duration<double>;

    // The game must have been started on the window's surface.
    MainLoop(Window& window, Phone& phone);

    // Sleeps between frames, and returns when the window is closed or the game ends.
    void run();

    // Handles the waiting events and runs the frame that is due at `now`. False when it is time to stop.
    bool frame(Time now);
    // When the frame after the one that was due at `due` is due, seen at `now`: a sixtieth of a second on while
    // anything happens, and up to a second when nothing does.
    Time nextFrame(Time due, Time now);

private:
    void handle(const SDL_Event& event);
    void handle(const SDL_WindowEvent& event);
    void touch(Touch phase, int x, int y);
    void cancelTouch();
    void setInBackground(bool inBackground);
    void followSize(Time now);
    // How long to sleep while nothing has been drawn or touched for a while.
    Interval dozeInterval();

    Window& m_window;
    Phone& m_phone;
    Size m_size;
    std::optional<Time> m_lastFrame;
    Time m_alertUntil;
    std::optional<Time> m_resizeSettlesAt;
    Interval m_sleep{0};  // the last, which the next frame's time may include
    int m_pointerX = 0;
    int m_pointerY = 0;
    bool m_touching = false;
    bool m_inBackground = false;
    bool m_needsRepaint = true;
    bool m_closed = false;
};

}  // namespace host
