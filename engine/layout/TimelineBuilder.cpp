/*
 * Tracks are built as soon as take() meets their elements, while timeline declarations are only
 * remembered by pointer and read in finish(), so the elements must live until then. Each
 * timeline's track list holds at most one track for a given property of a node, which findTwin()
 * serves to keep. finish() moves the gathered data into the player, so a builder serves one
 * layout.
 */
#include "engine/layout/TimelineBuilder.h"

#include <algorithm>

#include "engine/layout/LayoutReader.h"
#include "engine/layout/Track.h"

namespace engine {
namespace {

auto findTwin(std::vector<Handle<Track>>& tracks, const Track& track) {
    return std::find_if(tracks.begin(), tracks.end(), [&](auto& other) { return other->animatesSameAs(track); });
}

void addUnlessAnimated(std::vector<Handle<Track>>& tracks, const Handle<Track>& track) {
    if (findTwin(tracks, *track) == tracks.end()) tracks.push_back(track);
}

// The result is empty when there is no owner or the owner has no answer; declare() then drops the
// cue, which no longer counts towards the timeline's length.
std::function<void()> effectOf(const Element& cue, LayoutOwner* owner) {
    if (cue.tag == "sound") return [file = cue.require("file")] { TimelinePlayer::playSound(file); };
    if (cue.tag != "call") cue.reject("a timeline holds only <call> and <sound>");
    return owner ? owner->resolveCallback(cue.require("name")) : nullptr;
}

// The time of the last keyframe of any kind.
float naturalLength(const Timeline& timeline) {
    // Relies on the cues being sorted, so that the last one is the latest.
    float length = timeline.cues.empty() ? 0 : timeline.cues.back().time;
    for (const Handle<Track>& track : timeline.tracks) length = std::max(length, track->length());
    return length;
}

}  // namespace

bool TimelineBuilder::take(const Element& element, Node& node) {
    if (element.tag == "animate") {
        element.blame([&] { addTracks(element, node); });
    } else if (element.tag == "loop") {
        element.blame([&] { addLoops(element, node); });
    } else if (element.tag == "timeline") {
        m_declarations.push_back(&element);
    } else {
        return false;
    }
    return true;
}

void TimelineBuilder::addTracks(const Element& element, Node& node) {
    const std::vector<std::string> names = Property(element.require("in")).split(',');
    for (const auto& [property, keys] : element.attributes) {
        if (property == "in") continue;
        const Handle<Track> track = Track::parse(node, property, Property(keys));
        // The value to rest at is read here, before a track has been shown, and the first one kept
        // for a property stands.
        addUnlessAnimated(m_restingValues, track->holdingPresentValue());
        for (const std::string& name : names) {
            // The user of a piece overrules the piece.
            std::vector<Handle<Track>>& tracks = m_timelines[name].tracks;
            // The later element wins. One track object is shared by all timelines named in `in`,
            // and naming a timeline here creates it even if no element declares it.
            if (const auto earlier = findTwin(tracks, *track); earlier != tracks.end()) tracks.erase(earlier);
            tracks.push_back(track);
        }
    }
}

void TimelineBuilder::addLoops(const Element& element, Node& node) {
    for (const auto& [property, keys] : element.attributes) {
        m_loops.push_back(Track::parse(node, property, Property(keys)));
        // The player takes the loop's time modulo this length, and a zero would give no usable
        // time.
        if (m_loops.back()->length() <= 0) element.reject("a loop must take some time");
    }
}

void TimelineBuilder::declare(const Element& element, LayoutOwner* owner) {
    for (const auto& attribute : element.attributes)
        Property(attribute.first).choice({"name", "length", "autoplay", "next"});
    // Several declarations of one name add up: the greatest length counts, a later `next` replaces
    // an earlier one, and the cues are joined.
    Timeline& timeline = m_timelines[element.require("name")];
    timeline.length = std::max(timeline.length, Property(element.get("length", "0")).number());
    timeline.next = element.get("next", timeline.next);
    if (Property(element.get("autoplay", "false")).boolean()) m_autoplay = element.require("name");
    for (const Element& cue : element.children) {
        const float time = cue.blame([&] { return Property(cue.get("at", "0")).number(); });
        if (auto effect = effectOf(cue, owner)) timeline.cues.push_back({time, std::move(effect)});
    }
}

std::unique_ptr<TimelinePlayer> TimelineBuilder::finish(Node& root, LayoutOwner* owner) {
    for (const Element* element : m_declarations) element->blame([&] { declare(*element, owner); });
    // A second pass, since `next` may name a timeline that is declared further down.
    for (const Element* element : m_declarations) {
        const std::string* next = element->find("next");
        if (next && !m_timelines.count(*next)) element->reject("there is no timeline " + *next);
    }
    for (auto& [name, timeline] : m_timelines) {
        // Stable, so cues of the same time fire in the order they were declared. This must come
        // before naturalLength().
        std::stable_sort(timeline.cues.begin(), timeline.cues.end(), [](auto& a, auto& b) { return a.time < b.time; });
        // A declared length can extend a timeline but not cut it: 0.5 with a last keyframe at 0.75
        // gives 0.75.
        timeline.length = std::max(timeline.length, naturalLength(timeline));
        for (const Handle<Track>& resting : m_restingValues) addUnlessAnimated(timeline.tracks, resting);
    }
    return std::make_unique<TimelinePlayer>(root, std::move(m_timelines), m_autoplay, std::move(m_loops));
}

}  // namespace engine
