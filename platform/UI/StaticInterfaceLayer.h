#pragma once
// The one screen-space interface root of the game scene. Exactly one layer is current at a time: the
// bottom bar (the home layer), an entity status panel, or the root object of a menu scene (which
// carries a UIViewVGP). A request for another layer only queues it; a four-state machine, advanced by
// at most one transition a frame, animates the current layer out and the queued one in. Dialogs stack
// above the current layer; slide-down notices queue and show one at a time while no menu is current;
// the error panel shows above everything. A blocker press (the dimmed blocker, a close button, a tap on
// the bare world, the back key) closes the topmost dialog or goes back to the bottom bar.
//
// Until the game's start-up sets GameSceneLoaded the root does nothing each frame. Its services are
// injected (each may be missing: the root then skips what needs it). The scene objects are set by
// whoever builds the scene and held by handle. Frame-stepped slides and fades are the root's own
// routines; its waits are its own tasks. Main thread only.
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/Injection/Lazy.h"
#include "engine/Maths/Vector2.h"
#include "engine/Maths/Vector3.h"
#include "engine/Objects/Ref.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Routine.h"
#include "engine/Scene/Transform.h"
#include "engine/Signals/Connection.h"
#include "engine/Signals/Multicast.h"
#include "engine/Sprites/Sprite.h"
#include "engine/Tasks/Task.h"
#include "engine/UI/Button.h"
#include "engine/UI/Color.h"
#include "engine/UI/Image.h"
#include "engine/UI/RichLabel.h"
#include "engine/UI/UiRect.h"
#include "platform/Data/MiniEventType.h"
#include "platform/Enumerations/ShopViewItemTypes.h"
#include "platform/Enumerations/SummonFlowerType.h"
#include "platform/Installers/ObjectTemplate.h"
#include "platform/Managers/Orientation.h"
#include "platform/UI/ShelfHostAdapter.h"
#include "platform/UI/ShelfSceneLauncher.h"
#include "platform/UI/SlideDownType.h"
#include "platform/UI/ToolTip.h"

namespace Gatewise {
class LoginCore;
}
namespace Stagehold {
class IPlatformServer;
class MailAttachment;
}
namespace Quorrel::Groundwell {
class CameraManager;
}
namespace Quorrel::Groundwell::Localisation {
class ILocalisationProvider;
}
namespace Quorrel::Audio {
class IAudioController;
}
namespace VerrinGamePlatform::Configuration {
class VGPGameConfiguration;
}
namespace VerrinGamePlatform::Data {
class BuffItem;
class MiniEventCaptureGoalData;
struct MissionDetail;
class Reference;
}
namespace VerrinGamePlatform::Entities {
class GameEntity;
}
namespace VerrinGamePlatform::Managers {
class IRewardVideoManager;
enum class AdPlacement : std::int32_t;
class MiscManager;
struct MiniEventEndData;
class OrientationHandler;
class PlayerInventory;
class ShopViewItemDetail;
}  // namespace VerrinGamePlatform::Managers
namespace VerrinGamePlatform::SceneManagement {
class LoadingTransitionController;
}
namespace VerrinGamePlatform::Sprites {
class AssetLoader;
}

namespace VerrinGamePlatform::UI {

class IDialogManager;
class EntityStatusLayerTemplate;
class InterfaceButton;
class MenuFlowerPlacementView;
class MenuSceneController;
class SoftGuidanceArrowTemplate;
class TopLeftButtonsLayerTemplate;
class UIViewVGP;

class StaticInterfaceLayer : public eng::Component {
public:
    using LoginCore = Gatewise::LoginCore;
    using CameraManager = Quorrel::Groundwell::CameraManager;
    using ILocalisationProvider = Quorrel::Groundwell::Localisation::ILocalisationProvider;
    using IAudioController = Quorrel::Audio::IAudioController;
    using Reference = Data::Reference;
    using GameEntity = Entities::GameEntity;
    using OrientationHandler = Managers::OrientationHandler;
    using PlayerInventory = Managers::PlayerInventory;
    using AssetLoader = Sprites::AssetLoader;
    using Action = std::function<void()>;

    enum class MenuDirections { Left = 0, Right = 1 };
    enum class ErrorType { None = 0, Server = 1, Fatal = 2 };

    // One state of the layer machine: its exit transitions, tried in order, and what it does.
    class StateTransition;
    class State {
    public:
        State(std::string id, std::vector<std::string> exitTransitions, Action onEnter, Action onUpdate,
              Action onExit);
        const std::string& GetStateID() const { return _stateID; }
        const std::vector<std::string>& GetExitTransitions() const { return _exitTransitions; }
        void OnEnter() const;
        void OnUpdate() const;
        void OnExit() const;

    private:
        std::string _stateID;
        std::vector<std::string> _exitTransitions;
        Action _onEnterAction, _onUpdateAction, _onExitAction;
    };
    class StateTransition {
    public:
        StateTransition(std::string id, std::function<bool()> validityCheck, std::string fromState,
                        std::string toState);
        const std::string& GetTransitionID() const { return _transtionID; }
        const std::string& GetFromStateID() const { return _fromState; }
        const std::string& GetToStateID() const { return _toState; }
        bool CheckValid() const { return _validityCheck && _validityCheck(); }

    private:
        std::string _transtionID;
        std::function<bool()> _validityCheck;
        std::string _fromState, _toState;
    };

    // Given by the game scene's installer when the root is first asked for; each service may be missing.
    void Init(LoginCore* loginCore, CameraManager* cameraManager, MenuSceneController* menuSceneController,
              ILocalisationProvider* localisationProvider, AssetLoader* assetLoader,
              PlayerInventory* playerInventory, Reference* reference, IAudioController* audioController,
              OrientationHandler* orientationHandler, IDialogManager* dialogManager);

