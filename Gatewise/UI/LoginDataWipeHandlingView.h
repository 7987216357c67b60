#pragma once
// The screen the game shows when a wiped save could not be recovered: the one view of the interface
// scene "LoginDataWipeHandlingView". Log out and retry restart the game (with and without logging out);
// contact support opens the help centre's new-request form with the player's user game id, the
// application's name and its version code prefilled. Every query value is percent-encoded, so no
// character of a name can end a value or start another parameter.
#include <string>

#include "Gatewise/Fwd.h"
#include "Groundwell/Fwd.h"
#include "Groundwell/UI/UIViewBase.h"
#include "build-settings/Fwd.h"
#include "engine/Injection/Deps.h"
#include "engine/Objects/Ref.h"

namespace eng {
class Button;
class Scene;
}  // namespace eng

namespace Gatewise::UI {

class LoginDataWipeHandlingView : public Quorrel::Groundwell::UI::UIViewBase {
public:
    using EventBus = Quorrel::Groundwell::Core::Events::EventBus;
    using BuildConfiguration = Quorrel::Forgewright::BuildConfiguration;
    static constexpr const char* SceneName = "LoginDataWipeHandlingView";
    static constexpr const char* DefaultHelpCentreAddress = "https://quorrel.zendesk.com";

    // The help centre's address, without a trailing "/".
    std::string HelpCentreAddress = DefaultHelpCentreAddress;
    eng::Ref<eng::Button> LogoutButton;
    eng::Ref<eng::Button> RetryButton;
    eng::Ref<eng::Button> ContactSupportButton;

    using Inject = eng::Deps<EventBus&, IAccountProvider&, BuildConfiguration&>;
    // The services outlive the screen. Fires ErrorDialogueActive.
    void Init(EventBus& eventBus, IAccountProvider& accountProvider, BuildConfiguration& buildConfiguration);

    void OnLogoutButtonPressed();
    void OnRetryButtonPressed();
    void OnContactSupportButtonPressed();
    // The address the support button opens.
    std::string SupportFormUrl() const;

    static void BuildScene(eng::Scene& scene);

private:
    EventBus* _eventBus = nullptr;
    IAccountProvider* _accountProvider = nullptr;
    BuildConfiguration* _buildConfiguration = nullptr;
};

}  // namespace Gatewise::UI
