#include <thread>

#include <gtest/gtest.h>

#include "engine/scene/Director.h"
#include "libKelSDK/core/KelEngineAdapter.h"
#include "libKelSDK/core/KelSDKUtil.h"
#include "libKelSDK/core/thread/KelConditionVariable.h"
#include "libKelSDK/core/thread/KelMessageQueue.h"
#include "libKelSDK/core/thread/KelMutex.h"
#include "libKelSDK/core/thread/KelThread.h"

namespace {

struct Marker : KelCustomMessage {
    Marker(std::string& trail, char mark, int code) : KelCustomMessage([&trail, mark] { trail += mark; }) {
        SetUniqueCode(code);
    }
    bool ReadyForHandle() override { return ready; }

    bool ready = true;
};

TEST(KelMessageQueue, DropsDuplicatesAndHoldsBackWhatIsNotReady) {
    KelMessageQueue queue;
    std::string trail;
    const auto slow = std::make_shared<Marker>(trail, 's', 0);
    slow->ready = false;
    queue.AddMessage(slow);
    queue.AddMessage(std::make_shared<Marker>(trail, 'a', 7));
    queue.AddMessage(std::make_shared<Marker>(trail, 'x', 7));
    queue.AddFunction([&] { queue.AddMessage(std::make_shared<Marker>(trail, 'b', 7)); });
    queue.HandleMessages();
    EXPECT_EQ(trail, "a");
    slow->ready = true;
    queue.HandleMessages();
    EXPECT_EQ(trail, "asb");
}

TEST(KelMessageQueueThreaded, LosesNothingFromThreadsThatRaceToCreateTheFacade) {
    int handled = 0;
    std::vector<std::thread> senders(4);
    for (auto& sender : senders) {
        sender = std::thread([&] {
            for (int i = 0; i < 500; ++i) KelSDKUtil::getInstance()->SafeAsyncCall([&] { ++handled; });
        });
    }
    for (auto& sender : senders) {
        KelSDKUtil::getInstance()->HandleMessages();
        sender.join();
    }
    KelSDKUtil::getInstance()->HandleMessages();
    EXPECT_EQ(handled, 2000);
}

struct Waiter : KelThread {
    void* run(KelThread*, void* param) override {
        go.block();
        gotLock = mutex.acquire(false);
        go.block();
        done.signal();
        return param;
    }

    KelConditionVariable go{true, false};
    KelConditionVariable done{true, false};
    KelMutex mutex;
    bool gotLock = true;
};

TEST(KelThreadThreaded, WaitsForASignalAndReturnsItsResultOnce) {
    Waiter waiter;
    const KelGuard held(waiter.mutex);
    int param = 0;
    ASSERT_TRUE(waiter.start(&param));
    EXPECT_TRUE(waiter.go.signal());
    EXPECT_EQ(waiter.wait(), &param);
    EXPECT_FALSE(waiter.gotLock);
    EXPECT_EQ(waiter.wait(), nullptr);
}

TEST(KelThreadThreaded, LetsGoOfADetachedThreadWithoutWaiting) {
    Waiter waiter;
    const KelGuard held(waiter.mutex);
    waiter.detach();
    int param = 0;
    ASSERT_TRUE(waiter.start(&param));
    EXPECT_EQ(waiter.wait(), nullptr);  // at once: the thread is still waiting for its signal
    EXPECT_EQ(waiter.getThreadFuncParam(), &param);
    waiter.go.signal();
    EXPECT_TRUE(waiter.done.block());
}

TEST(KelThreadThreaded, TakesTurnsThroughSignalsThatResetThemselves) {
    KelConditionVariable mine(false, true), theirs(false, false);
    std::string trail;
    const auto play = [&](KelConditionVariable* turn, KelConditionVariable* next, char mark) {
        for (int i = 0; i < 3; ++i) {
            turn->block();
            trail += mark;
            next->signal();
        }
    };
    std::thread other(play, &theirs, &mine, 'b');
    play(&mine, &theirs, 'a');
    other.join();
    EXPECT_EQ(trail, "ababab");
}

TEST(KelEngineAdapter, CallsInEveryFrameOrInTheNextOnly) {
    static int always = 0, once = 0;
    KelEngineAdapter::SetupCallbackOnFrame([] { ++always; });
    KelEngineAdapter::AsyncCall([] { ++once; });
    KelEngineAdapter::AsyncCall(nullptr);
    EXPECT_EQ(once, 0);
    for (int frame = 1; frame <= 3; ++frame) {
        engine::Director::instance().update(0.1f);
        EXPECT_EQ(always, frame);
        EXPECT_EQ(once, 1);
    }
}

}  // namespace
