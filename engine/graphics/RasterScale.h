// The scale at which a text is painted, which follows the scale at which it is seen.
#pragma once

namespace engine {

class Renderer;
struct Transform;

// That at which the text is seen, rounded, so that texts seen alike are painted alike. While it changes, the last
// picture is stretched within bounds rather than painted again at every step, and is painted sharp once it rests.
class RasterScale {
public:
    struct Choice {
        float scale;
        bool sharp;  // painted as it is seen, so that its pixels may be put on the surface's
    };

    // `painted`: whether the picture painted at the last choice still shows what is to be drawn.
    Choice choose(Renderer& renderer, const Transform& toWorld, bool painted);

private:
    float m_painted = 0;
    float m_lastSeen = 0;
    int m_steadyFrames = 0;
};

}  // namespace engine
