/*
 * Relays two button presses to whoever has subscribed and builds the scene that holds the buttons.
 * A press runs its trigger, which fires the app-wide event on the bus and then the view's own
 * event. Nothing is stored here, so an acceptance has an effect only through a subscriber of
 * OnAcceptPrivacyPolicy.
 */
#include "Gatewise/UI/LoginGDPRView.h"

#include "Gatewise/UI/LoginScreenBuilder.h"
#include "Groundwell/Core/EventBus.h"
#include "Groundwell/Localisation/LocalisedText.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Signals/Delegate.h"
#include "engine/UI/Button.h"
#include "engine/UI/Label.h"
#include "engine/UI/UiRect.h"

namespace Gatewise::UI {

using Quorrel::Groundwell::Core::Events::GlobalEventType;

void LoginGDPRView::Init(EventBus& eventBus) {
    _eventBus = &eventBus;
    _eventBus->FireEvent(GlobalEventType::LoginUIActive);
}

// Without a bus only the app-wide event is skipped; the trigger that called this still raises its
// own.
void LoginGDPRView::FireButtonClicked() {
    if (_eventBus != nullptr) _eventBus->FireEvent(GlobalEventType::ButtonClicked);
}

void LoginGDPRView::TriggerReadPrivacyPolicy() {
    FireButtonClicked();
    OnReadPrivacyPolicy();
}

void LoginGDPRView::TriggerAcceptPrivacyPolicy() {
    FireButtonClicked();
    OnAcceptPrivacyPolicy();
}

void LoginGDPRView::BuildScene(eng::Scene& scene) {
    eng::SceneObject& root = LoginScreenBuilder::MakeRoot(scene, SceneName);
    auto& view = root.addComponent<LoginGDPRView>();
    eng::SceneObject& text = root.createChild("Text");
    auto& textRect = text.addComponent<eng::UiRect>();
    // The anchors span 10% to 90% of the width and 40% to 90% of the height, above both buttons.
    // The zero size delta below adds nothing to that area.
    textRect.setAnchors({0.1f, 0.4f}, {0.9f, 0.9f});
    textRect.setSizeDelta({0, 0});
    auto& label = text.addComponent<eng::Label>();
    // Keeps the text out of pointer hit tests, as it is only there to be read.
    label.raycastTarget = false;
    auto& consentText = text.addComponent<Quorrel::Groundwell::Localisation::LocalisedText>();
    // The localised text writes through this handle, so the label has to exist before it is
    // linked.
    consentText._text = eng::Ref<eng::Label>(&label);
    consentText.Key = "GDPR_CONSENT_TEXT";
    eng::Button& read =
        LoginScreenBuilder::MakeButton(root, "ReadPrivacyPolicy", "READ_PRIVACY_POLICY", {0.5f, 0.3f});
    eng::Button& accept =
        LoginScreenBuilder::MakeButton(root, "AcceptPrivacyPolicy", "ACCEPT_PRIVACY_POLICY", {0.5f, 0.15f});
    read.onClick.add(eng::bind(&view, &LoginGDPRView::TriggerReadPrivacyPolicy));
    accept.onClick.add(eng::bind(&view, &LoginGDPRView::TriggerAcceptPrivacyPolicy));
    view.ReadPrivacyPolicy = read;
    view.AcceptPrivacyPolicy = accept;
}

}  // namespace Gatewise::UI
