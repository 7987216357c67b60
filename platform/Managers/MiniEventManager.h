#pragma once
// The one rule keeper of the mini events: the timed events this game's server calendar announces. Once
// the player's score reaches the unlock score it reads the calendar's mini events (once per game scene),
// keeps at most one running event in the save and one next event in memory, and runs a slow update
// every 5.0 s of game time on the shared runner: it starts, resumes and ends the events, keeps their
// days and hours left, gives event points and shows the start, last-day and completed notices. Each
// family's own rules live in a submanager (the wisp one for `Capture` and `Customer`, the garden one for
// every other type); a family not built yet answers as the base does.
//
// The reward side (MiniEventManagerReward.cpp): a path of 16 nodes with prestige cycles, claims, the
// grand prize, the end-of-event medal and the end offer. The end of an event: the silent claims of what
// was reached, the end record and its view, the medal goals, then the reset of the event's saved data.
// The looks (MiniEventManagerVariant.cpp): the calendar's look strings as ids, titles, picture names and
// the character's lines; a look string with a character outside [A-Za-z0-9_-] is logged and read as
// empty, since it becomes an asset address.
//
// A calendar item with its start after its end, a type this game does not know or no id or times is
// skipped with one logged line. Every claim raises the saved claim count before it gives the gift, in the
// same frame, so a save holds both or neither, and an end cut short by a kill pays each node once.
//
// A single instance of the game scene; the game's start-up calls ManualStart once the save loop runs,
// its clean-up CleanupManager. The slow update reaches the manager through a guard, so it does nothing
// once the manager has gone. Main thread only.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Injection/Deps.h"
#include "engine/Injection/Optional.h"
#include "engine/Maths/Vector3.h"
#include "engine/Objects/Ref.h"
#include "engine/Signals/Connection.h"
#include "engine/Signals/Multicast.h"
#include "platform-server/CalendarItem.h"
#include "platform/Data/MiniEventData.h"
#include "platform/Data/MiniEventType.h"
#include "platform/Enumerations/MiniEventMedalType.h"
#include "platform/Managers/IMiniEventManager.h"
#include "platform/Managers/MiniEventEndData.h"

namespace eng {
class RoutineHandle;
}
namespace Gatewise {
class CoroutineManager;
}
namespace Quorrel::Forgewright {
class BuildConfiguration;
}
namespace Quorrel::Groundwell::Managers {
class TimeManager;
}
namespace Quorrel::Groundwell::Managers::Analytics {
class AnalyticsManager;
class EventParameter;
}  // namespace Quorrel::Groundwell::Managers::Analytics
namespace Quorrel::Groundwell::Localisation {
class ILocalisationProvider;
}
namespace VerrinGamePlatform::Configuration {
class VGPGameConfiguration;
}
namespace VerrinGamePlatform::Data {
class MiniEventRewardData;
class MiniEventRewardItem;
class Reference;
}  // namespace VerrinGamePlatform::Data
namespace VerrinGamePlatform::Sprites {
class AssetLoader;
}
namespace VerrinGamePlatform::Entities {
class MiniEventEntityController;
}
namespace VerrinGamePlatform::UI {
class IDialogManager;
class StaticInterfaceLayer;
}  // namespace VerrinGamePlatform::UI

namespace VerrinGamePlatform::Managers {

class BuffManager;
class CalendarManager;
class CollectionManager;
class EntityManager;
class IDecorationManager;
class IStoredEntities;
class MiniEventSubmanager;
class MiscManager;
class PlayerInventory;
class RandomManager;

// One node of the reward path, built from a reward row when the path is built; never saved.
class MiniEventRewardNodeData {
public:
    int id = 0;
    int index = 0;
    float prestigeMultiplier = 0.0f;
    int basePoints = 0;
    std::vector<std::string> giftContents;
    // Recounts AchievedCount from the saved points; true when it is above 0.
    std::function<bool()> Achieved;
    // The saved claims of the node cover AchievedCount.
    std::function<bool()> Claimed;
    std::function<void()> ClaimRewardAction;
    // The cycles in which the saved points reached this node; refreshed only by Achieved.
    int AchievedCount = 0;
    int baseMaxPoints = 0;

