// The game's news on the SDK's event bus; listeners run at once on the sender's thread.
#pragma once

#include <cstdint>

#include "libKelSDK/core/KelEvent.h"

// The values are written out, so adding or dropping an entry renumbers no other. 6 names no event.
enum VQ_GAME_EVENT : int {
    VQ_GAME_EVENT_VIEW_EXP_LEVEL = 0,
    VQ_GAME_EVENT_VIEW_GOLD_ADD = 1,
    VQ_GAME_EVENT_VIEW_CHIPS_ADD = 2,
    VQ_GAME_EVENT_VIEW_VALUES_REFRESH = 3,
    VQ_GAME_EVENT_DIALOG_STACK_EMPTY = 4,
    VQ_GAME_EVENT_DIALOG_FIRST_PUSH = 5,
    VQ_GAME_EVENT_ROUND_END_DONE = 7,
    VQ_GAME_EVENT_TASK_LIST_CHANGED = 8,
    VQ_GAME_EVENT_BONUS_READY = 9,
    VQ_GAME_EVENT_BONUS_UPGRADE_ENDED = 10,
    VQ_GAME_EVENT_PLAYER_LEVEL_CHANGED = 11,
    VQ_GAME_EVENT_TASK_DATA_CHANGED = 12,
    VQ_GAME_EVENT_THEME_UNLOCKED = 13,
    VQ_GAME_EVENT_SERVER_DATA_READY = 14,
    VQ_GAME_EVENT_RENDERER_INIT = 15,
    VQ_GAME_EVENT_LOGIN_SUCCEEDED = 16,
    VQ_GAME_EVENT_LOGIN_FAILED = 17,
    VQ_GAME_EVENT_LOGIN_TIMEOUT = 18,
};

// Carries nothing but its id; events with data derive from it. A temporary is enough for sending,
// because the listeners have run by the time Dispatch() returns.
class VQGameEvent : public KelEvent {
public:
    explicit VQGameEvent(VQ_GAME_EVENT id) : KelEvent(id) {}

    // Sends the event to its listeners: VQGameEvent(VQ_GAME_EVENT_BONUS_READY).Dispatch().
    void Dispatch() const;
};

// A counter on screen changes; with a point, an icon flies from there to the counter.
class VQGameValueChangeEvent : public VQGameEvent {
public:
    explicit VQGameValueChangeEvent(VQ_GAME_EVENT id) : VQGameEvent(id) {}
    VQGameValueChangeEvent(VQ_GAME_EVENT id, int x, int y) : VQGameEvent(id), x(x), y(y), hasPoint(true) {}

    // Without a point both coordinates stay 0, which is also a possible position, so test hasPoint
    // before using them.
    const int x = 0;
    const int y = 0;
    const bool hasPoint = false;
};

// With the id as a template argument, gold and chips get distinct types that cannot be mixed up.
// VQViewGoldAddEvent(50, 10, 20) has id 1, amount 50 and a point at (10, 20);
// VQViewGoldAddEvent(50) has no point.
template <VQ_GAME_EVENT Id>
class VQViewAmountAddEvent : public VQGameValueChangeEvent {
public:
    explicit VQViewAmountAddEvent(int64_t amount) : VQGameValueChangeEvent(Id), amount(amount) {}
    VQViewAmountAddEvent(int64_t amount, int x, int y) : VQGameValueChangeEvent(Id, x, y), amount(amount) {}

    const int64_t amount;
};

using VQViewGoldAddEvent = VQViewAmountAddEvent<VQ_GAME_EVENT_VIEW_GOLD_ADD>;
using VQViewChipsAddEvent = VQViewAmountAddEvent<VQ_GAME_EVENT_VIEW_CHIPS_ADD>;

// Holds no amount, unlike the gold and chips events, so a listener must get the new values
// elsewhere.
class VQViewUpdateExpAndLevelEvent : public VQGameValueChangeEvent {
public:
    VQViewUpdateExpAndLevelEvent() : VQGameValueChangeEvent(VQ_GAME_EVENT_VIEW_EXP_LEVEL) {}
    VQViewUpdateExpAndLevelEvent(int x, int y) : VQGameValueChangeEvent(VQ_GAME_EVENT_VIEW_EXP_LEVEL, x, y) {}
};
