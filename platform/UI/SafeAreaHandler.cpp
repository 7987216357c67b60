/*
 * Places a rectangle over the display's safe area and keeps one button's interactable state in
 * step with the server client. Init hands over the services, onStart takes the rectangle and
 * canvas and does the first fit, and from then on two triggers lead to OrientationChange: the
 * rectangle's size signal and a comparison made each update. Online notices take a separate path
 * that touches just the button.
 */
#include "platform/UI/SafeAreaHandler.h"

#include "engine/Scene/SceneObject.h"
#include "engine/UI/Display.h"
#include "platform-server/IPlatformServer.h"
#include "platform/UI/StaticInterfaceLayer.h"

namespace VerrinGamePlatform::UI {

void SafeAreaHandler::Init(Managers::OrientationHandler*, Gatewise::CoroutineManager*,
                           StaticInterfaceLayer* staticInterfaceLayer, Quorrel::Groundwell::CameraManager*,
                           Stagehold::IPlatformServer* platformServer) {
    _staticInterfaceLayer = staticInterfaceLayer;
    _platformServer = platformServer;
    // A device without a network is offline whatever the server state says.
    if (_platformServer != nullptr)
        SetUpInfoButtonOnlineStatus(_platformServer->IsDeviceConnectedToANetwork() && _platformServer->IsOnline());
}

void SafeAreaHandler::onStart() {
    if (infoButton.get() != nullptr && _platformServer != nullptr) {
        // Init must have run by now: without a server client there is no subscription, and
        // onDestroy uses _subscribed to undo only what was done here.
        _platformServer->Subscribe(this);
        _subscribed = true;
    }
    eng::SceneObject& object = sceneObject();
    if (eng::UiRect* rect = object.getComponent<eng::UiRect>()) {
        _rectTransform = *rect;
        _sizeChanged = rect->sizeChanged.connect([this] { OrientationChange(); });
    }
    if (eng::Canvas* canvas = object.getComponentInParent<eng::Canvas>()) _canvas = *canvas;
    // Set before the call below, since OrientationChange returns at once while this is false.
    _initialised = true;
    OrientationChange();
    setTicks(eng::TickUpdate);
}

void SafeAreaHandler::onUpdate() {
    const eng::Display& screen = eng::display();
    if (screen.safeArea() != _lastSafeArea || screen.orientation() != _lastOrientation) OrientationChange();
}

void SafeAreaHandler::onDestroy() {
    _sizeChanged.disconnect();
    if (_subscribed && _platformServer != nullptr) _platformServer->Unsubscribe(this);
    _subscribed = false;
}

void SafeAreaHandler::OrientationChange() {
    // Setting the size raises the rectangle's own size change, which needs no second pass.
    if (!_initialised || _applying) return;
    const eng::Display& screen = eng::display();
    // Both are stored before the null check, so a missing rectangle does not make onUpdate call
    // again every frame.
    _lastSafeArea = screen.safeArea();
    _lastOrientation = screen.orientation();
    eng::UiRect* rect = _rectTransform.get();
    if (rect == nullptr) return;
    const eng::Canvas* canvas = _canvas.get();
    const float f = canvas != nullptr && canvas->scaleFactor() > 0.0f ? canvas->scaleFactor() : 1.0f;
    _applying = true;
    rect->setAnchoredPosition({_lastSafeArea.x / f, _lastSafeArea.y / f});
    // The size with the current anchors: what the anchors already span is taken off the size delta.
    const eng::UiRect* parent = rect->parentRect();
    const eng::Vector2 parentSize = parent != nullptr ? parent->size() : eng::Vector2{};
    const eng::Vector2 spanned{(rect->anchorMax().x - rect->anchorMin().x) * parentSize.x,
                               (rect->anchorMax().y - rect->anchorMin().y) * parentSize.y};
    // Display pixels become canvas units through f. With a safe area 1000 wide, f of 2 and a
    // parent 540 wide, anchors from 0 to 1 span 540 and the delta is 500 - 540 = -40; anchors at
    // one point span nothing and the delta is 500.
    rect->setSizeDelta({_lastSafeArea.width / f - spanned.x, _lastSafeArea.height / f - spanned.y});
    rect->refreshLayout();
    _applying = false;
}

void SafeAreaHandler::SetUpInfoButtonOnlineStatus(bool interactable) {
    if (eng::Button* button = infoButton.get()) button->interactable = interactable;
}

void SafeAreaHandler::OnCloseButtonPressed() {
    if (_staticInterfaceLayer != nullptr) _staticInterfaceLayer->BlockerPressed();
}

}  // namespace VerrinGamePlatform::UI
