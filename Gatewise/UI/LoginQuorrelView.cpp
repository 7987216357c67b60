/*
 * Runs the sign-in as a chain of server commands whose answers choose the next step or the panel
 * to show. The link path asks for a mail, polls for a code and trades it for tokens, while the
 * password path goes straight to the token request. Each request carries the panel to fall back
 * to, so a failure returns the player to where the attempt began. The steps share _emailAddr,
 * which has to be set before the first of them because later requests and the final event read it
 * again. Init has to come first too, since the requests return at once without a command factory.
 */
#include "Gatewise/UI/LoginQuorrelView.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <utility>

#include "Gatewise/ServerCommandSystem/Commands/LoginQuorrel.h"
#include "Gatewise/ServerCommandSystem/Commands/LoginQuorrelGetCode.h"
#include "Gatewise/ServerCommandSystem/Commands/LoginQuorrelGetOAuthToken.h"
#include "Gatewise/ServerCommandSystem/IServerCommandFactory.h"
#include "Gatewise/ServerCommandSystem/ServerCommand.h"
#include "Gatewise/ServerData/IAccountProvider.h"
#include "Gatewise/UI/LoginScreenBuilder.h"
#include "Groundwell/Core/EventBus.h"
#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "Groundwell/Localisation/LocalisedText.h"
#include "Groundwell/Utilities/RegexUtility.h"
#include "engine/Logging/Log.h"
#include "engine/Runtime/Application.h"
#include "engine/Runtime/Engine.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Signals/Delegate.h"
#include "engine/Tasks/Awaiters.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/TextInput.h"
#include "engine/UI/UiRect.h"
#include "extensions/Awaiting/TaskExtensions.h"
#include "platform-server/Constants.h"
#include "platform-server/PlatformSettingsManager.h"
#include "platform-server/QuorrelLoginData.h"
#include "platform-server/QuorrelLoginGetCodeData.h"
#include "platform-server/QuorrelLoginGetOAuthTokenData.h"

