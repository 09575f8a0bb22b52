/*
 * Builds each curve as a function that holds its own rate or inner curve. mirrored() gives the
 * curves that settle at the end from those that start gently.
 */
#include "engine/actions/Ease.h"

#include <cmath>

#include "engine/base/Geometry.h"

namespace engine::ease {
namespace {

constexpr float kOvershoot = 1.7f;

Ease mirrored(Ease curve) {
    return [curve = std::move(curve)](float t) { return 1 - curve(1 - t); };
}

}  // namespace

Ease in(float rate) {
    // A negative t, which an overshooting curve can deliver, would give NaN with a fractional
    // rate.
    return [rate](float t) { return t > 0 ? std::pow(t, rate) : 0; };
}

Ease out(float rate) {
    return in(1 / rate);
}

Ease inOut(float rate) {
    // With a rate of 2, 0.25 gives 0.125 and 0.75 gives 0.875.
    return [half = in(rate)](float t) { return t < 0.5f ? half(2 * t) / 2 : 1 - half(2 - 2 * t) / 2; };
}

Ease slowDown(float rate) {
    return mirrored(in(rate));
}

Ease sineInOut() {
    return [](float t) { return (1 - std::cos(kPi * t)) / 2; };
}

Ease backIn() {
    // Dips below 0 first: 0.5 gives about -0.09.
    return [](float t) { return t * t * (t + kOvershoot * (t - 1)); };
}

Ease backOut() {
    return mirrored(backIn());
}

// Both swing around the end value and die away; a bounce stays on the near side of it.
Ease bounceOut() {
    return [](float t) { return 1 - std::abs(std::cos(3.5f * kPi * t * t)) * (1 - t * t) * (1 - t * t); };
}

Ease elasticOut() {
    return [](float t) { return 1 - std::cos(5.5f * kPi * t) * std::pow(1 - t, 5.0f); };
}

}  // namespace engine::ease
