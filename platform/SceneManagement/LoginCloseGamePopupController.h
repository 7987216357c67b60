#pragma once
// The close-game confirmation of the back key on Android: each press opens the "BasicDialog" scene (okay
// quits, cancel closes it) or closes the one open. Other platforms ignore the key. A component; the
// localisation provider and the scene loader are injected and outlive it; the open dialog is held by
// handle, and the coroutines are bound to this component.
#include "Groundwell/Fwd.h"
#include "engine/Injection/Deps.h"
#include "engine/Objects/Ref.h"
#include "engine/Scene/Component.h"
#include "engine/Tasks/Task.h"
#include "platform/UI/UIViewVGP.h"

namespace VerrinGamePlatform::SceneManagement {

class LoginCloseGamePopupController : public eng::Component {
public:
    static constexpr const char* CloseGameKey = "ERROR_TEXT_54";

    using ILocalisationProvider = Quorrel::Groundwell::Localisation::ILocalisationProvider;
    using ISceneLoader = Quorrel::Groundwell::Interfaces::ISceneLoader;
    using Inject = eng::Deps<ILocalisationProvider&, ISceneLoader&>;

    void Init(ILocalisationProvider& localisationManager, ISceneLoader& sceneLoader);

    eng::Task<> ToggleCloseGameDialog();
    eng::Task<> SetupCloseGameDialog();
    eng::Task<> CancelCloseGameDialog();

    bool IsDialogOpen() const { return static_cast<bool>(_closeGameDialog); }

protected:
    void onStart() override;
    void onUpdate() override;

private:
    eng::Task<> Toggle();
    eng::Task<> Setup();
    eng::Task<> Cancel();

    ILocalisationProvider* _localisationManager = nullptr;
    ISceneLoader* _sceneLoader = nullptr;
    eng::Ref<UI::UIViewVGP> _closeGameDialog;
};

}  // namespace VerrinGamePlatform::SceneManagement
