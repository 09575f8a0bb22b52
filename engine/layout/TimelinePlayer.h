// Plays the named timelines of one layout, one at a time.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/base/Handle.h"

namespace engine {

class Node;
class Track;

struct Timeline {
    // A callback or sound keyframe.
    struct Cue {
        float time;
        std::function<void()> fire;
    };

    float length = 0;
    std::string next;  // played when this one completes
    std::vector<Handle<Track>> tracks;
    std::vector<Cue> cues;  // by time
};

class TimelinePlayer {
public:
    TimelinePlayer(Node& root, std::map<std::string, Timeline> timelines, std::string autoplay,
                   std::vector<Handle<Track>> loops);

    // Shows the first frame at once. What only other timelines animate goes back to the layout's own value, and with
    // a tween every value glides to its start first. An unknown name is reported and changes nothing.
    void play(const std::string& name, float tween = 0);
    // Nothing when the layout has no autoplay timeline.
    void playAutoplay();
    // Leaves everything where it is, without completing.
    void stop();

    bool has(const std::string& name) const { return m_timelines.count(name) > 0; }
    // 0 for an unknown name.
    float length(const std::string& name) const;
    bool isPlaying() const { return m_current != nullptr; }
    // Empty when there is none.
    const std::string& playing() const { return m_playing; }
    const std::string& lastCompleted() const { return m_lastCompleted; }
    const std::string& autoplay() const { return m_autoplay; }

    void setCompletionCallback(std::function<void()> callback) { m_onCompleted = std::move(callback); }

    // Receives the file of every sound keyframe in the process.
    static void setSoundHandler(std::function<void(const std::string& file)> handler);
    static void playSound(const std::string& file);

private:
    friend class Node;

    bool needsSteps() const { return isPlaying() || !m_loops.empty(); }
    void step(float dt);
    void stepTimeline(float dt);
    void complete();

    Node& m_root;
    std::map<std::string, Timeline> m_timelines;
    std::string m_autoplay;
    std::vector<Handle<Track>> m_loops;
    double m_loopTime = 0;
    std::function<void()> m_onCompleted;

    const Timeline* m_current = nullptr;
    std::string m_playing;
    std::string m_lastCompleted;
    std::vector<Handle<Track>> m_glides;
    float m_tween = 0;
    float m_time = 0;
    std::size_t m_nextCue = 0;
    unsigned m_run = 0;  // changes with every play() and stop(), so that step() notices a cue calling either
};

}  // namespace engine
