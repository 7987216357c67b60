/*
 * Turns three button presses into request events and shows or hides a line with the last game id.
 * BuildScene binds the buttons to the Handle methods, which fire ButtonClicked through one helper
 * and then raise their own event. Init supplies the bus and announces the screen on it;
 * ShowLastGameID needs only the text, so it does not depend on Init.
 */
#include "Gatewise/UI/LoginSelectAccountTypeView.h"

#include <vector>

#include "Gatewise/UI/LoginScreenBuilder.h"
#include "Groundwell/Core/EventBus.h"
#include "Groundwell/Localisation/LocalisedText.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Signals/Delegate.h"
#include "engine/UI/Button.h"

namespace Gatewise::UI {

using Quorrel::Groundwell::Core::Events::GlobalEventType;

void LoginSelectAccountTypeView::Init(EventBus& eventBus) {
    _eventBus = &eventBus;
    _eventBus->FireEvent(GlobalEventType::LoginUIActive);
}

void LoginSelectAccountTypeView::FireButtonClicked() {
    // The buttons are bound in BuildScene, before Init supplies the bus, so the pointer can still
    // be null; the request is raised either way.
    if (_eventBus != nullptr) _eventBus->FireEvent(GlobalEventType::ButtonClicked);
}

void LoginSelectAccountTypeView::HandleNewGamePressed() {
    FireButtonClicked();
    // The request is raised last, here and in the two handlers below, so no further step of the
    // handler runs after listeners have reacted, for instance by leaving the screen.
    OnNewGameRequested();
}

void LoginSelectAccountTypeView::HandleLoginPressed() {
    FireButtonClicked();
    OnLoginRequested();
}

void LoginSelectAccountTypeView::HandleRecoverPressed() {
    FireButtonClicked();
    OnRecoverRequested();
}

void LoginSelectAccountTypeView::ShowLastGameID(std::uint32_t lastUserGameID) {
    LocalisedText* text = IDText.get();
    if (text == nullptr) return;
    if (lastUserGameID == 0) {
        text->sceneObject().setActive(false);
        return;
    }
    // Needed when an earlier call with 0 hid the line: after 0 and then 42, it is visible again
    // with 42.
    text->sceneObject().setActive(true);
    // The 64-bit argument holds the whole unsigned range, so ids above 2147483647 do not turn
    // negative.
    text->SetKeyAndUpdate("ACCOUNT_USERID",
                          std::vector<LocalisedText::Argument>{static_cast<std::int64_t>(lastUserGameID)});
}

void LoginSelectAccountTypeView::BuildScene(eng::Scene& scene) {
    eng::SceneObject& root = LoginScreenBuilder::MakeRoot(scene, SceneName);
    auto& view = root.addComponent<LoginSelectAccountTypeView>();
    view.IDText = &LoginScreenBuilder::MakeText(root, "IDText", "ACCOUNT_USERID", {0.5f, 0.9f});
    eng::Button& newGame = LoginScreenBuilder::MakeButton(root, "NewGameButton", "NEW_GAME", {0.5f, 0.6f});
    eng::Button& login = LoginScreenBuilder::MakeButton(root, "LoginButton", "LOGIN", {0.5f, 0.45f});
    eng::Button& recover = LoginScreenBuilder::MakeButton(root, "RecoverButton", "RECOVER", {0.5f, 0.3f});
    newGame.onClick.add(eng::bind(&view, &LoginSelectAccountTypeView::HandleNewGamePressed));
    login.onClick.add(eng::bind(&view, &LoginSelectAccountTypeView::HandleLoginPressed));
    recover.onClick.add(eng::bind(&view, &LoginSelectAccountTypeView::HandleRecoverPressed));
    view.NewGameButton = &newGame;
    view.LoginButton = &login;
    view.RecoverButton = &recover;
}

}  // namespace Gatewise::UI
