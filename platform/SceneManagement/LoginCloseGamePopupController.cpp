/*
 * Toggles a quit confirmation when the back key is pressed on Android. Whether a press opens or
 * closes the dialog depends on the _closeGameDialog handle, which Setup fills when the scene has
 * loaded and Cancel empties after the unload. The public methods only wrap the private coroutines
 * in startTask, which ties them to this component. Init must have supplied the loader and the
 * localisation provider before the first press.
 */
#include "platform/SceneManagement/LoginCloseGamePopupController.h"

#include "Groundwell/Interfaces/ISceneLoader.h"
#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "engine/Input/Input.h"
#include "engine/Runtime/Application.h"
#include "engine/Runtime/Engine.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Signals/Delegate.h"
#include "extensions/Awaiting/TaskExtensions.h"
#include "platform/UI/BasicDialogView.h"

namespace VerrinGamePlatform::SceneManagement {

void LoginCloseGamePopupController::Init(ILocalisationProvider& localisationManager,
                                         ISceneLoader& sceneLoader) {
    _localisationManager = &localisationManager;
    _sceneLoader = &sceneLoader;
}

void LoginCloseGamePopupController::onStart() {
    // The key is polled in onUpdate, which relies on this request for frame updates.
    setTicks(eng::TickUpdate);
}

void LoginCloseGamePopupController::onUpdate() {
    if (eng::engine().application().platform != eng::RuntimePlatform::Android) return;
    // onUpdate cannot await, so the task is let go and runs on by itself.
    if (eng::input().backPressed()) Quorrel::Awaiting::Forget(ToggleCloseGameDialog());
}

eng::Task<> LoginCloseGamePopupController::ToggleCloseGameDialog() {
    return startTask(Toggle());
}

eng::Task<> LoginCloseGamePopupController::Toggle() {
    if (!_closeGameDialog) {
        co_await SetupCloseGameDialog();
    } else {
        co_await CancelCloseGameDialog();
    }
}

eng::Task<> LoginCloseGamePopupController::SetupCloseGameDialog() {
    return startTask(Setup());
}

eng::Task<> LoginCloseGamePopupController::Setup() {
    // Stored before the type check, so a view of another type is still held and the next toggle
    // can unload it.
    _closeGameDialog =
        co_await _sceneLoader->LoadUISceneAsync<UI::UIViewVGP>(UI::BasicDialogView::SceneName, true);
    auto* dialog = dynamic_cast<UI::BasicDialogView*>(_closeGameDialog.get());
    if (dialog == nullptr) co_return;
    // Runs before the description and icon are switched on below; in the reverse order it could
    // hide them again.
    dialog->HideAllOptionalElements();
    if (eng::Button* okay = dialog->okayButton.get()) {
        // Clearing first leaves the button with just the one handler added here, so a click does
        // not also run earlier ones.
        okay->onClick.clear();
        okay->onClick.add(eng::Delegate<>([] { eng::engine().application().fireQuit(); }));
    }
    if (eng::Button* cancel = dialog->cancelButton.get()) {
        cancel->onClick.clear();
        // The click can come after this component is gone; the handler then finds an empty handle
        // and does nothing.
        eng::Ref<LoginCloseGamePopupController> self(this);
        cancel->onClick.add(eng::Delegate<>([self] {
            if (LoginCloseGamePopupController* alive = self.get())
                Quorrel::Awaiting::Forget(alive->CancelCloseGameDialog());
        }));
    }
    if (eng::Label* text = dialog->description.get()) {
        text->text = _localisationManager->GetString(CloseGameKey);
        text->sceneObject().setActive(true);
    }
    if (eng::Image* icon = dialog->icon.get()) icon->sceneObject().setActive(true);
}

eng::Task<> LoginCloseGamePopupController::CancelCloseGameDialog() {
    return startTask(Cancel());
}

eng::Task<> LoginCloseGamePopupController::Cancel() {
    // The unload needs the view behind the handle, so the handle is emptied only afterwards; the
    // next toggle then opens a new dialog.
    co_await _sceneLoader->UnloadUIAsync(UI::BasicDialogView::SceneName, _closeGameDialog.get());
    _closeGameDialog = {};
}

}  // namespace VerrinGamePlatform::SceneManagement
