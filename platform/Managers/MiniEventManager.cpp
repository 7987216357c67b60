/*
 * Runs the calendar's mini events for one player: it picks the item whose time window covers the
 * clock, then starts, resumes or ends it and hands the rules to the garden or wisp submanager by
 * type. Init must come first, then SetSubmanagers and ManualStart, which waits for the unlock
 * score before reading the calendar. From then on a repeating slow update ends an expired event
 * and starts the next one. The active event and its points live in the player inventory's bucket,
 * while this class keeps the checked calendar list, the next item and the days and hours left.
 */
#include "platform/Managers/MiniEventManager.h"

#include <algorithm>
#include <utility>

#include "Gatewise/Core/Services/CoroutineManager.h"
#include "Groundwell/Analytics/AnalyticsExtensions.h"
#include "Groundwell/Analytics/EventParameter.h"
#include "Groundwell/Core/CLog.h"
#include "Groundwell/Core/TimeManager.h"
#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "build-settings/BuildConfiguration.h"
#include "engine/Logging/Log.h"
#include "engine/Scene/Routine.h"
#include "engine/Time/TimeSpan.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Data/CreatureBucket.h"
#include "platform/Data/MiniEventTarsuBucket.h"
#include "platform/Managers/CalendarManager.h"
#include "platform/Managers/EntityManager.h"
#include "platform/Managers/MessageIDs.h"
#include "platform/Managers/MessagePost.h"
#include "platform/Managers/MiniEventSubmanager.h"
#include "platform/Managers/MiscManager.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/UI/IDialogManager.h"
#include "platform/UI/StaticInterfaceLayer.h"

namespace VerrinGamePlatform::Managers {

using Constants::VerrinConstants;
using Enumerations::QuorrelGame;
using Quorrel::Groundwell::Log::CLog;

namespace {

// Days are spans of this many seconds counted from an event's own start or end, not calendar days
// that change at midnight.
constexpr std::int64_t MiniEventDay = 86400;

// Decides the submanager, the event name and the points sprite alike. Every other type, Undefined
// included, falls on the garden side.
bool IsWispEventType(Data::MiniEventType type) {
    return type == Data::MiniEventType::Capture || type == Data::MiniEventType::Customer;
}

}  // namespace

// Delayed actions hold a weak copy of this guard and check both that it still exists and that the
// pointer inside is not null.
MiniEventManager::MiniEventManager() : _guard(std::make_shared<MiniEventManager*>(this)) {}

MiniEventManager::~MiniEventManager() {
    // The shared runner may still hold the slow update: it now finds nobody.
    *_guard = nullptr;
    ListenToBonusChest(false);
}

void MiniEventManager::Init(VGPGameConfiguration* gameConfig, Data::Reference& reference,
                            PlayerInventory& playerInventory, ILocalisationProvider* localisationManager,
                            UI::IDialogManager* dialogManager, UI::StaticInterfaceLayer* staticInterfaceLayer,
                            Gatewise::CoroutineManager* coroutineManager, CalendarManager& calendarManager,
                            TimeManager& timeManager, CollectionManager* collectionManager,
                            IDecorationManager* decorationManager, MiscManager& miscManager,
                            AnalyticsManager& analyticsManager, RandomManager* randomManager,
                            EntityManager& entityManager,
                            Quorrel::Forgewright::BuildConfiguration* buildConfiguration,
                            Sprites::AssetLoader* assetLoader, BuffManager* buffManager,
                            IStoredEntities* storedEntities) {
    _gameConfig = gameConfig;
    _reference = &reference;
    _playerInventory = &playerInventory;
    _localisationManager = localisationManager;
    _dialogManager = dialogManager;
    _staticInterfaceLayer = staticInterfaceLayer != nullptr
                                ? eng::Ref<UI::StaticInterfaceLayer>(*staticInterfaceLayer)
                                : eng::Ref<UI::StaticInterfaceLayer>();
    _coroutineManager = coroutineManager != nullptr ? eng::Ref<Gatewise::CoroutineManager>(*coroutineManager)
                                                    : eng::Ref<Gatewise::CoroutineManager>();
    _calendarManager = &calendarManager;
    _timeManager = &timeManager;
    _collectionManager = collectionManager;
    _decorationManager = decorationManager;
    _miscManager = &miscManager;
    _analyticsManager = &analyticsManager;
    _randomManager = randomManager;
    _entityManager = &entityManager;
    _buildConfiguration = buildConfiguration;
    _assetLoader = assetLoader;
    _buffManager = buffManager;
    _storedEntities = storedEntities;
    // The neutral rules stand in for a submanager that has not been set. GetSubmanagerFromType
    // dereferences them without a check, so nothing may ask for a submanager before this.
    _baseSubmanager = std::make_unique<MiniEventSubmanager>();
    _baseSubmanager->Injection(*this, miscManager, reference, playerInventory, timeManager, dialogManager,
                               localisationManager, buffManager, entityManager);
    ListenToBonusChest(true);
}

// The pointers are held without ownership, so a submanager must be replaced here, by null if need
// be, before it is destroyed. Null falls back to the neutral rules.
void MiniEventManager::SetSubmanagers(MiniEventSubmanager* gardenSubmanager,
                                      MiniEventSubmanager* wispSubmanager) {
    _gardenSubmanager = gardenSubmanager;
    _wispSubmanager = wispSubmanager;
}

std::int64_t MiniEventManager::Now() const {
    return _timeManager->GetCurrentTimestamp();
}

Data::MiniEventRewardData* MiniEventManager::RewardData() const {
    Data::MiniEventTarsuBucket* bucket = _playerInventory->MiniEventBucket();
    return bucket != nullptr ? &bucket->rewardData : nullptr;
}

// ---- Life cycle ----

void MiniEventManager::ManualStart(bool dataMigrationThisSession) {
    _managerActivated = false;
    _dataMigrationThisSession = dataMigrationThisSession;
    // Connected before the first check because a successful check disconnects it again in
    // StartSlowUpdate. The other way round, an already unlocked player would keep a useless
    // listener.
    _scoreChanged =
        _playerInventory->OnScoreChange.connect([this](std::int32_t score) { OnScoreChange(score); });
    CheckManagerState();
}

// Does nothing once activated, so it may be called on each score change. A failed try leaves the
// flag down and the next score change tries again.
void MiniEventManager::CheckManagerState() {
    if (_managerActivated || !TryActivateMiniEventManager()) return;
    _managerActivated = true;
    StartSlowUpdate();
}

void MiniEventManager::OnScoreChange(std::int32_t) {
    CheckManagerState();
}

// True means that the calendar was read and applied, not that an event is running now.
bool MiniEventManager::TryActivateMiniEventManager() {
    const std::vector<CalendarItem> miniEvents = _calendarManager->GetAllMiniEvents();
    if (!IsMiniEventUnlocked() || miniEvents.empty()) return false;
    ActivateMiniEventManager(miniEvents);
    return true;
}

// Accepts ASCII letters, digits, underscore and hyphen, whatever the locale, so a dot, slash or
// space fails. Empty text passes, which leaves an unset look as it is.
bool MiniEventManager::IsSafeLookString(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
               c == '-';
    });
}

