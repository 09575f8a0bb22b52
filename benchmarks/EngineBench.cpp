// What drawing costs the engine's own code.

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include "benchmarks/support/Report.h"
#include "benchmarks/support/Stopwatch.h"
#include "engine/actions/Actions.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Sprite.h"
#include "tests/support/Canvas.h"

namespace {

using namespace bench;
using namespace engine;

// A fixed step, so the animations advance equally however long a frame really takes.
constexpr float kFrame = 1.0f / 60;

// The mean time of a frame, less what GL takes of it.
double ownMillisecondsAFrame(benchmark::State& state, test::Canvas& canvas) {
    // The first draw stays outside the timing, so that its one-time work doesn't raise the mean.
    canvas.director.draw();
    double milliseconds = 0;
    for (auto _ : state) {
        const Stopwatch watch;
        canvas.director.update(kFrame);
        canvas.director.draw();
        milliseconds += watch.ownMilliseconds();
        // Runs after the time is read. It waits until GL has finished, so that work left from this
        // frame doesn't hold up the next measured one.
        glFinish();
    }
    return milliseconds / static_cast<double>(state.iterations());
}

Handle<Sprite> addMovingSprite(test::Canvas& canvas, int index, const Handle<Image>& image) {
    const auto sprite = canvas.add<Sprite>();
    sprite->setImage(image);
    // 37 shares no factor with 300, nor 53 with 460, so the sprites scatter and no two of the 500
    // share a place. Index 10 lands at (70, 70).
    sprite->setPosition({float(index * 37 % 300), float(index * 53 % 460)});
    // Lasts 60 seconds, while 300 frames advance only 5, so the sprites move in all measured
    // frames.
    sprite->run(act::moveBy(60, {20, 20}));
    return sprite;
}

void FiveHundredMovingSprites(benchmark::State& state) {
    test::Canvas canvas;
    const auto image = make<Image>(Bitmap(16, 16, {255, 255, 255, 255}));
    for (int i = 0; i < 500; ++i) addMovingSprite(canvas, i, image);
    report("500 moving sprites: a frame in our code", ownMillisecondsAFrame(state, canvas), "ms", atMost(0.5));
    report("  draw calls", canvas.drawCalls(), "", atMost(1));
}
BENCHMARK(FiveHundredMovingSprites)->Iterations(300);

void SpritesBetweenLabels(benchmark::State& state) {
    test::Canvas canvas;
    for (int i = 0; i < 52; ++i) {
        // Each sprite has a picture of its own, and its label is drawn between it and the next
        // sprite. A single draw call is possible only if pictures and text can share a batch.
        const auto image = make<Image>(Bitmap(40, 56, {255, 255, 255, 255}));
        addMovingSprite(canvas, i, image)->addChild(make<Label>(std::to_string(i)));
    }
    report("52 sprites between labels: a frame in our code", ownMillisecondsAFrame(state, canvas), "ms");
    report("  draw calls", canvas.drawCalls(), "", atMost(1));
}
BENCHMARK(SpritesBetweenLabels)->Iterations(300);

void SettingTheSameText(benchmark::State& state) {
    test::Canvas canvas;
    const std::string text = "Score 1,250";
    const auto label = canvas.add<Label>(text);
    // Draws the new label first, so that a frame asked for at the end can come only from the
    // repeated setText.
    canvas.director.draw();
    const Stopwatch watch;
    for (auto _ : state) label->setText(text);
    // Milliseconds times 1e6 are nanoseconds: 50 ms over a million calls is 50 ns each.
    report("setting a label to the text it has", 1e6 * watch.milliseconds() / static_cast<double>(state.iterations()),
           "ns");
    report("  frames asked for", canvas.director.needsDraw(), "", atMost(0));
}
BENCHMARK(SettingTheSameText)->Iterations(1000000);

}  // namespace
