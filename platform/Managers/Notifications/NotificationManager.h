#pragma once
// The device's local notifications, as far as the garden asks for them: the permission request the
// incubator makes once the player has summoned enough. This platform shows no system prompt, so a
// request is logged and counted.
//
// A plain object, one per game scene. Main thread only.

namespace VerrinGamePlatform::Managers {

class NotificationManager {
public:
    virtual ~NotificationManager() = default;

    // Asks the player for the notification permission.
    virtual void RequestNotificationPermission();
    int PermissionRequests() const { return _permissionRequests; }

private:
    int _permissionRequests = 0;
};

}  // namespace VerrinGamePlatform::Managers
