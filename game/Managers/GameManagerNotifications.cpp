// The game manager's steps for the spawn pools and the local notifications.
#include <exception>
#include <string>

#include "engine/Injection/Container.h"
#include "engine/Logging/Log.h"
#include "game/Managers/GameManager.h"
#include "game/Managers/GameNotificationManager.h"
#include "game/Managers/GameSpawnManager.h"
#include "game/Managers/SceneComponent.h"
#include "platform/Managers/EntitySpawnManager.h"

namespace Glissom::Managers {

// Has to run before the start and clean-up steps below, which read the pointers set here. A null
// pointer makes its step return early, with nothing started and no step reported.
void GameManager::InjectSpawnsAndNotifications(eng::Container& container) {
    _spawnManager = SceneComponent<GameSpawnManager>(container, "spawn manager");
    _notificationManager = SceneComponent<GameNotificationManager>(container, "notification manager");
}

void GameManager::StartNotifications() {
    if (_notificationManager == nullptr) return;
    _notificationManager->ManualStart();
    Step("Local notifications started");
}

void GameManager::StartSpawns() {
    if (_spawnManager == nullptr) return;
    _spawnManager->ManualStart();
    Step("Spawn pools started");
}

// The step is reported only once CleanupManager has returned. The pointer stays set, so a second
// call would run the clean-up again.
void GameManager::CleanUpNotifications() {
    if (_notificationManager == nullptr) return;
    _notificationManager->CleanupManager();
    Step("Cleaned up: GameNotificationManager");
}

}  // namespace Glissom::Managers