    // Scene objects.
    eng::Ref<eng::SceneObject> _bottomButtonsLayer;
    eng::Ref<eng::SceneObject> _topLeftButtonsLayer, _topRightButtonsLayer, _topRightButtonsLayerLandscape;
    eng::Ref<eng::SceneObject> _entityStatusMoth, _entityStatusFrog, _entityStatusIncubator, _entityStatusMission,
        _entityStatusEgg, _entityStatusBumbleBee, _entityStatusCarpenterBee, _entityStatusBeeFly,
        _entityStatusPollenFlower, _entityStatusCaterpillarPupa, _entityStatusChaseFairy, _entityStatusDecoration,
        _entityStatusExpasion, _entityStatusMiniEventGarden, _entityStatusMiniEventWisp, _entityStatusWispBaby,
        _entityStatusHC;
    // The loading curtain of the layer, if it has one.
    eng::Ref<SceneManagement::LoadingTransitionController> _loadingBushes;
    eng::Ref<eng::SceneObject> _bottomButtonsObject;
    eng::Ref<eng::SceneObject> _errorDialogView;
    // The full-screen catcher of spend protection: while it is shown no layer can be queued.
    eng::Ref<eng::Button> _spendProtectionButton;
    std::vector<eng::Ref<eng::UiRect>> entityStatusPanelRects;
    Installers::ObjectTemplate _sliderPollenFlowerUpgradedTemplate, _sliderBeeFlyUpgradedTemplate,
        _sliderNewSpeciesTemplate, _sliderRemarkableTemplate, _sliderRemarkableUnlockedTemplate,
        _sliderLevelUpTemplate, _sliderGoalCompleteTemplate, _sliderTutorialFinishedTemplate,
        _sliderStorageUnlockedTemplate, _sliderSetUnlockedTemplate, _sliderMiniEventTemplate,
        _sliderMiniEventCaptureGoalTemplate, _sliderScoreMilestoneTemplate;
    eng::Ref<eng::SceneObject> _entityTransitPanel;
    eng::Ref<eng::RichLabel> _entityTransitPanelLabel;
    eng::Ref<eng::Image> _blocker;
    eng::Ref<eng::SceneObject> _softGuidanceArrowLayer;
    // Makes the tool tips; without one a tip is a bare object under its button.
    ToolTip::Factory* _toolTipFactory = nullptr;

    // Set by the game's start-up once every manager has started; cleared by its clean-up.
    bool GameSceneLoaded = false;
    // What the exit prompt does before the game closes (assigned, replacing any earlier action).
    std::function<void()> OnGameExitPromptFired;
    bool ignoreBlockerPresses = false;
    // true when a menu starts to come in; false when a menu has gone out and no menu follows.
    eng::Multicast<bool> OnMenuOpen;
    // At the start of every in-animation: true unless the bottom bar comes in.
    eng::Multicast<bool> OnAnyUIOpening;
    std::map<std::string, MenuDirections> menuDirections{{"BOOK", MenuDirections::Left}};
    std::map<std::string, std::function<std::string(const std::string&)>> friendsCustomActions;

    float _entityStatusTransitionTime = 0.25f;
    float _menuTransitionTime = 0.25f;
    float _blockerFadeTime = 0.25f;
    float _blockerAlpha = 0.5f;
    bool _animateInInstantly = false;
    bool _awaitStatusPanelOut = false;
    std::vector<std::string> _blockingStatusByTutorial;
    std::string _defaultTransitPanelText;
    // The status panels' discount style: discounted values italic in a colour; the panels' own colours
    // are read at start-up so that the style can restore them.
    bool _useItalicDiscountStyle = false;
    eng::Color _timeDiscountTextColor{1.0f, 0.0f, 0.0f, 1.0f};
    eng::Color _costDiscountTextColor{1.0f, 0.0f, 0.0f, 1.0f};
    eng::Color _initialCurrencyColor{1.0f, 1.0f, 1.0f, 1.0f};
    eng::Color _initialMissionTimeTextColor{1.0f, 1.0f, 1.0f, 1.0f};
    // Makes the web shelf's launcher, given the maker of its host adapter; none: there is no shelf.
    using ShelfAdapterFactory = std::function<std::unique_ptr<ShelfHostAdapter>()>;
    std::function<std::unique_ptr<ShelfSceneLauncher>(ShelfAdapterFactory createAdapter)> shelfLauncherFactory;

    // Raised on each accepted blocker press; per engine, so every game scene starts without listeners.
    static eng::Multicast<>& OnBlockerPressed();

    // The layer machine.
    void SetQueuedLayer(eng::SceneObject* layer, std::optional<eng::Vector3> panPoint = std::nullopt,
                        GameEntity* owner = nullptr);
    void OpenBottomButtons();
    void ForceOpenBottomButtons();
    bool NoMenuShowing() const;
    bool NoLayerShowing() const;
    void ToggleAllButtonContainers(bool active);
    void FadeBlocker(bool fadeIn);
    void SetBlockerFadeAlpha(float alpha) { _blockerAlpha = alpha; }
    void SceneMenuAnimation(UIViewVGP& layer, Action onComplete, bool slideIn);
    static std::optional<std::string> GetMenuKeyFromName(const std::string& menuName);
    void SetupFSM();
    void UpdateStateParameters();
    void EvaluateAI();
    void CleanUp();
    const std::string& CurrentState() const { return _currentState; }
    eng::SceneObject* CurrentLayer() const { return _currentLayer.get(); }
    eng::SceneObject* QueuedLayer() const { return _queuedLayer.get(); }
    bool ChangingLayer() const { return _changingLayer; }
    bool Animating() const { return _animating; }
    GameEntity* CurrentListeningGameEntity() const;
    bool CheckPanelOwner(const GameEntity& entity) const;
    // The argument is a "TYPE_" key; the tutorial's list holds stored type names.
    bool IsBlockedByTutorial(const std::string& entityName) const;
    void SetOnFinishedAnimatingIn(Action action) { _onFinishedAnimatingIn = std::move(action); }
    void SetOnMenuReadyToAnimate(Action action) { _onMenuReadyToAnimate = std::move(action); }

    // Slide-down notices: each builds one banner and queues it; none shows at once.
    using Callback = std::function<void()>;
    void OpenPollenFlowerSlideDown(Callback onCompleteIn = {}, Callback onCompleteOut = {});
    void OpenBeeFlyUpgradeSlideDown(bool maxStage, Callback onCompleteIn = {}, Callback onCompleteOut = {});
    void OpenBeeFlyUnlockedSlideDown(Callback onCompleteIn = {}, Callback onCompleteOut = {});
    void OpenNewSpeciesSlideDown(const std::string& speciesID, float hangTime, Callback onCompleteIn = {},
                                 Callback onCompleteOut = {});
    void OpenLevelUpSlideDown(const std::string& speciesID, int currLevel, Callback onCompleteIn = {},
                              Callback onCompleteOut = {});
    void OpenLevelUpSlideDown(const std::string& speciesID, bool remarkable, int currLevel,
                              Callback onCompleteIn = {}, Callback onCompleteOut = {});
    void OpenLevelUpSlideDown(const std::string& speciesID, int currLevel, int waitTime, Callback onCompleteIn,
                              Callback onCompleteOut);
    void OpenGoalCompleteSlideDown(const std::string& goalID, Callback onCompleteIn = {}, Callback onCompleteOut = {});
    void OpenTutorialFinishedSlideDown(Callback onCompleteIn = {}, Callback onCompleteOut = {});
    void OpenStorageUnlockedPanel(Callback onCompleteIn = {}, Callback onCompleteOut = {});
    void OpenSetUnlockedPanel(const std::string& setID, Callback onCompleteIn = {}, Callback onCompleteOut = {});
    void OpenScoreMilestoneSlideDown(int scoreMilestone, Callback onCompleteIn = {}, Callback onCompleteOut = {});
    void OpenRemarkableSlideDown(const std::string& speciesID, Callback onCompleteIn = {}, Callback onCompleteOut = {});
    void OpenRemarkableUnlockedSlideDown(Callback onCompleteIn = {}, Callback onCompleteOut = {});
    void OpenMiniEventSlideDown(const std::string& title, const std::string& description,
                                Callback onCompleteIn = {}, Callback onCompleteOut = {});
    void OpenMiniEventCaptureGoalSlideDown(const std::string& title, const std::string& description,
                                           Callback onCompleteIn = {}, Callback onCompleteOut = {});
    void SetUpSlideDownPanelAndQueue(eng::SceneObject& layer, SlideDownType type, const std::string& title,
                                     const std::string& description, Callback onCompleteIn, Callback onCompleteOut,
                                     float hangTime);
    void SetQueuedSlideDown(eng::SceneObject& slider);
    void SlideDownLayerAnimation(eng::SceneObject& layer);
    std::size_t QueuedSlideDownCount() const { return _queuedSliders.size(); }
    std::size_t ShownSlideDownCount() const { return _currentSliders.size(); }

