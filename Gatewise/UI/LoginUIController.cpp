/*
 * Turns events from the login services into screens, and the player's choices on those screens
 * into calls back to the account, consent, version and download services. A service event reaches
 * a handler, which starts a coroutine that loads a scene, stores its handle and wires its events;
 * those events come back through further handlers. The coroutines share the screen handles and the
 * loading marks, and since other handlers can run at every wait, both are updated around the waits
 * with care for order. Initialise has to run first, because the service pointers start out null
 * and most handlers use them unchecked.
 */
#include "Gatewise/UI/LoginUIController.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "Gatewise/Core/Downloads/DLCManager.h"
#include "Gatewise/Core/Host/IServerVersionChecker.h"
#include "Gatewise/Core/Host/LoginCore.h"
#include "Gatewise/ServerCommandSystem/ServerCommand.h"
#include "Gatewise/ServerCommandSystem/ServerCommandListener.h"
#include "Gatewise/ServerData/GDPRConsentManager.h"
#include "Gatewise/ServerData/IAccountProvider.h"
#include "Gatewise/UI/LoginGDPRView.h"
#include "Gatewise/UI/LoginQuorrelView.h"
#include "Gatewise/UI/LoginRecoverAccountListView.h"
#include "Gatewise/UI/LoginSelectAccountTypeView.h"
#include "Gatewise/UI/LoginServerErrorView.h"
#include "Gatewise/UI/LoginUpdateRecommendedNotificationView.h"
#include "Gatewise/UI/LoginUpdateRequiredNotificationView.h"
#include "Groundwell/Analytics/AnalyticsManager.h"
#include "Groundwell/Core/CLog.h"
#include "Groundwell/Core/EventBus.h"
#include "Groundwell/Interfaces/ISceneLoader.h"
#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "engine/Injection/ObjectInjector.h"
#include "engine/Runtime/Application.h"
#include "engine/Runtime/Engine.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Signals/Delegate.h"
#include "extensions/Awaiting/TaskExtensions.h"
#include "platform-server/Constants.h"
#include "platform-server/PlatformSettingsManager.h"

