#include "host/MainLoop.h"

#include <algorithm>
#include <utility>

#include <SDL.h>

namespace host {
namespace {

using namespace std::chrono_literals;

constexpr MainLoop::Interval kFrameInterval = 16'667us;
// Waking is most of what a still screen costs. While something moves unseen, such as a timer, the loop dozes; when
// nothing does, it sleeps until the game is due. Input wakes it either way.
constexpr MainLoop::Interval kDozingInterval = 66ms;
constexpr MainLoop::Interval kLongestSleep = 1s;
constexpr auto kAlertAfterEvent = 1s;
// The loop stays alert for a while after a frame drawn while something moves. After one that only showed a change, such
// as a clock's, it stays so for the next frame alone, in which what draws without actions, such as particles, draws
// again.
constexpr auto kAlertAfterDrawing = 50ms;
constexpr auto kAlertAfterChange = 8ms;
// After a stall, animations go on from where they were.
constexpr float kLongestStallSeconds = 0.25f;
// A new surface reloads every texture, so it waits until the window's edge has come to rest.
constexpr auto kResizeSettleTime = 200ms;

}  // namespace

MainLoop::MainLoop(Window& window, Phone& phone) : m_window(window), m_phone(phone), m_size(window.pixelSize()) {}

void MainLoop::run() {
    Time due = std::chrono::steady_clock::now();
    while (frame(std::chrono::steady_clock::now())) {
        due = nextFrame(due, std::chrono::steady_clock::now());
        m_window.waitForEvent(due);
    }
}

MainLoop::Time MainLoop::nextFrame(Time due, Time now) {
    const bool alert = *m_lastFrame < m_alertUntil;
    m_sleep = alert ? kFrameInterval : dozeInterval();
    const auto sleep = std::chrono::duration_cast<Time::duration>(m_sleep);
    return alert ? std::max<Time>(due + sleep, now) : now + sleep;
}

// A minimised window's events cannot wake the loop, so it only dozes, lest a restored window wait to be drawn.
MainLoop::Interval MainLoop::dozeInterval() {
    if (m_inBackground) return kDozingInterval;
    const Interval idle(m_phone.idleSeconds());
    return idle < kDozingInterval ? kDozingInterval : std::min(idle, kLongestSleep);
}

bool MainLoop::frame(Time now) {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        handle(event);
        m_alertUntil = now + kAlertAfterEvent;
    }
    if (m_closed) return false;
    if (!m_inBackground) followSize(now);

    const std::chrono::duration<float> elapsed = now - m_lastFrame.value_or(now);
    m_lastFrame = now;
    const float longest = kLongestStallSeconds + static_cast<float>(m_sleep.count());
    if (!m_phone.update(std::min(elapsed.count(), longest))) return false;
    if (m_phone.draw(std::exchange(m_needsRepaint, false))) {
        m_window.present();
        const bool moves = m_phone.idleSeconds() < kDozingInterval.count();
        m_alertUntil = std::max<Time>(m_alertUntil, now + (moves ? kAlertAfterDrawing : kAlertAfterChange));
    }
    return true;
}

void MainLoop::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: m_closed = true; break;
        case SDL_WINDOWEVENT: handle(event.window); break;
        case SDL_KEYDOWN:
            if (event.key.keysym.sym == SDLK_ESCAPE && !event.key.repeat) m_phone.pressBack();
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            cancelTouch();
            touch(Touch::Began, event.button.x, event.button.y);
            break;
        case SDL_MOUSEMOTION:
            if (m_touching) touch(Touch::Moved, event.motion.x, event.motion.y);
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT && m_touching)
                touch(Touch::Ended, event.button.x, event.button.y);
            break;
        default: break;
    }
}

void MainLoop::handle(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: setInBackground(true); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: setInBackground(false); break;
        case SDL_WINDOWEVENT_EXPOSED: m_needsRepaint = true; break;
        case SDL_WINDOWEVENT_FOCUS_LOST: cancelTouch(); break;
        default: break;
    }
}

void MainLoop::touch(Touch phase, int x, int y) {
    m_touching = phase == Touch::Began || phase == Touch::Moved;
    m_pointerX = x;
    m_pointerY = y;
    const float density = static_cast<float>(m_size.width) / static_cast<float>(m_window.pointerSize().width);
    m_phone.touch(phase, static_cast<float>(x) * density, static_cast<float>(y) * density);
}

void MainLoop::cancelTouch() {
    if (m_touching) touch(Touch::Cancelled, m_pointerX, m_pointerY);
}

void MainLoop::setInBackground(bool inBackground) {
    if (std::exchange(m_inBackground, inBackground) == inBackground) return;
    cancelTouch();
    inBackground ? m_phone.enterBackground() : m_phone.enterForeground();
    m_lastFrame.reset();
    m_needsRepaint = true;
}

void MainLoop::followSize(Time now) {
    if (const Size size = m_window.pixelSize(); !(size == m_size)) {
        m_size = size;
        m_resizeSettlesAt = now + kResizeSettleTime;
        cancelTouch();
        m_phone.surfaceResized(size.width, size.height);
        m_needsRepaint = true;
    } else if (m_resizeSettlesAt && now >= *m_resizeSettlesAt) {
        m_resizeSettlesAt.reset();
        m_window.replaceContext();
        m_phone.surfaceCreated(size.width, size.height);
        m_needsRepaint = true;
    }
}

}  // namespace host
