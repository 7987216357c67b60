#pragma once
// Fits its interface rectangle to the device's safe area (the screen less notches and rounded corners)
// and follows changes of the safe area, of the orientation and of its own size. It expects its rectangle
// to be anchored and pivoted at the lower-left of a full-screen parent, so that the anchored position is
// the safe area's offset. The same component keeps an optional info button interactable only while the
// device has a network and the server client is online, and offers the close action of the interface
// root's blocker. It subscribes to the server client's online notices while it lives (only with an info
// button) and follows its rectangle through a scoped connection. Main thread only.
#include "engine/Objects/Ref.h"
#include "engine/Scene/Component.h"
#include "engine/Signals/Connection.h"
#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/DisplayOrientation.h"
#include "engine/UI/Rect.h"
#include "engine/UI/UiRect.h"
#include "platform-server/IOfflineSubscribable.h"

namespace Stagehold {
class IPlatformServer;
}
namespace Quorrel::Groundwell {
class CameraManager;
}
namespace Gatewise {
class CoroutineManager;
}
namespace VerrinGamePlatform::Managers {
class OrientationHandler;
}

namespace VerrinGamePlatform::UI {

class StaticInterfaceLayer;

class SafeAreaHandler : public eng::Component, public Stagehold::IOfflineSubscribable {
public:
    // Keeps the interface root and the server client (both outlive it); the others are not used.
    void Init(Managers::OrientationHandler* orientationHandler, Gatewise::CoroutineManager* coroutineManager,
              StaticInterfaceLayer* staticInterfaceLayer, Quorrel::Groundwell::CameraManager* cameraManager,
              Stagehold::IPlatformServer* platformServer);

    eng::Ref<eng::Button> infoButton;

    void OrientationChange();
    void GoOnline() override { SetUpInfoButtonOnlineStatus(true); }
    void GoOffline() override { SetUpInfoButtonOnlineStatus(false); }
    void SetUpInfoButtonOnlineStatus(bool interactable);
    void OnCloseButtonPressed();

    bool initialised() const { return _initialised; }
    eng::Rect lastSafeArea() const { return _lastSafeArea; }

protected:
    void onStart() override;
    void onUpdate() override;
    void onDestroy() override;

private:
    StaticInterfaceLayer* _staticInterfaceLayer = nullptr;
    Stagehold::IPlatformServer* _platformServer = nullptr;
    eng::Ref<eng::UiRect> _rectTransform;
    eng::Ref<eng::Canvas> _canvas;
    eng::Rect _lastSafeArea;
    eng::DisplayOrientation _lastOrientation = eng::DisplayOrientation::Portrait;
    bool _initialised = false;
    bool _subscribed = false;
    bool _applying = false;
    eng::Connection _sizeChanged;
};

}  // namespace VerrinGamePlatform::UI
