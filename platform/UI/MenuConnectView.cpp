/*
 * Links a player's login accounts to the game and shows which ones are linked. Show refreshes the
 * rows from the server's account list and may open the login screen; the connect button opens it
 * too. A finished login goes to the server first, and only an accepted account is stored through
 * the account provider, after which the list is asked for again. Server replies and login results
 * can arrive late, so the callbacks that touch the view hold a Ref and test it. The services are
 * borrowed pointers, tested for null before use.
 */
#include "platform/UI/MenuConnectView.h"

#include <memory>
#include <utility>

#include "Gatewise/ServerCommandSystem/Commands/AddAccount.h"
#include "Gatewise/ServerCommandSystem/Commands/BindQuorrel.h"
#include "Gatewise/ServerCommandSystem/Commands/GetAccounts.h"
#include "Gatewise/ServerCommandSystem/IServerCommandFactory.h"
#include "Gatewise/ServerCommandSystem/ServerCommand.h"
#include "Gatewise/ServerData/IAccountProvider.h"
#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "engine/Logging/Log.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Tasks/Awaiters.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/Toggle.h"
#include "engine/UI/UiBuilder.h"
#include "extensions/Awaiting/TaskExtensions.h"
#include "platform-server/GetAccountsData.h"
#include "platform-server/QuorrelBindData.h"
#include "platform-server/UserAccountStruct.h"
#include "platform/Installers/Menus/MenuConnectViewInstaller.h"
#include "platform/UI/IDialogManager.h"
#include "platform/UI/MenuSceneContext.h"
#include "platform/UI/StaticInterfaceLayer.h"