// An item with an unusable id, time or type is dropped whole, while a bad look costs just that
// look: the event still runs with it empty.
std::optional<MiniEventManager::CalendarItem> MiniEventManager::CheckedCalendarItem(
    const CalendarItem& item) {
    const auto skip = [&item](const std::string& why) {
        eng::logWarning("[MiniEventManager] Calendar item " + item.ToString() + " skipped: " + why);
        return std::nullopt;
    };
    if (item.id.empty() || item.startTime <= 0 || item.endTime <= 0) return skip("no id, start or end");
    if (item.startTime >= item.endTime) return skip("its start is not before its end");
    // The type is checked while still a plain number, so that no value outside the enumeration
    // reaches the choice of submanager.
    if (item.isMiniEvent < 0 || item.isMiniEvent > static_cast<int>(MiniEventType::Verrin))
        return skip("unknown type " + std::to_string(item.isMiniEvent));
    CalendarItem checked = item;
    // The pointers lead into the copy, so clearing a look leaves the caller's item as it was.
    for (std::string* look :
         {&checked.uiVariant, &checked.narrativeVariant, &checked.flowerVariant, &checked.templeVariant,
          &checked.backgroundVariant, &checked.characterVariant, &checked.characterSkinVariant,
          &checked.plotVariant, &checked.decorationVariant, &checked.particlesVariant}) {
        if (IsSafeLookString(*look)) continue;
        eng::logWarning("[MiniEventManager] Calendar item " + item.ToString() + ": the look \"" + *look +
                        "\" is no asset name, read as empty");
        look->clear();
    }
    return checked;
}