    // Dialogs and the error panel.
    // False when refused: while a menu scene loads or dialogs are locked.
    bool OpenDialog(const std::string& sceneName, std::function<void(eng::SceneObject&)> setupDialog);
    void AddToDialogStack(eng::SceneObject& menu);
    bool IsInDialogStack(const eng::SceneObject& dialog) const;
    void LockDialogThrowing() { _dialogThrowingLocked = true; }
    void ReleaseDialogThrowing() { _dialogThrowingLocked = false; }
    bool DialogThrowingLocked() const { return _dialogThrowingLocked; }
    eng::Task<> CloseTopmostDialog();
    eng::Task<> CloseAllMenusAndDialogs();
    std::size_t DialogCount() const { return _dialogStack.size(); }
    eng::Task<> OpenErrorPanel(ErrorType errorType, std::function<void(eng::SceneObject&)> setupDialog);
    void CloseTopmostErrorPanel();
    ErrorType CurrentErrorType() const { return _currentErrorType; }

    // Blocker presses, the back key and the root's services.
    void BlockerPressed();
    eng::Task<> BlockerPressedAsync();
    void SetCustomMenuCloseAction(Action onMenuClosed) { _customMenuCloseAction = std::move(onMenuClosed); }
    // The orientation handler it was given, for the menus that follow the orientation; may be none.
    OrientationHandler* GetOrientationHandler() const { return _orientationHandler; }
    void CleanBlockerListeners();
    void HandleBackButtonPressed();
    void CreateToolTip(eng::SceneObject& button, const std::string& text, eng::Vector2 posOffset,
                       bool invertTextColour);
    ToolTip* CurrentToolTip() const { return _toolTip.get(); }
    // Finds the arrow under its layer, makes it transparent and shows or hides the layer; none without one.
    SoftGuidanceArrowTemplate* ActivateSoftGuidanceArrow(bool activate);
    void CheckShouldShowTransitPanel(bool placed, eng::Component* entityInTransit,
                                     const std::optional<std::string>& title);
    void CheckShouldShowAbilitytPanel(bool placed, eng::Component* entityInTransit,
                                      const std::optional<std::string>& title);
    void TransitButtonPressed();
    void OrientationChange(Managers::Orientation orientation);
    // Opens the loading curtain, when the layer has one.
    void MoveLoadingBushes();
    void PlayGenericButtonAudio();
    void PanCameraToEntity(GameEntity& entity, bool lockCamera);
    void DebugDisableMenusOpening();
    void OnZoomMin();
    void OnZoomMax();
    // Runs the exit prompt's action, if one is set.
    void FireGameExitPrompt();
    // Puts the button under spend protection with the root's catcher, the generic sound and the player's
    // hard currency; nothing without an action.
    void SetUpSpendProtection(Action onComplete, InterfaceButton& button);
    bool HcHurryButtonEnabled() const;
    // Replaces the button's click listeners by the action and then the generic sound, shows its attention
    // badge exactly when hasNews, and sets its start and destroy hooks.
    void SetupMiniEventButton(InterfaceButton& interfaceButton, bool hasNews, Action buttonAction,
                              Action onStart = {}, Action onDestroy = {});

    // Slides a layer without a menu view in or out: the bottom bar at once, with its shop badge
    // recomputed; any other layer at once when asked to come in instantly, else up from one height below
    // its resting place over the panels' slide time (quartic out; quartic in when it goes).
    void EntityStatusLayerAnimation(eng::SceneObject& layer, Action onComplete, bool slideIn);
    void PlayGenericMenuSlideAudio(bool slideIn);

    // Status panels (StaticInterfaceLayerStatus.cpp).
    void SetPanelOwner(GameEntity* newOwner);
    // When the layer is on screen for another owner (or without a template), queues it again for this
    // owner and marks that it must slide out before it is refilled. False when that request was refused
    // (a cancel countdown or a menu load under way): the panel stays as it is and the opener drops.
    bool CheckToDelayStatusPanelUpdates(eng::SceneObject& layer, GameEntity& owner);
    // The first two steps of an awaitable opener: the delay above, then frames until the slide-out ended;
    // false when the opener must drop. The awaitable openers are run on the root (startTask), so that
    // they end with it.
    eng::Task<bool> AwaitStatusPanelOut(eng::SceneObject& layer, GameEntity& owner);
    // Shows button i exactly when action i is there (its listeners replaced by the action and the generic
    // sound), queues the layer for the owner and returns its template.
    EntityStatusLayerTemplate* AttachButtonsToStatusPanelAndQueue(
        eng::SceneObject& layer, GameEntity& owner, Action button0, Action button1, Action button2,
        Action button3, std::optional<eng::Vector3> panPosition = std::nullopt, Action button4 = {},
        Action button5 = {});
    void SetUpProgressbar(EntityStatusLayerTemplate& panel, std::int32_t currNectar, std::int32_t targetNectar,
                          bool showPollen);
    void CloseEntityStatusIfActive(eng::SceneObject* entityStatus);
    // Also while a menu scene loads, and for a layer still queued.
    void ForceCloseEntityStatusIfActive(eng::SceneObject* entityStatus);
    void ClosePollenFlowerStatus();
    void CloseEggStatus();
    void CloseCaterpillarPupaStatus();
    void CloseMothStatus();
    void CloseBumbleBeeStatus();
    void CloseCarpenterBeeStatus();
    void CloseChaseFairyStatus();
    void ForceCloseHCStatus();
    void ForceCloseMiniEventStatus();

