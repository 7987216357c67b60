/*
 * Runs the settings home menu, a column of buttons that lead on to help, news, settings,
 * community, account, achievements and debug screens. BuildScene creates the objects and then
 * installs the scene's container, through which Init receives the services; onStart afterwards
 * decides which buttons show and starts listening to the platform server and the support desk.
 * Presses mostly go through the static interface layer. Dispose undoes the subscriptions and drops
 * several of the service pointers, and the handlers check the pointers they use, so a missing
 * service turns that step into nothing.
 */
#include "platform/UI/MenuSettingsSplashView.h"

#include <memory>
#include <utility>

#include "Groundwell/Core/GroundwellConstants.h"
#include "audio/IAudioController.h"
#include "build-settings/BuildConfiguration.h"
#include "engine/Runtime/Engine.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/RichLabel.h"
#include "engine/UI/UiBuilder.h"
#include "platform-server/Constants.h"
#include "platform-server/IPlatformServer.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Installers/Menus/MenuSettingsSplashViewInstaller.h"
#include "platform/Managers/GoalsManager.h"
#include "platform/Managers/MessageIDs.h"
#include "platform/Managers/MessagePost.h"
#include "platform/Managers/MiscManager.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/UI/MenuSceneContext.h"
#include "platform/UI/ShelfSceneLauncher.h"
#include "platform/UI/StaticInterfaceLayer.h"
#include "services/Zendesk/ZendeskManager.h"

