#pragma once
// Puts the login screens in front of the player: it answers the login flow's events (an account is
// needed, a command waits for a confirmed retry, a restart is needed, consent is needed, an update is
// recommended or required, a download failed) by loading the matching additive interface scene through
// the scene loader, wiring the screen's events and reporting the player's choice back to the service that
// asked. The account choice, recovery list, maker-account, server error and consent screens replace one
// another; the error and update screens come up on top of what is shown.
//
// A component of the login flow scene, living as long as it. The services are injected and outlive it;
// it listens to them through scoped connections, to the screens through handle-bound methods, holds the
// screens by handle (an unloaded screen reads as not loaded) and runs its handlers as tasks bound to its
// own lifetime. A newly loaded screen is given its services by the scene injector when one is set.
// Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Gatewise/Fwd.h"
#include "Gatewise/UI/GuestAccountPanelData.h"
#include "Groundwell/Fwd.h"
#include "engine/Injection/Deps.h"
#include "engine/Objects/Ref.h"
#include "engine/Scene/Component.h"
#include "engine/Signals/Connection.h"
#include "engine/Tasks/Task.h"
#include "platform-server/Fwd.h"

namespace eng {
class ObjectInjector;
}

namespace Stagehold::ServerCommands {
class ServerCommand;
class ServerCommandListener;
}  // namespace Stagehold::ServerCommands

namespace Gatewise {
class IServerVersionChecker;
}

namespace Gatewise::UI {

class LoginGDPRView;
class LoginQuorrelView;
class LoginRecoverAccountListView;
class LoginSelectAccountTypeView;
class LoginServerErrorView;
class LoginUpdateRecommendedNotificationView;
class LoginUpdateRequiredNotificationView;

class LoginUIController : public eng::Component {
public:
    using ISceneLoader = Quorrel::Groundwell::Interfaces::ISceneLoader;
    using EventBus = Quorrel::Groundwell::Core::Events::EventBus;
    using AnalyticsManager = Quorrel::Groundwell::Managers::Analytics::AnalyticsManager;
    using ILocalisationProvider = Quorrel::Groundwell::Localisation::ILocalisationProvider;
    using ServerCommand = Stagehold::ServerCommands::ServerCommand;
    using ServerCommandListener = Stagehold::ServerCommands::ServerCommandListener;

    static constexpr std::int32_t MAX_ACCOUNTS_SHOWN = 20;

    using Inject = eng::Deps<LoginCore&, ISceneLoader&, IAccountProvider&, ServerCommandListener&,
                             GDPRConsentManager&, IServerVersionChecker&, EventBus&, AnalyticsManager&,
                             ILocalisationProvider&, Stagehold::PlatformSettingsManager&, DLCManager&>;
    void Init(LoginCore& loginCore, ISceneLoader& sceneLoader, IAccountProvider& accountProvider,
              ServerCommandListener& serverCommandListener, GDPRConsentManager& gdprConsentManager,
              IServerVersionChecker& versionChecker, EventBus& eventBus, AnalyticsManager& analyticsManager,
              ILocalisationProvider& localisationProvider,
              Stagehold::PlatformSettingsManager& platformSettingsManager, DLCManager& dlcManager) {
        Initialise(loginCore, sceneLoader, accountProvider, serverCommandListener, gdprConsentManager,
                   versionChecker, eventBus, analyticsManager, localisationProvider, platformSettingsManager,
                   dlcManager);
    }
    // Stores the services and subscribes to their eight events.
    void Initialise(LoginCore& loginCore, ISceneLoader& sceneLoader, IAccountProvider& accountProvider,
                    ServerCommandListener& serverCommandListener, GDPRConsentManager& gdprConsentManager,
                    IServerVersionChecker& versionChecker, EventBus& eventBus,
                    AnalyticsManager& analyticsManager, ILocalisationProvider& localisationProvider,
                    Stagehold::PlatformSettingsManager& platformSettingsManager, DLCManager& dlcManager);
    // What gives a newly loaded screen its services (the container's injector); it must outlive this
    // controller. Without one the screens are left as their scenes built them.
    void SetScreenInjector(const eng::ObjectInjector* injector) { _screenInjector = injector; }

    eng::Task<> Cleanup();
    eng::Task<> UnloadCurrentUIs();
    eng::Task<> ShowLoginView(std::optional<std::string> unconfirmedEmailAddress);
    void LoadingSpinnerOn();
    void LoadingSpinnerOff();

    // The event handlers: each runs on as a task of this controller.
    void HandleOnNewUserHasQuorrelEmailPendingConfirmation(std::string unconfirmedEmailAddress);
    void HandleOnAccountRequired();
    void HandleOnRequiresNoisyRetry(ServerCommand& command);
    void HandleOnRestartWithoutLogoutRequired(ServerCommand& command);
    void HandleOnGDPRConsentRequired();
    void HandleOnUpdateRecommended();
    void HandleOnUpdateRequired();
    void HandleOnDLCError();
    // The account choice's recover button.
    void HandleOnRecoverGuestRequested();