    // The life-cycle panels (StaticInterfaceLayerLifeCycle.cpp). Slot 0 is the HC hurry, shown only once
    // the player has made two random summons; slot 1 the video hurry, shown only when
    // EntityCanUseVideoHurryCheck says a charge and a video are there.
    // The reward-video manager's answers, handed in with it; an unset one answers false, so the video
    // button it gates stays hidden. Creatures and garden objects: a hurry charge left and videos enabled.
    std::function<bool()> EntityCanUseVideoHurryCheck;
    // Videos unlocked, the ad callbacks set and a rewarded video there (a wisp baby's capture).
    std::function<bool()> AreVideosEnabled;
    // More than 5400 s since the last primary mini-event video hurry, and a video there.
    std::function<bool()> MiniEventCanUsePrimaryVideoHurryCheck;
    Managers::IRewardVideoManager* rewardVideoManager = nullptr;
    // Makes the slot a video hurry button for the placement, with the player's saved ad tokens; a mini
    // event's characters use it as the primary button, a wisp baby's capture without recording the watch.
    void SetUpVideoHurry(InterfaceButton& button, Action onSuccess, Managers::AdPlacement placement,
                         bool isMiniEventPrimaryButton = false, bool skipRecordingWatch = false);
    void OpenEggStatus(GameEntity& owner, const std::string& title, int hurryCost, Action button0, Action button1);
    void OpenEggStatus(GameEntity& owner, const std::string& title, const std::string& description, int hurryCost,
                       Action button0, Action button1);
    // Slot 2 moves the caterpillar (never shown for a pupa); slot 3 an extra action. The title is kept by
    // the opener, since it may wait for another caterpillar's panel to slide out.
    eng::Task<> OpenCaterpillarStatus(GameEntity& owner, bool canMove, std::string title, int stage,
                                      int maxStage, int hurryCost, Action button0, Action button1, Action button2,
                                      bool isPupa, Action button3 = {});
    void OpenPupaStatus(GameEntity& owner);
    // Slot 0 attracts a species, slot 1 opens the flowers; nothing while the tutorial blocks the panel.
    void OpenIncubatorStatus(GameEntity& owner, bool underMaxPop, Action button0, Action button1,
                             std::optional<eng::Vector3> panPosition = std::nullopt,
                             bool summonItemTutorialComplete = false, bool summonItemsPlaced = false);

    // The nectar economy's panels (StaticInterfaceLayerNectar.cpp).
    // A bee's ability panel on the given layer: slot 0 the ability, slot 1 the video hurry of a recharging
    // ability (dropped without a video). While the ability recharges, slot 0 counts the time left down
    // each frame and the panel closes when it ends. The sprite names are button backings, empty for none.
    eng::Task<> OpenBeeStatus(GameEntity& owner, eng::SceneObject& entityStatusBee, std::string beeName,
                              bool showAbilityButton, bool abilityReady, std::string abilityCooldown,
                              std::string abilityDesc, int abilityStartTime, int abilityWaitTime,
                              Action buttonAction0, Action videoHurryButton, std::string abilityReadySprite = {},
                              std::string abilityRechargeSprite = {});
    // OpenBeeStatus on the bee's own layer, started without waiting.
    void OpenBumbleBeeStatus(GameEntity& owner, std::string beeName, bool showAbilityButton, bool abilityReady,
                             std::string abilityCooldown, std::string abilityDesc, int abilityStartTime,
                             int abilityWaitTime, Action buttonAction0, Action videoHurryButton,
                             std::string abilityReadySprite = {}, std::string abilityRechargeSprite = {});
    void OpenCarpenterBeeStatus(GameEntity& owner, std::string beeName, bool showAbilityButton, bool abilityReady,
                                std::string abilityCooldown, std::string abilityDesc, int abilityStartTime,
                                int abilityWaitTime, Action buttonAction0, Action videoHurryButton,
                                std::string abilityReadySprite = {}, std::string abilityRechargeSprite = {});
    // The bee-fly's growth and nectar, without buttons; refilled in place while it shows when the bee-fly's
    // nectar changes. A record without the species id its title needs raises eng::ArgumentException
    // naming "speciesIdentifier" before anything is shown.
    void OpenBeeFlyStatus(GameEntity& owner, bool maxStage, int levelsToNextGrowth);
    void SetUpBeeFlyStatusPanel(GameEntity& owner, EntityStatusLayerTemplate& panel, bool maxStage,
                                int levelsToNextGrowth, bool bannerOn);
    // A pollen flower working its shift: slot 0 hurries it for price HC (under spend protection), slot 1
    // skips it with a video; once a hurry is paid neither can be pressed again until the next opening.
    eng::Task<> OpenPollenFlowerStatus(GameEntity& owner, int pollenProduced, int price, Action button0,
                                       Action button1);

    // The mini-event panels (StaticInterfaceLayerMiniEvent.cpp).
    // The garden character: slot 0 the video hurry, 1 the garden, 2 the seed claims (always badged), 3 the
    // questions; a tap on the garden or the seed claims disables slots 0 to 2 until the next opening.
    void OpenMiniEventGardenStatus(GameEntity& owner, const std::string& title, Action videoAction,
                                   Action gardenAction, Action getSeedClaimAction, Action faqAction, bool canHurry,
                                   bool gardenNews, bool faqNews);
    // The wisp mother: slot 0 the HC hurry, 1 the hurry with items (in place of the HC hurry while the
    // player holds any), 2 the video hurry, 3 the reward path, 4 the questions, 5 close. A negative
    // hurryCost: nothing can be hurried.
    void OpenMiniEventWispStatus(GameEntity& owner, const std::string& title, const std::string& description,
                                 int hurryCost, Action hurryHCAction, Action hurryItemsAction, Action videoAction,
                                 Action rewardAction, Action faqAction, bool rewardNews, bool showButtonContainer,
                                 Action closeAction);
    void ToggleWispMotherStatusUIElements(bool toggle);
    // A wild wisp baby: slot 0 tries a capture, 1 captures for HC (only without nets), 2 with a net, 3
    // with a video, 5 tells the capture bonus. The capture goal, when given, fills the bar and the reward
    // row.
    eng::Task<> OpenWispBabyStatus(GameEntity& owner, std::string title, float rewardSpriteScale, int captureCost,
                                   Action tryCaptureAction, Action captureHCAction, Action captureNetAction,
                                   Action captureVideoAction, bool videoEligible,
                                   std::optional<Data::MiniEventCaptureGoalData> captureGoal,
                                   std::shared_ptr<eng::Sprite> wispSprite, std::string rarity,
                                   std::string captureChanceString, std::string experienceString, bool showInfoPanel,
                                   std::shared_ptr<eng::Sprite> capturePointsSprite, std::string videoCaptureKey);
    void DisableWispBabyStatusPanelButtons();
    // Only while the wisp baby's panel shows. A goal just completed (the next one at progress 0) first
    // fills the bar to its end, then shows 0 of the next target and its reward.
    void UpdateWispBabyStatusPanel(const std::optional<Data::MiniEventCaptureGoalData>& captureGoal,
                                   const std::shared_ptr<eng::Sprite>& wispSprite, float rewardSpriteScale);
    // Whether more reward-path milestones are achieved than claimed, until the mini-event rules answer
    // it; unset: no news.
    std::function<bool()> AnyRewardNews;

