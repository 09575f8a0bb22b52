#include <atomic>
#include <vector>

#include <gtest/gtest.h>

#include "engine/graphics/ColorLayer.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/TexturePainters.h"
#include "tests/support/Canvas.h"

namespace test {
namespace {

using namespace engine;

TEST(TexturePaintersThreaded, PaintsEachOnceAndReturnsWhenAllAreDone) {
    TexturePainters painters(2, [] {});
    // Over and over, since the threads join in as soon as they are ready.
    for (int round = 0; round < 50; ++round) {
        for (const std::size_t count : {0, 1, 2, 40}) {
            std::vector<std::atomic<int>> calls(count);
            painters.paintAll(count, [&](std::size_t i) { ++calls[i]; });
            for (std::size_t i = 0; i < count; ++i) ASSERT_EQ(calls[i], 1) << i << " of " << count;
        }
    }
}

// The texts of a screen that opens are painted together, before the frame is drawn; one that comes alone is painted
// as it is drawn. Both must end up where they belong.
struct TexturesOfAFrameThreaded : testing::Test, Canvas {
    void addLabels(int first, int count) {
        for (int i = first; i < first + count; ++i) {
            const auto label = make<Label>("Label number " + std::to_string(i));
            label->setPosition({160, 40.0f + 50 * i});
            label->setColor(i % 2 ? Color{242, 193, 78} : Color{255, 255, 255});
            scene->addChild(label);
            labels.push_back(label);
        }
    }

    std::vector<Handle<Label>> labels;
};

TEST_F(TexturesOfAFrameThreaded, LookTheSameWhetherPaintedTogetherOrOneByOne) {
    constexpr int kLabels = 8;
    place<ColorLayer>(*scene, {{0, 0}, {320, 480}}, Color{20, 33, 61});
    draw();
    addLabels(0, kLabels);
    const Picture together = draw();

    for (const auto& label : labels) label->removeFromParent();
    labels.clear();
    draw();
    for (int i = 0; i < kLabels; ++i) {
        addLabels(i, 1);
        draw();
    }
    director.requestDraw();
    EXPECT_TRUE(draw() == together);
}

}  // namespace
}  // namespace test
