#pragma once
// The account connection menu (menu key "CONNECT", scene "MenuConnect"): which kinds of login the
// player's account already has, from the platform server, and a connect button while none of the
// offered kinds (only the maker's account in this game) is linked. Connecting opens the maker's login
// screen; a login that succeeds is bound on the server (the maker token traded for its account id),
// added to the player's account with the login's token, which the server checks, and only then stored
// in the local account record.
//
// The interface root opens it (OpenConnectAccountMenu) and calls Show. Server answers reach the view
// by handle only, so an answer after it has gone does nothing. Tokens are never written to a log.
// BuildScene makes the scene by code; every service is optional. Main thread only.
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/Injection/Deps.h"
#include "engine/Injection/Optional.h"
#include "engine/Objects/Ref.h"
#include "engine/Tasks/Task.h"
#include "platform-server/Constants.h"
#include "platform/UI/UIViewVGP.h"

namespace eng {
class Button;
class Scene;
class SceneObject;
class Toggle;
}  // namespace eng
namespace Gatewise {
class IAccountProvider;
}
namespace Quorrel::Groundwell::Localisation {
class ILocalisationProvider;
}
namespace Stagehold::ServerCommands {
class IServerCommandFactory;
}

namespace VerrinGamePlatform::UI {

class IDialogManager;
class StaticInterfaceLayer;

class MenuConnectView : public UIViewVGP {
public:
    static constexpr const char* SceneName = "MenuConnect";
    using AccountTypes = Stagehold::Constants::AccountTypes;
    using ILocalisationProvider = Quorrel::Groundwell::Localisation::ILocalisationProvider;
    using IServerCommandFactory = Stagehold::ServerCommands::IServerCommandFactory;

    // The kinds this menu offers.
    static const std::vector<AccountTypes>& ENABLED_ACCOUNT_TYPES();
    // The localisation key of a kind's name; empty for a kind without one.
    static std::string AccountTypeLocalisationKey(AccountTypes kind);

    eng::Ref<eng::SceneObject> Facebook, GameCenter, AppleID, GooglePlay, Amazon, Quorrel;
    eng::Ref<eng::Toggle> FacebookToggle, GameCenterToggle, AppleIDToggle, GooglePlayToggle, AmazonToggle,
        QuorrelToggle;
    eng::Ref<eng::Button> _connectButton;

    // Open the login screen at once when shown.
    bool LoadStraightToQuorrelView = false;
    // Handed to the login screen, run when it closes.
    std::function<void()> OnClosedAction;

    using Inject = eng::Deps<eng::Optional<StaticInterfaceLayer>, eng::Optional<IServerCommandFactory>,
                             eng::Optional<Gatewise::IAccountProvider>, eng::Optional<IDialogManager>,
                             eng::Optional<ILocalisationProvider>>;
    void Init(StaticInterfaceLayer* staticInterfaceLayer, IServerCommandFactory* serverCommandFactory,
              Gatewise::IAccountProvider* accountProvider, IDialogManager* dialogManager,
              ILocalisationProvider* localisationManager);

    void Show(const std::optional<std::string>& unconfirmedEmail);
    void RefreshUI() override;
    bool ignoreBackButton() const override { return _ignoreBackButton; }
    void OnConnectButtonClicked();
    bool AnyAccountActive() const;
    bool AnyAccountsAvailableToActivate() const;

    void OnLoginQuorrelCallback(const std::string& email, const std::string& tokenType,
                                const std::string& accessToken, const std::string& refreshToken,
                                std::int64_t tokenExpireTime);
    void AddAppleAccount(const std::string& token, const std::string& accountId,
                         const std::string& profileName, const std::string& email);

    const std::set<std::int32_t>& ActiveAccounts() const { return _activeAccounts; }
    // Lets go of the services that may go first (the container calls it at its teardown).
    void Dispose();

    static MenuConnectView& BuildScene(eng::Scene& scene);

private:
    void Connect(const std::optional<std::string>& unconfirmedEmail);
    void OpenLogin(const std::optional<std::string>& unconfirmedEmail);
    eng::Task<> OpenLoginWhenSettled(std::optional<std::string> unconfirmedEmail);
    void AddQuorrelAccount(const std::string& accountId, const std::string& email,
                           const std::string& tokenType, const std::string& accessToken,
                           const std::string& refreshToken, std::int64_t tokenExpireTime);
    // Adds the login to the player's account on the server with the login's token; onSuccess stores it
    // locally once the server took it.
    void AddAccount(AccountTypes kind, const std::string& accountId, const std::string& email,
                    const std::string& accessToken, std::function<void()> onSuccess);
    void SetToggles();
    std::string Text(const std::string& key) const;

    StaticInterfaceLayer* _staticInterfaceLayer = nullptr;
    IServerCommandFactory* _serverCommandFactory = nullptr;
    Gatewise::IAccountProvider* _accountProvider = nullptr;
    IDialogManager* _dialogManager = nullptr;
    ILocalisationProvider* _localisationManager = nullptr;
    std::set<std::int32_t> _activeAccounts;
    bool _ignoreBackButton = false;
    // Inside Show, called while the menu's scene loads.
    bool _showing = false;
};

}  // namespace VerrinGamePlatform::UI