    // The threshold and the cycle's top scaled for the cycle AchievedCount.
    int points() const;
    void set_points(int value) { basePoints = value; }
    int maxPoints() const;
    void set_maxPoints(int value) { baseMaxPoints = value; }
};

class MiniEventManager : public IMiniEventManager {
public:
    using CalendarItem = Stagehold::CalendarItem;
    using MiniEventType = Data::MiniEventType;
    using MiniEventMedalType = Enumerations::MiniEventMedalType;
    using DialogueType = Data::DialogueType;
    using FyberVideoType = Data::FyberVideoType;
    using TimeManager = Quorrel::Groundwell::Managers::TimeManager;
    using AnalyticsManager = Quorrel::Groundwell::Managers::Analytics::AnalyticsManager;
    using EventParameter = Quorrel::Groundwell::Managers::Analytics::EventParameter;
    using ILocalisationProvider = Quorrel::Groundwell::Localisation::ILocalisationProvider;
    using VGPGameConfiguration = Configuration::VGPGameConfiguration;
    using RewardNode = MiniEventRewardNodeData;

    static constexpr float SLOW_UPDATE_DELAY = 5.0f;
    static constexpr int DECOR_INDEX = 15;
    static constexpr float HC_PER_EVENT_XP = 0.1826484f;
    // The nodes of a path.
    static constexpr int PATH_LENGTH = 16;
    // After this game time the prestige cycles may scale their thresholds (2026-06-05 00:00:00 UTC).
    static constexpr std::int64_t PRESTIGE_CHANGES_FROM = 1780617600;

    static constexpr const char* characterString = "miniEventCharacter";
    static constexpr const char* narrativeString = "Narrative";
    static constexpr const char* uiVariantString = "uiVariant";
    static constexpr const char* flowerVariantString = "flowerVariant";
    static constexpr const char* roomString = "miniEventUI{0}Room";
    static constexpr const char* menuString = "miniEventUI{0}Menu";

    using Inject = eng::Deps<
        eng::Optional<VGPGameConfiguration>, Data::Reference&, PlayerInventory&,
        eng::Optional<ILocalisationProvider>, eng::Optional<UI::IDialogManager>,
        eng::Optional<UI::StaticInterfaceLayer>, eng::Optional<Gatewise::CoroutineManager>, CalendarManager&,
        TimeManager&, eng::Optional<CollectionManager>, eng::Optional<IDecorationManager>, MiscManager&,
        AnalyticsManager&, eng::Optional<RandomManager>, EntityManager&,
        eng::Optional<Quorrel::Forgewright::BuildConfiguration>, eng::Optional<Sprites::AssetLoader>,
        eng::Optional<BuffManager>, eng::Optional<IStoredEntities>>;
    void Init(VGPGameConfiguration* gameConfig, Data::Reference& reference, PlayerInventory& playerInventory,
              ILocalisationProvider* localisationManager, UI::IDialogManager* dialogManager,
              UI::StaticInterfaceLayer* staticInterfaceLayer, Gatewise::CoroutineManager* coroutineManager,
              CalendarManager& calendarManager, TimeManager& timeManager,
              CollectionManager* collectionManager, IDecorationManager* decorationManager,
              MiscManager& miscManager, AnalyticsManager& analyticsManager, RandomManager* randomManager,
              EntityManager& entityManager, Quorrel::Forgewright::BuildConfiguration* buildConfiguration,
              Sprites::AssetLoader* assetLoader, BuffManager* buffManager,
              IStoredEntities* storedEntities = nullptr);

