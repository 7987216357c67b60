#pragma once
// The maker-account screen: the one view of the interface scene "LoginQuorrelView". The player signs in
// either by a link mailed to their address (the screen then asks every 3 s whether the link was opened
// and trades the code for tokens) or by address and password; the tokens leave through
// OnReceivedQuorrelAccessToken and the opener makes them the local account. Three panels: login (the
// password field revealed by the first press of next), register, and a spinner while a command is out.
//
// Commands are made by the injected factory; their callbacks and the polling reach the screen by handle
// only, so an answer after the screen has gone does nothing. The password and the authorisation code
// are held only until their command is built and never written to a log; neither are the tokens.
#include <cstdint>
#include <optional>
#include <string>

#include "Gatewise/Fwd.h"
#include "Groundwell/Fwd.h"
#include "Groundwell/UI/UIViewBase.h"
#include "engine/Injection/Deps.h"
#include "engine/Objects/Ref.h"
#include "engine/Scene/Routine.h"
#include "engine/Signals/Multicast.h"
#include "engine/Tasks/Task.h"
#include "engine/UI/Color.h"

namespace eng {
class Button;
class Image;
class Scene;
class SceneObject;
class TextInput;
class UiRect;
}  // namespace eng

namespace Stagehold::ServerCommands {
class IServerCommandFactory;
class ServerCommand;
}  // namespace Stagehold::ServerCommands

namespace Gatewise::UI {

class LoginQuorrelView : public Quorrel::Groundwell::UI::UIViewBase {
public:
    using EventBus = Quorrel::Groundwell::Core::Events::EventBus;
    using ILocalisationProvider = Quorrel::Groundwell::Localisation::ILocalisationProvider;
    using LocalisedText = Quorrel::Groundwell::Localisation::LocalisedText;
    using IServerCommandFactory = Stagehold::ServerCommands::IServerCommandFactory;
    using ServerCommand = Stagehold::ServerCommands::ServerCommand;

    static constexpr const char* SceneName = "LoginQuorrelView";
    static constexpr int EMAIL_CONFIRMATION_POLL_FREQUENCY = 3000;  // milliseconds
    static constexpr float HIDE_CLOSE_BUTTON_LENGTH = 10.0f;        // seconds
    static constexpr const char* QUORREL_RECOVER_LOGIN_PASSWORD_LINK =
        "https://account.quorrel.com/password/reset";
    static constexpr std::int32_t OFFLINE_NOPE = 43;

    // Laid out in the scene.
    eng::Ref<eng::UiRect> _mainContentBacking;
    eng::Ref<LocalisedText> _titleText;
    eng::Ref<eng::SceneObject> _loginPanel;
    eng::Ref<LocalisedText> _loginDescriptionAndErrorText;
    eng::Ref<eng::TextInput> _loginEmailInputField;
    eng::Ref<eng::TextInput> _passwordInputField;
    eng::Ref<eng::SceneObject> _passwordHolderTransform;
    eng::Ref<eng::SceneObject> _passwordPlaceholderText;
    eng::Ref<eng::Button> _recoverPasswordText;
    eng::Ref<eng::Button> _emailLoginLinkButton;
    eng::Ref<eng::Button> _nextButton;
    eng::Ref<LocalisedText> _nextAndLoginButtonText;
    eng::Ref<eng::Button> _loginButton;
    eng::Ref<eng::SceneObject> _registerHolderTransform;
    eng::Ref<eng::Button> _registerButton;
    eng::Ref<eng::SceneObject> _registerInsteadText;
    eng::Ref<eng::SceneObject> _registerPanel;
    eng::Ref<LocalisedText> _registerDescText;
    eng::Ref<LocalisedText> _registerErrorText;
    eng::Ref<eng::TextInput> _registerEmailInputField;
    eng::Ref<eng::Button> _registerPanelRegisterButton;
    eng::Ref<eng::SceneObject> _spinnerPanel;
    eng::Ref<LocalisedText> _spinnerText;
    eng::Ref<eng::Button> _closeButton;
    eng::Ref<eng::Image> _closeButtonImage;
    eng::Ref<eng::SceneObject> _appleSignInGroup;
    float _backingHeightWhenAppleLoginDisabled = 900.0f;
    float _backingHeightShowingPasswordOther = 1100.0f;

