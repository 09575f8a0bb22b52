// Everything that describes a particle effect. Lengths are points, times seconds, angles degrees.
#pragma once

#include "engine/graphics/Image.h"
#include "engine/graphics/Quad.h"

namespace engine {

struct ParticleSettings {
    static constexpr float kEndless = -1;

    // Each particle draws its own value from mean - spread to mean + spread.
    struct Range {
        float mean = 0, spread = 0;
    };

    // Reads a property list whose keys are the settings' names. A bad file is reported and gives nothing.
    static std::optional<ParticleSettings> load(const std::string& file);

    // False when `name` is no setting.
    bool set(std::string_view name, const Property& value);

    Handle<Image> image;  // plain squares without one
    Blend blend = Blend::Normal;
    int count = 30;             // the most alive at once
    float duration = kEndless;  // of the emission; 0 is one burst of `count`
    float rate = 0;             // a second; 0 spreads `count` over the life, or over the duration when that is shorter
    bool free = false;          // particles stay behind when the system moves

    Size area;  // around the system's position, in which particles are born
    Range life{1, 0};
    Range angle{90, 180};  // anticlockwise from the right
    Range speed{60, 0};
    Range radius;  // how far along its direction a particle starts
    Vec2 gravity;
    float drag = 0;  // the rate at which speed decays

    Range startSize{12, 0};        // the width
    std::optional<Range> endSize;  // the start size without one
    Range startRotation;
    Range spin;                 // a second
    std::vector<Color> colors;  // each particle is tinted with one of them
    Color startColor = kWhite;
    Color endColor{255, 255, 255, 0};
    float fadeIn = 0;  // the share of its life over which a particle appears
};

}  // namespace engine
