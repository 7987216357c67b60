/*
 * Fills an error screen from a shared command or from two text keys, and hands the command back
 * when the button is pressed. ShowErrorString stores the command first because the Update methods
 * read it from the field. Initialize belongs before that: without the localisation provider a
 * command's title and description fall back to the default keys, and without the account provider
 * the user id line stays hidden. The code and id lines share a block that is shown only when at
 * least one of them is.
 */
#include "Gatewise/UI/LoginServerErrorView.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Gatewise/Core/ErrorLogging/LocalisationHelper.h"
#include "Gatewise/ServerCommandSystem/ServerCommand.h"
#include "Gatewise/ServerData/IAccountProvider.h"
#include "Gatewise/UI/LoginScreenBuilder.h"
#include "Groundwell/Core/EventBus.h"
#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "Groundwell/Localisation/LocalisedText.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Signals/Delegate.h"
#include "engine/UI/Button.h"

namespace Gatewise::UI {

using Quorrel::Groundwell::Core::Events::GlobalEventType;

void LoginServerErrorView::Initialize(EventBus& eventBus, ILocalisationProvider& localisationProvider,
                                      IAccountProvider& accountProvider) {
    _eventBus = &eventBus;
    _localisationProvider = &localisationProvider;
    _accountProvider = &accountProvider;
    _eventBus->FireEvent(GlobalEventType::ErrorDialogueActive);
}

// A null command is accepted: it gives the default title and description, a RETRY caption and no
// server codes.
void LoginServerErrorView::ShowErrorString(CommandPtr command) {
    _serverCommand = std::move(command);
    UpdateTitle();
    UpdateDescription();
    UpdateButton();
    UpdateAdditionalInfo();
}

void LoginServerErrorView::ShowErrorString(const std::string& titleKey, const std::string& descriptionKey) {
    // The given keys are used as they are, without the ContainsString fallback that a command's
    // keys go through.
    if (LocalisedText* title = titleLocalisedText.get()) title->SetKeyAndUpdate(titleKey);
    if (LocalisedText* description = errorMessageLocalisedText.get())
        description->SetKeyAndUpdate(descriptionKey);
    UpdateAdditionalInfo();
}

void LoginServerErrorView::HandleOnConfirmPressed() {
    // The command is taken out of the field before the event is raised, so a listener may call
    // ShowErrorString with a new command without having it cleared afterwards. The local pointer
    // keeps the old command alive while listeners run. Another press with nothing new shown passes
    // null.
    CommandPtr command = std::move(_serverCommand);
    _serverCommand = nullptr;
    OnConfirm(command);
}

namespace {

// A missing provider counts as not holding the key, which sends the callers to their default.
bool Holds(const Quorrel::Groundwell::Localisation::ILocalisationProvider* provider, const std::string& key) {
    return provider != nullptr && provider->ContainsString(key);
}

}  // namespace

void LoginServerErrorView::UpdateTitle() {
    LocalisedText* title = titleLocalisedText.get();
    if (title == nullptr) return;
    const std::string key = _serverCommand
                                ? LocalisationHelper::GetLocalisedServerErrorTitleKey(*_serverCommand)
                                : "DEFAULT_CONNECTION_ERROR_TITLE";
    // A key the provider lacks is replaced, so a command with an untranslated title still gets the
    // general connection error title.
    title->SetKeyAndUpdate(Holds(_localisationProvider, key) ? key : "DEFAULT_CONNECTION_ERROR_TITLE");
}

void LoginServerErrorView::UpdateDescription() {
    LocalisedText* description = errorMessageLocalisedText.get();
    if (description == nullptr) return;
    const std::string key = _serverCommand ? LocalisationHelper::GetLocalisedServerErrorKey(*_serverCommand)
                                           : "DEFAULT_CONNECTION_ERROR_DESC";
    description->SetKeyAndUpdate(Holds(_localisationProvider, key) ? key : "DEFAULT_CONNECTION_ERROR_DESC");
}

void LoginServerErrorView::UpdateButton() {
    LocalisedText* button = buttonLocalisedText.get();
    if (button == nullptr) return;
    // The caption key is not looked up in the provider first; RETRY stands in only when there is
    // no command.
    button->SetKeyAndUpdate(
        _serverCommand ? LocalisationHelper::GetLocalisedServerErrorButtonKey(*_serverCommand) : "RETRY");
}

void LoginServerErrorView::UpdateAdditionalInfo() {
    bool anyShown = false;
    // Points at the command's own list rather than a copy; _serverCommand keeps the command alive
    // while it is read.
    const std::vector<std::int32_t>* codes = _serverCommand ? _serverCommand->ServerErrors() : nullptr;
    if (LocalisedText* serverCode = serverCodeText.get()) {
        const bool show = codes != nullptr && !codes->empty();
        if (show) {
            std::string joined;
            for (std::int32_t code : *codes) {
                // A comma goes in only once something has been written, so codes 12 and 7 give
                // "12,7" and a single code has no comma.
                if (!joined.empty()) joined += ',';
                joined += std::to_string(code);
            }
            // The provider puts the joined codes into its text; without one the bare list is
            // shown. The result is finished text rather than a key, hence SetTextExplicit.
            const std::string line =
                _localisationProvider ? _localisationProvider->GetString(SERVER_CODE_KEY, {joined}) : joined;
            serverCode->SetTextExplicit(line);
        }
        // Set on both outcomes, so a line left visible by an earlier command disappears when the
        // next one has no codes.
        serverCode->sceneObject().setActive(show);
        anyShown = anyShown || show;
    }
    if (LocalisedText* userID = userIDText.get()) {
        // 0 means there is no id to show, and a missing account provider is treated the same way.
        const std::uint32_t id = _accountProvider ? _accountProvider->GetLocalSaveUserGameID() : 0;
        if (id != 0) {
            const std::string text = std::to_string(id);
            userID->SetTextExplicit(
                _localisationProvider ? _localisationProvider->GetString(USER_ID_KEY, {text}) : text);
        }
        userID->sceneObject().setActive(id != 0);
        anyShown = anyShown || id != 0;
    }
    // Only lines that have a bound text count towards anyShown, so the block is not opened for a
    // line that cannot appear.
    if (eng::SceneObject* block = additionalInfoObject.get()) block->setActive(anyShown);
}

void LoginServerErrorView::BuildScene(eng::Scene& scene) {
    eng::SceneObject& root = LoginScreenBuilder::MakeRoot(scene, SceneName);
    auto& view = root.addComponent<LoginServerErrorView>();
    view.titleLocalisedText =
        &LoginScreenBuilder::MakeText(root, "Title", "DEFAULT_CONNECTION_ERROR_TITLE", {0.5f, 0.8f});
    view.errorMessageLocalisedText =
        &LoginScreenBuilder::MakeText(root, "Description", "DEFAULT_CONNECTION_ERROR_DESC", {0.5f, 0.65f});
    eng::SceneObject& info = LoginScreenBuilder::MakeRect(root, "AdditionalInfo", {0.5f, 0.45f}, {800, 220});
    view.additionalInfoObject = &info;
    // Both lines are children of the info block, so deactivating it hides them together.
    view.serverCodeText = &LoginScreenBuilder::MakeText(info, "ServerCode", SERVER_CODE_KEY, {0.5f, 0.75f});
    view.userIDText = &LoginScreenBuilder::MakeText(info, "UserID", USER_ID_KEY, {0.5f, 0.25f});
    eng::Button& confirm = LoginScreenBuilder::MakeButton(root, "ConfirmButton", "RETRY", {0.5f, 0.2f});
    // MakeButton returns only the button, so its caption is fetched from the child made there;
    // UpdateButton needs it to change the text.
    view.buttonLocalisedText = confirm.sceneObject().getComponentInChildren<LocalisedText>(true);
    confirm.onClick.add(eng::bind(&view, &LoginServerErrorView::HandleOnConfirmPressed));
    view.ConfirmButton = &confirm;
}

}  // namespace Gatewise::UI
