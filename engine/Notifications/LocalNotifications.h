#pragma once
// The device's local notifications as the game sees them: channels, notifications scheduled for a later
// moment (under an id the caller picks, or one the device gives back), cancelling one or all of the app's
// notifications (pending and shown), and the runtime permission to post them. The engine has one per
// instance (localNotifications()); being headless it shows nothing: its default is the recording
// FakeLocalNotifications. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Notifications/LocalNotification.h"
#include "engine/Notifications/NotificationChannel.h"

namespace eng {

class LocalNotifications {
public:
    // The runtime permission a notification needs to be shown.
    static constexpr std::string_view PostNotificationsPermission = "android.permission.POST_NOTIFICATIONS";

    virtual ~LocalNotifications() = default;

    // Registers or updates the channel of that id.
    virtual void registerChannel(const NotificationChannel& channel) = 0;
    // Schedules under the caller's id; one already pending under it is replaced.
    virtual void schedule(const LocalNotification& notification, const std::string& channelId,
                          std::int32_t id) = 0;
    // Schedules under an id the device picks, and gives it back.
    virtual std::int32_t schedule(const LocalNotification& notification, const std::string& channelId) = 0;
    // Cancels that notification, pending or shown; an unknown id changes nothing.
    virtual void cancel(std::int32_t id) = 0;
    // Cancels every notification of the app, pending and shown.
    virtual void cancelAll() = 0;

    virtual bool hasPermission(std::string_view permission) const = 0;
    // Asks the player; the answer comes back later (hasPermission then tells it).
    virtual void requestPermission(std::string_view permission) = 0;
};

// The current engine's local notifications (a FakeLocalNotifications unless one was installed).
LocalNotifications& localNotifications();
void setLocalNotifications(std::unique_ptr<LocalNotifications> notifications);

}  // namespace eng
