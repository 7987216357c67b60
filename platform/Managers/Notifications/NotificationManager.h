#pragma once
// The device's local notifications: the app's channel "game_channel", the reminders the game schedules
// while the player is away, and the permission to show them. It follows the application's focus through
// the foundation core: losing focus raises NotificationEvent, so the game schedules its reminders for
// the time it is closed; regaining it cancels every notification of the app, pending or shown, so while
// the game is in front nothing of it is pending. The device side is the engine's localNotifications().
//
// A plain object, one per game scene, bound by the platform's installer; the foundation core is the
// project's and outlives it. The focus subscription is a connection member, ended by Dispose or when this
// goes. Main thread only.
#include <cstdint>
#include <string>

#include "engine/Injection/Deps.h"
#include "engine/Injection/Optional.h"
#include "engine/Signals/Connection.h"
#include "engine/Signals/Multicast.h"
#include "engine/Time/DateTime.h"

namespace Quorrel::Groundwell::Core {
class FoundationCore;
}

namespace VerrinGamePlatform::Managers {

class NotificationManager {
public:
    using FoundationCore = Quorrel::Groundwell::Core::FoundationCore;

    static constexpr const char* DefaultChannelID = "game_channel";

    // Raised when the application loses focus: the moment to schedule the reminders.
    eng::Multicast<> NotificationEvent;

    NotificationManager() = default;
    NotificationManager(const NotificationManager&) = delete;
    NotificationManager& operator=(const NotificationManager&) = delete;
    virtual ~NotificationManager() = default;

    // Without the foundation core nothing follows the focus.
    using Inject = eng::Deps<eng::Optional<FoundationCore>>;
    void Init(FoundationCore* foundationCore);

    // Registers the channel, cancels every notification of the app, then follows the focus.
    void ManualStart();
    // Whether ManualStart has run: before it nothing is scheduled or cancelled.
    bool IsStarted() const { return _started; }
    // Ends the focus subscription.
    void Dispose();
    void HandleAppFocusChange(bool isFocused);

    // Schedules one notification at the delivery time (the device's local time) under a new random id;
    // an empty icon leaves the app's default one.
    void SendNotification(const std::string& title, const std::string& body, eng::DateTime deliveryTime,
                          const std::string& notificationIcon);

    // Asks the player for the permission to post notifications, unless it is granted already.
    virtual void RequestNotificationPermission();
    // How often the permission was asked for (granted or not).
    int PermissionRequests() const { return _permissionRequests; }

private:
    void Setup();
    static std::int32_t NewNotificationID();

    FoundationCore* _foundationCore = nullptr;
    eng::Connection _focusChanged;
    bool _started = false;
    int _permissionRequests = 0;
};

}  // namespace VerrinGamePlatform::Managers