    // The butterfly panel (StaticInterfaceLayerButterfly.cpp), also a visiting creature's. Slot 0 stores
    // the butterfly, slot 1 fuses it (SC), slot 2 lays an egg (HC, under spend protection, interactable
    // only when canLayEgg), slot 5 switches its form; 3 and 4 show when given. While the panel shows,
    // a change of the butterfly's nectar refills it in place (the buttons stay).
    eng::Task<> OpenMothStatus(GameEntity& entity, bool canLayEgg, bool bannerOn, Action button0, Action button1,
                               Action button2, Action button3, Action button4, Action button5);
    eng::Task<> OpenMothStatus(GameEntity& entity, bool canLayEgg, bool bannerOn, bool showPollen,
                               bool showPortrait, std::shared_ptr<eng::Sprite> portrait, bool showFullLevel,
                               bool showRemarkables, Action button0, Action button1, Action button2,
                               Action button3, Action button4, Action button5);
    // The labels, bar and level pips in the layout of the game's type; another type keeps what they show.
    void SetUpMothStatusPanel(GameEntity& entity, EntityStatusLayerTemplate& panel, bool bannerOn, bool showPollen,
                              bool showPortrait, const std::shared_ptr<eng::Sprite>& portrait, bool showFullLevel,
                              bool showRemarkables);
    // This game's layout: the bar always names pollen; portrait and pollen flags are ignored.
    void SetUpGlissomStatusPanel(GameEntity& entity, EntityStatusLayerTemplate& panel, bool bannerOn,
                                 bool showFullLevel, bool showRemarkables);
    // The layout with a portrait and decor sprites by remarkable and full level.
    void SetUpPortraitStatusPanel(GameEntity& entity, EntityStatusLayerTemplate& panel, bool bannerOn,
                                  bool showPollen, bool showPortrait, const std::shared_ptr<eng::Sprite>& portrait,
                                  bool showFullLevel, bool showRemarkables);
    // The yield and wait row, the fuse and lay-egg costs, and the tips of those two buttons when disabled.
    void SetUpLabels(EntityStatusLayerTemplate& panel, int currencyAmount, int buffedCurrencyAmount,
                     int cooldownSeconds, int fuseCost, int layEggCost, int buffedLayeggCost, bool remarkable,
                     bool showRemarkables);
    // Why no egg can be laid now, each later reason overriding the earlier: no free egg slot, the
    // population at its cap, the score below "layUnlockScore"; empty when none holds.
    std::string LayEggTip() const;
    // A visiting creature on the butterfly panel: only slot 3, its details.
    eng::Task<> OpenVisitingEntityStatus(GameEntity& entity, Action detailButtonAction);
    // What the lay-egg tip asks of the garden, handed in by the game scene; an unset one gives no reason.
    std::function<int()> GetEmptyEggSlotsCount;
    std::function<bool()> PopulationBelowMax;
    // An egg given now goes to the garden, not to storage: a free egg slot and the population below its
    // cap, a hook not handed in setting no limit.
    bool EggFitsInGarden() const {
        return (!GetEmptyEggSlotsCount || GetEmptyEggSlotsCount() != 0) && (!PopulationBelowMax || PopulationBelowMax());
    }
    eng::LazyRef<Managers::MiscManager> miscManager;

    // The book's species-section actions, handed in by the game at start-up and given to the book.
    using CreateEggAction = std::function<void(const std::string& speciesID)>;
    using ParticleEffectAction = std::function<void(eng::Transform& parent, eng::Vector3 position)>;
    void MenuBookSpeciesSectionActions(CreateEggAction createEgg, ParticleEffectAction particleEffect);
    const CreateEggAction& MenuBookCreateEggAction() const { return _menuBookCreateEggAction; }
    const ParticleEffectAction& MenuBookParticleEffectAction() const { return _menuBookParticleEffectAction; }