    eng::Multicast<> OnClosed;
    // Address, token type, access token, refresh token, expiry (Unix seconds).
    eng::Multicast<const std::string&, const std::string&, const std::string&, const std::string&,
                   std::int64_t>
        OnReceivedQuorrelAccessToken;
    // Token, account id, profile name, address; never raised here.
    eng::Multicast<const std::string&, const std::string&, const std::string&, const std::string&>
        OnReceivedAppleLoginAuth;

    using Inject = eng::Deps<IAccountProvider&, ILocalisationProvider&, IServerCommandFactory&, EventBus&>;
    // The services outlive the screen.
    void Init(IAccountProvider& accountProvider, ILocalisationProvider& localisationProvider,
              IServerCommandFactory& serverCommandFactory, EventBus& eventBus);

    void ShowView(const std::optional<std::string>& unconfirmedEmail);
    void ShowLoginView(const std::optional<std::string>& errorMessage);
    void ShowRegisterView(const std::optional<std::string>& errorMessage);
    void ShowStartingRegisterView();
    void LoginInsteadButtonClicked();

    void HandleOnSendEmailLoginLinkButtonClicked();
    void HandleOnNextAndLoginButtonClicked();
    void HandleOnLoginPanelRegisterButtonClicked();
    void HandleOnRegisterPanelRegisterButtonClicked();
    void HandleOnRecoverPasswordTextClicked();
    void HandleOnSignInWithAppleClicked() {}
    void HandleOnCloseButtonClicked();
    void HandleLoginPanelInputFieldValueChanged(const std::string& text);
    void HandleRegisterPanelInputFieldValueChanged(const std::string& text);
    // The back key, on the platforms that have one: closes unless the close button is cooling down.
    void HandleBackKey();

    bool IsGuest();
    bool ignoreBackButton() const override;
    void Cleanup();
    void HideCloseButton(bool activeState);

    bool PasswordFieldVisible() const { return _passwordFieldVisible; }

    static void BuildScene(eng::Scene& scene);

    // What the screen does once its layout is in place: password field hidden, the content's height
    // and the description's colour taken, the Apple sign-in group hidden. BuildScene calls it.
    void SetupLayout();

private:
    // Where an answer sends the player back to.
    enum class Back { Login, Register };

    void ShowSpinnerView(const std::string& key);
    void CallBack(Back back, const std::optional<std::string>& message);
    void UpdateLoginButtons();
    void UpdateRegisterButton();
    void SetBackingHeight(float height);
    std::string Text(const std::string& key);

    void LoginQuorrelByLink(Back back);
    void GetEmailConfirmationCode(Back back);
    void GetAccessTokenByCode(Back back);
    void GetAccessTokenByPassword(Back back);
    void OnLinkAnswered(ServerCommand& command, Back back, bool success);
    void OnCodeAnswered(ServerCommand& command, Back back, bool success);
    void OnTokenAnswered(ServerCommand& command, Back back, bool success, bool byCode);
    eng::Task<> PollAgain(std::shared_ptr<ServerCommand> command);
    eng::Routine CloseButtonCooldown();

    IAccountProvider* _accountProvider = nullptr;
    ILocalisationProvider* _localisationProvider = nullptr;
    IServerCommandFactory* _serverCommandFactory = nullptr;
    EventBus* _eventBus = nullptr;

    std::string _emailAddr;
    std::string _password;
    std::string _loginCode;
    std::string _redirectUrl;
    bool _passwordFieldVisible = false;
    eng::Color _loginPanelDescriptionColour{0.0f, 0.0f, 0.0f, 1.0f};
    float _startBackingHeight = 0.0f;
    std::optional<eng::RoutineHandle> _closeButtonCooldownRoutine;
};

}  // namespace Gatewise::UI