    MiniEventManager();
    ~MiniEventManager() override;
    MiniEventManager(const MiniEventManager&) = delete;
    MiniEventManager& operator=(const MiniEventManager&) = delete;

    // The families' rules; a family not given answers with the base submanager, which only logs.
    void SetSubmanagers(MiniEventSubmanager* gardenSubmanager, MiniEventSubmanager* wispSubmanager);
    // Each family's rules hand themselves over when made, and take themselves back (nullptr) when they go.
    void SetGardenSubmanager(MiniEventSubmanager* gardenSubmanager) { _gardenSubmanager = gardenSubmanager; }
    void SetWispSubmanager(MiniEventSubmanager* wispSubmanager) { _wispSubmanager = wispSubmanager; }

    // ---- Life cycle ----
    void ManualStart(bool dataMigrationThisSession);
    void CleanupManager();
    void CheckManagerState();
    void OnScoreChange(std::int32_t score);
    bool TryActivateMiniEventManager();
    void ActivateMiniEventManager(const std::vector<CalendarItem>& miniEvents);
    void StartSlowUpdate();
    void StopSlowUpdate();
    void SlowUpdate();
    void InitialiseMiniEvent(const CalendarItem& miniEventInfo);
    void ReinitialiseMiniEvent(const CalendarItem& miniEventInfo);
    void UninitialiseMiniEvent();
    // The calendar item as this game can run it: none, logged, for an item with its start after its end,
    // a type this game does not know, or no id or times; a look string that cannot be an address part is
    // logged and emptied.
    static std::optional<CalendarItem> CheckedCalendarItem(const CalendarItem& item);
    // Only letters, digits, '_' and '-'.
    static bool IsSafeLookString(const std::string& text);

    // ---- State ----
    bool AnyEventActive() const override;
    Data::MiniEventData* ActiveMiniEvent() const;
    MiniEventType ActiveType() const override;
    MiniEventSubmanager& Submanager() const;
    MiniEventSubmanager& GetSubmanagerFromType(MiniEventType eventType) const;
    // The controller of the running event's family, for the event entity.
    Entities::MiniEventEntityController& EntityController() const;
    int MiniEventUnlockScore() const;
    bool IsMiniEventUnlocked() const override;
    bool HasMiniEventInitialised() const;
    bool HideSpeciesDetailsUntilDiscovered() const;
    bool HideDecorDetailsUntilDiscovered() const;
    bool AllowPlatinumCollectionAward() const;
    bool IsMiniEventStartedThisSession() const { return _startedThisSession; }
    bool IsTutorialActive() const { return _tutorialActive; }
    void ToggleTutorialStatus(bool active) { _tutorialActive = active; }
    bool IsEventDealsViewed() const;
    void ViewEventDeals();
    bool IsManagerActivated() const { return _managerActivated; }
    const std::optional<CalendarItem>& NextMiniEvent() const { return _nextMiniEvent; }
    // The calendar's mini events of the last activation, sorted by start.
    const std::vector<CalendarItem>& MiniEvents() const { return _miniEvents; }

    // ---- Time and days ----
    std::int64_t GetTimeLeftInMiniEvent() const;
    bool GetIsFirstDayOfMiniEvent() const;
    bool GetIsLastDayOfMiniEvent() const;
    int GetCurrentDayOfMiniEvent() const;
    int GetDayLengthOfMiniEvent() const;
    int GetTimeUntilNextMiniEvent() const override;
    std::string GetTimeUntilNextMiniEventLongString() const;
    std::string GetTimeLeftSplitString() const;
    std::string SecondsToTimeLeftSplitString() const;
    void UpdateTimeLeft(bool update);
    void InitTimeLeft() { UpdateTimeLeft(false); }
    void CleanupTimeLeft();
    int DaysLeft() const { return _daysLeft; }
    int HoursLeft() const { return _hrsLeft; }

    // ---- Points ----
    void GivePoints(int basePoints, int buffPoints);
    void DebugGivePoints(int givenPoints) { GivePoints(givenPoints, 0); }
    int GetPoints(bool mapToCurrentPrestige) const;

