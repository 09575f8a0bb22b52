/*
 * play() selects a timeline and has the root node start animating; step() then moves the time on,
 * shows the tracks, fires the cues that are due and, at the end, completes and goes on to `next`.
 * Loops keep their own clock and run whether or not a timeline plays. Cues and the completion
 * callback may call play() or stop() themselves, so code that runs after them first compares m_run
 * with the value it had before.
 */
#include "engine/layout/TimelinePlayer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/base/Log.h"
#include "engine/layout/Track.h"
#include "engine/platform/Audio.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

// A function, because a game may set its handler during static initialisation.
std::function<void(const std::string&)>& soundHandler() {
    static std::function<void(const std::string&)> handler;
    return handler;
}

}  // namespace

TimelinePlayer::TimelinePlayer(Node& root, std::map<std::string, Timeline> timelines, std::string autoplay,
                               std::vector<Handle<Track>> loops)
    : m_root(root), m_timelines(std::move(timelines)), m_autoplay(std::move(autoplay)), m_loops(std::move(loops)) {
    for (const Handle<Track>& loop : m_loops) loop->show(0);
}

void TimelinePlayer::play(const std::string& name, float tween) {
    const auto found = m_timelines.find(name);
    if (found == m_timelines.end()) return warn("there is no timeline \"" + name + "\"");

    stop();
    // Copied from the map and not from `name`, which may refer to m_playing, just cleared by
    // stop().
    m_playing = found->first;
    m_current = &found->second;
    m_tween = std::max(tween, 0.0f);
    // Negative time is the tween: with 0.3 it runs from -0.3 to 0, and the glides are shown at 0
    // to 0.3. Cues at time 0 wait for a step.
    m_time = -m_tween;
    m_nextCue = 0;
    for (const Handle<Track>& track : m_current->tracks) {
        if (m_tween == 0) {
            track->show(0);
        } else if (const Handle<Track> glide = track->glideToStart(m_tween)) {
            m_glides.push_back(glide);
        }
    }
    m_root.startAnimating();
}

void TimelinePlayer::playAutoplay() {
    if (!m_autoplay.empty()) play(m_autoplay);
}

void TimelinePlayer::stop() {
    ++m_run;
    m_current = nullptr;
    m_playing.clear();
    m_glides.clear();
}

float TimelinePlayer::length(const std::string& name) const {
    const auto found = m_timelines.find(name);
    return found == m_timelines.end() ? 0 : found->second.length;
}

void TimelinePlayer::step(float dt) {
    m_loopTime += dt;
    // Each loop wraps at its own length: at 2.5 seconds, one of length 1 shows 0.5.
    for (const Handle<Track>& loop : m_loops) loop->show(static_cast<float>(std::fmod(m_loopTime, loop->length())));
    if (m_current) stepTimeline(dt);
}

void TimelinePlayer::stepTimeline(float dt) {
    const Timeline& timeline = *m_current;
    // Stopping at the length makes the last frame show exactly, however long the step.
    m_time = std::min(m_time + dt, timeline.length);
    if (m_time < 0) {
        for (const Handle<Track>& glide : m_glides) glide->show(m_time + m_tween);
        return;
    }
    for (const Handle<Track>& track : timeline.tracks) track->show(m_time);

    const unsigned run = m_run;
    // `run` is compared first, since a cue that calls play() or stop() has changed m_nextCue for
    // another run. A long step fires several cues, in order.
    while (run == m_run && m_nextCue < timeline.cues.size() && timeline.cues[m_nextCue].time <= m_time) {
        timeline.cues[m_nextCue++].fire();
    }
    if (run == m_run && m_time >= timeline.length) complete();
}

void TimelinePlayer::complete() {
    // The reference points into m_timelines, so it outlives the reset of m_current in stop().
    const std::string& next = m_current->next;
    m_lastCompleted = m_playing;
    stop();

    const unsigned run = m_run;
    // A copy, since the callback may clear itself.
    if (const auto callback = m_onCompleted) callback();
    // A callback that started or stopped something has decided what follows, and `next` is
    // skipped.
    if (run == m_run && !next.empty()) play(next);
}

void TimelinePlayer::setSoundHandler(std::function<void(const std::string&)> handler) {
    soundHandler() = std::move(handler);
}

void TimelinePlayer::playSound(const std::string& file) {
    if (soundHandler()) {
        soundHandler()(file);
    } else {
        Audio::instance().playEffect(file);
    }
}

}  // namespace engine