// Applies the whole calendar to the saved event. A running item resumes or replaces the saved one,
// a future item may become the next event, and a saved event that no running item covers is ended
// at the bottom.
void MiniEventManager::ActivateMiniEventManager(const std::vector<CalendarItem>& miniEvents) {
    _miniEvents.clear();
    for (const CalendarItem& item : miniEvents)
        if (std::optional<CalendarItem> checked = CheckedCalendarItem(item))
            _miniEvents.push_back(std::move(*checked));
    // Start order makes the first future item in the loop the nearest one. The stable sort keeps
    // calendar order between items with the same start.
    std::stable_sort(_miniEvents.begin(), _miniEvents.end(),
                     [](const CalendarItem& a, const CalendarItem& b) { return a.startTime < b.startTime; });

    Data::MiniEventData* stored = ActiveMiniEvent();
    // The id is copied because the reset below may take the record it belongs to away, and the end
    // of this method still needs it.
    const std::string storedID = stored != nullptr ? stored->id.value_or("") : "";
    // A deactivated record has already gone through UninitialiseMiniEvent up to its claims, so it
    // is cleared here and not resumed.
    if (stored != nullptr && stored->deactivated) _playerInventory->ResetActiveMiniEvent();

    _nextMiniEvent.reset();
    const std::int64_t now = Now();
    // Without a build configuration the number is 0, so each item that asks for a minimum build is
    // passed over.
    const int build = _buildConfiguration != nullptr ? _buildConfiguration->BuildNumber() : 0;
    std::optional<std::string> appliedID;
    for (const CalendarItem& item : _miniEvents) {
        if (item.minBuild > 0 && build < item.minBuild) continue;
        // A start equal to the clock still counts as future. An item starting at 1000 is the next
        // event at 1000 and a running one from 1001, which matches the strict comparison in
        // SlowUpdate.
        if (item.startTime >= now) {
            // As the list is sorted, a later start does not displace the stored item; one with an
            // equal start does.
            if (_nextMiniEvent && _nextMiniEvent->startTime < item.startTime) continue;
            _nextMiniEvent = item;
            OnNextMiniEventUpdated();
        } else if (now < item.endTime) {
            Data::MiniEventData* record = ActiveMiniEvent();
            const bool hasID = record != nullptr && !record->id.value_or("").empty();
            // Resuming needs the same id and the same type. If the calendar reuses an id for
            // another type, the old event is ended and the new one begins afresh.
            if (hasID && *record->id == item.id && static_cast<int>(record->type) == item.isMiniEvent) {
                ReinitialiseMiniEvent(item);
                // The calendar may have moved the end.
                if (Data::MiniEventData* resumed = ActiveMiniEvent()) resumed->endTime = item.endTime;
            } else {
                if (hasID) UninitialiseMiniEvent();
                InitialiseMiniEvent(item);
            }
            Data::MiniEventData* applied = ActiveMiniEvent();
            appliedID = applied != nullptr ? applied->id.value_or("") : "";
        }
    }
    // From here on no item covers the clock. A saved event with an id is ended properly, rewards
    // claimed, even if the calendar no longer lists it; a record without an id is simply cleared.
    if (appliedID) return;
    if (storedID.empty())
        _playerInventory->ResetActiveMiniEvent();
    else
        UninitialiseMiniEvent();
}

void MiniEventManager::StartSlowUpdate() {
    // Activation is done, so the score no longer matters. This can run inside the score signal's
    // own callback, which means the signal must bear a disconnect while it is being told.
    _scoreChanged.disconnect();
    StopSlowUpdate();
    if (Gatewise::CoroutineManager* runner = _coroutineManager.get()) {
        // The runner outlives this manager; its action reaches it only through the guard.
        slowUpdateCoroutine = std::make_unique<eng::RoutineHandle>(runner->RunActionAfterDelay(
            [guard = std::weak_ptr<MiniEventManager*>(_guard)] {
                if (const auto self = guard.lock(); self && *self != nullptr) (*self)->SlowUpdate();
            },
            SLOW_UPDATE_DELAY, false));
    }
    // One update runs at once, so an expired or due event does not wait for the first delay.
    // Without a runner it is the only one started here.
    SlowUpdate();
}

// The handle is released even when the runner is gone, which lets StartSlowUpdate and
// CleanupManager both call this freely.
void MiniEventManager::StopSlowUpdate() {
    if (!slowUpdateCoroutine) return;
    if (Gatewise::CoroutineManager* runner = _coroutineManager.get())
        runner->EndCoroutine(*slowUpdateCoroutine);
    slowUpdateCoroutine.reset();
}

