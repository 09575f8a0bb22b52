/*
 * Checks the queue that carries work to the next frame, and the typed events that reach listeners
 * by id. Messages are posted, from one thread or two, and `HandleMessages` plays the part of a
 * frame; each handled value lands in `m_handled`, whose order tells what ran and when. The chain
 * test uses a real game's queue instead and steps its frames.
 */
#include <thread>

#include <gmock/gmock.h>

#include "Classes/BrushCore/Runtime/VQGameEvent.h"
#include "Classes/BrushCore/Runtime/VQGameMessages.h"
#include "libKelSDK/core/KelEventManager.h"
#include "libKelSDK/core/KelLog.h"
#include "tests/support/Game.h"

namespace {

using testing::ElementsAre;

class VQGameMessagesTest : public testing::Test {
protected:
    // A code of 0 stands for no code: messages that carry it are never taken for duplicates of one
    // another.
    void Post(int value, int code = 0) {
        auto message = std::make_shared<VQCustomMessage>([this, value] { m_handled.push_back(value); });
        message->SetUniqueCode(code);
        m_queue.AddMessage(message);
    }

    VQGameMessages m_queue;
    std::vector<int> m_handled;
};

TEST_F(VQGameMessagesTest, DropsOnlyDuplicatesThatStillWait) {
    Post(1, 7);
    Post(2);
    // Dropped, because 1 waits under the same code. By the time 5 is posted, 1 has been handled
    // and code 7 is free again.
    Post(3, 7);
    Post(4);
    // A message without a function must pass through the queue harmlessly.
    m_queue.AddMessage(std::make_shared<VQCustomMessage>(nullptr));
    m_queue.HandleMessages();
    Post(5, 7);
    m_queue.HandleMessages();
    EXPECT_THAT(m_handled, ElementsAre(1, 2, 4, 5));
}

TEST_F(VQGameMessagesTest, WhatAHandlerPostsWaitsForTheNextFrame) {
    m_queue.AddMessage(std::make_shared<VQCustomMessage>([this] { Post(1); }));
    m_queue.HandleMessages();
    EXPECT_THAT(m_handled, ElementsAre());
    m_queue.HandleMessages();
    EXPECT_THAT(m_handled, ElementsAre(1));
}

TEST_F(VQGameMessagesTest, ThreadedPostsArriveOnceAndInOrder) {
    KelRedirectLog([](int, const char*) {});
    constexpr int kEach = 500;
    const auto post = [this](int first) {
        for (int i = 0; i < kEach; ++i) Post(first + i);
    };
    std::thread low(post, 0);
    std::thread high(post, kEach);
    // Empties the queue while both threads still post. How much these frames catch is left to
    // chance; the call after the joins collects the rest.
    for (int frame = 0; frame < kEach; ++frame) m_queue.HandleMessages();
    low.join();
    high.join();
    m_queue.HandleMessages();

    // The threads may interleave in any way, but each one's posts must keep their order. A stable
    // partition puts 0 to 499 before 500 to 999 without reordering either group, so value i must
    // end up at index i.
    std::stable_partition(m_handled.begin(), m_handled.end(), [](int value) { return value < kEach; });
    ASSERT_EQ(m_handled.size(), 2 * kEach);
    for (int i = 0; i < 2 * kEach; ++i) ASSERT_EQ(m_handled[i], i);
}

TEST(VQChainMessage, RunsOneLinkAFrame) {
    // Static because a local struct cannot use the automatic variables of the function around it.
    static int links = 0;
    struct Link : VQChainMessage {
        using VQChainMessage::VQChainMessage;
        void DoWork() override { ++links; }
    };
    test::Game game;
    // The inner link is the outer one's successor. The first frame runs the outer, the second the
    // inner, and the third finds nothing left.
    game.runtime().GetMessages()->AddMessage(std::make_shared<Link>(std::make_shared<Link>(nullptr)));
    for (const int expected : {1, 2, 2}) {
        game.step();
        EXPECT_EQ(links, expected);
    }
}

TEST(VQGameEvent, ReachesTheListenersOfItsIdWithItsPayload) {
    std::vector<std::tuple<int64_t, bool, int, int>> heard;
    auto connection = KelEventManager::GetInstance()->addEventCallback(VQ_GAME_EVENT_VIEW_GOLD_ADD, [&](auto& event) {
        // Casting to a reference throws if the event has another type, so a wrong payload cannot
        // pass unnoticed.
        const auto& gold = dynamic_cast<const VQViewGoldAddEvent&>(event);
        heard.emplace_back(gold.amount, gold.hasPoint, gold.x, gold.y);
    });
    VQViewGoldAddEvent(250).Dispatch();
    // Has an id of its own and must not reach the listener.
    VQViewChipsAddEvent(9).Dispatch();
    VQViewGoldAddEvent(-3, 100, 40).Dispatch();
    // The callback refers to the local `heard`, so it has to go before this function returns.
    connection.disconnect();
    EXPECT_THAT(heard, ElementsAre(std::tuple(250, false, 0, 0), std::tuple(-3, true, 100, 40)));
}

}  // namespace
