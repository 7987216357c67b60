#pragma once
// The menu of the maker's other games (menu key "SHELF", scene "MenuShelf"): one bouncing icon per
// sibling game, the selected game's feature art and description, a bubble on a game with a live
// calendar event, a reward marker on one game and a play button that, after a confirmation, pays the
// marked game's 5 HC and opens its store page.
//
// The reward is a game's visit reward, kept with the games page's in the save's `shelfRewards`: a game
// claimed there, or here in any lifetime of this menu, carries no marker and pays nothing again. The
// claim is recorded and paid in the same call, so a kill loses both or neither.
//
// The menu stays inert (no markers, no bubbles) until the Kindlewood picture fetch has ended, either
// way. The picture downloads are this view's tasks, ended with it. BuildScene makes the scene by code;
// every service is optional. Main thread only.
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Injection/Deps.h"
#include "engine/Injection/Optional.h"
#include "engine/Objects/Ref.h"
#include "engine/Tasks/Task.h"
#include "platform-server/QuorrelGame.h"
#include "platform/UI/Shelf/ShelfAppIconTemplate.h"
#include "platform/UI/UIViewVGP.h"

namespace eng {
class Button;
class Image;
class RichLabel;
class Scene;
class SceneObject;
class Sprite;
}  // namespace eng
namespace Quorrel::Audio {
class IAudioController;
}
namespace Quorrel::Groundwell::Localisation {
class ILocalisationProvider;
}
namespace Quorrel::Groundwell::Managers::Analytics {
class AnalyticsManager;
}
namespace Stagehold {
class CalendarItem;
class PlatformSettingsManager;
}  // namespace Stagehold
namespace VerrinGamePlatform::Managers {
class PlayerInventory;
}

namespace VerrinGamePlatform::UI {

class IDialogManager;

class MenuShelfTemplateView : public UIViewVGP {
public:
    static constexpr const char* SceneName = "MenuShelf";
    using QuorrelGame = Stagehold::QuorrelGame;
    using ILocalisationProvider = Quorrel::Groundwell::Localisation::ILocalisationProvider;
    using IAudioController = Quorrel::Audio::IAudioController;
    using AnalyticsManager = Quorrel::Groundwell::Managers::Analytics::AnalyticsManager;

    static constexpr int HCReward = 5;

    // One row of the menu.
    struct AppLinkData {
        std::string AppID;
        std::string IconImageLink;
        std::string BodyText;
        std::string LeaveText;
        std::string ButtonText = "PLAY";
        std::string ButtonLinkURL;
    };
    // The rows in menu order, the host game's left out.
    static std::vector<std::pair<QuorrelGame, AppLinkData>> BuildAppData();

    eng::Ref<eng::SceneObject> IconContainer;
    eng::Ref<eng::Image> FeatureArtContainer;
    // The feature pictures of the games, set in the scene; a game without one shows none.
    std::map<QuorrelGame, std::shared_ptr<eng::Sprite>> FeatureArt;
    eng::Ref<eng::RichLabel> GameDescription, EventDescription;
    eng::Ref<eng::Button> PlayButton;
    eng::Ref<eng::SceneObject> RewardPlayButtonContainer;

    using Inject =
        eng::Deps<eng::Optional<ShelfAppIconTemplate::Factory>, eng::Optional<ILocalisationProvider>,
                  eng::Optional<Stagehold::PlatformSettingsManager>, eng::Optional<Managers::PlayerInventory>,
                  eng::Optional<AnalyticsManager>, eng::Optional<IAudioController>,
                  eng::Optional<IDialogManager>>;
    void Init(ShelfAppIconTemplate::Factory* iconFactory, ILocalisationProvider* localisation,
              Stagehold::PlatformSettingsManager* platformSettings,
              Managers::PlayerInventory* playerInventory, AnalyticsManager* analytics,
              IAudioController* audioController, IDialogManager* dialogManager);

    void RefreshMenu();
    void OnIconPressed(QuorrelGame game);
    // The play button: the leave confirmation of the selected game.
    void OnPlayPressed();
    void ClaimReward(QuorrelGame game);

    QuorrelGame ActiveAppIcon() const { return _activeAppIcon; }
    std::optional<QuorrelGame> ActiveAppReward() const {
        return _rewardActive ? std::optional<QuorrelGame>(_activeAppReward) : std::nullopt;
    }
    bool PageLoading() const { return _pageLoading; }
    ShelfAppIconTemplate* Icon(QuorrelGame game) const;
    const std::vector<std::pair<QuorrelGame, eng::Ref<ShelfAppIconTemplate>>>& Icons() const {
        return _iconButtons;
    }

    static MenuShelfTemplateView& BuildScene(eng::Scene& scene);

protected:
    void onStart() override;

private:
    const AppLinkData* Row(QuorrelGame game) const;
    bool Claimed(QuorrelGame game) const;
    void CreateIconButtons();
    eng::Task<> FetchIconTexture(QuorrelGame game, std::string address);
    void RefreshEventBubble(QuorrelGame game, ShelfAppIconTemplate& icon);
    void RefreshReward(QuorrelGame game, ShelfAppIconTemplate& icon);
    void ShowRewardContainer();
    std::string Text(const std::string& key) const;
    void Play(const std::vector<std::string>& events);

    ShelfAppIconTemplate::Factory* _iconFactory = nullptr;
    ILocalisationProvider* _localisation = nullptr;
    Stagehold::PlatformSettingsManager* _platformSettings = nullptr;
    Managers::PlayerInventory* _playerInventory = nullptr;
    AnalyticsManager* _analytics = nullptr;
    IAudioController* _audioController = nullptr;
    IDialogManager* _dialogManager = nullptr;

    QuorrelGame _activeAppIcon = QuorrelGame::Wavendel;
    QuorrelGame _activeAppReward = QuorrelGame::Glissom;
    bool _rewardActive = false;
    bool _rewardClaimedThisSession = false;
    std::vector<std::pair<QuorrelGame, AppLinkData>> _appData;
    std::vector<std::pair<QuorrelGame, eng::Ref<ShelfAppIconTemplate>>> _iconButtons;
    bool _pageLoading = true;
};

}  // namespace VerrinGamePlatform::UI
