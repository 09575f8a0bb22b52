/*
 * Holds the parts of the tracking events that do more than store a value inline: the level-begin
 * constructor, the growing parameter list and the scheme names.
 */
#include "Classes/Analytics/VQTrackingEvents.h"

#include <utility>

VQLevelBeginTrackingEvent::VQLevelBeginTrackingEvent(std::string mode, std::shared_ptr<const BetEntry> betEntry,
                                                     int theme, int64_t bet, int draw, int64_t chips, int playerLevel)
    : VQTrackingEvent(VQ_TRACKING_EVENT_LEVEL_BEGIN),
      mode(std::move(mode)),
      betEntry(std::move(betEntry)),
      theme(theme),
      bet(bet),
      draw(draw),
      chips(chips),
      playerLevel(playerLevel) {}

void VQCommonTrackingEvent::SetIntParam(int index, int value) {
    // Setting index 3 in an empty list gives three zeros and then the value. The cast keeps the
    // comparison signed, so a negative index does not resize the list and at() throws instead.
    if (index >= static_cast<int>(intParams.size())) intParams.resize(index + 1);
    intParams.at(index) = value;
}

std::string VQUnlockSchemeTrackingEvent::getSchemeDescription() const {
    constexpr const char* kNames[] = {"scheme_vegas",   "scheme_pharaoh",  "scheme_garden",   "scheme_classic",
                                      "scheme_basic",   "scheme_frozen",   "scheme_undersea", "scheme_casino",
                                      "scheme_liberty", "scheme_cerulean", "scheme_halloween"};
    // The id is the position in the table, so the names must keep the order of the enum: 0 is
    // "scheme_vegas", 10 is "scheme_halloween", and 11 gives an empty string. A negative id
    // becomes a huge size_t and fails the same test.
    return static_cast<size_t>(scheme) < std::size(kNames) ? kNames[scheme] : "";
}
