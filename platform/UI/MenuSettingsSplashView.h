#pragma once
// The settings home (menu key "SETTINGS_SPLASH", scene "MenuSettingsSplashScreen"), opened from the
// heads-up display's settings button: help, news, the settings view, community, account connection,
// achievements, the mini event and, in a build whose debug menu is on, the debug menu. The help,
// news, community and link-account buttons need the server: they are usable only while the device has
// a network and the platform server is online, and follow its online and offline notices.
//
// The interface root hands it, at each opening, the debug menu's actions and the player id and build
// texts' sources, which it passes on. BuildScene makes the scene by code; every service is optional.
// It subscribes to the server's notices and the support manager's unread-reply change while it lives
// and leaves both as it goes (or when its container lets go of it first). Main thread only.
#include <functional>
#include <map>
#include <string>

#include "engine/Injection/Deps.h"
#include "engine/Injection/Optional.h"
#include "engine/Objects/Ref.h"
#include "engine/Signals/Connection.h"
#include "platform-server/IOfflineSubscribable.h"
#include "platform/UI/BasicView.h"

namespace eng {
class Button;
class RichLabel;
class Scene;
class SceneObject;
}  // namespace eng
namespace Quorrel::Audio {
class IAudioController;
}
namespace Quorrel::Forgewright {
class BuildConfiguration;
}
namespace Quorrel::Zendesk {
class ZendeskManager;
}
namespace Stagehold {
class IPlatformServer;
}
namespace VerrinGamePlatform::Managers {
class GoalsManager;
class MiscManager;
class PlayerInventory;
}  // namespace VerrinGamePlatform::Managers

namespace VerrinGamePlatform::UI {

class StaticInterfaceLayer;

class MenuSettingsSplashView : public BasicView, public Stagehold::IOfflineSubscribable {
public:
    static constexpr const char* SceneName = "MenuSettingsSplashScreen";
    using IAudioController = Quorrel::Audio::IAudioController;
    using BuildConfiguration = Quorrel::Forgewright::BuildConfiguration;
    using ZendeskManager = Quorrel::Zendesk::ZendeskManager;

    eng::Ref<eng::Button> helpButton, newsButton, settingsButton, communityButton, linkAccountButton,
        debugButton, miniEventButton, achievementsButton, leaderboardButton;
    // The help button's badge, shown while support has an unread reply.
    eng::Ref<eng::SceneObject> helpAttentionBadge;
    eng::Ref<eng::RichLabel> titleLabel;

    // Set by the interface root each time it opens the menu.
    std::map<std::string, std::function<void()>> customActions;
    std::function<std::string()> getUserID;
    std::function<std::string()> getBuildInfo;

    using Inject = eng::Deps<eng::Optional<StaticInterfaceLayer>, eng::Optional<ZendeskManager>,
                             eng::Optional<IAudioController>, eng::Optional<Managers::MiscManager>,
                             eng::Optional<Managers::PlayerInventory>, eng::Optional<Managers::GoalsManager>,
                             eng::Optional<Stagehold::IPlatformServer>, eng::Optional<BuildConfiguration>>;
    void Init(StaticInterfaceLayer* staticInterfaceLayer, ZendeskManager* zendeskManager,
              IAudioController* audioController, Managers::MiscManager* miscManager,
              Managers::PlayerInventory* playerInventory, Managers::GoalsManager* goalsManager,
              Stagehold::IPlatformServer* platformServer, BuildConfiguration* buildConfiguration);

    void OnHelpPressed();
    void OnNewsPressed();
    void OnSettingsPressed();
    void OnCommunityPressed();
    void OnConnectAccountPressed();
    void OnDebugPressed();
    void OnMiniEventPressed();
    void OnAchievementsButtonPressed();
    void OnLeaderboardButtonPressed();

    void GoOnline() override { SetOnlineControls(true); }
    void GoOffline() override { SetOnlineControls(false); }
    void RefreshHelpBadge();
    // Leaves the server's notices and the support manager's change and lets go of the services that may
    // go first (the container calls it at its teardown).
    void Dispose();

    static MenuSettingsSplashView& BuildScene(eng::Scene& scene);

protected:
    void onStart() override;
    void onDestroy() override;

private:
    void SetOnlineControls(bool online);
    void PlayButtonSound();

    StaticInterfaceLayer* _staticInterfaceLayer = nullptr;
    ZendeskManager* _zendeskManager = nullptr;
    IAudioController* _audioController = nullptr;
    Managers::MiscManager* _miscManager = nullptr;
    Managers::PlayerInventory* _playerInventory = nullptr;
    Managers::GoalsManager* _goalsManager = nullptr;
    Stagehold::IPlatformServer* _platformServer = nullptr;
    BuildConfiguration* _buildConfiguration = nullptr;
    bool _subscribed = false;
    eng::Connection _unreadReply;
};

}  // namespace VerrinGamePlatform::UI
