/*
 * Builds the ad token dialog in code and keeps its watch button in step with the connection.
 * BuildScene creates the objects, stores references to them in the view and installs the injection
 * context last. When the view starts, StartView sets the button from the server client's present
 * state, subscribes for changes and begins the entrance routine. From then on GoOnline and
 * GoOffline lead to the same setter. Dispose ends the subscription and drops the server pointer.
 */
#include "platform/UI/AdTokenDialogView.h"

#include <memory>

#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/CanvasScaler.h"
#include "engine/UI/EventSystem/GraphicRaycaster.h"
#include "engine/UI/RichLabel.h"
#include "engine/UI/UiBuilder.h"
#include "engine/UI/UiRect.h"
#include "platform-server/IPlatformServer.h"
#include "platform/Installers/Menus/MenuViewBinding.h"
#include "platform/UI/MenuSceneContext.h"

namespace VerrinGamePlatform::UI {

void AdTokenDialogView::onCreate() {
    BasicView::onCreate();
    if (blocker && Animator) Animator.get()->SetToInitialSizeOrPosition(false);
}

// Runs from BasicView::onStart in place of the base entrance and must not call it too: both store
// the blocker's alpha and then zero it, so the second would store 0 and fade to nothing. Init has
// to come earlier, since a null server counts as offline and leaves the watch button disabled.
void AdTokenDialogView::StartView() {
    // Without a network there is no video, whatever the server client last knew.
    const bool online = _platformServer != nullptr && _platformServer->IsDeviceConnectedToANetwork() &&
                        _platformServer->IsOnline();
    SetUpButtonOnlineStatus(online);
    if (_platformServer != nullptr && !_subscribed) {
        _platformServer->Subscribe(this);
        _subscribed = true;
    }
    startRoutine(EnterAfterLayout(*this, _initialBlockerAlpha, _blockerEaseIn));
}

void AdTokenDialogView::onDestroy() {
    Dispose();
    BasicView::onDestroy();
}

// May run twice, first from outside and then from onDestroy; the second call finds the flag and
// pointer cleared and does nothing. The unsubscribe has to come before the pointer is dropped.
void AdTokenDialogView::Dispose() {
    if (_subscribed && _platformServer != nullptr) _platformServer->Unsubscribe(this);
    _subscribed = false;
    _platformServer = nullptr;
}

void AdTokenDialogView::SetUpButtonOnlineStatus(bool isOnline) {
    // Kept even when the button reference is empty, so IsOnline still answers correctly.
    _isOnline = isOnline;
    if (InterfaceButton* watch = watchButton.get()) watch->SetInteractable(isOnline);
}

namespace {

// The label, 280 by 90 in a button of 300 by 110, leaves a margin of 10 on each side.
InterfaceButton& AdTokenButton(eng::SceneObject& parent, const char* name, eng::Vector2 anchor) {
    eng::SceneObject& object = eng::UiBuilder::makeRect(parent, name, anchor, {300, 110});
    auto& image = object.addComponent<eng::Image>();
    object.addComponent<eng::Button>();
    auto& button = object.addComponent<InterfaceButton>();
    button.background = image;
    button.internalLabel =
        eng::UiBuilder::makeRect(object, "Label", {0.5f, 0.5f}, {280, 90}).addComponent<eng::RichLabel>();
    return button;
}

}  // namespace

AdTokenDialogView& AdTokenDialogView::BuildScene(eng::Scene& scene) {
    eng::SceneObject& root = eng::UiBuilder::makeRoot(scene, SceneName);
    auto& view = root.addComponent<AdTokenDialogView>();
    view.rootContainer = root;
    // The press outside the dialog: a full-screen blocker behind the rest.
    eng::SceneObject& shade = eng::UiBuilder::makeRect(root, "Blocker", {0.5f, 0.5f}, {4000, 4000});
    view.blocker = shade.addComponent<eng::Image>();
    shade.addComponent<eng::Button>();
    view.background =
        eng::UiBuilder::makeRect(root, "Background", {0.5f, 0.5f}, {900, 600}).addComponent<eng::Image>();
    // Takes no presses, so one that lands between the buttons goes on to the blocker.
    view.background.get()->raycastTarget = false;
    view.watchButton = AdTokenButton(root, "WatchButton", {0.3f, 0.4f});
    InterfaceButton& spend = AdTokenButton(root, "SpendButton", {0.7f, 0.4f});
    spend.costLabel = eng::UiBuilder::makeRect(spend.sceneObject(), "Cost", {0.8f, 0.5f}, {80, 60})
                          .addComponent<eng::RichLabel>();
    eng::SceneObject& badge =
        eng::UiBuilder::makeRect(spend.sceneObject(), "Attention", {0.95f, 0.95f}, {60, 60});
    spend.attentionContainer = badge;
    spend.attnLabel = badge.addComponent<eng::RichLabel>();
    view.spendButton = spend;
    view.cancelButton = AdTokenButton(root, "CancelButton", {0.9f, 0.85f});

    auto installer = std::make_unique<Installers::MenuViewInstaller<AdTokenDialogView>>();
    installer->view = root;
    root.addComponent<MenuSceneContext>().Install(std::move(installer));
    return view;
}

}  // namespace VerrinGamePlatform::UI