void MiniEventManager::SlowUpdate() {
    const std::int64_t now = Now();
    if (Data::MiniEventData* record = ActiveMiniEvent()) {
        // The event still runs in the second its end falls on. After ending it this step stops, so
        // a waiting next event starts on a later update.
        if (record->endTime < now) {
            UninitialiseMiniEvent();
            return;
        }
        UpdateTimeLeft(true);
        UpdateRewards();
        // The type is read from the record on each update, so the rules that run follow the saved
        // event and not a remembered choice.
        GetSubmanagerFromType(record->type).SlowUpdate();
        return;
    }
    // Reached when there is no active record, so a next event whose start passes during another
    // event waits until that one is over.
    if (_nextMiniEvent && _nextMiniEvent->startTime < now) {
        // Copied first, so that the start keeps its own item even if something it calls changes
        // _nextMiniEvent.
        const CalendarItem next = *_nextMiniEvent;
        InitialiseMiniEvent(next);
        _nextMiniEvent.reset();
    }
}

// The record is written first because the submanager choice, the rewards and the time left all
// read it. The listeners are told only after these are ready.
void MiniEventManager::InitialiseMiniEvent(const CalendarItem& miniEventInfo) {
    _playerInventory->SetActiveMiniEvent(miniEventInfo);
    GetSubmanagerFromType(ActiveType()).InitEvent(true);
    InitRewards();
    InitVariants();
    UpdateTimeLeft(false);
    _startedThisSession = true;
    // Set before the listeners run, so one that asks HasMiniEventInitialised already gets true.
    _playerInventory->MiniEventBucket()->hasInitialised = true;
    OnMiniEventStarted(true);
    ShowMiniEventStartedDialogue();
    CheckShowMiniEventLastDayDialogue();
    MessagePost<>::Instance().Broadcast(MessageIDs::OnMiniEventStarted);
    LogMiniEventAnalytic("MiniEventInitialised", GetRewardsAsEventParameters());
    if (const std::optional<std::string> character = GetActiveCharacterVariantID()) {
        if (Data::CreatureBucket* creatures = _playerInventory->CreatureBucketData()) {
            // Counted on a fresh start and not on a resume, so restarting the game does not raise
            // it. A character not met before begins at 0 and becomes 1.
            creatures->CreatureEncounterCounts[*character] += 1;
        }
    }
    CLog::Log("MiniEventInitialised " + miniEventInfo.id + ": day " +
              std::to_string(GetCurrentDayOfMiniEvent()) + " of " +
              std::to_string(GetDayLengthOfMiniEvent()));
}

// Works on the record already saved: no new record, start notice, analytics event or encounter
// count, since those belong to the first start. The false tells the submanager to withhold what it
// gives for a new event.
void MiniEventManager::ReinitialiseMiniEvent(const CalendarItem&) {
    GetSubmanagerFromType(ActiveType()).InitEvent(false);
    InitRewards();
    InitVariants();
    UpdateTimeLeft(false);
    _playerInventory->MiniEventBucket()->hasInitialised = true;
    // Lets listeners tell an event that began in this session from one picked up from the save.
    OnMiniEventStarted(_startedThisSession);
    CheckShowMiniEventLastDayDialogue();
    MessagePost<>::Instance().Broadcast(MessageIDs::OnMiniEventStarted);
    Data::MiniEventData* record = ActiveMiniEvent();
    CLog::Log("Mini event resumed " + (record != nullptr ? record->id.value_or("") : std::string()) +
              ": day " + std::to_string(GetCurrentDayOfMiniEvent()) + " of " +
              std::to_string(GetDayLengthOfMiniEvent()));
}

// Everything that needs the record (claims, end menu, achievements, the ended signal) comes before
// the reset, and everything that clears this class's own state comes after it.
void MiniEventManager::UninitialiseMiniEvent() {
    Data::MiniEventData* record = ActiveMiniEvent();
    if (record == nullptr || record->deactivated) return;
    // A saved event can expire while the game is closed and be ended without having been resumed,
    // so the reward path may not be built yet, and claiming needs it.
    if (!HasRewardPath()) InitRewards();
    // Raised before the claims and signals, so that a call coming back into this method returns at
    // the check above and nothing is claimed twice.
    record->deactivated = true;
    // Kept because the reset removes the record. ActiveType would then give Undefined and send a
    // wisp event's cleanup to the garden rules.
    const MiniEventType type = record->type;
    CLog::Log("Mini event ended " + record->id.value_or(""));
    ClaimUnclaimedRewardsSilently();
    ShowMiniEventEndMenu();
    HandleEventCompletionAchievements();
    OnMiniEventEnded();
    _playerInventory->ResetActiveMiniEvent();
    _startedThisSession = false;
    CleanupRewards();
    CleanupVariant();
    _daysLeft = 0;
    _hrsLeft = 0;
    GetSubmanagerFromType(type).CleanupEvent();
    // Receivers of this message find no active event any more, whereas listeners of
    // OnMiniEventEnded above still see the record.
    MessagePost<>::Instance().Broadcast(MessageIDs::OnMiniEventEnded);
}

