// The game manager's steps for the spawn pools and the local notifications.
#include <exception>
#include <string>

#include "engine/Injection/Container.h"
#include "engine/Logging/Log.h"
#include "game/Managers/GameManager.h"
#include "game/Managers/GameNotificationManager.h"
#include "game/Managers/GameSpawnManager.h"
#include "platform/Managers/EntitySpawnManager.h"

namespace Glissom::Managers {

namespace {

// A manager the scene's container may not bind (a test scene): the step that uses it is left out.
template <class T>
T* Optional(eng::Container& container, const char* what) {
    try {
        return container.tryResolve<T>();
    } catch (const std::exception& error) {
        eng::logInfo(std::string("[GameManager] The game scene has no ") + what + ": " + error.what());
        return nullptr;
    }
}

}  // namespace

void GameManager::InjectSpawnsAndNotifications(eng::Container& container) {
    _spawnManager = Optional<GameSpawnManager>(container, "spawn manager");
    _notificationManager = Optional<GameNotificationManager>(container, "notification manager");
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

void GameManager::CleanUpNotifications() {
    if (_notificationManager == nullptr) return;
    _notificationManager->CleanupManager();
    Step("Cleaned up: GameNotificationManager");
}

}  // namespace Glissom::Managers
