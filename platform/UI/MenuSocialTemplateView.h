#pragma once
// The social menu (key "SOCIAL", scene "MenuSocial"). Its friends half: friends added by code (sent
// upper case), removed and refreshed from the platform server, one row per friend telling the state of
// the last gift, and the gifts: one free gift a day per friend once the last was received, five a day
// (times the daily-gifts buff), and past those a bought gift whose 2 HC are charged only once the server
// took the gift, in the frame that records it. Each gift sent earns one social point.
//
// Its level half: the bar of points within the current social level with the next
// level's prize, the player's own level badge, the level-up (the bar shown full, then reset, with an
// optional milestone dialog) and the prize track, one row per level with every fifth a milestone and
// the rows past the next block of five kept as "???". It reads the social points manager and adds
// points there when a gift is sent.
//
// The fill and the pop advance once a frame as this view's routines; the next prize's picture loads
// as this view's task, so nothing outlives it. Main thread only.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/Injection/Deps.h"
#include "engine/Injection/Factory.h"
#include "engine/Injection/Optional.h"
#include "engine/Maths/Vector3.h"
#include "engine/Objects/Ref.h"
#include "engine/Scene/Routine.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Tasks/Task.h"
#include "engine/UI/Color.h"
#include "engine/UI/Image.h"
#include "engine/UI/RichLabel.h"
#include "engine/UI/UiRect.h"
#include "platform-server/FriendData.h"
#include "platform-server/IOfflineSubscribable.h"
#include "platform/Data/SocialPointRewardItem.h"
#include "platform/Enumerations/Rarity.h"
#include "platform/UI/SocialMenuFriendContainerTemplate.h"
#include "platform/UI/UIViewVGP.h"

namespace eng {
class Button;
class TextInput;
}  // namespace eng
namespace Quorrel::Groundwell::Localisation {
class ILocalisationProvider;
}
namespace Quorrel::Groundwell::Managers {
class TimeManager;
}
namespace Stagehold {
class IPlatformServer;
}
namespace Stagehold::ServerCommands {
class IServerCommandFactory;
class ServerCommand;
}  // namespace Stagehold::ServerCommands
namespace VerrinGamePlatform::Managers {
class GiftManager;
class IBuffManager;
class PlayerInventory;
class SocialPointsManager;
}  // namespace VerrinGamePlatform::Managers
namespace VerrinGamePlatform::Sprites {
class AssetLoader;
}

namespace VerrinGamePlatform::UI {

class DialogManager;
class IDialogManager;
class OnOffGraphicTinter;
class OnOffSpriteSwitcher;
class RaritySettableGroup;
class SocialPrizeContainer;
class SpinnerUI;
class StaticInterfaceLayer;

class MenuSocialTemplateView : public UIViewVGP, public Stagehold::IOfflineSubscribable {
public:
    using ILocalisationProvider = Quorrel::Groundwell::Localisation::ILocalisationProvider;
    using IServerCommandFactory = Stagehold::ServerCommands::IServerCommandFactory;
    using TimeManager = Quorrel::Groundwell::Managers::TimeManager;
    using Friend = Stagehold::FriendData<Stagehold::IServerPublicData>;
    using Row = SocialMenuFriendContainerTemplate;
    using CustomAction = std::function<std::string(const std::string&)>;

    static constexpr const char* SceneName = "MenuSocial";
    // A friend whose game is older cannot take gift mail.
    static constexpr float GiftMailSaveVersion = 20.0f;
    static constexpr std::int64_t SecondsPerDay = 86400;

    // Builds the view with its bar, prize, prize track and profile badge under the parent; with
    // friends, also the friends half: tabs, buttons, texts, the code input and the rows' content.
    static MenuSocialTemplateView& Build(eng::SceneObject& parent, bool friends = false);
    // The menu's scene: the view with both halves, whose own container binds the view and the rows'
    // factory.
    static MenuSocialTemplateView& BuildScene(eng::Scene& scene);

    using Inject =
        eng::Deps<Managers::SocialPointsManager&, eng::Optional<Managers::PlayerInventory>,
                  eng::Optional<ILocalisationProvider>, eng::Optional<Sprites::AssetLoader>,
                  eng::Optional<DialogManager>, eng::Optional<IServerCommandFactory>,
                  eng::Optional<Managers::GiftManager>, eng::Optional<IDialogManager>, eng::Optional<TimeManager>,
                  eng::Optional<Managers::IBuffManager>, eng::Optional<Stagehold::IPlatformServer>,
                  eng::Optional<StaticInterfaceLayer>, eng::Optional<SocialMenuFriendContainerTemplate::Factory>>;
    void Init(Managers::SocialPointsManager& socialPointsManager, Managers::PlayerInventory* playerInventory,
              ILocalisationProvider* localisationManager, Sprites::AssetLoader* assetLoader,
              DialogManager* dialogManager, IServerCommandFactory* serverCommandFactory = nullptr,
              Managers::GiftManager* giftManager = nullptr, IDialogManager* dialogs = nullptr,
              TimeManager* timeManager = nullptr, Managers::IBuffManager* buffManager = nullptr,
              Stagehold::IPlatformServer* platformServer = nullptr,
              StaticInterfaceLayer* staticInterfaceLayer = nullptr,
              SocialMenuFriendContainerTemplate::Factory* rowFactory = nullptr);