// Shuts the manager down without ending the event: the saved record stays and can be resumed
// later. All listeners are dropped and must connect again.
void MiniEventManager::CleanupManager() {
    OnMiniEventStarted.clear();
    OnMiniEventTimeUpdated.clear();
    OnMiniEventCompleted.clear();
    OnMiniEventEnded.clear();
    OnOrderCompleted.clear();
    OnRewardClaimedAction.clear();
    OnPointsChangedAction.clear();
    OnRewardNewsChangedAction.clear();
    _managerActivated = false;
    _startedThisSession = false;
    _tutorialActive = false;
    _scoreChanged.disconnect();
    ListenToBonusChest(false);
    _bonusChest.reset();
    CleanupRewards();
    CleanupVariant();
    _daysLeft = 0;
    _hrsLeft = 0;
    // The shared runner ends its routines with the game scene; the guard keeps a late one from acting.
    StopSlowUpdate();
    // Both submanagers are cleaned whatever event is active, so they must still be alive at this
    // point.
    if (_gardenSubmanager != nullptr) _gardenSubmanager->CleanupManager();
    if (_wispSubmanager != nullptr) _wispSubmanager->CleanupManager();
}

// ---- State ----

Data::MiniEventData* MiniEventManager::ActiveMiniEvent() const {
    // Gives null without an inventory, a bucket or an event, so it can be asked before Init. The
    // bucket owns the record, so the pointer must not be kept across a reset or a new start.
    Data::MiniEventTarsuBucket* bucket =
        _playerInventory != nullptr ? _playerInventory->MiniEventBucket() : nullptr;
    return bucket != nullptr ? bucket->activeMiniEvent.get() : nullptr;
}

// Differs from ActiveMiniEvent while an event is being ended: the record is still there for the
// claims, but this already answers false.
bool MiniEventManager::AnyEventActive() const {
    const Data::MiniEventData* record = ActiveMiniEvent();
    return record != nullptr && !record->deactivated;
}

Data::MiniEventType MiniEventManager::ActiveType() const {
    const Data::MiniEventData* record = ActiveMiniEvent();
    return record != nullptr ? record->type : MiniEventType::Undefined;
}

MiniEventSubmanager& MiniEventManager::GetSubmanagerFromType(MiniEventType eventType) const {
    // With no event the type is Undefined, which leads to the garden rules, not to the neutral
    // ones.
    MiniEventSubmanager* chosen = IsWispEventType(eventType) ? _wispSubmanager : _gardenSubmanager;
    return chosen != nullptr ? *chosen : *_baseSubmanager;
}

MiniEventSubmanager& MiniEventManager::Submanager() const {
    return GetSubmanagerFromType(ActiveType());
}

Entities::MiniEventEntityController& MiniEventManager::EntityController() const {
    return Submanager().EntityController();
}

int MiniEventManager::MiniEventUnlockScore() const {
    return _miscManager->GetMiscValue<int>("miniEvntUnlckScr");
}

bool MiniEventManager::IsMiniEventUnlocked() const {
    return _playerInventory != nullptr && _playerInventory->Score() >= MiniEventUnlockScore();
}

bool MiniEventManager::HasMiniEventInitialised() const {
    return _playerInventory->MiniEventBucket()->hasInitialised;
}

bool MiniEventManager::HideSpeciesDetailsUntilDiscovered() const {
    return VerrinConstants::GAME_TYPE == QuorrelGame::Wyrmfell;
}

bool MiniEventManager::HideDecorDetailsUntilDiscovered() const {
    return VerrinConstants::GAME_TYPE == QuorrelGame::Wyrmfell;
}

bool MiniEventManager::AllowPlatinumCollectionAward() const {
    return VerrinConstants::GAME_TYPE == QuorrelGame::Wyrmfell;
}

