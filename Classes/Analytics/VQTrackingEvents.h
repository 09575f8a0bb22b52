// News for trackers, dispatched on the event bus right after the matching analytics payload.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Classes/Tables/VQGameTypes.h"
#include "libKelSDK/core/KelEvent.h"

class BetEntry;

enum VQ_TRACKING_EVENT : int {
    VQ_TRACKING_EVENT_LEVEL_BEGIN = 100000,
    VQ_TRACKING_EVENT_LEVEL_END,
    VQ_TRACKING_EVENT_COMMON,
    VQ_TRACKING_EVENT_UNLOCK_SCHEME,
};

struct VQTrackingEvent : KelEvent {
    explicit VQTrackingEvent(VQ_TRACKING_EVENT id) : KelEvent(id) {}
};

struct VQLevelBeginTrackingEvent : VQTrackingEvent {
    VQLevelBeginTrackingEvent(std::string mode, std::shared_ptr<const BetEntry> betEntry, int theme, int64_t bet,
                              int draw, int64_t chips, int playerLevel);

    std::string mode;
    std::shared_ptr<const BetEntry> betEntry;  // May be empty.
    int theme;
    int64_t bet;
    int draw;
    int64_t chips;
    int playerLevel;
};

struct VQLevelEndTrackingEvent : VQTrackingEvent {
    explicit VQLevelEndTrackingEvent(int cards) : VQTrackingEvent(VQ_TRACKING_EVENT_LEVEL_END), cards(cards) {}

    int cards;  // On the foundations.
};

struct VQCommonTrackingEvent : VQTrackingEvent {
    VQCommonTrackingEvent() : VQTrackingEvent(VQ_TRACKING_EVENT_COMMON) {}

    // Grows the list with zeros as far as `index`.
    void SetIntParam(int index, int value);

    std::vector<int> intParams;
    std::vector<std::string> textParams;
};

struct VQUnlockSchemeTrackingEvent : VQTrackingEvent {
    explicit VQUnlockSchemeTrackingEvent(VQDeskSchemeType scheme)
        : VQTrackingEvent(VQ_TRACKING_EVENT_UNLOCK_SCHEME), scheme(scheme) {}

    // "scheme_vegas" and the like; empty for an id without a name.
    std::string getSchemeDescription() const;

    VQDeskSchemeType scheme;
};