    // Menu opening (StaticInterfaceLayerMenus.cpp). A request made while a layer change or a menu load
    // is under way is dropped without notice.
    // The shop, or only its scroll when it is showing already; Unknown scrolls nowhere.
    void OpenShopMenu(Enumerations::ShopViewItemTypes itemType);
    // The book after the delay in seconds of scaled time, checked only at the call.
    void OpenBook(float delay);
    void OpenBookSetsPage(const std::string& setOrSpeciesID, float delay);
    void OpenBookSpeciesPage(const std::string& speciesID, float delay);
    void OpenBookMissionPage(const std::string& missionID, float delay);
    void OpenBookHowToPlayPage(const std::string& pageID, float delay);
    // The sets page of the species, then onComplete after its own delay; onComplete at once when a
    // layer change runs or a menu shows, and never while a menu scene loads.
    void OpenBookToSetsPage(const std::string& speciesID, float delayBook, Action onComplete, float delayOnComplete);
    // The mini-event menu on its default, garden or reward page: at once, except that the default and
    // reward pages of a capture event slide in.
    void OpenMiniEventView();
    void OpenMiniEventGardenView();
    void OpenMiniEventRewardView();
    // Menus of later screens, opened up to their key until their views come: each loads its menu and
    // queues it (the shelf's also during a layer change; the account menu only when it does not go
    // straight on to the maker's login).
    // The display name editor, handed the friends actions before it refreshes.
    void OpenEditDisplayNameMenu();
    // Hands the view the friends actions, then shows it afresh.
    void OpenSocialMenu();
    // The calendar: its menu shown afresh and given the particle burst the book also uses.
    void OpenCalendarMenu();
    // The prize wheel: loaded, its opening prepared (MenuVideoTemplateView::OnMenuOpen), then queued.
    void OpenVideoMenu();
    void OpenNewsMenu() { OpenPlainMenu("NEWS"); }
    void OpenShelfMenu();
    void OpenConnectAccountMenu(const std::optional<std::string>& unconfirmedEmail, bool loadStraightToQuorrelView,
                                Action onClosedAction);
    // Menus opened with arguments: each hands them to its view once the menu's scene is there (the
    // buff menu's also during a layer change; the pollen menu not while the tutorial blocks its flower).
    using StringSource = std::function<std::string()>;
    using NameAction = std::function<void(const std::string&)>;
    using ActionsByName = std::map<std::string, Action>;
    // The creature storage menu, its current tab built afresh at each opening.
    void OpenEntityStorageMenu();
    void OpenSpecialVisitorOfferMenu(const std::string& visitorSpeciesID, Action onBuyClick);
    void OpenEditBondedNameMenu(NameAction onDoneButton, const std::string& bondedName);
    void OpenEditRemarkableNameMenu(NameAction onDoneButton, const std::string& bondedName);
    void OpenBuffMenu(const Data::BuffItem& buffItem);
    void OpenDebugMenu(ActionsByName customActions);
    void OpenSettingsMenu(StringSource getUserID, StringSource getBuildInfo);
    void OpenSettingsSplashscreen(ActionsByName customActions, StringSource getUserID, StringSource getBuildInfo);
    void OpenPollenFlowerMenu(std::function<void(int, int, int)> onShiftButton, std::function<void(int)> onUpgradeButton,
                              int flowerLevel, int shiftCostMultiplier);
    // The flower-placement menu, not while the tutorial blocks the flower spot's panel: placing is offered
    // unless an egg is in the incubator; the tab action, or the named tab, comes before the first refresh.
    void OpenFlowerPlacementMenu(std::function<void(MenuFlowerPlacementView&)> tabAction, bool eggInIncubator);
    void OpenFlowerPlacementMenu(bool eggInIncubator, const std::string& tabToOpen);
    void OpenFlowerPlacementMenu(bool eggInIncubator, Enumerations::SummonFlowerType tabToOpen);
    // A slot's decoration menu; opened from the heads-up display it takes no change or close action.
    void OpenDecorationMenu(const std::string& decorSlotGUID, Action onChangeDecorAction, Action onCloseMenuAction,
                            bool openedFromHUD);
    void OpenMiniEventBonusChestView(int hcCost, std::vector<int> chances, std::vector<int> amounts,
                                     std::vector<std::string> items);
    // The shop records a menu shows are shared with the catalogue.
    using ShopItem = std::shared_ptr<Managers::ShopViewItemDetail>;
    void OpenShopOfferMenu(ShopItem shopItem, const std::string& displayTextKey, Action onBuyClick);
    void OpenHCEntityDiscountMenu(ShopItem shopItemDiscount, ShopItem shopItemOriginal, Action onHireClick);
    void OpenHCEntityInfoMenu();
    void OpenVideoChestMenu(const Stagehold::MailAttachment& reward, Action onRewardClaimed);
    // The end-of-event screens come in as the last mini-event menu left them: they leave the slide flag
    // as it stands.
    void OpenMiniEventEndOfferView(const Managers::MiniEventEndData& endData);
    void OpenMiniEventEndSummaryView(const Managers::MiniEventEndData& endData);
    // The maker's login screen: forced, it opens also while a menu scene loads, hides the account menu
    // first and goes back to the bottom bar when closed; otherwise closing it reopens the account menu.
    // The close action runs first. Each opening replaces the handlers an earlier one gave the cached
    // screen, so one token reaches only the latest opener, once.
    using QuorrelLoggedInAction = std::function<void(const std::string& email, const std::string& tokenType,
                                                     const std::string& accessToken, const std::string& refreshToken,
                                                     std::int64_t expiry)>;
    using AppleLoggedInAction = std::function<void(const std::string& token, const std::string& accountID,
                                                   const std::string& profileName, const std::string& email)>;
    void OpenLoginQuorrelView(const std::optional<std::string>& unconfirmedEmail, Action onCloseAction,
                              QuorrelLoggedInAction onQuorrelLoggedIn, AppleLoggedInAction onAppleLoggedIn,
                              bool forceOpen);
    // The type of the running mini event, until the mini-event rules answer it; none: no event.
    std::function<Data::MiniEventType()> activeMiniEventType;

    // The web shelf: shown over the hidden heads-up display, closed first by the back key.
    bool ShelfShowing() const { return _shelfShowing; }
    void CloseShelf();
    void SetShelfChromeHidden(bool hidden);
    // Keeps the user id and makes the launcher once; none without a factory.
    ShelfSceneLauncher* GetShelfLauncher(const std::string& userID);
    // A host adapter over the root's services and shelfHostServices' others, for the kept user id; its
    // close request closes the shelf while the root lives.
    std::unique_ptr<ShelfHostAdapter> CreateShelfAdapter();
    // The adapter's services the root is not given itself; set by whoever builds the scene.
    ShelfHostAdapter::Services shelfHostServices;
    // Opens the shelf on the page: only on a network with the platform server online, and with no layer
    // change or menu load under way.
    void OpenWebView(ShelfPages page, const std::string& userID);
    // Back to the bottom bar, then the shelf half a second later when nothing else came meanwhile.
    void CloseMenusAndOpenWebView(ShelfPages page, const std::string& userID);
    // Preloads the shelf's page at most once per game scene, and never after the session's preload was
    // turned off.
    void PreloadWebView(ShelfPages page);
    void DisableWebviewPreloadThisSession() { _webViewPreloadRequested = true; }
    // The client the shelf asks whether it may open; none: it never opens.
    void SetPlatformServer(Stagehold::IPlatformServer* platformServer) { _platformServer = platformServer; }
    void SetToolTipFactory(ToolTip::Factory* toolTipFactory) { _toolTipFactory = toolTipFactory; }

    // Warms the asset loader's cache with the small butterfly sprites of the book's sets around the
    // species' set; returns at once.
    void PreloadBookSetsBySpecies(const std::string& speciesIdentifier);
    // The ids of the sets from two before to two after the set, in table order, within the table; none
    // when the table does not hold the set.
    static std::vector<std::string> BookSetWindow(const std::vector<std::string>& setIds, const std::string& setID);
    // The start-up's body: after the login engine, the root's wiring and its layer machine.
    eng::Task<> StartUp();
    bool Started() const { return _started; }
    MenuSceneController* MenuScenes() const { return _menuSceneController; }

    // ---- The garden features' panels: frog, mission bird, chase petal (StaticInterfaceLayerFeatures.cpp) ----
    // The frog sells its two foods under spend protection (slots 0 and 1); slot 2 buys food with summon-item
    // fragments, only where the game sells summon items for fragments and a fragments action is given.
    // The other buttons keep what the template shows.
    void OpenFrogStatus(GameEntity& owner, std::optional<eng::Vector3> panPosition, int treatCost, int delicacyCost,
                        Action purchaseTreatAction, Action purchaseDelicacyAction,
                        Action purchaseWithFragmentsAction = {});
    // The mission bird: the mission's time, difficulty and reward, its book page (slot 1, once per
    // opening), start (2), HC hurry (3, protected), buying (4, protected) and switching (5) its skin; help
    // (0) only rewired. onDisabled replaces the panel's disabled action. Without a mission: an
    // eng::ArgumentException naming "mission", raised before anything changes.
    using EquipButtonAction = std::function<void(InterfaceButton&)>;
    void OpenMissionBirdStatus(GameEntity& owner, const Data::MissionDetail* mission, int missionExecutorLevel,
                               Action helpAction, Action startMissionAction, Action hurryMissionAction, int hurryCost,
                               bool correctExecutor, Action buySkinAction, Action switchSkinAction,
                               EquipButtonAction updateEquipButton, Action onDisabled);
    // Every button hidden; nothing without the petal's layer.
    void OpenChasePetalStatus(GameEntity& owner);
    // The game configuration the frog's fragment purchase reads; none: no fragment purchase.
    eng::LazyRef<Configuration::VGPGameConfiguration> gameConfiguration;

