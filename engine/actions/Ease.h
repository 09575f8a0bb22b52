// Curves that bend an animation's progress. Each takes 0 to 0 and 1 to 1.
#pragma once

#include <functional>

namespace engine {

using Ease = std::function<float(float)>;

namespace ease {

Ease in(float rate);        // t to the power of rate
Ease out(float rate);       // t to the power of 1 / rate
Ease inOut(float rate);     // in, then the same mirrored
Ease slowDown(float rate);  // in() mirrored: it comes to rest, which out() does not
Ease sineInOut();
Ease backIn();
Ease backOut();  // overshoots and settles
Ease bounceOut();
Ease elasticOut();

}  // namespace ease
}  // namespace engine
