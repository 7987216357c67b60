#pragma once
// The server error screen: the one view of the interface scene "LoginServerErrorView". It shows a failed
// command's title, description and button keys (or two given keys), the server's error codes and the
// player's user game id, and raises OnConfirm with the command shown when its one button is pressed. It
// decides nothing; its opener answers. The command is shared, so it stays valid while shown.
#include <memory>
#include <string>

#include "Gatewise/Fwd.h"
#include "Groundwell/Fwd.h"
#include "Groundwell/UI/UIViewBase.h"
#include "engine/Injection/Deps.h"
#include "engine/Objects/Ref.h"
#include "engine/Signals/Multicast.h"

namespace eng {
class Button;
class Scene;
class SceneObject;
}  // namespace eng

namespace Stagehold::ServerCommands {
class ServerCommand;
}

namespace Gatewise::UI {

class LoginServerErrorView : public Quorrel::Groundwell::UI::UIViewBase {
public:
    using EventBus = Quorrel::Groundwell::Core::Events::EventBus;
    using ILocalisationProvider = Quorrel::Groundwell::Localisation::ILocalisationProvider;
    using LocalisedText = Quorrel::Groundwell::Localisation::LocalisedText;
    using CommandPtr = std::shared_ptr<Stagehold::ServerCommands::ServerCommand>;

    static constexpr const char* SceneName = "LoginServerErrorView";
    static constexpr const char* SERVER_CODE_KEY = "SERVER_CODE_SINGLE_STRING";
    static constexpr const char* USER_ID_KEY = "USER_ID_SINGLE_STRING";

    // Set by whoever builds the scene; the title and the button label may be left unset.
    eng::Ref<LocalisedText> titleLocalisedText;
    eng::Ref<LocalisedText> errorMessageLocalisedText;
    eng::Ref<LocalisedText> buttonLocalisedText;
    eng::Ref<eng::SceneObject> additionalInfoObject;
    eng::Ref<LocalisedText> userIDText;
    eng::Ref<LocalisedText> serverCodeText;
    eng::Ref<eng::Button> ConfirmButton;

    // With the command shown, or null.
    eng::Multicast<CommandPtr> OnConfirm;

    using Inject = eng::Deps<EventBus&, ILocalisationProvider&, IAccountProvider&>;
    // The services outlive the screen. Fires ErrorDialogueActive.
    void Init(EventBus& eventBus, ILocalisationProvider& localisationProvider,
              IAccountProvider& accountProvider) {
        Initialize(eventBus, localisationProvider, accountProvider);
    }
    void Initialize(EventBus& eventBus, ILocalisationProvider& localisationProvider,
                    IAccountProvider& accountProvider);

    void ShowErrorString(CommandPtr command);
    void ShowErrorString(const std::string& titleKey, const std::string& descriptionKey);
    void HandleOnConfirmPressed();

    const CommandPtr& ShownCommand() const { return _serverCommand; }

    static void BuildScene(eng::Scene& scene);

private:
    void UpdateTitle();
    void UpdateDescription();
    void UpdateButton();
    void UpdateAdditionalInfo();

    EventBus* _eventBus = nullptr;
    ILocalisationProvider* _localisationProvider = nullptr;
    IAccountProvider* _accountProvider = nullptr;
    CommandPtr _serverCommand;
};

}  // namespace Gatewise::UI
