#include "Gatewise/UI/LoginGDPRView.h"

#include <string>

#include "Groundwell/Core/EventBus.h"
#include "Groundwell/Localisation/LocalisedText.h"
#include "engine/Core/Delegate.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/CanvasScaler.h"
#include "engine/UI/EventSystem/GraphicRaycaster.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "engine/UI/UiRect.h"

namespace Gatewise::UI {

using Quorrel::Groundwell::Core::Events::GlobalEventType;

void LoginGDPRView::Init(EventBus& eventBus) {
    _eventBus = &eventBus;
    _eventBus->FireEvent(GlobalEventType::LoginUIActive);
}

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

namespace {

eng::Button& MakeButton(eng::SceneObject& parent, const std::string& name, eng::Vector2 anchor) {
    eng::SceneObject& object = parent.createChild(name);
    auto& rect = object.addComponent<eng::UiRect>();
    rect.setAnchors(anchor, anchor);
    rect.setSizeDelta({400, 120});
    object.addComponent<eng::Image>();
    return object.addComponent<eng::Button>();
}

}  // namespace

void LoginGDPRView::BuildScene(eng::Scene& scene) {
    eng::SceneObject& root = scene.createObject(SceneName);
    root.addComponent<eng::UiRect>();
    root.addComponent<eng::Canvas>();
    root.addComponent<eng::CanvasScaler>();
    root.addComponent<eng::GraphicRaycaster>();
    auto& view = root.addComponent<LoginGDPRView>();
    eng::SceneObject& text = root.createChild("Text");
    auto& textRect = text.addComponent<eng::UiRect>();
    textRect.setAnchors({0.1f, 0.4f}, {0.9f, 0.9f});
    textRect.setSizeDelta({0, 0});
    text.addComponent<eng::Label>();
    text.addComponent<Quorrel::Groundwell::Localisation::LocalisedText>().Key = "GDPR_CONSENT_TEXT";
    eng::Button& read = MakeButton(root, "ReadPrivacyPolicy", {0.5f, 0.3f});
    eng::Button& accept = MakeButton(root, "AcceptPrivacyPolicy", {0.5f, 0.15f});
    read.onClick.add(eng::bind(&view, &LoginGDPRView::TriggerReadPrivacyPolicy));
    accept.onClick.add(eng::bind(&view, &LoginGDPRView::TriggerAcceptPrivacyPolicy));
    view.ReadPrivacyPolicy = read;
    view.AcceptPrivacyPolicy = accept;
}

}  // namespace Gatewise::UI
