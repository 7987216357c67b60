/*
 * Shows a localised notice whose one button raises OnConfirmRestart; the restart itself is left to
 * the listeners. BuildScene binds the text and the button, and Init announces the dialogue on the
 * bus. ShowErrorString reduces a command to a text key and goes through ShowMessage.
 */
#include "Gatewise/UI/LoginRequireGameRestartView.h"

#include "Gatewise/Core/ErrorLogging/LocalisationHelper.h"
#include "Gatewise/UI/LoginScreenBuilder.h"
#include "Groundwell/Core/EventBus.h"
#include "Groundwell/Localisation/LocalisedText.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Signals/Delegate.h"
#include "engine/UI/Button.h"

namespace Gatewise::UI {

using Quorrel::Groundwell::Core::Events::GlobalEventType;

void LoginRequireGameRestartView::Init(EventBus& eventBus) {
    _eventBus = &eventBus;
    _eventBus->FireEvent(GlobalEventType::ErrorDialogueActive);
}

void LoginRequireGameRestartView::ShowMessage(const std::string& key) {
    // With no text bound the call does nothing.
    if (auto* text = errorMessageLocalisedText.get()) text->SetKeyAndUpdate(key);
}

void LoginRequireGameRestartView::ShowErrorString(const Stagehold::ServerCommands::ServerCommand& command) {
    ShowMessage(LocalisationHelper::GetLocalisedServerErrorKey(command));
}

void LoginRequireGameRestartView::BuildScene(eng::Scene& scene) {
    eng::SceneObject& root = LoginScreenBuilder::MakeRoot(scene, SceneName);
    auto& view = root.addComponent<LoginRequireGameRestartView>();
    // The default key gives the notice a message until ShowMessage replaces it.
    view.errorMessageLocalisedText =
        &LoginScreenBuilder::MakeText(root, "Message", "DEFAULT_CONNECTION_ERROR_DESC", {0.5f, 0.6f});
    eng::Button& restart = LoginScreenBuilder::MakeButton(root, "RestartButton", "RESTART", {0.5f, 0.3f});
    // Bound straight to the trigger, so a press raises OnConfirmRestart without firing
    // ButtonClicked.
    restart.onClick.add(eng::bind(&view, &LoginRequireGameRestartView::TriggerConfirmRestart));
    view.RestartButton = &restart;
}

}  // namespace Gatewise::UI
