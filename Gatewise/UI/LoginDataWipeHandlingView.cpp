/*
 * Turns the three choices of the data-wipe screen into effects outside it: two become restart
 * events on the bus, the third opens a web address built from current values. BuildScene creates
 * the view and wires its buttons without any services; Init supplies those separately. Until then
 * the restart buttons do nothing, while the support button still opens the form, with zeros and an
 * empty application name.
 */
#include "Gatewise/UI/LoginDataWipeHandlingView.h"

#include <cstdint>

#include "Gatewise/ServerData/IAccountProvider.h"
#include "Gatewise/UI/LoginScreenBuilder.h"
#include "Groundwell/Core/EventBus.h"
#include "build-settings/BuildConfiguration.h"
#include "engine/Http/UrlEscape.h"
#include "engine/Runtime/Application.h"
#include "engine/Runtime/Engine.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Signals/Delegate.h"
#include "engine/UI/Button.h"

namespace Gatewise::UI {

using Quorrel::Groundwell::Core::Events::GlobalEventType;

// The pointers are stored before the event is fired, so a listener that calls back into the view
// at once finds its services in place.
void LoginDataWipeHandlingView::Init(EventBus& eventBus, IAccountProvider& accountProvider,
                                     BuildConfiguration& buildConfiguration) {
    _eventBus = &eventBus;
    _accountProvider = &accountProvider;
    _buildConfiguration = &buildConfiguration;
    _eventBus->FireEvent(GlobalEventType::ErrorDialogueActive);
}

void LoginDataWipeHandlingView::OnLogoutButtonPressed() {
    if (_eventBus != nullptr) _eventBus->FireEvent(GlobalEventType::RestartWithLogout);
}

void LoginDataWipeHandlingView::OnRetryButtonPressed() {
    if (_eventBus != nullptr) _eventBus->FireEvent(GlobalEventType::RestartWithoutLogout);
}

// Built afresh at each call, so the user game id is the one the local save holds at that moment.
// An application name of "A&B" goes in as "A%26B", and the subject as "Data%20Wipe".
std::string LoginDataWipeHandlingView::SupportFormUrl() const {
    const std::uint32_t userGameID = _accountProvider ? _accountProvider->GetLocalSaveUserGameID() : 0;
    const std::string name = _buildConfiguration ? _buildConfiguration->ApplicationName : std::string();
    const int versionCode = _buildConfiguration ? _buildConfiguration->androidVersionCode : 0;
    // The path starts with its own slash, which is why HelpCentreAddress must not end in one.
    return HelpCentreAddress + "/hc/en-us/requests/new" +
           "?tf_17911893780889=" + eng::escapeDataString(std::to_string(userGameID)) +
           "&tf_17975321296793=" + eng::escapeDataString(name) +
           "&tf_17975453509017=" + eng::escapeDataString(std::to_string(versionCode)) +
           "&tf_subject=" + eng::escapeDataString("Data Wipe");
}

void LoginDataWipeHandlingView::OnContactSupportButtonPressed() {
    eng::engine().application().openUrl(SupportFormUrl());
}

// The view is added before the buttons because their handlers are bound to it. In the calls below,
// the first string names the object and the second is the localisation key of its text.
void LoginDataWipeHandlingView::BuildScene(eng::Scene& scene) {
    eng::SceneObject& root = LoginScreenBuilder::MakeRoot(scene, SceneName);
    auto& view = root.addComponent<LoginDataWipeHandlingView>();
    LoginScreenBuilder::MakeText(root, "Description", "DATA_WIPE_RECOVERY_DESC", {0.5f, 0.75f});
    eng::Button& logout = LoginScreenBuilder::MakeButton(root, "LogoutButton", "LOGOUT", {0.5f, 0.5f});
    eng::Button& retry = LoginScreenBuilder::MakeButton(root, "RetryButton", "RETRY", {0.5f, 0.35f});
    eng::Button& support =
        LoginScreenBuilder::MakeButton(root, "ContactSupportButton", "CONTACT_SUPPORT", {0.5f, 0.2f});
    logout.onClick.add(eng::bind(&view, &LoginDataWipeHandlingView::OnLogoutButtonPressed));
    retry.onClick.add(eng::bind(&view, &LoginDataWipeHandlingView::OnRetryButtonPressed));
    support.onClick.add(eng::bind(&view, &LoginDataWipeHandlingView::OnContactSupportButtonPressed));
    view.LogoutButton = &logout;
    view.RetryButton = &retry;
    view.ContactSupportButton = &support;
}

}  // namespace Gatewise::UI