namespace VerrinGamePlatform::UI {

namespace settings_home {

// Takes the whole button off the screen or puts it back, whereas SetInteractable leaves it in view
// and changes whether it can be pressed. Both skip a reference that holds no button.
void ShowObject(const eng::Ref<eng::Button>& button, bool shown) {
    if (eng::Button* held = button.get()) held->sceneObject().setActive(shown);
}

void SetInteractable(const eng::Ref<eng::Button>& button, bool interactable) {
    if (eng::Button* held = button.get()) held->interactable = interactable;
}

}  // namespace settings_home

// Has to come before onStart, which subscribes to and queries the services stored here. Each of
// them may be null.
void MenuSettingsSplashView::Init(StaticInterfaceLayer* staticInterfaceLayer, ZendeskManager* zendeskManager,
                                  IAudioController* audioController, Managers::MiscManager* miscManager,
                                  Managers::PlayerInventory* playerInventory,
                                  Managers::GoalsManager* goalsManager,
                                  Stagehold::IPlatformServer* platformServer,
                                  BuildConfiguration* buildConfiguration) {
    _staticInterfaceLayer = staticInterfaceLayer;
    _zendeskManager = zendeskManager;
    _audioController = audioController;
    _miscManager = miscManager;
    _playerInventory = playerInventory;
    _goalsManager = goalsManager;
    _platformServer = platformServer;
    _buildConfiguration = buildConfiguration;
    // Online needs both a network connection and a server that reports itself online; without a
    // platform server the menu counts as offline. For example, a connected device whose server is
    // not online gets the four network buttons disabled.
    SetOnlineControls(_platformServer != nullptr && _platformServer->IsDeviceConnectedToANetwork() &&
                      _platformServer->IsOnline());
    LoadOffScreen();
}

void MenuSettingsSplashView::onStart() {
    BasicView::onStart();
    // The _subscribed flag pairs one Subscribe with one Unsubscribe, even if this method or
    // Dispose runs more than once.
    if (_platformServer != nullptr && !_subscribed) {
        _platformServer->Subscribe(this);
        _subscribed = true;
    }

    // The debug menu grants currency: only a build whose debug menu is on offers it, and there the
    // remote switch or the player's own flag shows it.
    settings_home::ShowObject(debugButton, false);
    // With the build's debug menu off, neither flag is read and the button stays hidden. With it
    // on, one flag is enough: a remote value of true shows the button even when the player's own
    // flag is false.
    if (_buildConfiguration != nullptr && _buildConfiguration->DebugMenuEnabled()) {
        const bool dataFlag = _playerInventory != nullptr && _playerInventory->GetIsDebugMenuEnabledInData();
        const bool remote = _miscManager != nullptr && _miscManager->GetMiscValue<bool>("enableDebug");
        if (remote || dataFlag) settings_home::ShowObject(debugButton, true);
    }

    settings_home::ShowObject(linkAccountButton,
                              Quorrel::Groundwell::GroundwellConstants::ENABLE_QUORREL_LOGIN());
    settings_home::ShowObject(achievementsButton, Constants::VerrinConstants::AchievementsEnabled);
    settings_home::ShowObject(leaderboardButton, false);

    RefreshHelpBadge();
    // The earlier connection is dropped before a new one is made, so a repeated start does not
    // leave two handlers refreshing the badge.
    _unreadReply.disconnect();
    if (_zendeskManager != nullptr) {
        // The handler holds an engine reference instead of a bare this, so a signal that arrives
        // after the view has gone finds null and does nothing.
        const eng::Ref<MenuSettingsSplashView> self(this);
        _unreadReply = _zendeskManager->UnreadSupportReplyChanged.connect([self] {
            if (MenuSettingsSplashView* view = self.get()) view->RefreshHelpBadge();
        });
    }
}

void MenuSettingsSplashView::onDestroy() {
    Dispose();
    BasicView::onDestroy();
}

void MenuSettingsSplashView::Dispose() {
    // Unsubscribing needs _platformServer, so it comes before the pointer is cleared below. A
    // second call finds _subscribed false and the pointers null, and changes nothing.
    if (_subscribed && _platformServer != nullptr) _platformServer->Unsubscribe(this);
    _subscribed = false;
    _unreadReply.disconnect();
    _platformServer = nullptr;
    _zendeskManager = nullptr;
    _staticInterfaceLayer = nullptr;
    _goalsManager = nullptr;
}

void MenuSettingsSplashView::RefreshHelpBadge() {
    eng::SceneObject* badge = helpAttentionBadge.get();
    // The badge is a child of the help button, so without that button there is nothing to mark.
    // When the support manager is null the badge is hidden, not left in its last state.
    if (badge == nullptr || !helpButton) return;
    badge->setActive(_zendeskManager != nullptr && _zendeskManager->HasUnreadSupportReply());
}

void MenuSettingsSplashView::SetOnlineControls(bool online) {
    // These four lead to content that needs a connection; the other buttons stay pressable
    // offline. The list holds addresses so that the references are not copied. Visibility is
    // separate: the link button can be interactable here and still be hidden by onStart.
    for (const auto* button : {&helpButton, &newsButton, &communityButton, &linkAccountButton})
        settings_home::SetInteractable(*button, online);
}

void MenuSettingsSplashView::PlayButtonSound() {
    if (_audioController != nullptr)
        _audioController->PlayAudioEvents({"GUI/Button_Activate", "GUI/Menu_Open"});
}

void MenuSettingsSplashView::OnHelpPressed() {
    PlayButtonSound();
    if (_staticInterfaceLayer != nullptr) _staticInterfaceLayer->OpenBottomButtons();
    if (_zendeskManager != nullptr) _zendeskManager->OpenHelpCenter();
    // Sent on each press, whether or not there was a support manager to open the help centre.
    Managers::MessagePost<>::Instance().Broadcast(Managers::MessageIDs::Goal_HowToPlay);
}

void MenuSettingsSplashView::OnNewsPressed() {
    PlayButtonSound();
    if (_staticInterfaceLayer == nullptr) return;
    std::string userId;
    const auto& actions = _staticInterfaceLayer->friendsCustomActions;
    // The entry may be absent or may hold an empty function, and calling an empty std::function
    // throws, so both are tested. In either case the news page still opens, with an empty user id.
    if (auto found = actions.find("getUserID"); found != actions.end() && found->second)
        userId = found->second("");
    _staticInterfaceLayer->CloseMenusAndOpenWebView(ShelfPages::news, userId);
}

void MenuSettingsSplashView::OnSettingsPressed() {
    PlayButtonSound();
    if (_staticInterfaceLayer != nullptr) _staticInterfaceLayer->OpenSettingsMenu(getUserID, getBuildInfo);
}

void MenuSettingsSplashView::OnCommunityPressed() {
    PlayButtonSound();
    eng::engine().application().openUrl(Stagehold::Constants::COMMUNITY_URL());
}

void MenuSettingsSplashView::OnConnectAccountPressed() {
    PlayButtonSound();
    if (_staticInterfaceLayer != nullptr)
        _staticInterfaceLayer->OpenConnectAccountMenu(std::nullopt, false, nullptr);
}

void MenuSettingsSplashView::OnDebugPressed() {
    PlayButtonSound();
    if (_staticInterfaceLayer != nullptr) _staticInterfaceLayer->OpenDebugMenu(customActions);
}

void MenuSettingsSplashView::OnMiniEventPressed() {
    PlayButtonSound();
    if (_staticInterfaceLayer != nullptr) _staticInterfaceLayer->OpenMiniEventView();
}

void MenuSettingsSplashView::OnAchievementsButtonPressed() {
    if (_goalsManager != nullptr) _goalsManager->ShowAchievementsUI();
}

void MenuSettingsSplashView::OnLeaderboardButtonPressed() {
    // This game has no platform leaderboard screen; its button stays hidden.
}

// Builds the scene in a fixed order: root and view, content, buttons, badge, then the container.
// The later steps use fields that the earlier ones fill.
MenuSettingsSplashView& MenuSettingsSplashView::BuildScene(eng::Scene& scene) {
    using eng::UiBuilder;
    eng::SceneObject& root = UiBuilder::makeRoot(scene, SceneName);
    auto& view = root.addComponent<MenuSettingsSplashView>();
    eng::SceneObject& content = UiBuilder::makeRect(root, "Content", {0.5f, 0.5f}, {900, 1500});
    view.rootContainer = content;
    view.titleLabel = UiBuilder::makeRichLabel(content, "Title", {0.5f, 0.94f}, {700, 100});
    // Pointers to members let one table row name both the field that will hold the button and the
    // method its press calls, so the loop below can create and wire each button in the same way. A
    // new button needs its field, its handler and a row.
    struct Row {
        eng::Ref<eng::Button> MenuSettingsSplashView::*button;
        const char* name;
        void (MenuSettingsSplashView::*press)();
    };
    const Row rows[] = {
        {&MenuSettingsSplashView::helpButton, "HelpButton", &MenuSettingsSplashView::OnHelpPressed},
        {&MenuSettingsSplashView::newsButton, "NewsButton", &MenuSettingsSplashView::OnNewsPressed},
        {&MenuSettingsSplashView::settingsButton, "SettingsButton",
         &MenuSettingsSplashView::OnSettingsPressed},
        {&MenuSettingsSplashView::communityButton, "CommunityButton",
         &MenuSettingsSplashView::OnCommunityPressed},
        {&MenuSettingsSplashView::linkAccountButton, "LinkAccountButton",
         &MenuSettingsSplashView::OnConnectAccountPressed},
        {&MenuSettingsSplashView::achievementsButton, "AchievementsButton",
         &MenuSettingsSplashView::OnAchievementsButtonPressed},
        {&MenuSettingsSplashView::leaderboardButton, "LeaderboardButton",
         &MenuSettingsSplashView::OnLeaderboardButtonPressed},
        {&MenuSettingsSplashView::miniEventButton, "MiniEventButton",
         &MenuSettingsSplashView::OnMiniEventPressed},
        {&MenuSettingsSplashView::debugButton, "DebugButton", &MenuSettingsSplashView::OnDebugPressed},
    };
    // Rows go from top to bottom in table order, 0.09 apart: the first is at 0.84, the second at
    // 0.75 and the ninth at 0.12. A tenth would land at 0.03, close to the bottom edge. The places
    // are fixed here, so a button hidden later does not move the others up.
    float y = 0.84f;
    for (const Row& row : rows) {
        eng::SceneObject& object = UiBuilder::makeRect(content, row.name, {0.5f, y}, {600, 110});
        object.addComponent<eng::Image>();
        auto& button = object.addComponent<eng::Button>();
        button.onClick.add(eng::bind(&view, row.press));
        view.*row.button = button;
        y -= 0.09f;
    }
    // Must follow the loop, which sets helpButton; before it the reference is empty and get()
    // gives no object to attach the badge to.
    view.helpAttentionBadge =
        UiBuilder::makeRect(view.helpButton.get()->sceneObject(), "AttentionBadge", {0.95f, 0.9f}, {60, 60});
    // Starts hidden until RefreshHelpBadge asks the support manager about unread replies.
    view.helpAttentionBadge.get()->setActive(false);

    // Installed last because the container binds the view while it is being built, and Init then
    // sets the online state of the buttons. Run before the loop, it would find empty references
    // and skip them, leaving the new buttons pressable while offline.
    auto installer = std::make_unique<Installers::MenuSettingsSplashViewInstaller>();
    installer->view = root;
    root.addComponent<MenuSceneContext>().Install(std::move(installer));
    return view;
}

}  // namespace VerrinGamePlatform::UI