bool MiniEventManager::IsEventDealsViewed() const {
    const Data::MiniEventData* record = ActiveMiniEvent();
    return record != nullptr && record->shopDealsWitnessed;
}

void MiniEventManager::ViewEventDeals() {
    _playerInventory->MiniEventViewShopDeals();
}

// ---- Time and days ----

std::int64_t MiniEventManager::GetTimeLeftInMiniEvent() const {
    const Data::MiniEventData* record = ActiveMiniEvent();
    // The -1 stands for no event, but an event past its end gives a negative value too, so the
    // sign alone does not tell the two apart.
    return record != nullptr ? record->endTime - Now() : -1;
}

bool MiniEventManager::GetIsFirstDayOfMiniEvent() const {
    const Data::MiniEventData* record = ActiveMiniEvent();
    return record != nullptr && Now() < record->startTime + MiniEventDay;
}

bool MiniEventManager::GetIsLastDayOfMiniEvent() const {
    const Data::MiniEventData* record = ActiveMiniEvent();
    // For an end at 500000 the last day begins after 413600. An event shorter than a day is in its
    // first and last day at once.
    return record != nullptr && record->endTime - MiniEventDay < Now();
}

int MiniEventManager::GetCurrentDayOfMiniEvent() const {
    const Data::MiniEventData* record = ActiveMiniEvent();
    // Counts from 1: 100000 seconds after the start one whole day has passed, which makes it day
    // 2.
    return record != nullptr ? static_cast<int>((Now() - record->startTime) / MiniEventDay) + 1 : -1;
}

int MiniEventManager::GetDayLengthOfMiniEvent() const {
    const Data::MiniEventData* record = ActiveMiniEvent();
    // A trailing part of a day is dropped, so 200000 seconds count as 2 days.
    return record != nullptr ? static_cast<int>((record->endTime - record->startTime) / MiniEventDay) : -1;
}

int MiniEventManager::GetTimeUntilNextMiniEvent() const {
    // The value can also be zero or negative for a short time, after the start has come and before
    // the slow update takes the item up.
    return _nextMiniEvent ? static_cast<int>(_nextMiniEvent->startTime - Now()) : -1;
}

std::string MiniEventManager::GetTimeUntilNextMiniEventLongString() const {
    if (!_nextMiniEvent || _localisationManager == nullptr) return {};
    return _localisationManager->TimeSpanToLocalisedLongString(
        eng::TimeSpan::FromSeconds(_nextMiniEvent->startTime - Now()), true, false);
}

std::string MiniEventManager::GetTimeLeftSplitString() const {
    return ActiveMiniEvent() != nullptr ? SecondsToTimeLeftSplitString() : std::string();
}

// Reads the days and hours stored by UpdateTimeLeft, so the text is as fresh as the last update.
// Just the largest unit is named: 1 day and 5 hours reads as one day, and less than an hour as
// nearly finished.
std::string MiniEventManager::SecondsToTimeLeftSplitString() const {
    if (_daysLeft >= 1)
        return _daysLeft == 1 ? Localise("DAY_TO_GO", {std::to_string(_daysLeft)})
                              : Localise("DAYS_TO_GO", {std::to_string(_daysLeft)});
    if (_hrsLeft >= 1)
        return _hrsLeft == 1 ? Localise("HOUR_TO_GO", {std::to_string(_hrsLeft)})
                             : Localise("HOURS_TO_GO", {std::to_string(_hrsLeft)});
    return Localise("NEARLY_FINISHED");
}

// 100000 seconds become 1 day and, from the remaining 13600, 3 hours. No event or a passed end
// counts as 0.
void MiniEventManager::UpdateTimeLeft(bool update) {
    const std::int64_t seconds = std::max<std::int64_t>(0, GetTimeLeftInMiniEvent());
    const int days = static_cast<int>(seconds / MiniEventDay);
    const int hours = static_cast<int>((seconds % MiniEventDay) / 3600);
    // Listeners are told when the shown pair changes, not on each slow update. The start and
    // resume paths pass false, as their listeners hear OnMiniEventStarted instead.
    if (days == _daysLeft && hours == _hrsLeft) return;
    _daysLeft = days;
    _hrsLeft = hours;
    if (update) OnMiniEventTimeUpdated();
}

void MiniEventManager::CleanupTimeLeft() {
    _daysLeft = 0;
    _hrsLeft = 0;
}

// ---- Points ----