    // The screens while loaded.
    eng::Ref<LoginSelectAccountTypeView> SelectAccountTypeView() const { return _selectAccountTypeView; }
    eng::Ref<LoginRecoverAccountListView> RecoverAccountListView() const { return _recoverAccountListView; }
    eng::Ref<LoginQuorrelView> QuorrelView() const { return _loginQuorrelView; }
    eng::Ref<LoginServerErrorView> ServerErrorView() const { return _serverErrorView; }
    eng::Ref<LoginGDPRView> GDPRView() const { return _GDPRView; }
    eng::Ref<LoginUpdateRecommendedNotificationView> UpdateRecommendedView() const {
        return _updateRecommendedNotificationView;
    }
    eng::Ref<LoginUpdateRequiredNotificationView> UpdateRequiredView() const {
        return _updateRequiredNotificationView;
    }

protected:
    void onDestroy() override;

private:
    template <class T>
    eng::Task<eng::Ref<T>> Load(const char* sceneName);
    template <class T>
    eng::Task<> Unload(const char* sceneName, eng::Ref<T>& view);

    eng::Task<> AccountRequired();
    eng::Task<> NewGameRequested();
    eng::Task<> RecoverGuestRequested();
    eng::Task<> RecoverAccountSelected(GuestAccountPanelData account);
    eng::Task<> GetAccessToken(std::string emailAddr, std::string tokenType, std::string accessToken,
                               std::string refreshToken, std::int64_t tokenExpireTime);
    eng::Task<> ReceivedAppleLoginAuth(std::string token, std::string accountID, std::string profileName,
                                       std::string email);
    eng::Task<> ShowServerError(std::shared_ptr<ServerCommand> command, const char* logLine, bool restart);
    eng::Task<> ConfirmServerError(std::function<void()> onComplete);
    eng::Task<> DLCError();
    eng::Task<> GDPRConsentRequired();
    eng::Task<> AcceptPrivacyPolicy();
    eng::Task<> UpdateRecommended();
    eng::Task<> SkipUpdate();
    eng::Task<> UpdateRequired();

    // Screen event handlers.
    void HandleOnNewGameRequested();
    void HandleLoginRequested();
    void HandleOnRecoverAccountSelected(const GuestAccountPanelData& account);
    void HandleOnGetAccessToken(const std::string& emailAddr, const std::string& tokenType,
                                const std::string& accessToken, const std::string& refreshToken,
                                std::int64_t tokenExpireTime);
    void HandleOnReceivedAppleLoginAuth(const std::string& token, const std::string& accountID,
                                        const std::string& profileName, const std::string& email);
    void HandleReadPrivacyPolicy();
    void HandleAcceptPrivacyPolicy();
    void HandleSkipUpdate();
    void HandleConfirmUpdate();
    void Run(eng::Task<> task);

    LoginCore* _loginCore = nullptr;
    ISceneLoader* _sceneLoader = nullptr;
    IAccountProvider* _accountProvider = nullptr;
    ServerCommandListener* _serverCommandListener = nullptr;
    GDPRConsentManager* _gdprConsentManager = nullptr;
    IServerVersionChecker* _versionChecker = nullptr;
    EventBus* _eventBus = nullptr;
    AnalyticsManager* _analyticsManager = nullptr;
    ILocalisationProvider* _localisationProvider = nullptr;
    Stagehold::PlatformSettingsManager* _platformSettingsManager = nullptr;
    DLCManager* _dlcManager = nullptr;
    const eng::ObjectInjector* _screenInjector = nullptr;

    eng::Ref<LoginSelectAccountTypeView> _selectAccountTypeView;
    eng::Ref<LoginRecoverAccountListView> _recoverAccountListView;
    eng::Ref<LoginQuorrelView> _loginQuorrelView;
    eng::Ref<LoginServerErrorView> _serverErrorView;
    eng::Ref<LoginGDPRView> _GDPRView;
    eng::Ref<LoginUpdateRecommendedNotificationView> _updateRecommendedNotificationView;
    eng::Ref<LoginUpdateRequiredNotificationView> _updateRequiredNotificationView;
    std::string _loadingView;
    // An update screen being loaded: a second notice meanwhile would load its scene a second time.
    bool _loadingUpdateRecommended = false;
    bool _loadingUpdateRequired = false;

    eng::Connection _pendingEmail;
    eng::Connection _accountRequired;
    eng::Connection _noisyRetry;
    eng::Connection _restartRequired;
    eng::Connection _gdprRequired;
    eng::Connection _updateRecommended;
    eng::Connection _updateRequired;
    eng::Connection _dlcError;
    // The error screen's one confirmation: a newer error replaces it.
    eng::Connection _serverErrorConfirmation;
};

}  // namespace Gatewise::UI