    // ---- The decoration slot panels (StaticInterfaceLayerDecoration.cpp) ----
    // Slots: 0 chooses or changes the decoration (once per opening), 1 an extra action, 2 uncovers a
    // locked slot for SC, 3 uses the decoration's ability (a disabled-looking one shows abilityErrorText),
    // 4 a video hurry of a recharging ability (never for a locked slot, only through the video gate), 5
    // uncovers for HC (two-price form, protected). A recharge counts down on slot 3 each frame and closes
    // the panel when it runs out. Nothing while the tutorial blocks decoration slots. Times are epoch
    // seconds and seconds; the sprite names are button-atlas backings of slot 3, none when empty.
    eng::Task<> OpenDecorationStatus(GameEntity& owner, bool slotLocked, int unlockCostSC, int unlockCostHC,
                                     std::string decorName, int originalUnlockCostSC, int originalUnlockCostHC,
                                     std::string decorID, bool showAbilityButton, bool abilityReady,
                                     std::string decorAbilityCooldown, std::string decorAbilityDesc,
                                     int abilityStartTime, int abilityWaitTime, std::string abilityErrorText,
                                     Action buttonAction0, Action buttonAction1, Action buttonAction2,
                                     Action buttonAction3, Action buttonAction5, Action videoHurryButton,
                                     bool hasAbility, std::string abilityReadySprite,
                                     std::string abilityRechargeSprite);
    // The one-price form, this game's.
    eng::Task<> OpenDecorationStatus(GameEntity& owner, bool slotLocked, int unlockCost, std::string decorName,
                                     int originalUnlockCost, std::string decorID, bool showAbilityButton,
                                     bool abilityReady, std::string decorAbilityCooldown,
                                     std::string decorAbilityDesc, int abilityStartTime, int abilityWaitTime,
                                     std::string abilityErrorText, Action buttonAction0, Action buttonAction1,
                                     Action buttonAction2, Action buttonAction3, Action videoHurryButton,
                                     bool hasAbility, std::string abilityReadySprite = {},
                                     std::string abilityRechargeSprite = {});
    void OpenSlotLockedStatus(EntityStatusLayerTemplate& panel, int unlockCostSC, int originalUnlockCostSC,
                              int unlockCostHC, int originalUnlockCostHC);
    void OpenSlotLockedStatus(EntityStatusLayerTemplate& panel, int unlockCost, int originalUnlockCost);
    void OpenSlotUnLockedStatus(EntityStatusLayerTemplate& panel, const std::string& decorName,
                                const std::string& decorID, bool showAbilityButton, bool abilityReady,
                                const std::string& decorAbilityCooldown, const std::string& decorAbilityDesc,
                                int abilityStartTime, int abilityWaitTime, bool showVideoHurryButton,
                                Action videoHurryButton, bool hasAbility, const std::string& abilityReadySprite,
                                const std::string& abilityRechargeSprite);
    void OpenEmptySlotStatus(EntityStatusLayerTemplate& panel);
    void OpenOccupiedSlotStatus(EntityStatusLayerTemplate& panel, const std::string& decorName,
                                bool showAbilityButton, bool abilityReady, const std::string& decorAbilityCooldown,
                                const std::string& decorAbilityDesc, int abilityStartTime, int abilityWaitTime,
                                bool showVideoHurryButton, Action videoHurryButton,
                                const std::string& abilityReadySprite, const std::string& abilityRechargeSprite);
    void OpenNoAbilityDecorationStatus(EntityStatusLayerTemplate& panel, const std::string& decorName,
                                       const std::string& decorAbilityCooldown, const std::string& decorAbilityDesc);
    void OpenAbilityDecorationStatus(EntityStatusLayerTemplate& panel, const std::string& decorName, bool abilityReady,
                                     const std::string& decorAbilityCooldown, const std::string& decorAbilityDesc,
                                     int abilityStartTime, int abilityWaitTime, bool showVideoHurryButton,
                                     Action videoHurryButton);
    void OpenAbilityReadyDecorationStatus(EntityStatusLayerTemplate& panel);
    void OpenAbilityNotReadyDecorationStatus(EntityStatusLayerTemplate& panel, int abilityStartTime,
                                             int abilityWaitTime, bool showVideoHurryButton, Action videoHurryButton);

