/*
 * Plans the reminders that the platform shows while the player is away.
 * RegisterLocalNotifications() rebuilds the whole plan, a map from seconds from now to text, and
 * hands it to the platform. Times outside the waking hours are dropped, not moved, so the number
 * of reminders varies with the time of the call.
 */
#include "Classes/Logic/VQLocalNotificationLogic.h"

#include <ctime>

#include "Classes/BrushCore/Player/VQSetting.h"
#include "Classes/BrushCore/Rules/VQRandom.h"
#include "Classes/BrushCore/Runtime/VQGameRuntime.h"
#include "Classes/BrushCore/Runtime/VQUtil.h"
#include "Classes/Logic/VQLogicRewardLogic.h"
#include "Classes/Platform/VQPlatformUtil.h"
#include "Classes/Platform/VQVersionConfig.h"
#include "libKelSDK/core/KelLog.h"
#include "libKelSDK/core/KelString.h"

namespace {

// The invitations must stay next to each other and in this order, because DrawInvitation() draws a
// number from their range. The number also goes into the text that is sent.
enum Text : int { kBored = 1, kRecord = 2, kPlayNow = 3, kBonusReady = 4 };

// Whole days, from 1 to 32, so these fall at the present time of day: registered at 23:00, they
// are normally all dropped, and only the fixed hours below remain.
constexpr int kHoursAway[] = {24, 48, 96, 192, 384, 768};
constexpr int kHoursOfDay[] = {12, 19};
constexpr int kFirstWakingHour = 7;
constexpr int kLastWakingHour = 20;

bool IsTranslated() {
    return isBasic() && VQVersionConfig::s_config.translateLabels;
}

std::string Translate(const char* textId, const char* english) {
    if (!IsTranslated()) return english;
    return GetTranslatedString(VQGameRuntime::GetInstance()->GetSetting()->GetLanguage(), textId);
}

std::string GetText(int number) {
    switch (number) {
        case kBored: return Translate("TID_BASIC_NOTIFICATION2", "Bored? Kill some time with a round of Solitaire!");
        case kRecord: return Translate("TID_BASIC_NOTIFICATION3", "Got what it takes? Break your personal record now!");
        case kPlayNow: return "Nothing can stop you from playing Solitaire! Play it often! Play it NOW!";
        case kBonusReady: return "Your BONUS is ready! Play now and get RICH today!";
        default: return {};
    }
}

// The third invitation has no translation.
std::string DrawInvitation() {
    return VQLocalNotificationLogic::GetNotificationText(random(kBored, IsTranslated() ? kRecord : kPlayNow));
}

bool IsWakingHour(int secondsFromNow) {
    const int hour = SecondsSinceLocalMidnight(std::time_t{VQGetCurrentSeconds()} + secondsFromNow) / kSecondsPerHour;
    // The last hour counts in full, up to 20:59:59.
    return hour >= kFirstWakingHour && hour <= kLastWakingHour;
}

}  // namespace

void VQLocalNotificationLogic::RegisterLocalNotifications() {
    ScheduleLocalNotifaction();
    KelLog("%s, Register %d local notifications", __func__, static_cast<int>(m_notifications.size()));
    VQPlatformUtil::ScheduleLocalNotification(m_notifications);
}

void VQLocalNotificationLogic::ClearLocalNotifications() {
    // Leaves m_notifications as it was; only the platform gets an empty plan.
    VQPlatformUtil::ScheduleLocalNotification({});
}

const VQLocalNotificationLogic::Notifications& VQLocalNotificationLogic::ScheduleLocalNotifaction() {
    m_notifications.clear();
    const auto plan = [this](int seconds, const std::string& text) {
        // A second holds one reminder; a later one for the same second replaces it.
        if (IsWakingHour(seconds)) m_notifications[seconds] = text;
    };
    if (!isBasic()) {
        const int untilBonus = VQGameRuntime::GetInstance()->GetRewardLogic()->GetSecondsToNextBonus();
        // A bonus that is ready already is not announced.
        if (untilBonus > 0) plan(untilBonus, GetNotificationText(kBonusReady));
    }
    for (const int hours : kHoursAway) plan(hours * kSecondsPerHour, DrawInvitation());
    for (const int hour : kHoursOfDay) plan(GetNextLocalTimeFromNow(hour, 0, 0), DrawInvitation());
    return m_notifications;
}

std::string VQLocalNotificationLogic::GetNotificationText(int number) {
    // Gives, for example, "4---Your BONUS is ready! ..."; an unknown number leaves nothing after
    // the dashes.
    return FormatStr("%d---%s", number, GetText(number).c_str());
}

int VQLocalNotificationLogic::GetNextLocalTimeFromNow(int hour, int minute, int second) {
    const int wanted = hour * kSecondsPerHour + minute * kSecondsPerMinute + second;
    // Adding a day keeps the sum from going negative, and the remainder takes it off again when it
    // was not needed. At 20:00, noon is 43200 - 72000 + 86400 = 57600 seconds away, or 16 hours.
    // The very second asked for gives 0, not a day.
    return (wanted - SecondsSinceLocalMidnight(VQGetCurrentSeconds()) + kSecondsPerDay) % kSecondsPerDay;
}
