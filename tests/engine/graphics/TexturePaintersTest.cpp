#include <atomic>
#include <chrono>
#include <mutex>
#include <set>
#include <thread>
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

// A screen's first frame may come before the threads have been readied for texts, which takes them a while: they
// paint its pictures meanwhile, and leave its texts to the caller.
TEST(TexturePaintersThreaded, PaintWhatNeedsNoPreparingBeforeTheyAreReadied) {
    std::atomic<bool> batchOver{false};
    std::mutex readiedMutex;
    std::set<std::thread::id> readiedThreads;
    const auto readied = [&] {
        const std::lock_guard lock(readiedMutex);
        return readiedThreads.count(std::this_thread::get_id()) > 0;
    };
    TexturePainters painters(2, [&] {
        while (!batchOver) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        const std::lock_guard lock(readiedMutex);
        readiedThreads.insert(std::this_thread::get_id());
    });
    const auto caller = std::this_thread::get_id();
    constexpr std::size_t kTexts = 3, kCount = 12;
    const auto isText = [](std::size_t i) { return i < kTexts; };
    std::atomic<int> paintedAside{0}, textsUnreadied{0};
    painters.paintAll(
        kCount,
        [&](std::size_t i) {
            if (std::this_thread::get_id() != caller) {
                if (isText(i) && !readied()) ++textsUnreadied;
                ++paintedAside;
                return;
            }
            // The caller keeps its first text until another thread has painted something.
            const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
            while (i == 0 && paintedAside == 0 && std::chrono::steady_clock::now() < end) std::this_thread::yield();
        },
        isText);
    batchOver = true;
    EXPECT_GT(paintedAside, 0);
    EXPECT_EQ(textsUnreadied, 0);

    // Readied, they paint texts too.
    std::atomic<int> textsAside{0};
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (textsAside == 0 && std::chrono::steady_clock::now() < end) {
        painters.paintAll(
            kCount,
            [&](std::size_t i) {
                if (std::this_thread::get_id() == caller)
                    return std::this_thread::sleep_for(std::chrono::milliseconds(1));
                if (isText(i)) ++(readied() ? textsAside : textsUnreadied);
            },
            isText);
    }
    EXPECT_GT(textsAside, 0);
    EXPECT_EQ(textsUnreadied, 0);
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
