// The reminders that the device shows while the game is in the background.
#pragma once

#include <map>
#include <string>

class VQLocalNotificationLogic {
public:
    // Texts by seconds from now.
    using Notifications = std::map<int, std::string>;

    void RegisterLocalNotifications();
    void ClearLocalNotifications();

    // Plans the reminders, none of them at night, without handing them to the device.
    const Notifications& ScheduleLocalNotifaction();

    // "NUMBER---text", for the numbers 1 to 4.
    static std::string GetNotificationText(int number);
    // Seconds until the local clock next shows this time.
    static int GetNextLocalTimeFromNow(int hour, int minute, int second);

private:
    Notifications m_notifications;
};