    // ---- Notices ----
    void ShowMiniEventStartedDialogue();
    void CheckShowMiniEventLastDayDialogue();
    void ShowMiniEventLastDayDialogue();
    void ShowMiniEventCompletedDialogue();
    std::string GetEventNameForType(MiniEventType eventType) const;

    // ---- Per-event value stores ----
    int GetValueFromMiniEventDialogue(DialogueType itemID);
    void AddValueToMiniEventDialogue(DialogueType itemID, int value);
    int GetValueFromMiniEventFyberVideo(FyberVideoType itemID) const;
    void AddValueToMiniEventFyberVideo(FyberVideoType itemID, int value);

    // ---- Analytics and presentation ----
    void LogMiniEventAnalytic(const std::string& eventName, const std::vector<EventParameter>& extraData);
    std::vector<EventParameter> GetRewardsAsEventParameters() const;
    void FireGameLevelMiniEventPointsParticleAction(eng::Vector3 position, int points);
    std::string GetEventPointsSpriteName() const override;
    static std::string GetEventPointsSpriteName(MiniEventType miniEventType);

    // ---- Looks and dialogue (MiniEventManagerVariant.cpp) ----
    std::optional<std::string> GetActiveFlowerVariantIndex() const;
    std::optional<std::string> GetActiveUIVariantIndex() const;
    std::optional<std::string> GetActiveCharacterVariantIndex() const;
    std::optional<std::string> GetActiveNarrativeVariantIndex() const;
    std::optional<std::string> GetActiveCharacterVariantID() const;
    std::optional<std::string> GetActiveNarrativeVariantID() const;
    std::string GetCharacterSkinID() const;
    std::string GetCharacterName() const;
    std::string GetCharacterDesc() const;
    std::optional<std::string> GetMinieventCharacterSkin() const;
    std::string GetMiniEventTitle() const;
    std::string GetMiniEventSubtitle() const;
    std::optional<std::string> GetMinieventBackgroundVariant() const;
    std::optional<std::string> GetMenuBackgroundVariant() const;
    std::optional<std::string> GetMinieventMenuVariant() const;
    std::optional<std::string> GetMenuUIVariant() const;
    std::optional<std::string> GetRoomUIVariant() const;
    std::optional<std::string> GetRoomTempleVariant() const;
    std::optional<std::string> GetMinieventRoomVariant() const;
    std::string GetMiniEventDecorationVariant() const override;
    std::optional<std::string> GetMiniEventParticlesVariant() const;
    void SetMinieventRoomMapItem(MapItem& mapItem) override;
    void InitVariants();
    void ApplyMiniEvenRoomVariant();
    void CleanupVariant();
    const std::string& MinieventRoomOriginal() const { return minieventRoomOriginal; }

    void RefreshCharacterDialogue(bool filterDaily);
    std::string GetCharacterDialogue(bool filterDaily, bool firstDisplay);
    std::vector<std::string> GetCharacterDialoguesIntro() const;
    std::vector<std::string> GetCharacterDialoguesLastDay() const;
    std::vector<std::string> GetCharacterDailyDialogueProgression(bool filterDaily) const;
    std::vector<std::string> GetCharacterDialogues(int speaker, const std::string& charNarrativeID) const;
    // A random line of the list; "" for an empty one.
    std::string GetCharacterDialogue(const std::vector<std::string>& dialogue) const;
    std::string GetCharacterDialogueJoke(int speaker) const;
    std::string GetCharacterDialogueWorking(int speaker) const;
    std::string GetCharacterDialogueWorkStart(int speaker) const;
    std::string GetCharacterDialogueWorkEnd(int speaker) const;
    const std::vector<std::string>& CharacterDialoguePool() const { return _characterDialoguePool; }

