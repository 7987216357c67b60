#include "platform/Managers/Notifications/NotificationManager.h"

#include "Groundwell/Core/CLog.h"

namespace VerrinGamePlatform::Managers {

void NotificationManager::RequestNotificationPermission() {
    ++_permissionRequests;
    Quorrel::Groundwell::Log::CLog::Log("[NotificationManager] The notification permission is requested");
}

}  // namespace VerrinGamePlatform::Managers
