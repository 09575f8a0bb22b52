// Gathers the <animate>, <loop> and <timeline> elements of one layout into its timeline player.
#pragma once

#include <memory>

#include "engine/layout/Element.h"
#include "engine/layout/TimelinePlayer.h"

namespace engine {

class LayoutOwner;

class TimelineBuilder {
public:
    // Takes `element`, a child of `node`'s element, if it is one of the three.
    bool take(const Element& element, Node& node);

    // Call when all members are bound, since callback keyframes name them. `owner` may be null.
    std::unique_ptr<TimelinePlayer> finish(Node& root, LayoutOwner* owner);

private:
    void addTracks(const Element& element, Node& node);
    void addLoops(const Element& element, Node& node);
    void declare(const Element& element, LayoutOwner* owner);

    std::map<std::string, Timeline> m_timelines;
    std::vector<Handle<Track>> m_loops;
    std::vector<Handle<Track>> m_restingValues;  // one for each animated property
    std::vector<const Element*> m_declarations;
    std::string m_autoplay;
};

}  // namespace engine