    // ---- Reward path (MiniEventManagerReward.cpp) ----
    void InitRewards();
    void CleanupRewards();
    void UpdateRewards();
    void LoadGiftContents();
    float PERCENTAGE_POINT_INCREASE_PER_PRESTIGE() const;
    bool ShowPrestigeChanges() const;
    bool Prestiged() const;
    int GetScaledPointsForPrestige(int points, int prestige) const;
    static int ScaledPoints(int points, int prestige, float step, float cap);
    int GetPrestigeCount() const;
    float GetCurrentPrestigeMultiplier() const;
    int MapPointsToCurrentPrestige(int basePoints) const;
    int GetPointsForIndex(int index) const;
    int GetNextRewardIndex() const;
    int GetNextRewardIndexForPoints(int points) const;
    int GetMaxPoints() const;
    int GetFirstMileStonePoints() const { return GetPointsForIndex(0); }
    bool IsMiniEventCompleted() const;
    bool IsPrestigeStarted() const;
    int GetMilestonesAchievedCount(bool includePrestigeNodes) const;
    int GetMilestonesClaimedCount(bool includePrestigeNodes) const;
    int GetUnclaimedRewardCount() const;
    bool AnyRewardNews() const;
    bool HasMilestoneBeenAchieved(int index) const;
    bool HasMilestoneBeenClaimed(int index) const;
    int GetMilestoneAchievedCount(int index) const;
    int GetMilestoneClaimedCount(int index) const;
    bool IsThereAClaimableReward() const;
    void ClaimReward(RewardNode& rewardNodeData, bool silent);
    void ClaimMiniEventDecor();
    std::string GetRewardSpecies1() const override;
    std::string GetRewardSpecies2() const override;
    std::string GetRewardDecor() const override;
    MiniEventMedalType AwardMedal(const MiniEventEndData& endData);
    // Buys the end offer once: refused, logged and charging nothing, when the offer is not the one still
    // open or the player holds less HC than its price.
    bool ClaimEndOffer(const MiniEventEndData& endData);
    void HandleEventEggRewarded(const std::string& GUID);
    // The path; empty until built, and when the rows could not make one.
    std::vector<RewardNode>& RewardNodeList() { return _rewardNodeList; }
    const std::vector<RewardNode>& RewardNodeList() const { return _rewardNodeList; }
    bool HasRewardPath() const { return !_rewardNodeList.empty(); }
    const std::vector<std::shared_ptr<Data::MiniEventRewardItem>>& ThisEventRewardsList() const {
        return _thisEventRewardsList;
    }

    // ---- End of an event ----
    void CompleteMiniEvent(bool silent);
    void ClaimUnclaimedRewardsSilently();
    void ShowMiniEventEndMenu();
    void HandleEventCompletionAchievements();
    MiniEventEndData CreateMiniEventEndData();
    MiniEventEndData UpdateMiniEventEndData(const MiniEventEndData& oldEndData);
    // The end record made last, as handed to the end view.
    const std::optional<MiniEventEndData>& LastEndData() const { return _lastEndData; }

    // ---- Bonus chest (MiniEventManagerBonusChest.cpp) ----
    // The lines a bonus chest's view shows.
    static constexpr int BONUS_CHEST_LINES = 5;
    // A chest on offer: its HC price and its lines (chance in percent, amount, item string).
    struct BonusChest {
        int price = 0;
        std::vector<int> chances, amounts;
        std::vector<std::string> items;
    };
    // Records the chest and opens its view. Refused, logged, recording nothing: lists of unequal
    // length, none, more lines than the view has, a negative price, amount or chance, or no chance at
    // all.
    bool OpenBonusChest(int price, std::vector<int> chances, std::vector<int> amounts,
                        std::vector<std::string> items);
    const std::optional<BonusChest>& RecordedBonusChest() const { return _bonusChest; }
    // Pays the recorded chest once, in one frame, as its view announces the opening: the price through
    // ModifyHC when it was bought with HC (refused, the chest kept, when the player no longer holds it),
    // one line drawn by its chances on the player's "MiniEventBonusChest" roll, given, and the record
    // cleared. Without a record nothing is given.
    void OnBonusChestRewarded(bool purchasedWithHC);