namespace Gatewise::UI {

using Quorrel::Groundwell::Core::Events::GlobalEventType;
using Quorrel::Groundwell::Log::CLog;

// The pointers are stored before the first connect, so a handler finds its services from the first
// event on. The returned connections are kept in members because dropping one ends its
// subscription; a second call therefore replaces the subscriptions instead of doubling them.
void LoginUIController::Initialise(
    LoginCore& loginCore, ISceneLoader& sceneLoader, IAccountProvider& accountProvider,
    ServerCommandListener& serverCommandListener, GDPRConsentManager& gdprConsentManager,
    IServerVersionChecker& versionChecker, EventBus& eventBus, AnalyticsManager& analyticsManager,
    ILocalisationProvider& localisationProvider, Stagehold::PlatformSettingsManager& platformSettingsManager,
    DLCManager& dlcManager) {
    _loginCore = &loginCore;
    _sceneLoader = &sceneLoader;
    _accountProvider = &accountProvider;
    _serverCommandListener = &serverCommandListener;
    _gdprConsentManager = &gdprConsentManager;
    _versionChecker = &versionChecker;
    _eventBus = &eventBus;
    _analyticsManager = &analyticsManager;
    _localisationProvider = &localisationProvider;
    _platformSettingsManager = &platformSettingsManager;
    _dlcManager = &dlcManager;
    CLog::Log("LoginUIController Setup");
    _pendingEmail =
        _accountProvider->OnQuorrelLoginPendingEmailConfirmation().connect([this](std::string address) {
            HandleOnNewUserHasQuorrelEmailPendingConfirmation(std::move(address));
        });
    _accountRequired = _accountProvider->OnAccountRequired().connect([this] { HandleOnAccountRequired(); });
    _noisyRetry = _serverCommandListener->OnRequiresNoisyRetry.connect(
        [this](ServerCommand& command) { HandleOnRequiresNoisyRetry(command); });
    _restartRequired = _loginCore->OnRestartWithoutLogoutRequired.connect(
        [this](ServerCommand& command) { HandleOnRestartWithoutLogoutRequired(command); });
    _gdprRequired =
        _gdprConsentManager->OnGDPRConsentRequired.connect([this] { HandleOnGDPRConsentRequired(); });
    _updateRecommended =
        _versionChecker->OnUpdateRecommended.connect([this] { HandleOnUpdateRecommended(); });
    _updateRequired = _versionChecker->OnUpdateRequired.connect([this] { HandleOnUpdateRequired(); });
    _dlcError = _dlcManager->OnDLCError.connect([this] { HandleOnDLCError(); });
}

// Assigning an empty connection ends the old subscription, so no service event or error
// confirmation reaches this controller once it is being destroyed. Tasks already under way are not
// stopped here; they are bound to the component through startTask.
void LoginUIController::onDestroy() {
    CLog::Log("LoginUIController Destroy");
    _pendingEmail = eng::Connection();
    _accountRequired = eng::Connection();
    _noisyRetry = eng::Connection();
    _restartRequired = eng::Connection();
    _gdprRequired = eng::Connection();
    _updateRecommended = eng::Connection();
    _updateRequired = eng::Connection();
    _dlcError = eng::Connection();
    _serverErrorConfirmation = eng::Connection();
}

// startTask ties the task to this component and Forget gives up its result. The caller therefore
// learns nothing about completion, and code after a call to Run must not count on the work being
// finished.
void LoginUIController::Run(eng::Task<> task) {
    Quorrel::Awaiting::Forget(startTask(std::move(task)));
}

void LoginUIController::LoadingSpinnerOn() {
    // The bus is null until Initialise has run, and these two methods are public, so an earlier
    // call does nothing.
    if (_eventBus) _eventBus->FireEvent(GlobalEventType::LoadingSpinnerOn);
}

void LoginUIController::LoadingSpinnerOff() {
    if (_eventBus) _eventBus->FireEvent(GlobalEventType::LoadingSpinnerOff);
}

template <class T>
eng::Task<eng::Ref<T>> LoginUIController::Load(const char* sceneName) {
    // Has to be read before the load: afterwards the scene would count as loaded either way, and a
    // new screen could not be told from one that was already up.
    const bool wasLoaded = _sceneLoader->IsUILoaded(sceneName);
    eng::Ref<T> view = co_await _sceneLoader->LoadUISceneAsync<T>(sceneName, true);
    // A screen is given its services once, when its scene is new.
    if (T* loaded = view.get(); loaded != nullptr && !wasLoaded && _screenInjector != nullptr)
        _screenInjector->inject(loaded->sceneObject());
    co_return view;
}

template <class T>
eng::Task<> LoginUIController::Unload(const char* sceneName, eng::Ref<T>& view) {
    // Forgotten before the wait, so a second caller meanwhile does not unload the scene again.
    eng::Ref<T> loaded = view;
    // The parameter refers to the controller's own handle member, so this line empties that
    // member. It is not touched again after the wait, when the member may already hold a newly
    // loaded screen.
    view = nullptr;
    // An empty handle, or one whose screen is already gone, gives null and the call ends without
    // unloading. That is why UnloadCurrentUIs can go through its screens without asking which of
    // them is up.
    if (T* screen = loaded.get()) co_await _sceneLoader->UnloadUIAsync(sceneName, screen);
}

eng::Task<> LoginUIController::Cleanup() {
    return UnloadCurrentUIs();
}

// Takes the screens down one after another, each wait ending before the next unload starts. The
// two update screens are not in the list, so they stay up while the login screens change beneath
// them.
eng::Task<> LoginUIController::UnloadCurrentUIs() {
    // The controller is passed as a parameter, not captured: a coroutine copies its parameters
    // into its frame, while captures would live in the lambda object, which is gone at the end of
    // this statement.
    return startTask([](LoginUIController* self) -> eng::Task<> {
        co_await self->Unload(LoginSelectAccountTypeView::SceneName, self->_selectAccountTypeView);
        co_await self->Unload(LoginRecoverAccountListView::SceneName, self->_recoverAccountListView);
        co_await self->Unload(LoginQuorrelView::SceneName, self->_loginQuorrelView);
        co_await self->Unload(LoginServerErrorView::SceneName, self->_serverErrorView);
        co_await self->Unload(LoginGDPRView::SceneName, self->_GDPRView);
    }(this));
}

void LoginUIController::HandleOnAccountRequired() {
    Run(AccountRequired());
}

eng::Task<> LoginUIController::AccountRequired() {
    // A second request while the account choice is still loading ends here. Without this, both
    // would unload and load the same scene and the handlers below could be attached twice.
    if (_loadingView == LoginSelectAccountTypeView::SceneName) co_return;
    // Set before the first wait, because a second request can arrive during the unload as well as
    // during the load.
    _loadingView = LoginSelectAccountTypeView::SceneName;
    co_await UnloadCurrentUIs();
    _selectAccountTypeView =
        co_await startTask(Load<LoginSelectAccountTypeView>(LoginSelectAccountTypeView::SceneName));
    LoginSelectAccountTypeView* view = _selectAccountTypeView.get();
    if (view == nullptr) {
        // A failed load must clear the mark too, or every later request for an account would
        // return at the top and the choice would never appear again.
        _loadingView.clear();
        co_return;
    }
    LoadingSpinnerOff();
    _analyticsManager->LogEvent("EnterLoginScene");
    // The new-game choice gets two handlers: the spinner covers the time in which NewGameRequested
    // removes this screen and sets up the account.
    view->OnNewGameRequested += eng::bind(this, &LoginUIController::LoadingSpinnerOn);
    view->OnNewGameRequested += eng::bind(this, &LoginUIController::HandleOnNewGameRequested);
    view->OnLoginRequested += eng::bind(this, &LoginUIController::HandleLoginRequested);
    view->OnRecoverRequested += eng::bind(this, &LoginUIController::HandleOnRecoverGuestRequested);
    view->ShowLastGameID(_accountProvider->GetLocalSaveUserGameID());
    if (_loadingView == LoginSelectAccountTypeView::SceneName) _loadingView.clear();
}

void LoginUIController::HandleOnNewGameRequested() {
    Run(NewGameRequested());
}

eng::Task<> LoginUIController::NewGameRequested() {
    // The screens go first, then the old account is invalidated, the guest account created and
    // SetAccount called last, so that it acts on the new account and not on the one being left.
    co_await UnloadCurrentUIs();
    _accountProvider->Invalidate();
    _accountProvider->CreateNewGuestAccount();
    _accountProvider->SetAccount();
}

void LoginUIController::HandleLoginRequested() {
    // ShowLoginView already binds its work to this component through startTask, so only the result
    // has to be dropped and Run is not needed.
    Quorrel::Awaiting::Forget(ShowLoginView(std::nullopt));
}

void LoginUIController::HandleOnNewUserHasQuorrelEmailPendingConfirmation(
    std::string unconfirmedEmailAddress) {
    Quorrel::Awaiting::Forget(ShowLoginView(std::move(unconfirmedEmailAddress)));
}

// Serves two callers: the account choice passes no address, while the pending-confirmation event
// passes the unconfirmed one, and the screen receives either as it is. The address is moved into
// the coroutine's frame, since it is needed only after the unload and the load.
eng::Task<> LoginUIController::ShowLoginView(std::optional<std::string> unconfirmedEmailAddress) {
    return startTask([](LoginUIController* self, std::optional<std::string> address) -> eng::Task<> {
        co_await self->UnloadCurrentUIs();
        self->_loginQuorrelView =
            co_await self->startTask(self->Load<LoginQuorrelView>(LoginQuorrelView::SceneName));
        LoginQuorrelView* view = self->_loginQuorrelView.get();
        if (view == nullptr) co_return;
        self->_analyticsManager->LogEvent("EnterLoginQuorrelAccount");
        // Closing the login screen takes the same path as the provider's own account request, so
        // the player returns to the account choice and this screen is unloaded on the way.
        view->OnClosed += eng::bind(self, &LoginUIController::HandleOnAccountRequired);
        view->OnReceivedQuorrelAccessToken += eng::bind(self, &LoginUIController::HandleOnGetAccessToken);
        view->OnReceivedAppleLoginAuth += eng::bind(self, &LoginUIController::HandleOnReceivedAppleLoginAuth);
        view->ShowView(address);
    }(this, std::move(unconfirmedEmailAddress)));
}

void LoginUIController::HandleOnGetAccessToken(const std::string& emailAddr, const std::string& tokenType,
                                               const std::string& accessToken,
                                               const std::string& refreshToken,
                                               std::int64_t tokenExpireTime) {
    // The tokens go straight to the account provider; nothing here keeps or logs them.
    _accountProvider->Invalidate();
    _accountProvider->LoginQuorrelPlatform(emailAddr, tokenType, accessToken, refreshToken, tokenExpireTime);
    _accountProvider->SetAccount();
    // The string references have been used by now, before this handler returns. The unload that
    // runs on as a task needs none of them, so they do not have to be copied.
    Run(UnloadCurrentUIs());
}

void LoginUIController::HandleOnReceivedAppleLoginAuth(const std::string& token, const std::string& accountID,
                                                       const std::string& profileName,
                                                       const std::string& email) {
    // Same order as for the access token: invalidate the old account, log in, then SetAccount.
    // Invalidating later would hit the login just made.
    _accountProvider->Invalidate();
    _accountProvider->LoginAppleAccount(token, accountID, profileName, email);
    _accountProvider->SetAccount();
    Run(UnloadCurrentUIs());
}

void LoginUIController::HandleOnRecoverGuestRequested() {
    Run(RecoverGuestRequested());
}

eng::Task<> LoginUIController::RecoverGuestRequested() {
    co_await UnloadCurrentUIs();
    _recoverAccountListView =
        co_await startTask(Load<LoginRecoverAccountListView>(LoginRecoverAccountListView::SceneName));
    LoginRecoverAccountListView* view = _recoverAccountListView.get();
    if (view == nullptr) co_return;
    _analyticsManager->LogEvent("EnterLoginRecoverAccount");
    view->OnAccountSelected += eng::bind(this, &LoginUIController::HandleOnRecoverAccountSelected);
    view->OnCancelRequested += eng::bind(this, &LoginUIController::HandleOnAccountRequired);
    // Sorted and cut down as a copy, so the provider's own list keeps its order. When the provider
    // has no list, this stays empty and the code below still works.
    std::vector<IAccountProvider::GenericUserData> accounts;
    if (const auto& existing = _accountProvider->ExistingAccounts()) accounts = *existing;
    // Newest first; among equal stamps the later of the provider's list first.
    std::stable_sort(accounts.begin(), accounts.end(), [](const auto& a, const auto& b) {
        // Sorting upwards and then reversing also turns equal stamps round. For A=5, B=7, C=5 the
        // stable sort gives A, C, B and the reversal B, C, A; a stable downward sort would give B,
        // A, C instead.
        return a.userGame.updated_on < b.userGame.updated_on;
    });
    std::reverse(accounts.begin(), accounts.end());
    // The limit applies after sorting, so the oldest accounts drop out: of 25 accounts, indexes 0
    // to 19 are shown and the five oldest are not.
    for (std::size_t i = 0; i < accounts.size() && i < static_cast<std::size_t>(MAX_ACCOUNTS_SHOWN); ++i)
        view->ShowAccount(accounts[i]);
    // With accounts to show, the label is set to an empty string, which replaces whatever text the
    // scene put there.
    view->SetSearchingLabel(accounts.empty() ? _localisationProvider->GetString("ACCOUNT_RECOVERY_NOACCOUNTS")
                                             : std::string());
}

void LoginUIController::HandleOnRecoverAccountSelected(const GuestAccountPanelData& account) {
    Run(RecoverAccountSelected(account));
}

// Takes the account by value because the handler is given only a reference, and the screen that
// raised the event is unloaded before the data is read.
eng::Task<> LoginUIController::RecoverAccountSelected(GuestAccountPanelData account) {
    co_await UnloadCurrentUIs();
    // The chosen IDs are written to the local save before SetAccount, which is called with no
    // arguments and so has to find the choice already stored.
    _accountProvider->SetLocalSaveAccountID(
        account.accountID, static_cast<std::int32_t>(Stagehold::Constants::AccountTypes::GUEST));
    _accountProvider->SetLocalSaveUserGameID(account.userGameID);
    _accountProvider->SetAccount();
}

namespace {

// Gives shared ownership of a command that arrives by reference. If no shared pointer owns the
// command, lock returns an empty pointer where shared_from_this would throw, so callers have to
// expect null.
std::shared_ptr<Stagehold::ServerCommands::ServerCommand> Shared(
    Stagehold::ServerCommands::ServerCommand& c) {
    return c.weak_from_this().lock();
}

}  // namespace

void LoginUIController::HandleOnRequiresNoisyRetry(ServerCommand& command) {
    Run(ShowServerError(Shared(command), "HandleOnRequiresNoisyRetry", false));
}

void LoginUIController::HandleOnRestartWithoutLogoutRequired(ServerCommand& command) {
    Run(ShowServerError(Shared(command), "HandleOnRestartWithoutLogoutRequired", true));
}

// Shared by the retry and the restart; the flag decides what confirming does. The shared pointer
// keeps the command alive until the player answers, long after the event's reference has gone. The
// log text is a bare pointer, so callers must pass text that outlives the call, as their string
// literals do.
eng::Task<> LoginUIController::ShowServerError(std::shared_ptr<ServerCommand> command, const char* logLine,
                                               bool restart) {
    CLog::Log(logLine);
    _serverErrorView = co_await startTask(Load<LoginServerErrorView>(LoginServerErrorView::SceneName));
    LoginServerErrorView* view = _serverErrorView.get();
    if (view == nullptr) co_return;
    view->ShowErrorString(command);
    // The connection is this controller's, so the handler never outlives it.
    _serverErrorConfirmation =
        view->OnConfirm.connect([this, command, restart](LoginServerErrorView::CommandPtr) {
            // The action is only chosen here; ConfirmServerError runs it after the error screen is
            // gone, so a retry that fails again can bring up a fresh one.
            std::function<void()> completion;
            if (restart) {
                completion = [this] { _eventBus->FireEvent(GlobalEventType::RestartWithoutLogout); };
            } else {
                // Captures the command itself, so it survives even if a newer error replaces the
                // connection during the unload. A null command just closes the screen.
                completion = [command] {
                    if (command) command->Execute();
                };
            }
            Run(ConfirmServerError(std::move(completion)));
        });
}

// Runs the action at most once per screen. On a double press, the first call empties the handle
// inside Unload before it waits; the second finds it empty and returns, so the command is not
// executed twice.
eng::Task<> LoginUIController::ConfirmServerError(std::function<void()> onComplete) {
    if (!_serverErrorView) co_return;  // the screen went meanwhile: nothing to confirm
    co_await Unload(LoginServerErrorView::SceneName, _serverErrorView);
    if (onComplete) onComplete();
}

void LoginUIController::HandleOnDLCError() {
    Run(DLCError());
}

eng::Task<> LoginUIController::DLCError() {
    _serverErrorView = co_await startTask(Load<LoginServerErrorView>(LoginServerErrorView::SceneName));
    LoginServerErrorView* view = _serverErrorView.get();
    if (view == nullptr) co_return;
    view->ShowErrorString("DEFAULT_CONNECTION_ERROR_TITLE", "ERROR_TEXT_31");
    // The error is marked resolved only once the player has confirmed and the screen is down. This
    // uses the same connection member as ShowServerError, so whichever error comes later owns the
    // confirm button.
    _serverErrorConfirmation = view->OnConfirm.connect([this](LoginServerErrorView::CommandPtr) {
        Run(ConfirmServerError([this] { _dlcManager->MarkDLCErrorResolved(); }));
    });
}

void LoginUIController::HandleOnGDPRConsentRequired() {
    Run(GDPRConsentRequired());
}

// Does not clear the other screens first; that happens in AcceptPrivacyPolicy, which removes this
// one with them. The spinner goes off only once the screen exists, so a failed load leaves it as
// it was.
eng::Task<> LoginUIController::GDPRConsentRequired() {
    CLog::Log("HandleOnGDPRConsentRequired");
    _GDPRView = co_await startTask(Load<LoginGDPRView>(LoginGDPRView::SceneName));
    LoginGDPRView* view = _GDPRView.get();
    if (view == nullptr) co_return;
    LoadingSpinnerOff();
    view->OnReadPrivacyPolicy += eng::bind(this, &LoginUIController::HandleReadPrivacyPolicy);
    view->OnAcceptPrivacyPolicy += eng::bind(this, &LoginUIController::HandleAcceptPrivacyPolicy);
    view->OnAcceptPrivacyPolicy += eng::bind(this, &LoginUIController::LoadingSpinnerOn);
}

void LoginUIController::HandleReadPrivacyPolicy() {
    // Only opens the page: the consent screen stays up, and reading does not count as accepting.
    eng::engine().application().openUrl(Stagehold::Constants::PRIVACY_POLICY_LINK());
}

void LoginUIController::HandleAcceptPrivacyPolicy() {
    Run(AcceptPrivacyPolicy());
}

eng::Task<> LoginUIController::AcceptPrivacyPolicy() {
    _analyticsManager->LogEvent("AcceptedGDPR");
    co_await UnloadCurrentUIs();
    // Given last, after the unload, so whatever the consent sets going does not meet screens that
    // are still being removed.
    _gdprConsentManager->GiveConsent(true);
}

void LoginUIController::HandleOnUpdateRecommended() {
    Run(UpdateRecommended());
}

eng::Task<> LoginUIController::UpdateRecommended() {
    CLog::Log("HandleOnUpdateRecommended");
    if (_loadingUpdateRecommended) co_return;
    _loadingUpdateRecommended = true;
    _updateRecommendedNotificationView = co_await startTask(
        Load<LoginUpdateRecommendedNotificationView>(LoginUpdateRecommendedNotificationView::SceneName));
    // Cleared before the null check, so a failed load does not block the next notice.
    _loadingUpdateRecommended = false;
    LoginUpdateRecommendedNotificationView* view = _updateRecommendedNotificationView.get();
    if (view == nullptr) co_return;
    // Only the loading is guarded, so a notice that comes while the screen is already up can reach
    // this point with the same view. Removing before adding keeps one handler each; otherwise one
    // press on skip would run SkipUpdate twice.
    view->OnSkipUpdate -= eng::bind(this, &LoginUIController::HandleSkipUpdate);
    view->OnSkipUpdate += eng::bind(this, &LoginUIController::HandleSkipUpdate);
    view->OnConfirmUpdate -= eng::bind(this, &LoginUIController::HandleConfirmUpdate);
    view->OnConfirmUpdate += eng::bind(this, &LoginUIController::HandleConfirmUpdate);
}

void LoginUIController::HandleSkipUpdate() {
    Run(SkipUpdate());
}

eng::Task<> LoginUIController::SkipUpdate() {
    co_await Unload(LoginUpdateRecommendedNotificationView::SceneName, _updateRecommendedNotificationView);
    // The checker is told after the screen is gone, and only on a skip; opening the store does not
    // report the notice as given.
    _versionChecker->UpdateNotificationGiven();
}

// Serves both update screens and unloads neither, so the player finds the notice still there on
// returning from the store.
void LoginUIController::HandleConfirmUpdate() {
    eng::engine().application().openUrl(_platformSettingsManager->StoreURL());
}

void LoginUIController::HandleOnUpdateRequired() {
    Run(UpdateRequired());
}

eng::Task<> LoginUIController::UpdateRequired() {
    CLog::Log("HandleOnUpdateRequired");
    // Has its own flag, separate from the recommended notice, so one kind of notice loading does
    // not hold back the other.
    if (_loadingUpdateRequired) co_return;
    _loadingUpdateRequired = true;
    _updateRequiredNotificationView = co_await startTask(
        Load<LoginUpdateRequiredNotificationView>(LoginUpdateRequiredNotificationView::SceneName));
    _loadingUpdateRequired = false;
    LoginUpdateRequiredNotificationView* view = _updateRequiredNotificationView.get();
    if (view == nullptr) co_return;
    // No skip handler is attached, and this class has no path that unloads the screen, so it stays
    // once shown. The removal first again prevents a doubled handler when the view was already up.
    view->OnConfirmUpdate -= eng::bind(this, &LoginUIController::HandleConfirmUpdate);
    view->OnConfirmUpdate += eng::bind(this, &LoginUIController::HandleConfirmUpdate);
}

}  // namespace Gatewise::UI