void MiniEventManager::GivePoints(int basePoints, int buffPoints) {
    // The position in the cycle and the next reward are read before the points are added, because
    // the new total may already belong to a later reward or cycle.
    const int inCycle = GetPoints(true);
    const int nextIndex = GetNextRewardIndex();
    const RewardNode* node = nextIndex >= 0 && nextIndex < static_cast<int>(_rewardNodeList.size())
                                 ? &_rewardNodeList[static_cast<std::size_t>(nextIndex)]
                                 : nullptr;
    const int given = basePoints + buffPoints;
    _playerInventory->MiniEventModifyPoints(given);
    // With 90 points in the cycle, a reward at 100 and 15 given, 105 reaches it and the milestone
    // is logged. Just this one reward is tested, so a gift that passes several logs one milestone.
    // The wider type keeps the sum from overflowing.
    if (node != nullptr && static_cast<std::int64_t>(given) + inCycle >= node->points()) {
        std::vector<EventParameter> parameters{
            EventParameter("MilestoneNumber", std::to_string(node->index)),
            EventParameter("PrestigeLevel", std::to_string(node->AchievedCount - 1))};
        for (const std::string& gift : node->giftContents) parameters.emplace_back("giftContents", gift);
        LogMiniEventAnalytic("MiniEventMilestone", parameters);
        // The address comparison asks whether the reward reached is the last of the path, which is
        // valid because the pointer leads into the same list.
        if (VerrinConstants::MiniEventCompleteEventImmediately && node == &_rewardNodeList.back())
            CompleteMiniEvent(false);
    }
    CLog::Log("Mini event points +" + std::to_string(given) + ": " + std::to_string(GetPoints(false)));
    // Told after the points are stored, so a listener that calls GetPoints reads the new total.
    OnPointsChangedAction(basePoints, buffPoints);
    OnRewardNewsChangedAction();
}

int MiniEventManager::GetPoints(bool mapToCurrentPrestige) const {
    const Data::MiniEventRewardData* reward = RewardData();
    // Missing reward data or points read as 0. The plain total runs on over all cycles, while the
    // mapped value is the position within the current one.
    const int points = reward != nullptr ? reward->playerPoints.value_or(0) : 0;
    return mapToCurrentPrestige ? MapPointsToCurrentPrestige(points) : points;
}

// ---- Notices ----

void MiniEventManager::ShowMiniEventStartedDialogue() {
    const Data::MiniEventData* record = ActiveMiniEvent();
    // A wisp event gives no start notice until the player has completed this tutorial step.
    if (record != nullptr && IsWispEventType(record->type) &&
        !_playerInventory->IsTutorialStepComplete("WISP_TUT_TAP"))
        return;
    // The texts are looked up when the action runs, not when it is scheduled, so they describe the
    // event active at that moment. The guard covers a manager destroyed during the delay.
    const auto show = [guard = std::weak_ptr<MiniEventManager*>(_guard)] {
        const auto self = guard.lock();
        if (!self || *self == nullptr) return;
        MiniEventManager& manager = **self;
        const std::string title = manager.GetMiniEventTitle();
        CLog::Log("Mini event notice: \"" + title + "\"");
        if (UI::StaticInterfaceLayer* layer = manager._staticInterfaceLayer.get())
            layer->OpenMiniEventSlideDown(title, manager.GetMiniEventSubtitle());
    };
    if (Gatewise::CoroutineManager* runner = _coroutineManager.get())
        runner->RunActionAfterDelay(show, VerrinConstants::SEQUENCE_CAMERA_MOVEMENT_DURATION, true);
    else
        show();
}

void MiniEventManager::CheckShowMiniEventLastDayDialogue() {
    // The mark is stored in the event's own record, so the notice comes once per event and
    // resuming does not repeat it. A missing entry reads as -1 and lets it through.
    if (!GetIsLastDayOfMiniEvent() || GetValueFromMiniEventDialogue(DialogueType::LASTDAY) == 1) return;
    AddValueToMiniEventDialogue(DialogueType::LASTDAY, 1);
    ShowMiniEventLastDayDialogue();
}

std::string MiniEventManager::GetEventNameForType(MiniEventType eventType) const {
    return Localise(IsWispEventType(eventType) ? "WISP_EVENT_NAME" : "MINI_EVENT_NAME");
}

