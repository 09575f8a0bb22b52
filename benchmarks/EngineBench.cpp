// What drawing costs the engine's own code.

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include "engine/actions/Actions.h"
#include "engine/base/Clock.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Sprite.h"
#include "tests/support/Canvas.h"

namespace {

using namespace engine;

constexpr float kFrame = 1.0f / 60;

// Times whole frames, less what GL takes of them.
void timeFrames(benchmark::State& state, test::Canvas& canvas) {
    canvas.director.draw();
    for (auto _ : state) {
        const double start = Clock::uptime();
        canvas.director.update(kFrame);
        canvas.director.draw();
        state.SetIterationTime(Clock::uptime() - start - Renderer::instance().lastFrame().secondsInGl);
        glFinish();
    }
    state.counters["draw calls"] = canvas.drawCalls();
}

Handle<Sprite> addMovingSprite(test::Canvas& canvas, int index, const Handle<Image>& image) {
    const auto sprite = canvas.add<Sprite>();
    sprite->setImage(image);
    sprite->setPosition({float(index * 37 % 300), float(index * 53 % 460)});
    sprite->run(act::moveBy(60, {20, 20}));
    return sprite;
}

void FiveHundredMovingSprites(benchmark::State& state) {
    test::Canvas canvas;
    const auto image = make<Image>(Bitmap(16, 16, {255, 255, 255, 255}));
    for (int i = 0; i < 500; ++i) addMovingSprite(canvas, i, image);
    timeFrames(state, canvas);
    state.SetLabel("goal: under 500 us, 1 draw call");
}
BENCHMARK(FiveHundredMovingSprites)->UseManualTime()->Iterations(300)->Unit(benchmark::kMicrosecond);

void SpritesBetweenLabels(benchmark::State& state) {
    test::Canvas canvas;
    for (int i = 0; i < 52; ++i) {
        const auto image = make<Image>(Bitmap(40, 56, {255, 255, 255, 255}));
        addMovingSprite(canvas, i, image)->addChild(make<Label>(std::to_string(i)));
    }
    timeFrames(state, canvas);
    state.SetLabel("goal: 1 draw call");
}
BENCHMARK(SpritesBetweenLabels)->UseManualTime()->Iterations(300)->Unit(benchmark::kMicrosecond);

void SettingTheSameText(benchmark::State& state) {
    test::Canvas canvas;
    const std::string text = "Score 1,250";
    const auto label = canvas.add<Label>(text);
    canvas.director.draw();
    for (auto _ : state) label->setText(text);
    state.counters["frames asked for"] = canvas.director.needsDraw();
    state.SetLabel("goal: a comparison, no frame");
}
BENCHMARK(SettingTheSameText);

}  // namespace
