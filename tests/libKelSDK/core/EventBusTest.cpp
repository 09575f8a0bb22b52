/*
 * Sends events through the one shared manager and collects marks in a string to see which
 * listeners ran and in what order.
 */
#include <gmock/gmock.h>

#include "libKelSDK/core/KelEventListener.h"
#include "tests/support/LogCapture.h"

using testing::ElementsAre;

namespace {

class EventBus : public testing::Test {
protected:
    static bool Send(int id) { return KelEventManager::GetInstance()->DispatchEvent(KelEvent(id)); }
    KelEventCallback Note(char mark) {
        return [this, mark](const KelEvent&) { heard += mark; };
    }

    // Declared first so that it outlives the listener whose callbacks write to it.
    std::string heard;
    KelEventListener first;
    test::LogCapture log;
};

TEST_F(EventBus, RunsListenersInOrderUntilTheyGo) {
    EXPECT_FALSE(Send(1));
    first.ListenOnEvent(1, Note('a'));
    {
        KelEventListener second;
        second.ListenOnEvent(1, Note('b'));
        second.ListenOnEvent(2, Note('c'));
        EXPECT_TRUE(Send(1));
    }
    Send(1);
    // Still true although the listener for 2 is gone: the event has been listened to before.
    EXPECT_TRUE(Send(2));
    EXPECT_EQ(heard, "aba");
}

TEST_F(EventBus, ReplacesASubscriptionAndReportsMisuse) {
    first.ListenOnEvent(3, Note('a'));
    first.ListenOnEvent(3, Note('b'));
    first.StopListen(4);
    Send(3);
    EXPECT_EQ(heard, "b");
    EXPECT_THAT(log.errors(),
                ElementsAre("Will overwrite an event listener for event 3", "No listeners found for event 4"));
}

TEST_F(EventBus, SkipsAListenerDestroyedDuringTheDispatch) {
    auto second = std::make_unique<KelEventListener>();
    first.ListenOnEvent(5, [&](const KelEvent&) {
        // Both end while the dispatch is under way: second must not run afterwards, and this
        // callback goes on after ending itself.
        second.reset();
        first.StopListen(5);
        heard += 'a';
    });
    second->ListenOnEvent(5, Note('b'));
    Send(5);
    Send(5);
    EXPECT_EQ(heard, "a");
}

}  // namespace