    // ---- The expansion and HC entity panels (StaticInterfaceLayerExpansion.cpp) ----
    // A chop button's affordability: the current chop's price before and with buffs, whether the player
    // can pay it, the next chop's price before and with buffs.
    using ChopAffordCheck = std::function<std::tuple<int, int, bool, int, int>()>;
    // Slot 0 chops for SC. While the panel is open every currency change updates the button: after a
    // spend it shows the next chop's price (and goes off when the SC no longer pays the current one),
    // otherwise it takes the check's price and is on exactly when the player can pay. slotKey names what
    // the cleared spot will hold; none keeps the description.
    eng::Task<> OpenExpansionStatus(GameEntity& owner, Action button0, ChopAffordCheck checkIfCanAfford,
                                    int perchSlots, std::optional<std::string> slotKey);
    // The two-button form: slot 1 chops for HC, protected; its button follows only in its price.
    eng::Task<> OpenExpansionStatus(GameEntity& owner, Action button0, ChopAffordCheck checkIfCanAffordSC,
                                    Action button1, ChopAffordCheck checkIfCanAffordHC, int perchSlots,
                                    std::optional<std::string> slotKey);
    // The glowbug's panel: move (0, on only when canMove), information (1), discount offer (2, its badge
    // until the discount was seen) and harvest all (3), each shown exactly when given.
    void OpenHCStatus(GameEntity& owner, const std::string& title, const std::string& description, Action button0,
                      Action button1, Action button2, bool canMove, bool discountViewed, Action button3 = {});

protected:
    void onStart() override;
    void onUpdate() override;
    void onDestroy() override;

private:
    void OnEnterLayerVisible();
    void OnExitLayerVisible();
    void OnEnterAnimatingOut();
    void OnExitNoLayerVisible();
    void OnEnterAnimatingIn();
    // The machine's out- and in-animations.
    eng::Task<> AnimateOut();
    eng::Task<> AnimateIn();
    eng::Task<> CloseMenu();
    void FinishAnimatingIn();
    void AfterStatusPanelOut(eng::SceneObject* layer);
    bool EntityVideoHurryAvailable() const;
    eng::Routine StatusPanelSlide(eng::Ref<eng::SceneObject> panel, bool slideIn, float start, float height,
                                  float restingY, Action onComplete);
    eng::Routine MenuSlide(eng::Ref<eng::UiRect> container, float start, float end, bool slideIn, Action onComplete);
    eng::Routine BlockerFade(bool fadeIn);
    // False when the notice step holds the rest of the frame (the head waits for one on screen).
    bool SlideDownStep();
    eng::SceneObject* MakeSlideDown(const Installers::ObjectTemplate& objectTemplate);
    void QueueSlideDown(const Installers::ObjectTemplate& objectTemplate, SlideDownType type,
                        const std::string& title, const std::string& description, Callback onCompleteIn,
                        Callback onCompleteOut, float hangTime);
    std::string Text(const std::string& key) const;
    void ShowTransitPanel(bool placed, const std::optional<std::string>& title);
    eng::Task<> PreloadBookSets(std::string speciesIdentifier);
    eng::Task<> ErrorPanelIn(eng::Ref<eng::SceneObject> panel);
    void OpenPlainMenu(const std::string& key);
    // True when a menu request must be dropped now.
    bool MenuRequestRefused() const;
    // True while no menu can load: no controller, or a load under way.
    bool MenuLoadUnderWay() const;
    // Loads the menu of the key and queues it as the next layer once set up; the menu slides in unless
    // keepSlideFlag leaves the flag as it stands.
    void LoadAndQueueMenu(const std::string& key, std::function<void(eng::SceneObject&)> setup,
                          bool keepSlideFlag = false);
    struct LoginQuorrelOpening;
    eng::Task<> ShowLoginQuorrelView(eng::Ref<eng::SceneObject> menu, std::shared_ptr<LoginQuorrelOpening> opening);
    void OpenBookAfter(float delay, std::function<void(eng::SceneObject&)> openPage);
    eng::Routine BookAfter(float delay, std::function<void(eng::SceneObject&)> openPage);
    enum class MiniEventPage { Default, Garden, Reward };
    void OpenMiniEvent(MiniEventPage page, bool instant);
    eng::Routine BookToSetsPage(std::string speciesID, float delayBook, Action onComplete, float delayOnComplete);
    eng::Routine WebViewAfterMenusClosed(ShelfPages page, std::string userID);
    // The bodies of the nectar and mini-event openers, each started on the root so that it ends with it.
    eng::Task<> BeeStatus(eng::Ref<GameEntity> owner, eng::Ref<eng::SceneObject> layer, std::string beeName,
                          bool showAbilityButton, bool abilityReady, std::string abilityCooldown,
                          std::string abilityDesc, int abilityStartTime, int abilityWaitTime, Action buttonAction0,
                          Action videoHurryButton, std::string abilityReadySprite, std::string abilityRechargeSprite);
    eng::Task<> PollenFlowerStatus(eng::Ref<GameEntity> owner, int pollenProduced, int price, Action button0,
                                   Action button1);
    eng::Task<> WispBabyStatus(eng::Ref<GameEntity> owner, std::string title, float rewardSpriteScale,
                               int captureCost, Action tryCaptureAction, Action captureHCAction,
                               Action captureNetAction, Action captureVideoAction, bool videoEligible,
                               std::optional<Data::MiniEventCaptureGoalData> captureGoal,
                               std::shared_ptr<eng::Sprite> wispSprite, std::string rarity,
                               std::string captureChanceString, std::string experienceString, bool showInfoPanel,
                               std::shared_ptr<eng::Sprite> capturePointsSprite, std::string videoCaptureKey);
    // The wisp mother's reward badge, refreshed when a reward becomes claimable.
    void RefreshWispMotherRewardBadge();
    // The cached login screen's handlers of the latest opening.
    std::vector<eng::Connection> _loginQuorrelConnections;

    LoginCore* _loginCore = nullptr;
    CameraManager* _cameraManager = nullptr;
    MenuSceneController* _menuSceneController = nullptr;
    ILocalisationProvider* _localisationProvider = nullptr;
    AssetLoader* _assetLoader = nullptr;
    PlayerInventory* _playerInventory = nullptr;
    Reference* _reference = nullptr;
    IAudioController* _audioController = nullptr;
    OrientationHandler* _orientationHandler = nullptr;
    IDialogManager* _dialogManager = nullptr;

    bool _started = false;
    bool _dialogThrowingLocked = false;
    eng::Ref<eng::SceneObject> _currentLayer;
    eng::Ref<eng::SceneObject> _queuedLayer;
    std::vector<eng::Ref<eng::SceneObject>> _currentSliders;
    std::deque<eng::Ref<eng::SceneObject>> _queuedSliders;
    std::vector<eng::Ref<eng::SceneObject>> _dialogStack;
    eng::Ref<GameEntity> _currentListeningGameEntity;
    Action _onFinishedAnimatingIn;
    Action _onMenuReadyToAnimate;
    eng::Ref<ToolTip> _toolTip;
    Action _customMenuCloseAction;
    ErrorType _currentErrorType = ErrorType::None;

    std::map<std::string, StateTransition> _stateTransitions;
    std::map<std::string, State> _states;
    std::map<std::string, bool> _stateParamaters;
    bool _animating = false;
    std::string _currentState;
    bool _changingLayer = false;
    float _cachedBlockerAlpha = 0.5f;
    bool _currLayerIsMenu = false;
    std::vector<eng::Connection> _connections;
    CreateEggAction _menuBookCreateEggAction;
    ParticleEffectAction _menuBookParticleEffectAction;
    std::unique_ptr<ShelfSceneLauncher> _shelfLauncher;
    eng::Ref<TopLeftButtonsLayerTemplate> _topLeftButtons;
    std::string _shelfUserId;
    bool _shelfShowing = false;
    bool _webViewPreloadRequested = false;
    std::optional<eng::RoutineHandle> _shelfOpenRoutine;
    Stagehold::IPlatformServer* _platformServer = nullptr;

    // The garden features', decoration and expansion panels' own helpers.
    std::string TextFormat(const std::string& key, const std::string& arg) const;
    // What a decoration slot's opener keeps across its wait for the slide-out.
    struct DecorationOpening;
    eng::Task<> OpenDecoration(eng::Ref<GameEntity> owner, std::shared_ptr<DecorationOpening> opening);
    void RefreshFrogFragments(EntityStatusLayerTemplate& panel);
    eng::Task<> OpenExpansion(eng::Ref<GameEntity> owner, Action button0, ChopAffordCheck checkSC, Action button1,
                              ChopAffordCheck checkHC, bool twoButtons, int perchSlots,
                              std::optional<std::string> slotKey);
    void UpdateChopButtons(EntityStatusLayerTemplate& panel, const ChopAffordCheck& checkSC,
                           const ChopAffordCheck& checkHC, int change);
};

}  // namespace VerrinGamePlatform::UI