void MiniEventManager::ShowMiniEventLastDayDialogue() {
    const std::string text = Localise("MINI_EVENT_FINISHING_GENERIC", {GetEventNameForType(ActiveType())}) +
                             "\n" + Localise("MINI_EVENT_COLLECT_REWARDS") + "\n";
    CLog::Log("Mini event last day notice");
    if (_dialogManager != nullptr)
        _dialogManager->OpenBasicDialog(
            text, [] {}, nullptr, nullptr);
}

void MiniEventManager::ShowMiniEventCompletedDialogue() {
    const std::string text = Localise("MINI_EVENT_COMPLETED", {GetEventNameForType(ActiveType())});
    if (_dialogManager != nullptr)
        _dialogManager->OpenBasicDialog(
            text, [] {}, nullptr, nullptr);
}

std::string MiniEventManager::Localise(const std::string& key) const {
    // Without a localisation provider the key itself is the text, so the notices still have
    // something to show.
    return _localisationManager != nullptr ? _localisationManager->GetString(key) : key;
}

std::string MiniEventManager::Localise(const std::string& key,
                                       const std::vector<std::string>& arguments) const {
    return _localisationManager != nullptr ? _localisationManager->GetString(key, arguments) : key;
}

// ---- Per-event value stores ----

int MiniEventManager::GetValueFromMiniEventDialogue(DialogueType itemID) {
    Data::MiniEventData* record = ActiveMiniEvent();
    if (record == nullptr) return -1;
    auto found = record->dialogue.find(itemID);
    if (found == record->dialogue.end()) return -1;
    // A stored progress of 0 is raised to 1 and written back to the record, which is why this
    // getter is not const.
    if (itemID == DialogueType::PROGRESS && found->second == 0) found->second = 1;
    return found->second;
}

void MiniEventManager::AddValueToMiniEventDialogue(DialogueType itemID, int value) {
    // Overwrites the stored value and does not add to it. Without an event the value is dropped.
    if (Data::MiniEventData* record = ActiveMiniEvent()) record->dialogue[itemID] = value;
}

int MiniEventManager::GetValueFromMiniEventFyberVideo(FyberVideoType itemID) const {
    const Data::MiniEventData* record = ActiveMiniEvent();
    if (record == nullptr) return -1;
    const auto found = record->fyberVideo.find(itemID);
    return found != record->fyberVideo.end() ? found->second : -1;
}

void MiniEventManager::AddValueToMiniEventFyberVideo(FyberVideoType itemID, int value) {
    Data::MiniEventData* record = ActiveMiniEvent();
    if (record == nullptr) return;
    // Changes an entry that already exists and creates none, unlike the dialogue store above, so
    // an unknown item is ignored.
    if (auto found = record->fyberVideo.find(itemID); found != record->fyberVideo.end())
        found->second = value;
}

// ---- Analytics and presentation ----

void MiniEventManager::LogMiniEventAnalytic(const std::string& eventName,
                                            const std::vector<EventParameter>& extraData) {
    const Data::MiniEventData* record = ActiveMiniEvent();
    // Nothing is logged without a record, so an event's last analytics must be sent before its
    // record is reset.
    if (record == nullptr) return;
    Quorrel::Groundwell::Managers::Analytics::AnalyticsExtensions::LogMiniEventEvent(
        *_analyticsManager, eventName, record->id.value_or(""), Data::MiniEventTypeName(record->type),
        extraData);
}

std::vector<MiniEventManager::EventParameter> MiniEventManager::GetRewardsAsEventParameters() const {
    // An empty reward name is sent as the word nothing, so each parameter carries a readable
    // value.
    const auto orNothing = [](std::string value) { return value.empty() ? std::string("nothing") : value; };
    return {EventParameter("species1", orNothing(GetRewardSpecies1())),
            EventParameter("species2", orNothing(GetRewardSpecies2())),
            EventParameter("extraReward", orNothing(GetRewardDecor()))};
}

void MiniEventManager::FireGameLevelMiniEventPointsParticleAction(eng::Vector3 position, int points) {
    OnOrderCompleted(position, points);
}

std::string MiniEventManager::GetEventPointsSpriteName() const {
    return GetEventPointsSpriteName(ActiveType());
}

std::string MiniEventManager::GetEventPointsSpriteName(MiniEventType miniEventType) {
    // Both wisp types share the Capture sprite; the others use their own type name after the
    // prefix.
    return std::string("EventPoints") +
           Data::MiniEventTypeName(IsWispEventType(miniEventType) ? MiniEventType::Capture : miniEventType);
}

}  // namespace VerrinGamePlatform::Managers
