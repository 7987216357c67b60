#pragma once
// The start-up error dialog: the view at the root of the interface scene "VerrinErrorDialogView". It shows
// the error in a developer build with detailed errors, else the localised general text, and hands the
// player's answer (restart, or log out and restart) to _onPlayerResponse. BuildScene makes the scene by
// code; the services are injected when the scene is built and outlive it.
#include <functional>
#include <string>

#include "Groundwell/Fwd.h"
#include "engine/Injection/Deps.h"
#include "engine/Objects/Ref.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Label.h"
#include "platform/UI/UIViewVGP.h"

namespace eng {
class Scene;
}
namespace Quorrel::Forgewright {
class BuildConfiguration;
}

namespace VerrinGamePlatform::SceneManagement {

class VerrinErrorDialogView : public UI::UIViewVGP {
public:
    using PlayerResponseAction = std::function<void(bool isLogoutRequested)>;
    using ILocalisationProvider = Quorrel::Groundwell::Localisation::ILocalisationProvider;
    using Inject = eng::Deps<Quorrel::Forgewright::BuildConfiguration&, ILocalisationProvider&>;

    static constexpr const char* SceneName = "VerrinErrorDialogView";
    static constexpr const char* GeneralErrorKey = "ERROR_TEXT_1";

    eng::Ref<eng::Label> _errorText;
    eng::Ref<eng::Label> _stackTraceText;
    eng::Ref<eng::SceneObject> _scrollView;
    PlayerResponseAction _onPlayerResponse;

    void Init(Quorrel::Forgewright::BuildConfiguration& buildConfiguration,
              ILocalisationProvider& localisationProvider);

    void ShowErrorDetail(const std::string& errorMessage, const std::string& stackTrace);
    void SetPlayerResponseAction(PlayerResponseAction action) { _onPlayerResponse = std::move(action); }
    // The two buttons' handlers.
    void HandleRestartRequested();
    void HandleLogoutRequested();

    // The scene: a canvas with the view, the error text, the scroll area with the stack trace, the
    // details panel (ErrorDialogGameDetails) and the restart and logout buttons.
    static VerrinErrorDialogView& BuildScene(eng::Scene& scene);

private:
    Quorrel::Forgewright::BuildConfiguration* _buildConfiguration = nullptr;
    ILocalisationProvider* _localisationProvider = nullptr;
};

}  // namespace VerrinGamePlatform::SceneManagement