    // ---- Friends ----
    // The host's functions: "getUserName", "getDisplayPicture", "getScore", "getUserID".
    std::map<std::string, CustomAction> customActions;
    std::vector<Friend> friendsList;
    std::map<std::string, std::int64_t> sentGifts;
    std::map<std::string, eng::Ref<Row>> friendsButtons;
    std::string currentlySelectedButtonID;
    std::string meUserID;

    void ShowMenu();
    void RefreshMenu();
    void GoOnline() override { SetUpMenuOnlineStatus(true); }
    void GoOffline() override { SetUpMenuOnlineStatus(false); }
    void SetUpMenuOnlineStatus(bool isOnline);
    void UpdateMenuOnlineStatus(bool isOnline);
    bool IsOnline() const { return _isOnline; }

    void OnGenCodePressed();
    void OnAddFriendPressed();
    void OnSendGiftPressed();
    void OnRemoveFriendPressed();
    void OnRefreshFriendPressed(bool buttonPressed);
    void OnEditPresed();
    void DisplayAddFriendTab();
    void DisplayActivityTab();
    void SwitchTab(const eng::Ref<eng::SceneObject>& newTab, const eng::Ref<eng::SceneObject>& newSelectTab);

    // Rebuilds every row from the friend list, the player's own first (or in the profile panel).
    void UpdateButtons();
    void UpdateSentGifts();
    void CheckAllFriendsForReceivedGifts();
    void SetSelected(const std::string& id);
    // Five a day times the daily-gifts buff, less the gifts sent today; may be negative.
    int GetNumGiftsRemaining() const;
    bool HasFriendReceivedLastGift(const Friend& friendData);
    bool IsFriendOnCooldown(const Friend& friendData) const;
    std::int64_t GetFriendGiftCooldownTime(const Friend& friendData) const;
    Row* GetFriendButton(const std::string& id) const;
    const Friend* GetFriend(const std::string& id) const;

    // The picture key a row shows: "DefaultUser" for none, the part after the last "/" of a path.
    static std::string PictureKey(const std::string& picture);

    eng::Ref<eng::Button> addFriendCodeButton, genCodeButton, editButton, sendGiftButton, removeFriendButton,
        refreshFriendButton;
    eng::Ref<eng::RichLabel> genCodeText, enterCodeText, numFriendsLabel;
    // The send button's count of gifts left, its backing, and its cost.
    eng::Ref<eng::RichLabel> sendGiftAttentionLabel, sendGiftCostLabel;
    eng::Ref<eng::Image> sendGiftBacking;
    eng::Ref<eng::SceneObject> sendGiftCostContainer;
    eng::Ref<eng::TextInput> addFriendInputField;
    eng::Ref<eng::SceneObject> RefreshIcon, content;
    eng::Ref<eng::SceneObject> AddFriendsTab, AddFriendsSelectTab, ActivityTab, ActivitySelectTab, PrizesTab,
        PrizesSelectTab;
    bool _animateTabHighlight = false;
    // The wanted state of each button before the online test.
    bool _interactableAddFriendCode = true, _interactableGenCode = true, _interactableEdit = true,
         _interactableSend = true, _interactableRemove = true, _interactableRefresh = true;
    void SetUpAddFriendButtonInteractableStatus(bool interactable);
    void SetUpGenCodeButtonInteractableStatus(bool interactable);
    void SetUpEditButtonInteractableStatus(bool interactable);
    void SetUpSendButtonInteractableStatus(bool interactable);
    void SetUpRemoveButtonInteractableStatus(bool interactable);
    void SetUpRefreshButtonInteractableStatus(bool interactable);
    const eng::Ref<eng::SceneObject>& CurrentTab() const { return _currentTab; }
    // Leaves the platform server's online notices and lets go of the services that may go first (the
    // container calls it at its teardown).
    void Dispose();
    bool Refreshing() const { return _refreshing; }

    // The bar, its label and the next prize; nothing without the bar, prize image or either label.
    eng::Task<> InitialisePrizeMilestoneDisplay();
    // Moves the bar to the current points; with handleLevelUpUI a level just reached is handled too.
    void HandleXPGainUI(bool handleLevelUpUI);
    void HandleLevelUp();
    // Adds social points; with handleUIUpdate the bar follows at once, else the caller updates it.
    void GiveRewardPoints(std::int32_t rewardPointCount, bool handleUIUpdate);
    void GiveRewardPointDebug();
    void GiveRewardPointDebug100();
    void DisplayPrizeTab();
    void HandlePrizeDisplay();
    void UpdateLevelDisplays();

    // The badge colour of a social level.
    static Enumerations::Rarity LevelRarity(std::int32_t level);
    // The prize row of level `row` shows its reward at level `level`: up to the end of the block of five
    // after the one the level is in; later rows read "???".
    static bool IsPrizeRevealed(std::int32_t row, std::int32_t level);

