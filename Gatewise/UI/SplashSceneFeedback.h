#pragma once
// The start-up scene's feedback: when it starts it runs the login (sharing a run already in progress),
// and then switches the main scene to "GameScene" whatever the login gave, after the layout's preload
// actions. Its feedback line is blank and its optional beta line warns of a test build.
#include "Gatewise/Fwd.h"
#include "Groundwell/Fwd.h"
#include "engine/Injection/Deps.h"
#include "engine/Objects/Ref.h"
#include "engine/Scene/Component.h"
#include "engine/Signals/Multicast.h"
#include "engine/Tasks/Task.h"

namespace Gatewise::UI {

class SplashSceneFeedback : public eng::Component {
public:
    using ISceneLoader = Quorrel::Groundwell::Interfaces::ISceneLoader;
    using LocalisedText = Quorrel::Groundwell::Localisation::LocalisedText;

    eng::Ref<LocalisedText> _feedbackText;
    // May be left unset.
    eng::Ref<LocalisedText> _betaText;
    // Run before the login starts.
    eng::Multicast<> preloadActions;

    using Inject = eng::Deps<LoginCore&, ISceneLoader&>;
    void Init(LoginCore& loginCore, ISceneLoader& sceneLoader) { Initialise(loginCore, sceneLoader); }
    // Both outlive this component.
    void Initialise(LoginCore& loginCore, ISceneLoader& sceneLoader);

    // Started by onStart, tied to this component's life: it ends where it waits when the component goes.
    eng::Task<> Startup();

protected:
    void onStart() override;

private:
    LoginCore* _loginCore = nullptr;
    ISceneLoader* _sceneLoader = nullptr;
};

}  // namespace Gatewise::UI