namespace VerrinGamePlatform::UI {

using Stagehold::ServerCommands::ServerCommand;

namespace connect_view {

// Serves twice in AddAccount: as the error looked for in the reply, and as the number at the end
// of the notice's text key.
constexpr std::int32_t kAccountExistsUnmovable =
    static_cast<std::int32_t>(Stagehold::Constants::errors::ERROR_SOCIAL_ACCOUNT_EXISTS_UNMOVABLE);

}  // namespace connect_view

// The one list of kinds on offer. It decides which rows RefreshUI shows and which kinds the two
// Any... tests look at, so a kind added here changes all of them. The static is built on the first
// call and lives on, so the returned reference stays valid.
const std::vector<MenuConnectView::AccountTypes>& MenuConnectView::ENABLED_ACCOUNT_TYPES() {
    static const std::vector<AccountTypes> kinds{AccountTypes::QUORREL_LOGIN};
    return kinds;
}

std::string MenuConnectView::AccountTypeLocalisationKey(AccountTypes kind) {
    switch (kind) {
        case AccountTypes::QUORREL_LOGIN:
            return "QUORREL";
        case AccountTypes::APPLE:
            return "APPLE";
        case AccountTypes::GOOGLE_PLAY:
            return "GOOGLE_PLAY";
        case AccountTypes::AMAZON:
            return "AMAZON";
        case AccountTypes::FACEBOOK:
            return "FACEBOOK";
        // Kinds without a case, such as GAME_CENTER, give an empty key; AddAccount checks for that
        // and uses an empty name in its notice.
        default:
            return {};
    }
}

void MenuConnectView::Init(StaticInterfaceLayer* staticInterfaceLayer,
                           IServerCommandFactory* serverCommandFactory,
                           Gatewise::IAccountProvider* accountProvider, IDialogManager* dialogManager,
                           ILocalisationProvider* localisationManager) {
    _staticInterfaceLayer = staticInterfaceLayer;
    _serverCommandFactory = serverCommandFactory;
    _accountProvider = accountProvider;
    _dialogManager = dialogManager;
    _localisationManager = localisationManager;
    LoadOffScreen();
}

// With these pointers null, work still under way comes to a quiet end: a waiting
// OpenLoginWhenSettled sees the null layer, stops waiting, and OpenLogin returns; a late bind
// reply reaches AddAccount, which returns without a command factory.
void MenuConnectView::Dispose() {
    _staticInterfaceLayer = nullptr;
    _serverCommandFactory = nullptr;
    _accountProvider = nullptr;
    _dialogManager = nullptr;
}

std::string MenuConnectView::Text(const std::string& key) const {
    return _localisationManager != nullptr ? _localisationManager->GetString(key) : key;
}

void MenuConnectView::Show(const std::optional<std::string>& unconfirmedEmail) {
    // Tells Connect that the call comes from the opening of the menu and not from a button press,
    // which decides whether the login screen has to wait.
    _showing = true;
    RefreshUI();
    // One login screen, with the pending address when there is one: a second, empty, opening would take
    // the confirmation's place.
    if (unconfirmedEmail && !unconfirmedEmail->empty())
        Connect(unconfirmedEmail);
    else if (LoadStraightToQuorrelView)
        Connect(std::nullopt);
    // Cleared only after Connect, which reads the flag both to skip the wait and to pass it on to
    // the login screen. One request therefore counts for one opening, and the next Show starts
    // without it.
    LoadStraightToQuorrelView = false;
    _showing = false;
}

// Looks at the enabled kinds only: if the server reports just a FACEBOOK account while
// QUORREL_LOGIN is the one kind on offer, the answer is false.
bool MenuConnectView::AnyAccountActive() const {
    for (AccountTypes kind : ENABLED_ACCOUNT_TYPES())
        if (_activeAccounts.count(static_cast<std::int32_t>(kind)) != 0) return true;
    return false;
}

// Not the opposite of AnyAccountActive in general: with two kinds on offer and one of them linked,
// both are true. With a single kind exactly one of them is.
bool MenuConnectView::AnyAccountsAvailableToActivate() const {
    for (AccountTypes kind : ENABLED_ACCOUNT_TYPES())
        if (_activeAccounts.count(static_cast<std::int32_t>(kind)) == 0) return true;
    return false;
}

// Works from _activeAccounts alone, so it has to follow each change of that set. Toggles in hidden
// rows are set as well, and the silent setter keeps a refresh from looking like a press by the
// player.
void MenuConnectView::SetToggles() {
    const auto set = [this](const eng::Ref<eng::Toggle>& toggle, AccountTypes kind) {
        if (eng::Toggle* held = toggle.get())
            held->setIsOnWithoutNotify(_activeAccounts.count(static_cast<std::int32_t>(kind)) != 0);
    };
    set(FacebookToggle, AccountTypes::FACEBOOK);
    set(GameCenterToggle, AccountTypes::GAME_CENTER);
    set(AppleIDToggle, AccountTypes::APPLE);
    set(GooglePlayToggle, AccountTypes::GOOGLE_PLAY);
    set(AmazonToggle, AccountTypes::AMAZON);
    set(QuorrelToggle, AccountTypes::QUORREL_LOGIN);
}

// Goes back to a neutral state first: toggles off, connect button hidden, back button ignored. The
// server's reply then sets the toggles, and only when no enabled kind is linked does it bring back
// both the connect and the back button. Which rows are visible does not depend on the reply.
void MenuConnectView::RefreshUI() {
    for (const auto* toggle : {&FacebookToggle, &GameCenterToggle, &AppleIDToggle, &GooglePlayToggle,
                               &AmazonToggle, &QuorrelToggle})
        if (eng::Toggle* held = toggle->get()) held->setIsOnWithoutNotify(false);
    _ignoreBackButton = true;
    if (eng::Button* connect = _connectButton.get()) connect->sceneObject().setActive(false);

    if (_serverCommandFactory != nullptr) {
        // The view may be gone when the reply comes, so the callback keeps a Ref and tests it; a
        // captured this could dangle.
        const eng::Ref<MenuConnectView> self(this);
        auto command = _serverCommandFactory->GetAccounts(
            [self](ServerCommand& done) {
                MenuConnectView* view = self.get();
                if (view == nullptr) return;
                // Emptied before the data is read, so a reply without data counts as no linked
                // accounts and does not leave the previous set standing.
                view->_activeAccounts.clear();
                if (auto data = done.DataAs<Stagehold::GetAccountsData>())
                    view->_activeAccounts = data->GetAccountTypes();
                // Comes before the early return below, since a linked account is just the case in
                // which a toggle has to be switched on.
                view->SetToggles();
                if (view->AnyAccountActive()) return;
                if (eng::Button* connect = view->_connectButton.get()) {
                    connect->sceneObject().setActive(true);
                    // Undoes the lock that Connect puts on the button; making it visible alone
                    // would leave it dead after a login attempt.
                    connect->interactable = true;
                }
                view->_ignoreBackButton = false;
            },
            [](ServerCommand&) {});
        command->Execute();
    }

    // Rows follow the enabled list, not the linked accounts: with only QUORREL_LOGIN in it, the
    // Quorrel row is shown and the other five are hidden.
    const auto enabled = [](AccountTypes kind) {
        for (AccountTypes offered : ENABLED_ACCOUNT_TYPES())
            if (offered == kind) return true;
        return false;
    };
    const auto show = [](const eng::Ref<eng::SceneObject>& row, bool shown) {
        if (eng::SceneObject* held = row.get()) held->setActive(shown);
    };
    show(Facebook, enabled(AccountTypes::FACEBOOK));
    show(GameCenter, enabled(AccountTypes::GAME_CENTER));
    show(AppleID, enabled(AccountTypes::APPLE));
    show(GooglePlay, enabled(AccountTypes::GOOGLE_PLAY));
    show(Amazon, enabled(AccountTypes::AMAZON));
    show(Quorrel, enabled(AccountTypes::QUORREL_LOGIN));
}

void MenuConnectView::OnConnectButtonClicked() {
    // A press comes outside Show, so _showing is false and the login screen opens without the
    // wait.
    Connect(std::nullopt);
}

void MenuConnectView::Connect(const std::optional<std::string>& unconfirmedEmail) {
    // Locked at once, so that a second press cannot ask for another login screen while the first
    // is opening.
    if (eng::Button* connect = _connectButton.get()) connect->interactable = false;
    if (_staticInterfaceLayer == nullptr) return;
    // Shown as its menu loads, the menu is still on its way in: an unforced screen would be refused
    // then, so it waits until this menu has settled as the layer.
    if (_showing && !LoadStraightToQuorrelView) {
        Quorrel::Awaiting::Forget(startTask(OpenLoginWhenSettled(unconfirmedEmail)));
        return;
    }
    OpenLogin(unconfirmedEmail);
}

// The address is taken by value because the coroutine runs on after Connect has returned, when the
// caller's string may no longer exist.
eng::Task<> MenuConnectView::OpenLoginWhenSettled(std::optional<std::string> unconfirmedEmail) {
    // Lets at least one frame pass before the layer is looked at, even if no change is reported
    // yet. Both waits carry the destroy token, which ties them to the view's life.
    co_await eng::nextFrame(destroyToken());
    co_await eng::waitUntil(
        [this] { return _staticInterfaceLayer == nullptr || !_staticInterfaceLayer->ChangingLayer(); },
        destroyToken());
    OpenLogin(unconfirmedEmail);
}

// Hands the login screen one callback for each kind of login: a Quorrel login still needs its bind
// step on the server, while an Apple login goes straight on to AddAccount. The last argument is
// LoadStraightToQuorrelView, still set when Show asked for a direct opening and already false
// after a wait.
void MenuConnectView::OpenLogin(const std::optional<std::string>& unconfirmedEmail) {
    if (_staticInterfaceLayer == nullptr) return;
    const eng::Ref<MenuConnectView> self(this);
    _staticInterfaceLayer->OpenLoginQuorrelView(
        unconfirmedEmail, OnClosedAction,
        [self](const std::string& email, const std::string& tokenType, const std::string& accessToken,
               const std::string& refreshToken, std::int64_t expiry) {
            if (MenuConnectView* view = self.get())
                view->OnLoginQuorrelCallback(email, tokenType, accessToken, refreshToken, expiry);
        },
        [self](const std::string& token, const std::string& accountId, const std::string& profileName,
               const std::string& email) {
            if (MenuConnectView* view = self.get())
                view->AddAppleAccount(token, accountId, profileName, email);
        },
        LoadStraightToQuorrelView);
}

// First step after a Quorrel login: the access token is sent to be bound, and the reply supplies
// the account id that AddQuorrelAccount needs. If the command fails, the player gets a notice and
// no account is added or stored.
void MenuConnectView::OnLoginQuorrelCallback(const std::string& email, const std::string& tokenType,
                                             const std::string& accessToken, const std::string& refreshToken,
                                             std::int64_t tokenExpireTime) {
    if (_staticInterfaceLayer != nullptr) _staticInterfaceLayer->OpenBottomButtons();
    if (_serverCommandFactory == nullptr) return;
    const eng::Ref<MenuConnectView> self(this);
    auto command = _serverCommandFactory->BindQuorrel(
        accessToken,
        [self, email, tokenType, accessToken, refreshToken, tokenExpireTime](ServerCommand& done) {
            MenuConnectView* view = self.get();
            if (view == nullptr) return;
            eng::logInfo("MenuConnectView OnBindQuorrelCallback SUCCESS");
            auto data = done.DataAs<Stagehold::QuorrelBindData>();
            view->AddQuorrelAccount(data ? data->account_id : std::string(), email, tokenType, accessToken,
                                    refreshToken, tokenExpireTime);
        },
        [self](ServerCommand&) {
            MenuConnectView* view = self.get();
            if (view != nullptr && view->_dialogManager != nullptr)
                view->_dialogManager->OpenNoticeDialog(view->Text("ERROR_TEXT_13"));
        });
    command->Execute();
}

// The provider is told inside the success step and not here, so the tokens are stored on this side
// only once the server has accepted the account.
void MenuConnectView::AddQuorrelAccount(const std::string& accountId, const std::string& email,
                                        const std::string& tokenType, const std::string& accessToken,
                                        const std::string& refreshToken, std::int64_t tokenExpireTime) {
    const eng::Ref<MenuConnectView> self(this);
    AddAccount(AccountTypes::QUORREL_LOGIN, accountId, email, accessToken,
               [self, accountId, email, tokenType, accessToken, refreshToken, tokenExpireTime] {
                   MenuConnectView* view = self.get();
                   if (view != nullptr && view->_accountProvider != nullptr)
                       view->_accountProvider->BindQuorrelPlatfrom(accountId, email, tokenType, accessToken,
                                                                   refreshToken, tokenExpireTime);
               });
}

// Needs no bind command, since the login itself already brings the account id. The profile name is
// not part of what AddAccount sends; it goes only to the account provider, after the server has
// accepted.
void MenuConnectView::AddAppleAccount(const std::string& token, const std::string& accountId,
                                      const std::string& profileName, const std::string& email) {
    if (_staticInterfaceLayer != nullptr) _staticInterfaceLayer->OpenBottomButtons();
    const eng::Ref<MenuConnectView> self(this);
    AddAccount(AccountTypes::APPLE, accountId, email, token, [self, token, accountId, profileName, email] {
        MenuConnectView* view = self.get();
        if (view != nullptr && view->_accountProvider != nullptr)
            view->_accountProvider->BindAppleAccount(token, accountId, profileName, email);
    });
}

// Shared last step for both logins. onSuccess runs only when the server has taken the account, and
// does not run when the login belongs to another player, when the command fails or when the view
// is gone by then.
void MenuConnectView::AddAccount(AccountTypes kind, const std::string& accountId, const std::string& email,
                                 const std::string& accessToken, std::function<void()> onSuccess) {
    if (_serverCommandFactory == nullptr) return;
    Stagehold::UserAccountStruct account;
    account.account_type = static_cast<std::int32_t>(kind);
    account.account_id = accountId;
    account.email = email;
    // The server checks the login behind the claimed id with it.
    account.access_token = accessToken;
    const eng::Ref<MenuConnectView> self(this);
    auto command = _serverCommandFactory->AddAccount(
        account,
        [self, kind, onSuccess = std::move(onSuccess)](ServerCommand& done) {
            MenuConnectView* view = self.get();
            if (view == nullptr) return;
            // This refusal arrives through the success callback, so it has to be tested before the
            // reply is treated as an added account.
            if (done.HasError(connect_view::kAccountExistsUnmovable)) {
                // The login is another player's: only the notice; nothing is stored here.
                if (view->_dialogManager != nullptr)
                    view->_dialogManager->OpenNoticeDialog(
                        view->Text("SERVER_ERROR_NAME_" + std::to_string(connect_view::kAccountExistsUnmovable)));
                return;
            }
            // For QUORREL_LOGIN the key is QUORREL, and its text is put into the ERROR_TEXT_36
            // notice. Without a localisation manager Text gives the key back, and the notice reads
            // "ERROR_TEXT_36 QUORREL".
            const std::string key = AccountTypeLocalisationKey(kind);
            const std::string name = key.empty() ? std::string() : view->Text(key);
            if (view->_dialogManager != nullptr)
                view->_dialogManager->OpenNoticeDialog(
                    view->_localisationManager != nullptr
                        ? view->_localisationManager->GetString("ERROR_TEXT_36", {name})
                        : "ERROR_TEXT_36 " + name);
            // Stores the account before the refresh, so the provider already knows it when the new
            // list is requested.
            if (onSuccess) onSuccess();
            view->RefreshUI();
        },
        [self, kind](ServerCommand&) {
            MenuConnectView* view = self.get();
            if (view == nullptr) return;
            eng::logInfo("MenuConnectView AddAccount " +
                         Stagehold::Constants::AccountTypeName(static_cast<int>(kind)) + " FAILURE");
            if (view->_dialogManager != nullptr)
                view->_dialogManager->OpenNoticeDialog(view->Text("ERROR_TEXT_13"));
            // Asks for the list again after a failure too: the connect button was locked when the
            // login opened, and a reply without a linked account unlocks it for another try.
            view->RefreshUI();
        });
    command->Execute();
}

MenuConnectView& MenuConnectView::BuildScene(eng::Scene& scene) {
    using eng::UiBuilder;
    eng::SceneObject& root = UiBuilder::makeRoot(scene, SceneName);
    auto& view = root.addComponent<MenuConnectView>();
    eng::SceneObject& content = UiBuilder::makeRect(root, "Content", {0.5f, 0.5f}, {900, 1300});
    view.rootContainer = content;
    // Pairs a row's name with pointers to the two view members it fills, so one loop can build the
    // rows and store their references in the right fields.
    struct Row {
        eng::Ref<eng::SceneObject> MenuConnectView::*row;
        eng::Ref<eng::Toggle> MenuConnectView::*toggle;
        const char* name;
    };
    // The order here is the order on screen. A further kind needs an entry here, a line in
    // SetToggles and, in RefreshUI, a place in the reset list and a show call.
    const Row rows[] = {
        {&MenuConnectView::Quorrel, &MenuConnectView::QuorrelToggle, "Quorrel"},
        {&MenuConnectView::AppleID, &MenuConnectView::AppleIDToggle, "AppleID"},
        {&MenuConnectView::GooglePlay, &MenuConnectView::GooglePlayToggle, "GooglePlay"},
        {&MenuConnectView::Amazon, &MenuConnectView::AmazonToggle, "Amazon"},
        {&MenuConnectView::Facebook, &MenuConnectView::FacebookToggle, "Facebook"},
        {&MenuConnectView::GameCenter, &MenuConnectView::GameCenterToggle, "GameCenter"},
    };
    // Rows go down in steps of 0.12 from 0.85, so the sixth sits at 0.25, above the connect button
    // at 0.1. A seventh would land at 0.13 and run into the button.
    float y = 0.85f;
    for (const Row& row : rows) {
        eng::SceneObject& object = UiBuilder::makeRect(content, row.name, {0.5f, y}, {700, 120});
        // The .* operator binds more loosely than the dot, so this reads as view.*(row.row): the
        // view's member that the entry points to.
        view.*row.row = object;
        UiBuilder::makeRichLabel(object, "Name", {0.3f, 0.5f}, {400, 80}).text = row.name;
        view.*row.toggle =
            UiBuilder::makeRect(object, "Toggle", {0.85f, 0.5f}, {80, 80}).addComponent<eng::Toggle>();
        y -= 0.12f;
    }
    eng::SceneObject& connect = UiBuilder::makeRect(content, "ConnectButton", {0.5f, 0.1f}, {500, 130});
    connect.addComponent<eng::Image>();
    auto& button = connect.addComponent<eng::Button>();
    button.onClick.add(eng::bind(&view, &MenuConnectView::OnConnectButtonClicked));
    view._connectButton = button;

    // Comes last, so that the rows, toggles and button are already in the view when the install
    // runs.
    auto installer = std::make_unique<Installers::MenuConnectViewInstaller>();
    installer->view = root;
    root.addComponent<MenuSceneContext>().Install(std::move(installer));
    return view;
}

}  // namespace VerrinGamePlatform::UI