namespace Gatewise::UI {

using Quorrel::Groundwell::Core::Events::GlobalEventType;
using Quorrel::Groundwell::Utilities::RegexUtility;

namespace {

constexpr eng::Color Red{1.0f, 0.0f, 0.0f, 1.0f};

// Searches inwards from both ends. For text of nothing but spaces the forward search stops at the
// end and the backward one at the start, so begin is not below end and the result is empty.
std::string Trim(const std::string& text) {
    // The character is taken as unsigned because std::isspace is undefined for negative values,
    // which bytes above 127 would give where char is signed.
    auto notSpace = [](unsigned char c) { return std::isspace(c) == 0; };
    auto begin = std::find_if(text.begin(), text.end(), notSpace);
    auto end = std::find_if(text.rbegin(), text.rend(), notSpace).base();
    return begin < end ? std::string(begin, end) : std::string();
}

// Works byte by byte on its own copy, so the caller's string is unchanged and multi-byte
// characters are not treated as units.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// A missing field reads the same as an empty one, so callers need no check of their own.
std::string TextOf(const eng::Ref<eng::TextInput>& input) {
    const eng::TextInput* field = input.get();
    return field ? field->text() : std::string();
}

// This helper and the ones below skip a reference that is empty or whose object has gone, which
// lets the screen run with parts of its layout absent.
void SetActive(const eng::Ref<eng::SceneObject>& object, bool active) {
    if (eng::SceneObject* o = object.get()) o->setActive(active);
}

template <class T>
void SetActiveOf(const eng::Ref<T>& component, bool active) {
    if (T* c = component.get()) c->sceneObject().setActive(active);
}

// A picture is hidden by turning it off, not its object: the close button's picture sits on the
// button's own object, which must stay up to come back.
void SetShown(const eng::Ref<eng::Image>& image, bool shown) {
    if (eng::Image* i = image.get()) i->setEnabled(shown);
}

// A button switched off this way stays on screen; hiding it takes SetActiveOf.
void SetInteractable(const eng::Ref<eng::Button>& button, bool interactable) {
    if (eng::Button* b = button.get()) b->interactable = interactable;
}

bool Contains(const std::string& text, const char* part) {
    return text.find(part) != std::string::npos;
}

}  // namespace

// Only addresses are kept and nothing is owned. Until this runs the pointers are null, and their
// users test for that before calling through them.
void LoginQuorrelView::Init(IAccountProvider& accountProvider, ILocalisationProvider& localisationProvider,
                            IServerCommandFactory& serverCommandFactory, EventBus& eventBus) {
    _accountProvider = &accountProvider;
    _localisationProvider = &localisationProvider;
    _serverCommandFactory = &serverCommandFactory;
    _eventBus = &eventBus;
}

// Reads the built state before changing it, so it suits a single run on a fresh layout. A second
// run would record the reduced height as the starting one, and could take the error red for the
// description's normal colour.
void LoginQuorrelView::SetupLayout() {
    SetActiveOf(_passwordInputField, false);
    // Has to be read before SetBackingHeight below overwrites it. With the layout from BuildScene,
    // 1600 is remembered here and the height then drops to 900; the register and spinner panels
    // later restore 1600.
    if (eng::UiRect* backing = _mainContentBacking.get()) _startBackingHeight = backing->sizeDelta().y;
    SetActive(_appleSignInGroup, false);
    SetBackingHeight(_backingHeightWhenAppleLoginDisabled);
    if (LocalisedText* description = _loginDescriptionAndErrorText.get())
        _loginPanelDescriptionColour = description->GetColour();
}

// Without a provider the key itself is shown, so a message is never lost.
std::string LoginQuorrelView::Text(const std::string& key) {
    return _localisationProvider ? _localisationProvider->GetString(key) : key;
}

// The width is read back and passed through, so only the height changes.
void LoginQuorrelView::SetBackingHeight(float height) {
    if (eng::UiRect* backing = _mainContentBacking.get())
        backing->setSizeDelta({backing->sizeDelta().x, height});
}

// Without an account provider the player counts as not a guest, which sends ShowView to the login
// panel.
bool LoginQuorrelView::IsGuest() {
    return _accountProvider != nullptr &&
           _accountProvider->GetLocalUserDataGeneric().userAccount.account_type ==
               static_cast<std::int32_t>(Stagehold::Constants::AccountTypes::GUEST);
}

// The close button's own interactable state doubles as the cooldown flag, so the back key and the
// button cannot disagree. A missing close button does not block the back key.
bool LoginQuorrelView::ignoreBackButton() const {
    const eng::Button* close = _closeButton.get();
    return close != nullptr && !close->interactable;
}

// Picks the first panel by priority: an address still awaiting confirmation, then a guest account,
// then the plain login.
void LoginQuorrelView::ShowView(const std::optional<std::string>& unconfirmedEmail) {
    // Resumes polling for a mail already sent instead of sending another. The address is stored
    // first because the request reads it from the member. This route does not start the close
    // button's cooldown.
    if (unconfirmedEmail && !unconfirmedEmail->empty()) {
        _emailAddr = *unconfirmedEmail;
        GetEmailConfirmationCode(Back::Login);
        return;
    }
    if (IsGuest()) {
        ShowRegisterView(std::nullopt);
        return;
    }
    ShowLoginView(std::nullopt);
    // The holder itself cannot be used to hide the offer to register, because ShowLoginView turns
    // it on whenever the password field is hidden. Its two children are turned off instead and
    // stay off.
    if (_registerHolderTransform) {
        SetActive(_registerInsteadText, false);
        SetActiveOf(_registerButton, false);
    }
}

// An absent message brings back the standard description and its remembered colour. An empty
// string still counts as a message and is shown as blank red text, so callers with nothing to say
// pass nullopt.
void LoginQuorrelView::ShowLoginView(const std::optional<std::string>& errorMessage) {
    SetActive(_loginPanel, true);
    SetActive(_registerPanel, false);
    SetActive(_spinnerPanel, false);
    if (LocalisedText* description = _loginDescriptionAndErrorText.get()) {
        if (errorMessage) {
            description->SetTextExplicit(*errorMessage);
            description->SetColour(Red);
        } else {
            description->SetKeyAndUpdate("QUORREL_LOGIN_EXISTING_DESC");
            description->SetColour(_loginPanelDescriptionColour);
        }
    }
    UpdateLoginButtons();
    // Puts the panel back at its first stage, with only the address asked for. When the password
    // field is already revealed it stays so, which lets a player whose password was refused try
    // again at once.
    if (!_passwordFieldVisible) {
        SetActive(_passwordHolderTransform, false);
        SetActiveOf(_loginButton, false);
        SetActiveOf(_passwordInputField, false);
        SetActiveOf(_recoverPasswordText, false);
        SetActive(_registerHolderTransform, true);
        if (LocalisedText* next = _nextAndLoginButtonText.get()) next->SetKeyAndUpdate("ENTER_PASSWORD");
    } else if (LocalisedText* next = _nextAndLoginButtonText.get()) {
        next->SetKeyAndUpdate("LOGIN");
    }
}

// Errors have their own label here, unlike the login panel, where one label serves as both
// description and error. With a message the label is switched on and filled; without one it is
// hidden and the description shown.
void LoginQuorrelView::ShowRegisterView(const std::optional<std::string>& errorMessage) {
    SetActive(_registerPanel, true);
    SetActive(_loginPanel, false);
    SetActive(_spinnerPanel, false);
    SetBackingHeight(_startBackingHeight);
    if (errorMessage) {
        if (LocalisedText* error = _registerErrorText.get()) {
            error->sceneObject().setActive(true);
            error->SetTextExplicit(*errorMessage);
            error->SetColour(Red);
        }
    } else {
        SetActiveOf(_registerErrorText, false);
        SetActiveOf(_registerDescText, true);
    }
    UpdateRegisterButton();
}

// The title changes only here and in LoginInsteadButtonClicked. ShowRegisterView and ShowLoginView
// leave it alone, so coming back after a failed request keeps the title the player had.
void LoginQuorrelView::ShowStartingRegisterView() {
    if (LocalisedText* title = _titleText.get()) title->SetKeyAndUpdate("REGISTER_ACCOUNT");
    ShowRegisterView(std::nullopt);
}

void LoginQuorrelView::LoginInsteadButtonClicked() {
    if (LocalisedText* title = _titleText.get()) title->SetKeyAndUpdate("LINK_ACCOUNT");
    ShowLoginView(std::nullopt);
}

// Hides both forms, so no second request can be started from them while one is out. An active
// spinner also tells OnCodeAnswered that the answer is still wanted.
void LoginQuorrelView::ShowSpinnerView(const std::string& key) {
    SetActive(_loginPanel, false);
    SetActive(_registerPanel, false);
    SetActive(_spinnerPanel, true);
    if (LocalisedText* spinner = _spinnerText.get()) spinner->SetKeyAndUpdate(key);
    SetBackingHeight(_startBackingHeight);
}

// Keeps the difference between no message and an empty one, which both panels treat differently.
void LoginQuorrelView::CallBack(Back back, const std::optional<std::string>& message) {
    if (back == Back::Register)
        ShowRegisterView(message);
    else
        ShowLoginView(message);
}

// Derives the buttons' state afresh from the two fields, so it can be called after any change. The
// address is trimmed as it is before sending, so stray spaces around it do not disable the
// buttons.
void LoginQuorrelView::UpdateLoginButtons() {
    const bool valid = RegexUtility::IsValidEmailString(Trim(TextOf(_loginEmailInputField)));
    SetInteractable(_emailLoginLinkButton, valid);
    SetInteractable(_nextButton, valid);
    // In the first stage a valid address is enough for both the mail link and the next button.
    if (!_passwordFieldVisible) return;
    // From here the password is on show. A valid address with no password shows the login button
    // greyed out and hides next; adding a password enables login. An invalid address with no
    // password hides login and shows next greyed out; an invalid address with a password hides
    // both.
    SetActiveOf(_loginButton, valid);
    const bool empty = TextOf(_passwordInputField).empty();
    SetInteractable(_nextButton, valid && !empty);
    SetActive(_passwordPlaceholderText, empty);
    SetActiveOf(_nextButton, !valid && empty && _loginButton);
    SetInteractable(_loginButton, valid && !empty);
}

void LoginQuorrelView::UpdateRegisterButton() {
    SetInteractable(_registerPanelRegisterButton,
                    RegexUtility::IsValidEmailString(Trim(TextOf(_registerEmailInputField))));
}

// The text passed in is ignored because the address and password fields share this handler and
// UpdateLoginButtons reads both. The first edit after a failure also removes the error message.
void LoginQuorrelView::HandleLoginPanelInputFieldValueChanged(const std::string&) {
    if (LocalisedText* description = _loginDescriptionAndErrorText.get()) {
        description->SetKeyAndUpdate("QUORREL_LOGIN_EXISTING_DESC");
        description->SetColour(_loginPanelDescriptionColour);
    }
    UpdateLoginButtons();
}

void LoginQuorrelView::HandleRegisterPanelInputFieldValueChanged(const std::string&) {
    SetActiveOf(_registerErrorText, false);
    UpdateRegisterButton();
}

// Serves both the next and the login button. The first press only reveals the password field; a
// press while it is already revealed sends the credentials.
void LoginQuorrelView::HandleOnNextAndLoginButtonClicked() {
    if (_eventBus) _eventBus->FireEvent(GlobalEventType::ButtonClicked);
    SetActive(_passwordHolderTransform, true);
    SetActiveOf(_passwordInputField, true);
    SetActiveOf(_recoverPasswordText, true);
    SetActive(_registerHolderTransform, false);
    if (LocalisedText* next = _nextAndLoginButtonText.get()) next->SetKeyAndUpdate("LOGIN");
    SetBackingHeight(_backingHeightShowingPasswordOther);
    // The flag is tested before it is set below, otherwise the first press would already send. It
    // stays set after sending, so a refusal returns to the revealed password field.
    if (_passwordFieldVisible) {
        // The password route trims and lower-cases the address, so " Ab " becomes "ab". The two
        // link handlers only trim it.
        _emailAddr = Lower(Trim(TextOf(_loginEmailInputField)));
        _password = Trim(TextOf(_passwordInputField));
        GetAccessTokenByPassword(Back::Login);
    }
    _passwordFieldVisible = true;
    UpdateLoginButtons();
}

void LoginQuorrelView::HandleOnSendEmailLoginLinkButtonClicked() {
    if (_eventBus) _eventBus->FireEvent(GlobalEventType::ButtonClicked);
    _emailAddr = Trim(TextOf(_loginEmailInputField));
    LoginQuorrelByLink(Back::Login);
}

void LoginQuorrelView::HandleOnLoginPanelRegisterButtonClicked() {
    if (_eventBus) _eventBus->FireEvent(GlobalEventType::ButtonClicked);
    ShowStartingRegisterView();
}

// The same request as the login panel's link button makes, but with this panel's address and with
// failures returning here.
void LoginQuorrelView::HandleOnRegisterPanelRegisterButtonClicked() {
    if (_eventBus) _eventBus->FireEvent(GlobalEventType::ButtonClicked);
    _emailAddr = Trim(TextOf(_registerEmailInputField));
    LoginQuorrelByLink(Back::Register);
}

void LoginQuorrelView::HandleOnRecoverPasswordTextClicked() {
    eng::engine().application().openUrl(QUORREL_RECOVER_LOGIN_PASSWORD_LINK);
}

// The state is reset before OnClosed is raised, so listeners find the screen ready for its next
// use, and nothing here touches the screen after they have run.
void LoginQuorrelView::HandleOnCloseButtonClicked() {
    if (_eventBus) _eventBus->FireEvent(GlobalEventType::ButtonClicked);
    Cleanup();
    OnClosed();
}

// Takes the same path as a press of the close button, click event included.
void LoginQuorrelView::HandleBackKey() {
    if (!ignoreBackButton()) HandleOnCloseButtonClicked();
}

// Runs both on closing and after a successful sign-in. It leaves _emailAddr alone, because
// OnTokenAnswered still passes it to listeners afterwards. It does not switch panels; the next
// ShowView does that.
void LoginQuorrelView::Cleanup() {
    HideCloseButton(false);
    if (LocalisedText* description = _loginDescriptionAndErrorText.get()) {
        description->SetKeyAndUpdate("QUORREL_LOGIN_EXISTING_DESC");
        description->SetColour(_loginPanelDescriptionColour);
    }
    SetActiveOf(_registerErrorText, false);
    _passwordFieldVisible = false;
    SetActiveOf(_passwordInputField, false);
    SetActiveOf(_recoverPasswordText, false);
    _password.clear();
    _loginCode.clear();
    if (_accountProvider) _accountProvider->ResolveUnconfirmedQuorrelEmail(false);
}

// True hides the button and starts the cooldown; false brings it back at once and cancels any
// cooldown still running.
void LoginQuorrelView::HideCloseButton(bool activeState) {
    if (activeState) {
        SetInteractable(_closeButton, false);
        SetShown(_closeButtonImage, false);
        // An older timer has to be stopped first or it would end the new cooldown early. Hidden at
        // 0 s and again at 6 s, the button returns at 16 s, not at 10 s.
        if (_closeButtonCooldownRoutine) stopRoutine(*_closeButtonCooldownRoutine);
        _closeButtonCooldownRoutine = startRoutine(CloseButtonCooldown());
        return;
    }
    if (_closeButtonCooldownRoutine) {
        stopRoutine(*_closeButtonCooldownRoutine);
        // The handle is dropped with the routine, so a later call does not try to stop it again.
        _closeButtonCooldownRoutine.reset();
    }
    SetInteractable(_closeButton, true);
    SetShown(_closeButtonImage, true);
}

// Gives the player a way out after 10 s even if no answer has come. This matters while waiting for
// the mail, since the polling has no limit on its number of attempts.
eng::Routine LoginQuorrelView::CloseButtonCooldown() {
    co_yield eng::WaitForSeconds{HIDE_CLOSE_BUTTON_LENGTH};
    SetInteractable(_closeButton, true);
    SetShown(_closeButtonImage, true);
    // Marks the cooldown as finished, so HideCloseButton does not stop a routine that has already
    // ended.
    _closeButtonCooldownRoutine.reset();
}

// The commands' callbacks hold the screen by handle: an answer after it has gone, or after it was
// deactivated, is dropped.
#define GATEWISE_SCREEN_CALLBACK(method, ...)                                                      \
    [self = eng::Ref<LoginQuorrelView>(this), back](Stagehold::ServerCommands::ServerCommand& c) { \
        if (LoginQuorrelView* view = self.get()) view->method(c, __VA_ARGS__);                     \
    }

// The command is run last. If its answer arrived during Execute, showing the spinner afterwards
// would cover the panel chosen by that answer, and the close button would be hidden again.
void LoginQuorrelView::LoginQuorrelByLink(Back back) {
    if (_serverCommandFactory == nullptr) return;
    auto command =
        _serverCommandFactory->LoginQuorrel(_emailAddr, GATEWISE_SCREEN_CALLBACK(OnLinkAnswered, back, true),
                                            GATEWISE_SCREEN_CALLBACK(OnLinkAnswered, back, false));
    HideCloseButton(true);
    ShowSpinnerView("QUORREL_LOGIN_WAIT");
    command->Execute();
}

// Success here means only that the request was answered; the answer may still report an error or
// say that no mail went out. Only a mail that was sent leads on to polling, and every other
// outcome returns to the starting panel and frees the close button.
void LoginQuorrelView::OnLinkAnswered(ServerCommand& command, Back back, bool success) {
    auto data = command.DataAs<Stagehold::QuorrelLoginData>();
    const bool offlineNope = command.HasError(OFFLINE_NOPE);
    if (!success) {
        // Stays absent for an ordinary failure, so the panel shows its standard text; only the
        // offline case has something specific to say.
        std::optional<std::string> message;
        if (offlineNope) {
            eng::logInfo("QUORREL LOGIN: OFFLINE NOPE");
            message = Text("ERROR_TEXT_16");
        }
        CallBack(back, message);
        HideCloseButton(false);
        return;
    }
    // An error may sit in the decoded data or only on the command, and either is enough. The data
    // may be absent, hence the tests before each use.
    const bool hasError = (data && !data->error.empty()) || command.HasAnyServerErrorCode();
    if (hasError) {
        std::string message = data ? data->msg : std::string();
        // The server's own text is used unless it points to a bad address, and the offline text,
        // being checked last, wins over both. An error of "validation_x" with the message "Bad
        // input" shows the localised invalid-address text. Both searches are case-sensitive.
        if ((data && Contains(data->msg, "Invalid")) || (data && Contains(data->error, "validation")))
            message = Text("QUORREL_LOGIN_INVALID_EMAIL_DESC");
        if (offlineNope) {
            eng::logInfo("QUORREL LOGIN: OFFLINE NOPE");
            message = Text("ERROR_TEXT_16");
        }
        CallBack(back, message);
        HideCloseButton(false);
        return;
    }
    if (data && data->email_sent) {
        // Has to come before the code request, which gives up when the provider holds no
        // unconfirmed address.
        if (_accountProvider) _accountProvider->SetUnconfirmedQuorrelEmail(_emailAddr);
        eng::logInfo("LoginQuorrelView LoginQuorrelByLink with email " + _emailAddr + " SUCCESS");
        GetEmailConfirmationCode(back);
        return;
    }
    HideCloseButton(false);
    eng::logInfo("LoginQuorrelView LoginQuorrelByLink with email " + _emailAddr + " FAIL NOT SENT");
    CallBack(back, std::nullopt);
}

// Starts the polling. It is reached after a mail was sent and also from ShowView for an address
// left from earlier, so it shows the spinner itself.
void LoginQuorrelView::GetEmailConfirmationCode(Back back) {
    if (_serverCommandFactory == nullptr || _accountProvider == nullptr) return;
    auto command = _serverCommandFactory->LoginQuorrelGetCode(
        _emailAddr, GATEWISE_SCREEN_CALLBACK(OnCodeAnswered, back, true),
        GATEWISE_SCREEN_CALLBACK(OnCodeAnswered, back, false));
    // Without a pending address there is nothing to ask about: the command just built is discarded
    // unsent and the panel stays as it was.
    if (!_accountProvider->GetUnconfirmedQuorrelEmail()) return;
    ShowSpinnerView("QUORREL_LOGIN_CHECK_EMAIL");
    command->Execute();
}

// Handles each answer of the polling. A code moves on to the token request, a failure or the
// offline error ends the wait, and an answer with no code yet schedules another try.
void LoginQuorrelView::OnCodeAnswered(ServerCommand& command, Back back, bool success) {
    const eng::SceneObject& object = sceneObject();
    const eng::SceneObject* spinner = _spinnerPanel.get();
    // This is also how polling stops. Once the screen is inactive or another panel has replaced
    // the spinner, the answer is dropped before a further try is scheduled.
    if (!object.activeInHierarchy() || spinner == nullptr || !spinner->activeSelf()) return;
    if (!success) {
        // The failed wait is reported to the provider as unconfirmed before the player is returned
        // to the panel.
        if (_accountProvider) _accountProvider->ResolveUnconfirmedQuorrelEmail(false);
        CallBack(back, std::nullopt);
        HideCloseButton(false);
        return;
    }
    auto data = command.DataAs<Stagehold::QuorrelLoginGetCodeData>();
    if (data && !data->code.empty()) {
        if (_accountProvider) _accountProvider->ResolveUnconfirmedQuorrelEmail(true);
        eng::logInfo("LoginQuorrelView GetEmailConfirmationCode with email " + _emailAddr + " SUCCESS");
        // Both values are stored before the call because GetAccessTokenByCode takes them from the
        // members.
        _loginCode = data->code;
        _redirectUrl = data->redirect_uri;
        GetAccessTokenByCode(back);
        return;
    }
    if (command.HasError(OFFLINE_NOPE)) {
        eng::logInfo("QUORREL LOGIN: OFFLINE NOPE");
        HideCloseButton(false);
        CallBack(back, Text("ERROR_TEXT_16"));
        return;
    }
    // The same command is sent again, with its address and callbacks unchanged. Passing shared
    // ownership keeps it alive during the wait, and nobody awaits the task, hence Forget.
    Quorrel::Awaiting::Forget(startTask(PollAgain(command.shared_from_this())));
}

// After the wait only the command is used, not the screen's members; whether the answer still
// matters is decided in OnCodeAnswered.
eng::Task<> LoginQuorrelView::PollAgain(std::shared_ptr<ServerCommand> command) {
    // Dividing by 1000.0 keeps fractions: 3000 gives 3 s, and 2500 would give 2.5 s where
    // whole-number division gives 2. The wait starts at the previous answer, so a slow server is
    // not sent overlapping requests.
    co_await eng::delay(EMAIL_CONFIRMATION_POLL_FREQUENCY / 1000.0);
    command->Execute();
}

// Trades the mailed code for tokens under the OAuth code grant. The redirect address that came
// with the code goes back with it.
void LoginQuorrelView::GetAccessTokenByCode(Back back) {
    if (_serverCommandFactory == nullptr) return;
    auto command = _serverCommandFactory->LoginQuorrelGetOAuthToken(
        _emailAddr, _loginCode, _redirectUrl, "authorization_code",
        GATEWISE_SCREEN_CALLBACK(OnTokenAnswered, back, true, true),
        GATEWISE_SCREEN_CALLBACK(OnTokenAnswered, back, false, true));
    // The code is used once; the command holds what it sends.
    _loginCode.clear();
    ShowSpinnerView("QUORREL_LOGIN_EMAIL_CONFIRMED");
    command->Execute();
}

// Trades address and password for tokens directly. The close button is not put on cooldown here,
// so the player can leave while waiting.
void LoginQuorrelView::GetAccessTokenByPassword(Back back) {
    if (_serverCommandFactory == nullptr) return;
    auto command = _serverCommandFactory->LoginQuorrelGetOAuthToken(
        _emailAddr, _password, "", "password", GATEWISE_SCREEN_CALLBACK(OnTokenAnswered, back, true, false),
        GATEWISE_SCREEN_CALLBACK(OnTokenAnswered, back, false, false));
    // Cleared only once the command has been built from it; the other way round a blank password
    // would be sent.
    _password.clear();
    ShowSpinnerView("QUORREL_LOGIN_CONNECTING_DESC");
    command->Execute();
}

#undef GATEWISE_SCREEN_CALLBACK

// Ends both routes. byCode tells them apart for the close button and the log line, while success
// is handled the same way for both.
void LoginQuorrelView::OnTokenAnswered(ServerCommand& command, Back back, bool success, bool byCode) {
    auto data = command.DataAs<Stagehold::QuorrelLoginGetOAuthTokenData>();
    // An answer that cannot be read as token data is treated like a failed request and shows the
    // standard text.
    if (!success || !data) {
        CallBack(back, std::nullopt);
        HideCloseButton(false);
        return;
    }
    if (!data->error.empty()) {
        std::string message = data->error_description;
        // Descriptions that mention something invalid or missing are replaced by one localised
        // text about the address or password; others are shown as the server worded them.
        if (Contains(message, "Invalid") || Contains(message, "Missing"))
            message = Text("QUORREL_LOGIN_INVALID_EMAIL_OR_PASSWORD");
        CallBack(back, message);
        // Only the link route put the close button on cooldown, so only that route has to lift it.
        if (byCode) HideCloseButton(false);
        return;
    }
    eng::logInfo(std::string("LoginQuorrelView signed in by ") + (byCode ? "e-mail link" : "password") +
                 " with email " + _emailAddr + " SUCCESS");
    // The server gives a lifetime in seconds, and listeners get a point in time instead: at
    // 1,000,000 with a lifetime of 3600 they receive 1,003,600.
    const std::int64_t expiry = Stagehold::PlatformSettingsManager::NowUnixSeconds() + data->expires_in;
    // Resetting first means listeners meet a screen with no password, code or cooldown left. The
    // tokens are unaffected, since they are held in data.
    Cleanup();
    OnReceivedQuorrelAccessToken(_emailAddr, data->token_type, data->access_token, data->refresh_token,
                                 expiry);
}

// Builds the objects, stores references to them in the view, then connects the events. No panel is
// chosen here; that is left to ShowView.
void LoginQuorrelView::BuildScene(eng::Scene& scene) {
    using B = LoginScreenBuilder;
    eng::SceneObject& root = B::MakeRoot(scene, SceneName);
    auto& view = root.addComponent<LoginQuorrelView>();
    eng::SceneObject& content = B::MakeRect(root, "MainContent", {0.5f, 0.5f}, {1000, 1600});
    view._mainContentBacking = content.getComponent<eng::UiRect>();
    // The content is what the game's menu controller shows and slides; the login flow leaves it where
    // it is built.
    view.rootContainer = content;
    view._titleText = &B::MakeText(content, "Title", "LINK_ACCOUNT", {0.5f, 0.95f});

    eng::SceneObject& login = B::MakeRect(content, "LoginPanel", {0.5f, 0.5f}, {1000, 1500});
    view._loginPanel = &login;
    view._loginDescriptionAndErrorText =
        &B::MakeText(login, "Description", "QUORREL_LOGIN_EXISTING_DESC", {0.5f, 0.9f});
    eng::TextInput& email = B::MakeInput(login, "EmailInput", {0.5f, 0.78f});
    email.contentType = eng::TextInput::ContentType::EmailAddress;
    view._loginEmailInputField = &email;
    // Field and placeholder share this holder, so hiding it hides both. The recovery button sits
    // directly on the login panel and therefore has to be switched separately.
    eng::SceneObject& passwordHolder = B::MakeRect(login, "PasswordHolder", {0.5f, 0.66f}, {800, 120});
    view._passwordHolderTransform = &passwordHolder;
    eng::TextInput& password = B::MakeInput(passwordHolder, "PasswordInput", {0.5f, 0.5f});
    password.contentType = eng::TextInput::ContentType::Password;
    view._passwordInputField = &password;
    view._passwordPlaceholderText =
        &B::MakeText(passwordHolder, "Placeholder", "ENTER_PASSWORD", {0.5f, 0.5f}).sceneObject();
    view._recoverPasswordText = &B::MakeButton(login, "RecoverPassword", "FORGOT_PASSWORD", {0.5f, 0.56f});
    view._emailLoginLinkButton =
        &B::MakeButton(login, "EmailLinkButton", "QUORREL_LOGIN_SEND_LINK", {0.5f, 0.46f});
    eng::Button& next = B::MakeButton(login, "NextButton", "ENTER_PASSWORD", {0.5f, 0.36f});
    view._nextButton = &next;
    // The label is kept apart from its button because its text alternates between ENTER_PASSWORD
    // and LOGIN as the password field is hidden or revealed.
    view._nextAndLoginButtonText = next.sceneObject().getComponentInChildren<LocalisedText>(true);
    view._loginButton = &B::MakeButton(login, "LoginButton", "LOGIN", {0.5f, 0.26f});
    eng::SceneObject& registerHolder = B::MakeRect(login, "RegisterHolder", {0.5f, 0.12f}, {900, 200});
    view._registerHolderTransform = &registerHolder;
    view._registerInsteadText =
        &B::MakeText(registerHolder, "RegisterInstead", "REGISTER_INSTEAD", {0.5f, 0.8f}).sceneObject();
    view._registerButton = &B::MakeButton(registerHolder, "RegisterButton", "REGISTER_ACCOUNT", {0.5f, 0.3f});

    eng::SceneObject& registerPanel = B::MakeRect(content, "RegisterPanel", {0.5f, 0.5f}, {1000, 1500});
    view._registerPanel = &registerPanel;
    view._registerDescText =
        &B::MakeText(registerPanel, "Description", "QUORREL_REGISTER_DESC", {0.5f, 0.9f});
    view._registerErrorText = &B::MakeText(registerPanel, "Error", "", {0.5f, 0.82f});
    view._registerEmailInputField = &B::MakeInput(registerPanel, "EmailInput", {0.5f, 0.7f});
    view._registerPanelRegisterButton =
        &B::MakeButton(registerPanel, "RegisterButton", "REGISTER_ACCOUNT", {0.5f, 0.5f});

    eng::SceneObject& spinner = B::MakeRect(content, "SpinnerPanel", {0.5f, 0.5f}, {1000, 600});
    view._spinnerPanel = &spinner;
    view._spinnerText = &B::MakeText(spinner, "Text", "QUORREL_LOGIN_WAIT", {0.5f, 0.5f});

    eng::Button& close = B::MakeButton(content, "CloseButton", "CLOSE", {0.9f, 0.97f});
    view._closeButton = &close;
    view._closeButtonImage = close.sceneObject().getComponent<eng::Image>();
    view._appleSignInGroup = &B::MakeRect(content, "AppleSignIn", {0.5f, 0.05f}, {800, 100});

    view._emailLoginLinkButton->onClick.add(
        eng::bind(&view, &LoginQuorrelView::HandleOnSendEmailLoginLinkButtonClicked));
    // Next and login are tied to one handler, which goes by the password field's state and not by
    // which button was pressed.
    next.onClick.add(eng::bind(&view, &LoginQuorrelView::HandleOnNextAndLoginButtonClicked));
    view._loginButton->onClick.add(eng::bind(&view, &LoginQuorrelView::HandleOnNextAndLoginButtonClicked));
    view._registerButton->onClick.add(
        eng::bind(&view, &LoginQuorrelView::HandleOnLoginPanelRegisterButtonClicked));
    view._registerPanelRegisterButton->onClick.add(
        eng::bind(&view, &LoginQuorrelView::HandleOnRegisterPanelRegisterButtonClicked));
    view._recoverPasswordText->onClick.add(
        eng::bind(&view, &LoginQuorrelView::HandleOnRecoverPasswordTextClicked));
    close.onClick.add(eng::bind(&view, &LoginQuorrelView::HandleOnCloseButtonClicked));
    // Address and password edits share a handler as well, since the buttons depend on both fields
    // together.
    email.onValueChanged.add(eng::bind(&view, &LoginQuorrelView::HandleLoginPanelInputFieldValueChanged));
    password.onValueChanged.add(eng::bind(&view, &LoginQuorrelView::HandleLoginPanelInputFieldValueChanged));
    view._registerEmailInputField->onValueChanged.add(
        eng::bind(&view, &LoginQuorrelView::HandleRegisterPanelInputFieldValueChanged));
    // Comes last because it works through the references assigned above; run earlier it would find
    // them empty and record neither height nor colour.
    view.SetupLayout();
}

}  // namespace Gatewise::UI