    // ---- Callbacks ----
    eng::Multicast<bool> OnMiniEventStarted;
    eng::Multicast<> OnMiniEventTimeUpdated;
    eng::Multicast<> OnMiniEventCompleted;
    eng::Multicast<> OnMiniEventEnded;
    eng::Multicast<eng::Vector3, int> OnOrderCompleted;
    eng::Multicast<const std::vector<std::string>&, bool> OnRewardClaimedAction;
    eng::Multicast<int, int> OnPointsChangedAction;
    eng::Multicast<> OnRewardNewsChangedAction;
    eng::Multicast<> OnNextMiniEventUpdated;

    // ---- Set queries (MiniEventManagerSets.cpp) ----
    // A set the calendar names can still be offered: a mini-event reward set (an event set for the
    // Glissom form) of exactly two species whose second, by display order, is neither discovered nor in
    // the garden or storage, and whose reward decoration the player does not own.
    bool IsValidPreferredRewardSet(const std::string& setID) const;
    bool IsValidPreferredRewardSetGlissom(const std::string& setID) const;
    bool CanClaimSetMiniEventReward(const std::string& setID) const;
    bool CanClaimSetSpecialEventReward(const std::string& setID) const;
    bool ValidActivePreferredRewardSet() const;
    bool ValidActivePreferredRewardSetGlissom() const;
    bool ValidNextPreferredRewardSet() const;
    // The set when it is accepted; none otherwise.
    std::optional<std::string> TryGetPreferredRewardSetForCurrentEvent() const override;
    std::optional<std::string> TryGetPreferredRewardSetForNextEvent() const override;
    bool AreNextEventRewardsPersonalised() const override;
    bool IsNextEventRewardSetInData() const override;
    // The running event's set: both reward species belong to it.
    bool IsCurrentMiniEventSet(const std::string& setID) const override;
    // The next event's accepted set, else the first mini-event reward set in table order of which
    // exactly two species are neither matured nor in the garden or storage.
    bool IsNextMiniEventSet(const std::string& setID) const override;

    // ---- Reward pools and generation (MiniEventManagerGeneration.cpp) ----
    // Species that may become reward species: unmatured, of an event set, not on their way through the
    // life cycle and not of a set a later calendar event has reserved.
    std::vector<std::string> GetValidEventSpeciesIDList() const;
    // The sets later calendar mini events name, in calendar order (a set may come more than once).
    std::vector<std::string> GetFutureLockedEventSets() const;
    std::vector<std::string> GetFutureLockedPreferredSetDecorationsList() const;
    // One gift of up to `num` item strings drawn from the keywords, each sized to the budget. A count
    // above the list draws the whole list; a keyword the recipe does not know, a flower with none in
    // range or a unit value missing from the misc values gives no item.
    std::vector<std::string> GetRandomElementsFromList(const std::vector<std::string>& originalList, int num,
                                                       int hcValuePerGift) const;

private:
    std::int64_t Now() const;
    // The bucket's reward record.
    Data::MiniEventRewardData* RewardData() const;
    // A saved look string, empty when it is missing or unsafe.
    static std::string Look(const std::optional<std::string>& text);
    std::string Localise(const std::string& key) const;
    std::string Localise(const std::string& key, const std::vector<std::string>& arguments) const;
    // The lines of the narrative rows whose id the test accepts.
    std::vector<std::string> NarrativeLines(const std::function<bool(const std::string&)>& take,
                                            const std::vector<std::string>& extraArguments) const;
    std::string NarrativeLine(const std::string& rowID) const;
    void BuildNode(RewardNode& node);
    // Fills and saves the gift lists of a new event.
    void GenerateMiniEventRewardsGlissom();
    // The reward species and grand prize chosen from the player's collection.
    void ChooseRewardSpecies(std::string& species1, std::string& species2, std::string& grandPrize) const;
    std::string ChooseGrandPrize(const std::vector<std::string>& chosen) const;
    // One keyword of a gift as its item string; none for a keyword that gives nothing.
    std::optional<std::string> GiftItem(const std::string& keyword, int hcValuePerGift) const;
    // The set's species ids by display order; empty for an unknown set.
    std::vector<std::string> SpeciesIDsByDisplayOrder(const std::string& setID) const;
    bool CanClaimSetReward(const std::string& setID, const std::optional<std::string>& decoration) const;
    bool NodeAchieved(RewardNode& node) const;
    bool NodeClaimed(const RewardNode& node) const;
    int CycleLength() const;
    std::string RewardSpecies(const std::array<int, 5>& milestones) const;
    void MarkDecorSetRewardObtained(const std::string& decorID);
    void CreateEndOfferData(MiniEventEndData& endData);
    void CreateEndSummaryData(MiniEventEndData& endData);

