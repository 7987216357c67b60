/*
 * Shows the offline icon unless the server reports both a network connection and being online;
 * with no server it shows too. Init must come before onStart, which subscribes to the server given
 * there.
 */
#include "platform/UI/OfflineHUDTemplate.h"

#include "engine/Scene/SceneObject.h"
#include "platform-server/IPlatformServer.h"

namespace VerrinGamePlatform::UI {

void OfflineHUDTemplate::Init(Stagehold::IPlatformServer* platformServer) {
    _platformServer = platformServer;
    SetUpOfflineModeIcon(_platformServer != nullptr && _platformServer->IsDeviceConnectedToANetwork() &&
                         _platformServer->IsOnline());
}

void OfflineHUDTemplate::onStart() {
    if (_platformServer == nullptr || _subscribed) return;
    _platformServer->Subscribe(this);
    _subscribed = true;
}

void OfflineHUDTemplate::onDestroy() {
    // Unsubscribes just when onStart had subscribed, so the pair stays balanced.
    if (_subscribed && _platformServer != nullptr) _platformServer->Unsubscribe(this);
    _subscribed = false;
}

void OfflineHUDTemplate::SetUpOfflineModeIcon(bool isOnline) {
    if (eng::Image* icon = _offlineModeIcon.get()) icon->sceneObject().setActive(!isOnline);
}

}  // namespace VerrinGamePlatform::UI