    // ---- Layout ----
    eng::Ref<eng::Image> SocialXPBarFill;
    eng::Ref<eng::UiRect> SocialXPBarMask;
    eng::Ref<eng::RichLabel> SocialXPBarLabel;
    eng::Ref<eng::RichLabel> SocialPrizeLabel;
    eng::Ref<eng::Image> SocialPrizeImage;
    eng::Color SocialPrizeSilhouetteColor{0.0f, 0.0f, 0.0f, 1.0f};
    eng::Ref<SpinnerUI> PrizeMilestoneShine;
    eng::Ref<eng::SceneObject> NextPrizeText;
    eng::Ref<eng::SceneObject> _nextRewardParent;
    bool _hidePrizeDisplayOnceExhausted = false;
    bool _showMilestoneDialogOnLevelUp = false;
    bool _enableScaleRoutine = false;
    std::vector<eng::Ref<eng::SceneObject>> _scaleObjects;
    eng::Vector3 _defaultSocialBarScale{1.0f, 1.0f, 1.0f};
    float _scaleAnimationTime = 1.0f;
    float _scalePopScalar = 1.2f;
    // Where the prize rows go.
    eng::Ref<eng::SceneObject> PrizeScrollView;
    bool _showSelfOutsideList = false;
    eng::Ref<RaritySettableGroup> _myProfileRarityGroup;
    eng::Ref<eng::SceneObject> _basicLevelBacking;
    eng::Ref<eng::SceneObject> _maxLevelBacking;
    eng::Ref<OnOffGraphicTinter> _levelTextTinter;
    eng::Ref<OnOffSpriteSwitcher> _progressBarSpriteSwitcher;
    eng::Ref<eng::RichLabel> _myLevel;
    eng::Ref<eng::RichLabel> _myScore;

    // ---- State ----
    float SocialXPCached() const { return _socialXPCached; }
    float TargetXPFillPercent() const { return _targetXPFillPercent; }
    bool IsFilling() const { return BarFillRoutine.has_value(); }
    const std::vector<eng::Ref<SocialPrizeContainer>>& PrizeViewObjects() const { return _prizeViewObjects; }

protected:
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    // ---- Friends ----
    static void BuildFriends(MenuSocialTemplateView& view, eng::SceneObject& root);
    void OnRefreshPressed();
    void ApplyButtonStates();
    Row* CreateNewButton(const std::string& backPic, const std::string& frontPic, const std::string& score,
                         const std::string& friendName, const std::string& userID);
    void SetFriendButtonState(const Friend& friendData, Row& row);
    void SendGift(Row& row, bool bought);
    void OfferBoughtGift(const std::string& friendID);
    void OnGiftSent(const std::string& friendID);
    void OnGiftFailed(const std::string& friendID);
    void OnFriendAdded(Stagehold::ServerCommands::ServerCommand& command);
    std::string Host(const std::string& name) const;
    std::string LocaliseWith(const std::string& key, const std::vector<std::string>& args) const;
    eng::Routine TurnRefreshIcon();
    eng::Routine OpenBuyHCLater();


    void TakeRewards();
    void SetFill(float fill);
    void SetText(const eng::Ref<eng::RichLabel>& label, const std::string& text);
    std::string Localise(const std::string& key) const;
    eng::Task<> LoadPrizeSprite(std::string item);
    eng::Routine FillBar(float increment, float need);
    eng::Routine PopScale();
    eng::Routine AfterLevelUp();

    IServerCommandFactory* _serverCommandFactory = nullptr;
    Managers::GiftManager* _giftManager = nullptr;
    IDialogManager* _dialogs = nullptr;
    TimeManager* _timeManager = nullptr;
    Managers::IBuffManager* _buffManager = nullptr;
    Stagehold::IPlatformServer* _platformServer = nullptr;
    StaticInterfaceLayer* _staticInterfaceLayer = nullptr;
    SocialMenuFriendContainerTemplate::Factory* _rowFactory = nullptr;
    bool _isOnline = false;
    bool _subscribed = false;
    bool _friendsShownOnce = false;
    bool _refreshing = false;
    float _defaultTabY = 0.0f;
    eng::Ref<eng::SceneObject> _currentTab, _currentSelectTab;

    Managers::SocialPointsManager* _socialPointsManager = nullptr;
    Managers::PlayerInventory* _playerInventory = nullptr;
    ILocalisationProvider* _localisationManager = nullptr;
    Sprites::AssetLoader* _assetLoader = nullptr;
    DialogManager* _dialogManager = nullptr;

    float _socialXPCached = 0.0f;
    float _targetXPFillPercent = 0.0f;
    std::optional<eng::RoutineHandle> BarFillRoutine;
    std::optional<eng::RoutineHandle> _scaleCoroutine;
    const std::vector<Data::SocialPointRewardItem>* _pointRewards = nullptr;
    std::vector<eng::Ref<SocialPrizeContainer>> _prizeViewObjects;
    bool _shownOnce = false;
};

}  // namespace VerrinGamePlatform::UI