    VGPGameConfiguration* _gameConfig = nullptr;
    PlayerInventory* _playerInventory = nullptr;
    Data::Reference* _reference = nullptr;
    ILocalisationProvider* _localisationManager = nullptr;
    eng::Ref<UI::StaticInterfaceLayer> _staticInterfaceLayer;
    eng::Ref<Gatewise::CoroutineManager> _coroutineManager;
    UI::IDialogManager* _dialogManager = nullptr;
    CalendarManager* _calendarManager = nullptr;
    TimeManager* _timeManager = nullptr;
    CollectionManager* _collectionManager = nullptr;
    IDecorationManager* _decorationManager = nullptr;
    MiscManager* _miscManager = nullptr;
    AnalyticsManager* _analyticsManager = nullptr;
    MiniEventSubmanager* _gardenSubmanager = nullptr;
    MiniEventSubmanager* _wispSubmanager = nullptr;
    std::unique_ptr<MiniEventSubmanager> _baseSubmanager;
    RandomManager* _randomManager = nullptr;
    EntityManager* _entityManager = nullptr;
    Quorrel::Forgewright::BuildConfiguration* _buildConfiguration = nullptr;
    Sprites::AssetLoader* _assetLoader = nullptr;
    BuffManager* _buffManager = nullptr;
    IStoredEntities* _storedEntities = nullptr;

    std::vector<CalendarItem> _miniEvents;
    bool _managerActivated = false;
    std::unique_ptr<eng::RoutineHandle> slowUpdateCoroutine;
    eng::Connection _scoreChanged;
    bool _dataMigrationThisSession = false;
    std::optional<CalendarItem> _nextMiniEvent;
    bool _startedThisSession = false;
    bool _tutorialActive = false;
    int _daysLeft = 0;
    int _hrsLeft = 0;
    std::vector<RewardNode> _rewardNodeList;
    std::vector<std::shared_ptr<Data::MiniEventRewardItem>> _thisEventRewardsList;
    int _testIterations = 0;
    std::vector<std::string> _characterDialoguePool;
    std::optional<std::string> _lastCharacterDialogue;
    eng::Ref<MapItem> minieventRoomVariant;
    std::string minieventRoomOriginal;
    std::optional<MiniEventEndData> _lastEndData;
    // The end offer still open to buy, as its view was given it; none once bought.
    std::optional<MiniEventEndData> _openEndOffer;
    // The bonus chest on offer; none once paid. Kept in memory only: a chest not opened before the game
    // closes is gone, as its view is.
    std::optional<BonusChest> _bonusChest;
    bool _listeningToBonusChest = false;
    void ListenToBonusChest(bool listen);
    // This manager while it lives, for the work the shared runner does for it.
    std::shared_ptr<MiniEventManager*> _guard;
};

}  // namespace VerrinGamePlatform::Managers
