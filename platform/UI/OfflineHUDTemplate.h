#pragma once
// The heads-up display's offline-mode icon: shown while the server client is offline or the device has
// no network. It listens to the server client's online and offline notices from its start until it is
// destroyed; the server client outlives it. Main thread only.
#include "engine/Injection/Deps.h"
#include "engine/Injection/Optional.h"
#include "engine/Objects/Ref.h"
#include "engine/UI/Image.h"
#include "platform-server/IOfflineSubscribable.h"
#include "platform/UI/StaticInterfaceContainer.h"

namespace Stagehold {
class IPlatformServer;
}

namespace VerrinGamePlatform::UI {

class OfflineHUDTemplate : public StaticInterfaceContainer, public Stagehold::IOfflineSubscribable {
public:
    using Inject = eng::Deps<eng::Optional<Stagehold::IPlatformServer>>;
    // Shows the icon at once unless the device is connected and the server client online.
    void Init(Stagehold::IPlatformServer* platformServer);

    eng::Ref<eng::Image> _offlineModeIcon;

    void GoOnline() override { SetUpOfflineModeIcon(true); }
    void GoOffline() override { SetUpOfflineModeIcon(false); }
    void SetUpOfflineModeIcon(bool isOnline);

protected:
    void onStart() override;
    void onDestroy() override;

private:
    Stagehold::IPlatformServer* _platformServer = nullptr;
    bool _subscribed = false;
};

}  // namespace VerrinGamePlatform::UI
