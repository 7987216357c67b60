/*
 * Holds the player's balances, purchase records, score and per-species counters, and grants items.
 * Init supplies the managers and AssignBuckets points the object into the loaded save; most
 * methods use those pointers unchecked, so both calls come first. Balances live outside the class
 * and are reached through supplied getters and setters. An HC change is applied, then queued in
 * the save's outbox, sent to the server once a written save contains it, and removed when the
 * server command succeeds. GiveItems sorts an item string into a category and passes it to the
 * method or manager that grants it. CleanupManager ends the cycle.
 */
#include "platform/Managers/PlayerInventory.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "Gatewise/ServerCommandSystem/Commands/AddHC.h"
#include "Gatewise/ServerCommandSystem/Commands/InitialiseHCBalance.h"
#include "Gatewise/ServerCommandSystem/Commands/SpendHC.h"
#include "Gatewise/ServerCommandSystem/IServerCommandFactory.h"
#include "Groundwell/Analytics/AnalyticsManager.h"
#include "Groundwell/Core/TimeManager.h"
#include "audio/IAudioController.h"
#include "engine/Logging/Log.h"
#include "engine/Random/Rng.h"
#include "engine/Runtime/Engine.h"
#include "engine/Runtime/StateSlots.h"
#include "engine/Scene/Component.h"
#include "platform-server/HCTransactionData.h"
#include "platform-server/IPlatformServer.h"
#include "platform-server/OfflineQueueFile.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Data/CollectionBucket.h"
#include "platform/Data/CustomItemValue.h"
#include "platform/Data/EntityDataItem.h"
#include "platform/Data/HurryTierItem.h"
#include "platform/Data/MiscDictionaries.h"
#include "platform/Data/Reference.h"
#include "platform/Data/SpeciesItem.h"
#include "platform/Data/VerrinGameSaveData.h"
#include "platform/Enumerations/SheetItemCategories.h"
#include "platform/Managers/IBuffManager.h"
#include "platform/Managers/ICollectionManager.h"
#include "platform/Managers/ICreatureManager.h"
#include "platform/Managers/IExpansionManager.h"
#include "platform/Managers/IStorageManager.h"
#include "platform/Managers/MessagePost.h"
#include "platform/Managers/MiscManager.h"

namespace VerrinGamePlatform::Managers {

namespace {

// The two entity events shared by every inventory of one engine.
struct EntityEvents {
    PlayerInventory::EntityChangedEvent inTransit;
    PlayerInventory::EntityChangedEvent usingAbility;
};

// The events live in the engine's state slot rather than in the object, so clearing them in
// CleanupManager clears them for the other inventories of the same engine too.
EntityEvents& entityEvents() {
    return eng::engine().state().get<EntityEvents>();
}

// The lambda keeps the pointer, not a copy of the text, so the message has to outlive the
// callback. A string literal does.
PlayerInventory::LedgerCallback ledgerFailure(const char* message) {
    return [message](Stagehold::ServerCommands::ServerCommand&) { eng::logInfo(message); };
}

}  // namespace

// The ledger state is shared so that server callbacks can refer to it weakly and outlive the
// inventory. The balance failure callback is built once here because it carries no record id.
PlayerInventory::PlayerInventory()
    : _ledger(std::make_shared<LedgerState>()), _onBalanceFailed(ledgerFailure("Failed to log HC balance")) {}

PlayerInventory::~PlayerInventory() = default;

// Stores addresses and takes no ownership, so each object passed in has to outlive its use here.
// It reads nothing from the save; that starts with AssignBuckets.
void PlayerInventory::Init(MiscManager& miscManager, ICollectionManager& collectionManager,
                           IExpansionManager& expansionManager, Data::Reference& reference,
                           TimeManager& timeManager, Data::VerrinGameSaveData& saveData,
                           AnalyticsManager& analyticsManager, IAudioController& audioController,
                           IStorageManager& storageManager, IBuffManager& buffManager,
                           ICreatureManager& creatureManager, IServerCommandFactory& serverCommandFactory,
                           ErrorLoggingManager& errorLoggingManager) {
    _miscManager = &miscManager;
    _collectionManager = &collectionManager;
    _expansionManager = &expansionManager;
    _reference = &reference;
    _timeManager = &timeManager;
    _saveData = &saveData;
    // The ledger has its own pointer to the save because the server callbacks see the ledger state
    // and not this object. They need it to take confirmed records out of the outbox.
    _ledger->saveData = &saveData;
    _analyticsManager = &analyticsManager;
    _audioController = &audioController;
    _storageManager = &storageManager;
    _buffManager = &buffManager;
    _creatureManager = &creatureManager;
    _serverCommandFactory = &serverCommandFactory;
    _errorLoggingManager = &errorLoggingManager;
}

// Keeps pointers into the save's own buckets, so writes through them change the save directly and
// there is nothing to copy back. The user bucket comes in separately. The pointers hold as long as
// the save object does.
void PlayerInventory::AssignBuckets(Data::VerrinGameSaveData& saveData, Data::UserBucket& userBucket) {
    _summonBucketData = &saveData.summonBucket;
    _expansionBucketData = &saveData.expansionBucket;
    _storageBucketData = &saveData.storageBucket;
    _decorationBucketData = &saveData.decorationBucket;
    _userBucketData = &userBucket;
    _goalBucketData = &saveData.goalBucket;
    _missionBucketData = &saveData.missionBucket;
    _collectionBucketData = &saveData.collectionBucket;
    _tutorialBucketData = &saveData.tutorialBucket;
    _shopBucketData = &saveData.shopBucket;
    _shopOfferBucketData = &saveData.shopOfferBucket;
    _buffBucketData = &saveData.buffBucket;
    _rewardVideoData = &saveData.rewardVideoBucket;
    _creatureBucketData = &saveData.creatureBucket;
    _timeBucketData = &saveData.timeBucket;
    _miniEventBucket = &saveData.miniEventTarsuBucket;
    _leaderboardBucket = &saveData.leaderboardBucket;
}

// ---- Supplied functions ----

void PlayerInventory::AddOnGetHCEvent(const CurrencyGetter& getter) {
    // Removing before adding keeps a getter that is supplied again, for example after a second
    // set-up, subscribed once. The other supply methods below follow the same pattern.
    OnGetHC.remove(getter);
    OnGetHC.add(getter);
}

void PlayerInventory::AddOnGetSCEvent(const CurrencyGetter& getter) {
    OnGetSC.remove(getter);
    OnGetSC.add(getter);
}

void PlayerInventory::AddOnSetHCEvent(const CurrencySetter& setter) {
    OnSetHC.remove(setter);
    OnSetHC.add(setter);
}

void PlayerInventory::AddOnSetSCEvent(const CurrencySetter& setter) {
    OnSetSC.remove(setter);
    OnSetSC.add(setter);
}

void PlayerInventory::AddOnGetEggEvent(const eng::Delegate<const std::string&>& action) {
    OnGetEgg.remove(action);
    OnGetEgg.add(action);
}

void PlayerInventory::AddOnGetAdultEntity(const eng::Delegate<const std::string&, std::int32_t>& action) {
    OnGetAdultEntity.remove(action);
    OnGetAdultEntity.add(action);
}

void PlayerInventory::SetSocialScoreRetreivalFunc(eng::Func<std::int32_t()> function) {
    _getSocialScore = std::move(function);
}

// Gives -1 when no function was supplied, which tells "not known" apart from a real score of 0.
std::int32_t PlayerInventory::GetSocialScore() const {
    return _getSocialScore ? _getSocialScore() : -1;
}

// ---- Entity records ----

PlayerInventory::GameEntity* PlayerInventory::entityInTransit() const {
    return _entityInTransit.get();
}

void PlayerInventory::set_entityInTransit(GameEntity* entity) {
    _entityInTransit = eng::Ref<GameEntity>(entity);
}

PlayerInventory::GameEntity* PlayerInventory::entityUsingAbility() const {
    return _entityUsingAbility.get();
}

void PlayerInventory::set_entityUsingAbility(GameEntity* entity) {
    _entityUsingAbility = eng::Ref<GameEntity>(entity);
}

// The first entity wins: while one is held, a second call changes nothing and raises no event. The
// entity is stored before the event, so a listener that asks for entityInTransit() already sees
// it.
void PlayerInventory::PlaceEntityInTransit(GameEntity* entity, const std::string& title) {
    if (entityInTransit() != nullptr) return;
    set_entityInTransit(entity);
    OnEntityInTransitChanged().invoke(true, entity, std::optional<std::string>(title));
}

// The event goes out before the record is cleared, so listeners still receive the entity that is
// leaving. With nothing held the event is raised all the same, with a null entity, and listeners
// have to accept that.
void PlayerInventory::RemoveEntityInTransit() {
    OnEntityInTransitChanged().invoke(false, entityInTransit(), std::nullopt);
    _entityInTransit = {};
}

// Follows the same rules as PlaceEntityInTransit, on a separate record: an entity can be in
// transit while another one uses an ability.
void PlayerInventory::PlaceEntityUsingAbility(GameEntity* entity, const std::string& title) {
    if (entityUsingAbility() != nullptr) return;
    set_entityUsingAbility(entity);
    OnEntityUsingAbilityChanged().invoke(true, entity, std::optional<std::string>(title));
}

// As with transit, the listeners are told first and the record is cleared afterwards.
void PlayerInventory::RemoveEntityUsingAbility() {
    OnEntityUsingAbilityChanged().invoke(false, entityUsingAbility(), std::nullopt);
    _entityUsingAbility = {};
}

PlayerInventory::EntityChangedEvent& PlayerInventory::OnEntityInTransitChanged() {
    return entityEvents().inTransit;
}

PlayerInventory::EntityChangedEvent& PlayerInventory::OnEntityUsingAbilityChanged() {
    return entityEvents().usingAbility;
}

void PlayerInventory::TriggerSpeciesAddedDebug() {
    if (!OnSpeciesAddedDebug.empty()) OnSpeciesAddedDebug.invoke();
}

// ---- Clock offset and current day ----

void PlayerInventory::InitialiseTimeCheated() {
    // Hands the offset kept in the save to the time manager. It reads the time bucket, so
    // AssignBuckets has to have run.
    _timeManager->SetTimeCheated(_timeBucketData->timeCheated);
}

// The time manager and the save have to hold the same offset, so both receive the one computed
// sum. With 3600 saved, an increment of 600 sets 4200 in both.
void PlayerInventory::IncrementTimeCheated(std::int64_t increment) {
    const std::int64_t next = _timeBucketData->timeCheated + increment;
    _timeManager->SetTimeCheated(next);
    _timeBucketData->timeCheated = next;
}

void PlayerInventory::WipeLocalTimeCheated() {
    _timeManager->SetTimeCheated(0);
    // CleanupManager calls this too, possibly before any buckets were assigned, hence the null
    // check that the other two offset methods do without.
    if (_timeBucketData != nullptr) _timeBucketData->timeCheated = 0;
}

void PlayerInventory::SetCurrentDay(std::int64_t amount) {
    _saveData->playerBucket.currentDay = amount;
}

std::int64_t PlayerInventory::GetCurrentDay() const {
    return _saveData->playerBucket.currentDay;
}

void PlayerInventory::RefreshCurrentDay() {
    SetCurrentDay(CalculateCurrentDay());
}

std::int64_t PlayerInventory::CalculateCurrentDay() const {
    // The stored "day" is the time manager's current timestamp as it stands; no division into days
    // happens here. Code that compares it with GetCurrentDay() has to work in the timestamp's
    // unit.
    return _timeManager->GetCurrentTimestamp();
}

void PlayerInventory::SetUserSource(const std::string& source) {
    _userBucketData->userSource = source;
}

std::optional<std::string> PlayerInventory::GetUserSource() const {
    return _userBucketData->userSource;
}

bool PlayerInventory::GetIsDebugMenuEnabledInData() const {
    return _userBucketData->EnableDebug();
}

// ---- Tear-down ----

void PlayerInventory::CleanupManager() {
    OnGetHC.clear();
    OnGetSC.clear();
    OnSetHC.clear();
    OnSetSC.clear();
    OnGetEgg.clear();

    // The entity records are dropped without RemoveEntityInTransit, so a tear-down raises no
    // "removed" event. The listeners themselves go in the next two lines.
    _entityInTransit = {};
    _entityUsingAbility = {};
    OnEntityInTransitChanged().clear();
    OnEntityUsingAbilityChanged().clear();

    // From here on, methods that reach through a cleared bucket pointer may not be called until
    // AssignBuckets has run again.
    _summonBucketData = nullptr;
    _expansionBucketData = nullptr;
    _storageBucketData = nullptr;
    _decorationBucketData = nullptr;
    _userBucketData = nullptr;
    _goalBucketData = nullptr;
    _missionBucketData = nullptr;
    _collectionBucketData = nullptr;
    _tutorialBucketData = nullptr;
    _shopBucketData = nullptr;
    _shopOfferBucketData = nullptr;
    _buffBucketData = nullptr;
    _rewardVideoData = nullptr;
    _creatureBucketData = nullptr;
    _miniEventBucket = nullptr;

    _getSocialScore = nullptr;
    _ledger->lastHCTransaction = 0;
    // Changes still on their way stay in the save on disk; the next start sends them again.
    _ledger->sending.clear();
    // Disconnected before the save below is written, so that write cannot start sending ledger
    // records through an inventory that is being torn down.
    _savesWritten.disconnect();
    // Runs before the save below, so the save is taken with an offset of 0.
    WipeLocalTimeCheated();

    // A tear-down (restart, language change, error answer) keeps the player's progress: the save is
    // written first and only the copy in memory goes back to its defaults, to be read again. Until the
    // next load those defaults count as no data, so no save uploads them over the player's save.
    if (_saveData != nullptr) {
        // The order matters: resetting first would write the defaults to disk in place of the
        // player's progress.
        _saveData->SaveState(true);
        _saveData->ResetStateInMemory();
        _saveData->SetDataCleared(true);
    }
}

void PlayerInventory::ClearUserBuckets() {
    _saveData->ResetState();
}

// ---- Ledger state ----

std::int64_t PlayerInventory::LastHCTransaction() const {
    return _ledger->lastHCTransaction;
}

void PlayerInventory::SetLastHCTransaction(std::int64_t value) {
    _ledger->lastHCTransaction = value;
}

// Builds the callback for a server command that succeeded. It holds the ledger weakly, so an
// answer that arrives after the inventory is gone is logged and then dropped. An empty record id,
// as used for the opening balance, means there is no outbox entry to remove.
PlayerInventory::LedgerCallback PlayerInventory::LedgerSuccess(const char* message,
                                                               std::string recordId) const {
    std::weak_ptr<LedgerState> ledger = _ledger;
    return
        [ledger, message, recordId = std::move(recordId)](Stagehold::ServerCommands::ServerCommand& command) {
            eng::logInfo(message);
            auto state = ledger.lock();
            if (!state) return;
            // An answer without transaction data leaves the last transaction id as it was, and the
            // record is still counted as delivered below.
            if (auto data = command.DataAs<Stagehold::HCTransactionData>()) {
                state->lastHCTransaction = data->hc_transaction_id;
            }
            if (recordId.empty()) return;
            // Unmarked before the save is looked at, so the id does not stay marked as sending
            // when there is no save or no outbox.
            state->sending.erase(recordId);
            // The server has it (offline: the queue file has it): the next save leaves it out.
            if (state->saveData == nullptr) return;
            auto& outbox = state->saveData->playerBucket.hcOutbox;
            if (!outbox) return;
            // Removal goes by id and not by position, because answers can arrive in another order
            // than the sends and new records may have been appended meanwhile.
            std::erase_if(*outbox, [&](const Data::HCLedgerRecord& record) { return record.id == recordId; });
            // An empty outbox goes back to unset, the same state as before the first record.
            // QueueLedgerRecord creates it again when needed.
            if (outbox->empty()) outbox.reset();
        };
}

// The counterpart of LedgerSuccess for a failed command. It takes the id out of the sending set
// and leaves the outbox alone; while an id is in that set, SendSavedLedgerChanges skips its
// record.
PlayerInventory::LedgerCallback PlayerInventory::LedgerFailure(const char* message,
                                                               std::string recordId) const {
    std::weak_ptr<LedgerState> ledger = _ledger;
    return [ledger, message, recordId = std::move(recordId)](Stagehold::ServerCommands::ServerCommand&) {
        eng::logInfo(message);
        // Kept in the outbox: the next save on disk sends it again, under its id.
        if (auto state = ledger.lock()) state->sending.erase(recordId);
    };
}

void PlayerInventory::PlayAudio(const std::string& audioEventID) {
    _audioController->PlayAudioEvent(audioEventID);
}

// Sends one message per unit, so a goal that counts messages moves by the amount: 3 sends three.
// Zero or a negative number sends none.
void PlayerInventory::BroadcastTimes(MessageIDs msgID, std::int32_t times) {
    for (std::int32_t i = 0; i < times; ++i) MessagePost<>::Instance().Broadcast(msgID);
}

void PlayerInventory::AnalyticsSpecies(const std::string& eventName, const std::string& speciesID) {
    _analyticsManager->LogEvent(
        eventName, {Quorrel::Groundwell::Managers::Analytics::EventParameter("SpeciesID", speciesID)});
}

// ---- Currencies ----

namespace {

// Narrows to 32 bits by clamping instead of wrapping: 3000000000 becomes 2147483647, not a
// negative number. Callers do their sums in 64 bits first and narrow the result once.
std::int32_t saturate32(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

// Converting a floating-point value outside the integer's range is undefined behaviour in C++, so
// the value is clamped first. NaN has no place in a clamp; it is the one value that differs from
// itself, and it becomes 0.
std::int32_t floatToInt32(double value) {
    if (!(value == value)) return 0;
    return static_cast<std::int32_t>(std::clamp<double>(value, std::numeric_limits<std::int32_t>::min(),
                                                        std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

std::int64_t PlayerInventory::GetHC() const {
    return GetCurrency(OnGetHC);
}

std::int64_t PlayerInventory::GetSC() const {
    return GetCurrency(OnGetSC);
}

// Getters write their answer into the referenced value. With no getter registered the balance
// reads as 0.
std::int64_t PlayerInventory::GetCurrency(const eng::Multicast<std::int64_t&>& getter) {
    std::int64_t value = 0;
    getter.invoke(value);
    return value;
}

void PlayerInventory::SetHC(std::int64_t value) {
    SetCurrency(value, OnSetHC);
}

void PlayerInventory::SetSC(std::int64_t value) {
    SetCurrency(value, OnSetSC);
}

void PlayerInventory::SetCurrency(std::int64_t value, const eng::Multicast<std::int64_t>& setter) {
    setter.invoke(value);
}

// Adds a change to a balance and keeps the result between -MAX_CURRENCY and MAX_CURRENCY. The
// return value is the change that took effect, not the one asked for: at 10 below the maximum,
// adding 50 stores the maximum and returns 10. Callers report this number, so ledger and balance
// stay in step.
std::int64_t PlayerInventory::ModifyCurrency(std::int64_t value, const eng::Multicast<std::int64_t>& setter,
                                             const eng::Multicast<std::int64_t&>& getter) {
    // A balance stored out of range (by an older build) is brought back within it; the change reported
    // is the one made from there, so the ledger sees only what the player earned or spent.
    const std::int64_t current = std::clamp(GetCurrency(getter), -MAX_CURRENCY, MAX_CURRENCY);
    std::int64_t sum = 0;
    // The built-in reports an overflow of the 64-bit sum instead of running into undefined
    // behaviour. The sign of the change then tells which limit was passed.
    if (__builtin_add_overflow(current, value, &sum)) sum = value < 0 ? -MAX_CURRENCY : MAX_CURRENCY;
    const std::int64_t next = std::clamp(sum, -MAX_CURRENCY, MAX_CURRENCY);
    if (!setter.empty()) setter.invoke(next);
    return next - current;
}

// Applies the change first and logs what was applied. The sound follows the sign of the requested
// value, with 0 counted as receiving. A change of 0 writes no ledger record but still plays the
// sound and broadcasts.
void PlayerInventory::ModifyHC(std::int64_t value, const std::string& information, std::int32_t quantity) {
    PlayAudio(value < 0 ? "Player/Spend_HC" : "Player/Receive_HC");
    const std::string reason = information.empty() ? "Generic" : information;
    const std::int64_t applied = ModifyCurrency(value, OnSetHC, OnGetHC);
    // The ledger takes 32-bit amounts: a larger change goes as several records, so its total stays the
    // balance. The bound keeps the client's negation of a spend in range.
    constexpr std::int64_t largest = std::numeric_limits<std::int32_t>::max();
    // A change of -5000000000 goes as -2147483647, -2147483647 and -705032706, which add up to the
    // full amount. Each part becomes a record with its own id.
    for (std::int64_t rest = applied; rest != 0;) {
        const std::int64_t part = std::clamp(rest, -largest, largest);
        LogHCChangeWithServer(reason, static_cast<std::int32_t>(part), quantity);
        rest -= part;
    }
    MessagePost<std::string, int>::Instance().Broadcast(
        MessageIDs::OnCurrencyChanged, std::string(Constants::VerrinConstants::HC), saturate32(applied));
}

// Works like ModifyHC but keeps no ledger record of the amount. The currency message goes out even
// for 0, while the goal messages and the sound need a change that is not 0.
void PlayerInventory::ModifySC(std::int64_t value, const std::string& information, bool noAudio) {
    const std::int64_t applied = ModifyCurrency(value, OnSetSC, OnGetSC);
    MessagePost<std::string, int>::Instance().Broadcast(
        MessageIDs::OnCurrencyChanged, std::string(Constants::VerrinConstants::SC), saturate32(applied));
    std::string sound;
    if (value < 0) {
        // The direction comes from the requested value and the amount from the applied one, so a
        // spend cut short by the lower limit counts for goals with what was really taken. Spends
        // are sent as positive numbers.
        MessagePost<int>::Instance().Broadcast(MessageIDs::Goal_SpendHD, saturate32(-applied));
        sound = "Player/Spend_SC";
    } else if (value > 0) {
        MessagePost<int>::Instance().Broadcast(MessageIDs::Goal_SaveHD, saturate32(applied));
        sound = "Player/Receive_SC";
    }
    if (!noAudio && !sound.empty()) PlayAudio(sound);
    // Soft-currency events that carry a reason are recorded in the ledger too, at no cost.
    if (!information.empty()) LogHCExpenditure(information, 0, 1);
}

// Takes HC and gives SC at the amounts the caller worked out; it does not check the rate between
// them. False means that neither balance was touched. With a balance of 40, an exchange of 50 HC
// is refused.
bool PlayerInventory::ExchangeHC2SC(std::int32_t hcNum, std::int32_t scNum, const std::string& information) {
    // The dialog's amount was bounded by the balance when it opened; gems spent since must not turn
    // into coins from nothing.
    if (hcNum <= 0 || scNum < 0 || hcNum > GetHC()) {
        eng::logWarning("[PlayerInventory] Exchange of " + std::to_string(hcNum) + " HC refused: the balance is " +
                        std::to_string(GetHC()));
        return false;
    }
    // The reason is left empty here because ModifyHC records the exchange in the ledger below.
    // Passing it would add a second record, at no cost, for the same event.
    ModifySC(scNum, "", false);
    ModifyHC(-static_cast<std::int64_t>(hcNum), information, 1);
    return true;
}

// Picks the record type by sign. An amount of 0 writes nothing; records at no cost are made by
// calling LogHCExpenditure directly, as ModifySC does.
void PlayerInventory::LogHCChangeWithServer(const std::string& info, std::int32_t amount,
                                            std::int32_t quantity) {
    if (amount > 0) {
        LogHCAddition(info, amount);
    } else if (amount < 0) {
        LogHCExpenditure(info, amount, quantity);
    }
}

// The cost has to be zero or negative, since SendLedgerRecord tells a spend from an addition by
// the sign. The new id stays with the record through every resend.
void PlayerInventory::LogHCExpenditure(const std::string& item, std::int32_t cost, std::int32_t quantity) {
    // The cost is the (negative) change; the server client records its negation, so a spend of 50 is
    // recorded as 50.
    QueueLedgerRecord(Data::HCLedgerRecord{Stagehold::OfflineQueueFile::NewId(), item, cost, quantity});
}

void PlayerInventory::LogHCAddition(const std::string& source, std::int32_t amount) {
    QueueLedgerRecord(Data::HCLedgerRecord{Stagehold::OfflineQueueFile::NewId(), source, amount, 1});
}

// Appends the record to the save and sends nothing yet. SendSavedLedgerChanges sends it after a
// save that contains it was written, so the server does not learn of a change that a crash then
// takes out of the player's save. Without a save to hold it, the record goes out at once.
void PlayerInventory::QueueLedgerRecord(Data::HCLedgerRecord record) {
    if (_saveData == nullptr) {
        SendLedgerRecord(record);
        return;
    }
    auto& outbox = _saveData->playerBucket.hcOutbox;
    if (!outbox) outbox.emplace();
    outbox->push_back(std::move(record));
}

// Sends one record under its own id. The caller should iterate over a copy of the outbox, because
// the success callback may run inside Execute() and erase the record from the list.
void PlayerInventory::SendLedgerRecord(const Data::HCLedgerRecord& record) {
    // Marked before Execute(): an answer that comes during the call erases the mark, and marking
    // afterwards would leave the id in the set and block later sends of that record.
    _ledger->sending.insert(record.id);
    if (record.amount > 0) {
        auto command = _serverCommandFactory->AddHC(
            record.reason, record.amount, LedgerSuccess("Successfully logged HC addition", record.id),
            LedgerFailure("Failed to log HC addition", record.id));
        // The record's id is the idempotency key, so a record sent twice, say after an answer was
        // lost, carries the same key both times.
        command->SetIdempotencyKey(record.id);
        command->Execute();
        return;
    }
    // Amounts of 0 take this path as well, so events recorded at no cost reach the server as
    // spends of 0.
    auto command = _serverCommandFactory->SpendHC(record.reason, record.amount, record.quantity,
                                                  LedgerSuccess("Successfully logged HC spend", record.id),
                                                  LedgerFailure("Failed to log HC spend", record.id));
    command->SetIdempotencyKey(record.id);
    command->Execute();
}

// The handler captures this object, so the connection must not outlive it; CleanupManager
// disconnects it. The handler receives the text that was written, which decides what may be sent.
void PlayerInventory::ListenForSaves(Stagehold::IPlatformServer& platformServer) {
    _savesWritten = platformServer.OnUserSaveWritten.connect(
        [this](const std::string& savedJson) { SendSavedLedgerChanges(savedJson); });
}

// Sends the outbox records that the written save contains and that are not already on their way.
// If records A and B are queued but the save was taken before B, A goes now and B waits for the
// next written save.
void PlayerInventory::SendSavedLedgerChanges(const std::string& savedJson) {
    if (_saveData == nullptr || !_saveData->playerBucket.hcOutbox) return;
    // A copy: an offline answer comes before the send returns and takes its change out of the outbox.
    const std::vector<Data::HCLedgerRecord> outbox = *_saveData->playerBucket.hcOutbox;
    for (const Data::HCLedgerRecord& record : outbox) {
        // A change made after the save was taken is not in it: its id (unique) is not in the text.
        if (_ledger->sending.contains(record.id) || savedJson.find(record.id) == std::string::npos) continue;
        SendLedgerRecord(record);
    }
}

// Reports the opening balance, then sends the records left in the outbox. The outbox is copied
// first, because an answer during a send erases from the original and would break the loop.
void PlayerInventory::InitialiseHCBalanceWithServer() {
    std::vector<Data::HCLedgerRecord> outbox;
    if (_saveData != nullptr && _saveData->playerBucket.hcOutbox) outbox = *_saveData->playerBucket.hcOutbox;
    if (!OnGetHC.empty()) {
        // Changes the server has not confirmed are taken out of the reported balance, since they
        // follow as records of their own. With 120 HC and waiting records of +50 and -30, the
        // unconfirmed sum is 20 and the opening balance sent is 100. Otherwise those 20 would be
        // reported twice.
        std::int64_t unconfirmed = 0;
        for (const Data::HCLedgerRecord& record : outbox) unconfirmed += record.amount;
        const std::int32_t balance = saturate32(GetHC() - unconfirmed);
        // A balance of zero or below is not reported, but the waiting records below are still
        // sent.
        if (balance > 0) {
            auto command = _serverCommandFactory->InitialiseHCBalance(
                "GameStart::InitialiseBalance", balance, LedgerSuccess("Successfully logged HC balance"),
                _onBalanceFailed);
            command->Execute();
        }
    }
    for (const Data::HCLedgerRecord& record : outbox) {
        if (!_ledger->sending.contains(record.id)) SendLedgerRecord(record);
    }
}

// Adds in 64 bits and clamps, so a large saving cannot wrap. Negative values lower the savings,
// and there is no floor at 0 here.
void PlayerInventory::ModifyBeetleBankSaving(std::int32_t value) {
    _userBucketData->beetleBankSavings =
        saturate32(static_cast<std::int64_t>(_userBucketData->beetleBankSavings) + value);
}

std::int32_t PlayerInventory::GetBeetleBankSaving() const {
    return _userBucketData->beetleBankSavings;
}

void PlayerInventory::ResetBeetleBankSaving() {
    _userBucketData->beetleBankSavings = 0;
}

// An unset list means that no purchase was recorded yet and reads as not delivered.
bool PlayerInventory::WasPurchaseDelivered(const std::string& transactionId) const {
    const auto& delivered = _saveData->playerBucket.iapDelivered;
    return delivered && std::find(delivered->begin(), delivered->end(), transactionId) != delivered->end();
}

// Recording the same transaction twice has no effect, and it does not move the entry to the end of
// the list.
void PlayerInventory::RecordPurchaseDelivered(const std::string& transactionId) {
    auto& delivered = _saveData->playerBucket.iapDelivered;
    if (!delivered) delivered.emplace();
    if (std::find(delivered->begin(), delivered->end(), transactionId) != delivered->end()) return;
    delivered->push_back(transactionId);
    // The list is bounded and drops its oldest entry first. Were the limit 3, adding D to A, B, C
    // would leave B, C, D, and A would then read as not delivered.
    if (delivered->size() > MAX_DELIVERED_PURCHASES) delivered->erase(delivered->begin());
}

std::size_t PlayerInventory::DeliveredPurchaseCount() const {
    const auto& delivered = _saveData->playerBucket.iapDelivered;
    return delivered ? delivered->size() : 0;
}

void PlayerInventory::SetHCPayoutNeeded(std::int32_t amount) {
    _saveData->playerBucket.attributes.migrationGlowbugPayout = amount;
}

std::int32_t PlayerInventory::GetHCPayoutNeeded() const {
    return _saveData->playerBucket.attributes.migrationGlowbugPayout.value_or(0);
}

// Reads the fixed ratio of SC per HC. A result of 0 means that no conversion is possible; callers
// have to test for it before dividing.
std::int32_t PlayerInventory::FixedHCSCRatio() const {
    const int ratio = _miscManager->GetMiscValue<int>("HCSC_RATIO");
    if (ratio <= 0) {
        eng::logError("[PlayerInventory] HCSC_RATIO is " + std::to_string(ratio) +
                      "; nothing is converted until it is above 0");
        return 0;
    }
    return ratio;
}

// Rounds up, so a started HC is charged in full: at a ratio of 100, 250 SC gives 2.5 and becomes 3
// HC. The progression version further down rounds down instead.
std::int32_t PlayerInventory::ConvertSCtoHC(std::int32_t scAmount) const {
    const std::int32_t ratio = FixedHCSCRatio();
    if (ratio <= 0) return 0;
    return floatToInt32(std::ceil(static_cast<float>(scAmount) / static_cast<float>(ratio)));
}

// Multiplies in 64 bits so the product cannot overflow. The float in between keeps about seven
// significant digits, so large results can be rounded.
std::int32_t PlayerInventory::ConvertHCtoSC(std::int32_t hcAmount) const {
    const std::int32_t ratio = FixedHCSCRatio();
    if (ratio <= 0) return 0;
    return floatToInt32(static_cast<float>(static_cast<std::int64_t>(hcAmount) * ratio));
}

// The ratio of SC per HC that follows the player's progress: the current chop cost divided by
// HC_SC_DIVIDEND, rounded down, then held between the two limits. The lower limit also matters to
// the conversions that divide by this value; it has to stay above 0.
std::int32_t PlayerInventory::GetHC2SCRatio() const {
    const std::int32_t ratio = _expansionManager->GetCurrentChopCost(0, false) / HC_SC_DIVIDEND;
    return std::min(std::max(ratio, HC_SC_MIN_RATIO), HC_SC_MAX_RATIO);
}

// The same formula and limits on the cost of expansion 0, which gives the ratio of the starting
// position whatever the player has opened since.
std::int32_t PlayerInventory::GetInitialHC2SCRatio() const {
    const std::int32_t ratio = _expansionManager->GetExpansionCost(0) / HC_SC_DIVIDEND;
    return std::min(std::max(ratio, HC_SC_MIN_RATIO), HC_SC_MAX_RATIO);
}

std::int32_t PlayerInventory::ConvertHCtoSCbyProgression(std::int32_t hcAmount) const {
    return saturate32(static_cast<std::int64_t>(hcAmount) * GetHC2SCRatio());
}

// Integer division drops the remainder: at a ratio of 30, 100 SC gives 3 HC, and 29 SC gives 0.
std::int32_t PlayerInventory::ConvertSCtoHCbyProgression(std::int32_t scAmount) const {
    return scAmount / GetHC2SCRatio();
}

// With minValue set the result is at least SC2HC_MIN, even for an amount that would convert to 0.
std::int32_t PlayerInventory::ConvertSCtoHCbyProgression(std::int32_t scAmount, bool minValue) const {
    const std::int32_t hc = ConvertSCtoHCbyProgression(scAmount);
    return minValue ? std::max(hc, SC2HC_MIN) : hc;
}

// Converts to HC at the fixed ratio and back at the progression ratio. With a fixed ratio of 100
// and a progression ratio of 30, 250 SC becomes 3 HC and then 90 SC. An unusable fixed ratio gives
// 0.
std::int32_t PlayerInventory::ScaleSCByProgression(std::int32_t scAmount) const {
    return saturate32(static_cast<std::int64_t>(ConvertSCtoHC(scAmount)) * GetHC2SCRatio());
}

// Each started 50 points of score raises the upper bound by one: a score of 120 gives 2.4, rounded
// up to 3. The bound is at least 1, so a score of 0 still leaves a usable range.
std::int32_t PlayerInventory::GetScoreAdjustedSC() const {
    const std::int32_t top = std::max(1, floatToInt32(std::ceil(static_cast<float>(Score()) / 50.0f)));
    return eng::Rng::shared().range(1, top + 1);
}

// Prices a waiting time through the tiers in list order. Each tier charges 1 per started block of
// its seconds, up to numIterations blocks, and passes the rest on. With tiers of 2 x 60 s and 3 x
// 300 s, 400 s costs 2 in the first tier, leaves 280 s, and costs 1 in the second: 3 in all. Time
// left after the last tier adds nothing.
std::int32_t PlayerInventory::CalcHCForSeconds(std::int32_t timeSeconds) const {
    if (!_miscManager->miscDict) return 0;
    std::int64_t remaining = timeSeconds;
    std::int64_t price = 0;
    for (const Data::HurryTierItem& tier : _miscManager->miscDict->hurryTiers) {
        if (tier.numIterations < 1 || remaining < 1) continue;
        // The first block is charged on entry, because time is known to remain and a started block
        // costs as much as a full one.
        std::int32_t charge = 1;
        remaining -= tier.seconds;
        while (charge < tier.numIterations && remaining > 0) {
            ++charge;
            remaining -= tier.seconds;
        }
        price += charge;
    }
    return saturate32(price);
}

// Gives the currency and price for selling an entity. Caterpillars, pupae and butterflies sell for
// SC, the two bee types for HC. A type that cannot be sold gives a price of 0 and a warning in the
// log, so a caller cannot tell it from a worthless item by the price alone.
std::pair<CurrencyType, std::int32_t> PlayerInventory::GetSellPriceForEntity(
    const Data::EntityDataItem& entityData) const {
    using Constants::VerrinConstants;
    const std::string type = entityData.entityType.value_or("");
    const auto& types = VerrinConstants::entityTypes();
    const std::string speciesID = entityData.speciesIdentifier.value_or("");
    auto setMultiplier = [&]() -> std::int64_t {
        auto species = _reference->GetSpecies(speciesID);
        // An unknown species gives a multiplier of 0, which makes the whole price 0.
        return species ? _reference->GetSetLayCostMultiplier(species->region) : 0;
    };
    auto rarityMultiplier = [&]() -> std::int64_t {
        const std::string rarity = _reference->GetSpeciesRarityForID(speciesID);
        if (rarity == "Common") return VerrinConstants::SELLMULTI_COMMON;
        if (rarity == "Uncommon") return VerrinConstants::SELLMULTI_UNCOMMON;
        if (rarity == "Rare") return VerrinConstants::SELLMULTI_RARE;
        if (rarity == "Epic") return VerrinConstants::SELLMULTI_EPIC;
        if (rarity == "Legendary") return VerrinConstants::SELLMULTI_LEGENDARY;
        // A rarity outside the five names leaves the price unscaled.
        return 1;
    };
    if (type == types.at("TYPE_CATERPILLAR") || type == types.at("TYPE_PUPA")) {
        if (entityData.remarkable) return {CurrencyType::SC, 0};
        return {CurrencyType::SC, saturate32(setMultiplier() * rarityMultiplier() * 2)};
    }
    if (type == types.at("TYPE_BUTTERFLY")) {
        if (entityData.remarkable) return {CurrencyType::SC, 0};
        // The level factor grows by 3 per level: 3 at level 0, 6 at level 1, 15 at level 4.
        const std::int64_t levels = 3 * static_cast<std::int64_t>(entityData.currLevel) + 3;
        return {CurrencyType::SC, saturate32(setMultiplier() * levels * rarityMultiplier())};
    }
    if (type == types.at("TYPE_BUMBLEBEE") || type == types.at("TYPE_CARPENTERBEE")) {
        std::string key = "TYPE_";
        for (char c : type) key += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        // The key is TYPE_ plus the entity type in capitals. A custom item that is not found gives
        // a price of 0.
        const Data::CustomItemValue* value = _miscManager->GetCustomItemValue(key);
        // The price is 40 percent of the item's value with the fraction dropped: a value of 12
        // gives 4.8 and sells for 4.
        const float price = value ? static_cast<float>(value->value) * 0.4f : 0.0f;
        return {CurrencyType::HC, floatToInt32(std::trunc(price))};
    }
    eng::logWarning("WARNING Entity " + type + " is not allowed to be sold");
    return {CurrencyType::SC, 0};
}

// ---- Reward dispatcher ----

namespace {

// A captured count of an item string: digits only, saturated at the 32-bit bounds; 0 when missing.
std::int32_t groupNumber(const std::vector<std::string>& groups, std::size_t index) {
    if (index >= groups.size()) return 0;
    const std::string& text = groups[index];
    std::int64_t value = 0;
    bool negative = false;
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
        // Capping at 2^40 on each digit keeps the next multiplication by 10 far inside 64 bits,
        // however long the text is. The cap lies above the 32-bit range, so saturate32 still ends
        // at the right limit. Reading stops at the first character that is not a digit: "12x"
        // gives 12.
        value = std::min<std::int64_t>(value * 10 + (text[i] - '0'), std::int64_t{1} << 40);
    }
    return saturate32(negative ? -value : value);
}

// The text before the first "_" (all of it when there is none): the item a counted string names.
std::string beforeFirstUnderscore(const std::string& itemName) {
    return itemName.substr(0, itemName.find('_'));
}

// Keeps empty parts: "a__b" gives "a", "" and "b". The result has at least one part, since a text
// without the separator comes back whole.
std::vector<std::string> splitAt(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = text.find(separator, start);
        parts.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) return parts;
        start = at + 1;
    }
}

}  // namespace

// Grants one item string. GetCategoryForItem names the category and fills groups with the parts
// captured from the string. The categories ending in _Num take their count from those groups and
// ignore itemQuantity; most of the others use itemQuantity. Each case that grants something
// returns, so reaching the log line at the end means nothing was granted.
void PlayerInventory::GiveItems(const std::string& itemName, std::int32_t itemQuantity,
                                const std::string& extraInfo) {
    using Enumerations::SheetItemCategories;
    eng::logInfo("Give Item: " + itemName + " " + std::to_string(itemQuantity));
    std::vector<std::string> groups;
    const SheetItemCategories category = _reference->GetCategoryForItem(itemName, groups);
    switch (category) {
        case SheetItemCategories::HC:
            ModifyHC(itemQuantity, extraInfo, 1);
            return;
        case SheetItemCategories::SC:
            ModifySC(itemQuantity, "", false);
            return;
        case SheetItemCategories::AC: {
            // An unset count is none held yet.
            auto& tokens = _rewardVideoData->AdTokenQuantity;
            tokens = saturate32(static_cast<std::int64_t>(tokens.value_or(0)) + itemQuantity);
            return;
        }
        case SheetItemCategories::HC_Num:
        case SheetItemCategories::FB_Num:
            ModifyHC(groupNumber(groups, 0), extraInfo, 1);
            return;
        case SheetItemCategories::SC_Num:
        case SheetItemCategories::HD_Num:
            ModifySC(groupNumber(groups, 0), "", false);
            return;
        case SheetItemCategories::CarpenterBee:
        case SheetItemCategories::BumbleBee:
        case SheetItemCategories::BeeFly:
            _creatureManager->AddCreatures(itemName, itemQuantity, -1);
            return;
        case SheetItemCategories::Fly_Num:
            // The count of a fly string is the second captured group, unlike the other counted
            // categories here, which read the first.
            ModifyFlyInWorldOrInCage(SpawnsListType::InCage, beforeFirstUnderscore(itemName),
                                     groupNumber(groups, 1));
            return;
        case SheetItemCategories::Fly:
            ModifyFlyInWorldOrInCage(SpawnsListType::InCage, itemName, itemQuantity);
            return;
        case SheetItemCategories::Decoration:
        case SheetItemCategories::DecorationNewFormat:
            // One piece whatever the quantity: a decoration item is a single piece.
            AddToDecorInventory(itemName);
            return;
        case SheetItemCategories::AttractBasicFlower:
        case SheetItemCategories::AttractEggFlower:
        case SheetItemCategories::AttractSetEggFlower: {
            // Both spellings of a flower id ("size_2|020", "size_2_020") share one count.
            std::string flowerID = itemName;
            std::replace(flowerID.begin(), flowerID.end(), '|', '_');
            ModifyFlowerInventory(flowerID, itemQuantity);
            return;
        }
        case SheetItemCategories::SeedPack_Num:
            MiniEventModifySeedPack(beforeFirstUnderscore(itemName), groupNumber(groups, 0));
            return;
        case SheetItemCategories::SeedPack:
            MiniEventModifySeedPack(itemName, itemQuantity);
            return;
        case SheetItemCategories::Fertiliser_Num:
            MiniEventModifyFertiliser(groupNumber(groups, 0));
            return;
        case SheetItemCategories::Fertiliser:
            MiniEventModifyFertiliser(itemQuantity);
            return;
        case SheetItemCategories::WispNets:
            MiniEventModifyWispNets(itemQuantity);
            return;
        case SheetItemCategories::WispNets_Num:
            MiniEventModifyWispNets(groupNumber(groups, 0));
            return;
        case SheetItemCategories::WispHurryItem:
            MiniEventModifyWispHurryItems(itemQuantity);
            return;
        case SheetItemCategories::WispHurryItem_Num:
            MiniEventModifyWispHurryItems(groupNumber(groups, 0));
            return;
        case SheetItemCategories::PiggyBank: {
            const std::int32_t amount = _userBucketData->beetleBankSavings;
            // The savings are emptied before the payout, so a listener called from ModifyHC
            // already finds them at 0 and cannot pay them out again. The quantity of the item
            // plays no part.
            _userBucketData->beetleBankSavings = 0;
            ModifyHC(amount, "piggyBank", 1);
            return;
        }
        case SheetItemCategories::StorageExpandRes_Num: {
            const std::vector<std::string> parts = splitAt(itemName, '_');
            // The resource name has an underscore of its own, so the first two parts are joined
            // again: "EXPDRESC_A_5" gives "EXPDRESC_A". beforeFirstUnderscore would cut it to
            // "EXPDRESC", which ModifyStorageInventory does not know.
            const std::string name = parts.size() >= 2 ? parts[0] + "_" + parts[1] : itemName;
            ModifyStorageInventory(name, groupNumber(groups, 0));
            return;
        }
        case SheetItemCategories::StorageExpandRes:
            ModifyStorageInventory(itemName, itemQuantity);
            return;
        case SheetItemCategories::Buff:
            _buffManager->ApplyBuff(itemName, itemQuantity);
            return;
        case SheetItemCategories::GlowBug:
            _creatureManager->AddCreature(itemName, itemQuantity);
            return;
        case SheetItemCategories::Egg_ID:
            TriggerOnGetEggMultiple(itemName, itemQuantity);
            return;
        case SheetItemCategories::Adult:
            TriggerOnGetAdultMultiple(itemName, itemQuantity);
            return;
        // Granted by the managers that own them, or by nothing: listed, so a new category is a
        // compiler warning here rather than a silent drop.
        case SheetItemCategories::AC_Num:
        case SheetItemCategories::Ability:
        case SheetItemCategories::WeekendBonus:
        case SheetItemCategories::GlowBug_Num:
        case SheetItemCategories::Seed:
        case SheetItemCategories::Egg_Rarity:
        case SheetItemCategories::SetEgg:
        case SheetItemCategories::Score:
        case SheetItemCategories::FrogRays:
        case SheetItemCategories::Question:
        case SheetItemCategories::WispBurst:
        case SheetItemCategories::WispBurst_Num:
        case SheetItemCategories::Unknown:
            // Leaves the switch, so these categories end in the log message below.
            break;
    }
    eng::logInfo("ShopPurchaseManager UnTackled shop item, id:" + itemName +
                 ", count:" + std::to_string(itemQuantity));
}

void PlayerInventory::GiveItems(const std::pair<std::string, std::int32_t>& reward,
                                const std::string& extraInfo) {
    GiveItems(reward.first, reward.second, extraInfo);
}

// For reward strings that carry their own count. The quantity of 1 matters where the string holds
// no number.
void PlayerInventory::GiveReward(const std::string& itemString, const std::string& extraInfo) {
    GiveItems(itemString, 1, extraInfo);
}

// Raises the event once per egg, so a listener handles single eggs and never needs a count.
void PlayerInventory::TriggerOnGetEggMultiple(const std::string& eggName, std::int32_t eggQuantity) {
    for (std::int32_t i = 0; i < eggQuantity; ++i) {
        if (!OnGetEgg.empty()) OnGetEgg.invoke(eggName);
    }
}

// Splits the item at its underscores and uses the second part as the species and the third as the
// level: "X_Y_3" raises the event with "Y" and 3. Parts after the third are ignored, and a third
// part that is not a number gives level 0.
void PlayerInventory::TriggerOnGetAdultMultiple(const std::string& adultName, std::int32_t quantity) {
    const std::vector<std::string> parts = splitAt(adultName, '_');
    if (parts.size() < 3) {
        eng::logWarning("[PlayerInventory] Adult item " + adultName + " names no species and level");
        return;
    }
    const std::int32_t level = groupNumber({parts[2]}, 0);
    for (std::int32_t i = 0; i < quantity; ++i) {
        if (!OnGetAdultEntity.empty()) OnGetAdultEntity.invoke(parts[1], level);
    }
}

// Translates a fly's name into the key its count is stored under. The loop goes through all food
// keys without stopping at a match, so a name shared by two items would change both counts. A name
// that matches none changes nothing.
void PlayerInventory::ModifyFlyInWorldOrInCage(SpawnsListType spawnsListType, const std::string& flyID,
                                               std::int32_t amount) {
    // Frog food is known by its custom item's name; its count is kept under that item's key.
    for (const std::string& key : Constants::VerrinConstants::FrogFoodIdentifiers()) {
        const Data::CustomItemValue* value = _miscManager->GetCustomItemValue(key);
        if (value && value->name == flyID) ModifyFlowersInWorldOrInCage(spawnsListType, value->key, amount);
    }
}

// Changes one of the three storage resources in two places: the counter in the save, and the
// storage manager, which is given the difference in the matching position. Both have to be updated
// together. Other names are ignored.
void PlayerInventory::ModifyStorageInventory(const std::string& rewardRscrString, std::int32_t quantity) {
    auto add = [quantity](std::optional<std::int32_t>& counter) {
        counter = saturate32(static_cast<std::int64_t>(counter.value_or(0)) + quantity);
    };
    if (rewardRscrString == "EXPDRESC_A") {
        add(_storageBucketData->expRsrcA);
        _storageManager->UpdateStorageResources(quantity, 0, 0);
    } else if (rewardRscrString == "EXPDRESC_B") {
        add(_storageBucketData->expRsrcB);
        _storageManager->UpdateStorageResources(0, quantity, 0);
    } else if (rewardRscrString == "EXPDRESC_C") {
        add(_storageBucketData->expRsrcC);
        _storageManager->UpdateStorageResources(0, 0, quantity);
    }
}

// ---- Player score ----

namespace {

// The misc key of a rarity: prefix + C, U, R, E or L; empty for a text that is none of the five.
std::string rarityKey(const char* prefix, const std::string& rarity) {
    const auto& table = Constants::VerrinConstants::rarity();
    static const std::pair<const char*, char> letters[] = {
        {"COMMON", 'C'}, {"UNCOMMON", 'U'}, {"RARE", 'R'}, {"EPIC", 'E'}, {"LEGENDARY", 'L'}};
    for (const auto& [name, letter] : letters) {
        // Uses at(), so a name missing from the rarity table throws instead of quietly adding an
        // entry.
        if (rarity == table.at(name)) return std::string(prefix) + letter;
    }
    return {};
}

}  // namespace

std::int32_t PlayerInventory::Score() const {
    return _saveData->playerBucket.Inventory.score.value_or(0);
}

// The cap is switched at compile time by capScoreScaling; the stored score itself is not cut.
std::int32_t PlayerInventory::ScoreIfCapped() const {
    if constexpr (Constants::VerrinConstants::capScoreScaling) {
        return std::min(Score(), Constants::VerrinConstants::scoreScalingCap);
    }
    return Score();
}

// Stores the score before telling the listeners, so one that reads Score() gets the new value.
void PlayerInventory::SetPlayerScore(std::int32_t amount) {
    _saveData->playerBucket.Inventory.score = amount;
    OnScoreChange.invoke(Score());
    MessagePost<int>::Instance().Broadcast(MessageIDs::Goal_GlissompediaScore, Score());
}

// Recomputes the score from the collection and stores it. The sound and the analytics event need a
// stored score that is lower than the new one, so the first calculation, with nothing stored,
// stays silent.
void PlayerInventory::RefreshPlayerScore() {
    const std::int32_t next = CalculatePlayerScore();
    // This is a reference into the save, so the comparison has to come before SetPlayerScore
    // overwrites the value.
    const auto& stored = _saveData->playerBucket.Inventory.score;
    if (stored.has_value() && *stored < next) {
        _analyticsManager->LogEvent(
            "ScoreIncreased",
            {Quorrel::Groundwell::Managers::Analytics::EventParameter("totalScore", std::to_string(next))});
        PlayAudio("Player/ScoreLevelUp");
    }
    SetPlayerScore(next);
    _collectionManager->UpdateMenuBookAttentionBadges();
}

// Adds up the points of the species the player owns: those for the stage reached, plus a bonus
// once a remarkable one has matured. It only reads, so it can be called at any time after set-up.
// The sum runs in 64 bits and is clamped at the end.
std::int32_t PlayerInventory::CalculatePlayerScore() const {
    using Constants::VerrinConstants;
    std::int64_t sum = 0;
    for (const std::string& speciesID : _reference->GetAllSpeciesIDs(true)) {
        if constexpr (VerrinConstants::GAME_TYPE != Enumerations::QuorrelGame::Glissom) {
            // Species of event sets do not count towards the score, except in the game type this
            // check is compiled out for.
            if (_reference->GetIsEventSet(_reference->GetSetIDForSpeciesID(speciesID))) continue;
        }
        // A highest owned level below 0 marks a species the player does not have; level 0 counts
        // as owned.
        if (_collectionManager->GetHighestLevelOwnedSpeciesByID(speciesID) < 0) continue;
        // A build constant decides whether the score rises when a stage is claimed or as soon as
        // it can be claimed.
        const std::int32_t stage = VerrinConstants::IncreaseScoreOnClaim
                                       ? _collectionManager->GetPediaClaimedStageForSpeciesID(speciesID)
                                       : _collectionManager->GetPediaClaimableStageForSpeciesID(speciesID);
        auto species = _reference->GetSpecies(speciesID);
        const std::string rarity = species ? species->rarity : std::string();
        sum += GetScoreForGlissompediaClaimableStage(rarity, stage);
        const Data::CollectionItem* item = nullptr;
        if (_collectionBucketData != nullptr) {
            auto& items = _collectionBucketData->attributes.collectionList.items;
            if (auto it = items.find(speciesID); it != items.end()) item = &it->second;
        }
        if (item != nullptr && item->numRemarkableMatured.value_or(0) >= 1)
            sum += GetScoreAmountForRemarkable(rarity);
    }
    return saturate32(sum);
}

// Adds the points of all stages from 0 up to the given one: stage 0 pays for the new species, the
// stage equal to butterflyMaxLevel pays the top bonus, and the others pay for a level-up. Were the
// maximum 5, stage 2 would give one new-species amount and two level-ups. A negative stage gives
// 0.
std::int32_t PlayerInventory::GetScoreForGlissompediaClaimableStage(const std::string& rarity,
                                                                    std::int32_t claimAbleStage) const {
    std::int64_t sum = 0;
    for (std::int32_t i = 0; i <= claimAbleStage; ++i) {
        if (i == 0) {
            sum += GetScoreAmountForNewSpecies(rarity);
        } else if (i == Constants::VerrinConstants::butterflyMaxLevel) {
            sum += GetScoreAmountForMaxMax(rarity);
        } else {
            sum += GetScoreAmountForLevelUps(rarity);
        }
    }
    return saturate32(sum);
}

std::int32_t PlayerInventory::GetScoreForGlissompediaRemarkableStage(const std::string& rarity,
                                                                     std::int32_t remarkableMatured) const {
    return remarkableMatured != 0 ? GetScoreAmountForRemarkable(rarity) : 0;
}

// Builds the key from prefix and rarity letter: "bflyScoreUnique" with the rarity listed as RARE
// reads "bflyScoreUniqueR". An unknown rarity scores 0 without a lookup.
std::int32_t PlayerInventory::ScoreAmount(const char* prefix, const std::string& rarity) const {
    const std::string key = rarityKey(prefix, rarity);
    return key.empty() ? 0 : _miscManager->GetMiscValue<int>(key);
}

std::int32_t PlayerInventory::GetScoreAmountForNewSpecies(const std::string& rarity) const {
    return ScoreAmount("bflyScoreUnique", rarity);
}

std::int32_t PlayerInventory::GetScoreAmountForLevelUps(const std::string& rarity) const {
    return ScoreAmount("bflyScoreLeveledUp", rarity);
}

std::int32_t PlayerInventory::GetScoreAmountForMaxMax(const std::string& rarity) const {
    return ScoreAmount("bflyScoreMaxMax", rarity);
}

std::int32_t PlayerInventory::GetScoreAmountForRemarkable(const std::string& rarity) const {
    return ScoreAmount("bflyScoreRemarkable", rarity);
}

// Changes a score that is already stored; an unset one stays unset. The listeners are told in both
// cases, but the goal message of SetPlayerScore is not sent.
void PlayerInventory::ModifyPlayerScoreDEBUG(std::int32_t amount) {
    auto& score = _saveData->playerBucket.Inventory.score;
    if (score.has_value()) score = saturate32(static_cast<std::int64_t>(*score) + amount);
    OnScoreChange.invoke(Score());
}

void PlayerInventory::SetPlayerScoreDEBUG(std::int32_t amount) {
    _saveData->playerBucket.Inventory.score = amount;
}

// Finds the highest milestone the score has reached. With thresholds 100, 250 and 500, a score of
// 300 gives the 250 entry and a score of 99 gives none. The list has to be in ascending order,
// because the first entry is taken as the lowest and the loop stops at the first threshold above
// the score.
std::optional<Data::ScoreMilestoneGift> PlayerInventory::GetScoreMilestoneDataForScore(
    std::int32_t score) const {
    if (!_miscManager->miscDict) return std::nullopt;
    const auto& milestones = _miscManager->miscDict->scoreMilestoneGifts;
    if (milestones.empty() || score < milestones.front().scoreThreshold) return std::nullopt;
    Data::ScoreMilestoneGift result;
    for (const Data::ScoreMilestoneGift& milestone : milestones) {
        if (milestone.scoreThreshold > score) break;
        result = milestone;
    }
    return result;
}

// A score of 0 stands for the player's current score. Claims are stored under the milestone's
// threshold, so all scores between two thresholds share one claim: with 250 and 500, both 260 and
// 490 look up "250".
bool PlayerInventory::GetScoreMilestoneGiftClaimedForScore(std::int32_t score) const {
    if (score == 0) score = Score();
    const auto milestone = GetScoreMilestoneDataForScore(score);
    if (!milestone) return false;
    const auto& claims = _collectionBucketData->attributes.scoreChestData;
    auto it = claims.find(std::to_string(milestone->scoreThreshold));
    return it != claims.end() && it->second;
}

// Resolves the score as the reading method does, so both reach the same entry. Below the first
// milestone there is nothing to mark.
void PlayerInventory::SetScoreMilestoneGiftClaimedForScore(std::int32_t score) {
    if (score == 0) score = Score();
    const auto milestone = GetScoreMilestoneDataForScore(score);
    if (!milestone) return;
    _collectionBucketData->attributes.scoreChestData[std::to_string(milestone->scoreThreshold)] = true;
}

// ---- Species collection counters ----

namespace {

// Treats an unset counter as 0, and the counter is set from then on, even when the amount is 0.
void addTo(std::optional<std::int32_t>& counter, std::int32_t amount) {
    counter = saturate32(static_cast<std::int64_t>(counter.value_or(0)) + amount);
}

}  // namespace

Data::CollectionItem& PlayerInventory::RetrieveCollectionItem(const std::string& speciesID, bool makeEntry) {
    return _collectionBucketData->attributes.collectionList.Retrieve(speciesID, makeEntry);
}

Data::CollectionItem& PlayerInventory::GetCollectionItem(const std::string& speciesID) {
    return RetrieveCollectionItem(speciesID, false);
}

Data::CollectionMap& PlayerInventory::GetCollectionMap() {
    return _collectionBucketData->attributes.collectionList;
}

Data::CollectionAttributes& PlayerInventory::Attributes() {
    return _collectionBucketData->attributes;
}

std::int32_t PlayerInventory::GetPlayerExtraPopulation() const {
    return _collectionBucketData->playerExtraPopulation;
}

std::int32_t PlayerInventory::GetHighestGlowbugTierBought() const {
    return _collectionBucketData->highestGlowbugTierBought;
}

// Generates the plain counter readers. They pass false for makeEntry, while the methods that
// change a counter pass true. An unset field reads as 0.
#define GLISSOM_COUNTER_READ(Operation, field)                              \
    std::int32_t PlayerInventory::Operation(const std::string& speciesID) { \
        return RetrieveCollectionItem(speciesID, false).field.value_or(0);  \
    }
GLISSOM_COUNTER_READ(GetSpeciesButterfliesFullyFusedCount, numButterfliesFullyFused)
GLISSOM_COUNTER_READ(GetSpeciesButterfliesFullyLeveledUpCount, numButterfliesFullyLeveledUp)
GLISSOM_COUNTER_READ(GetSpeciesButterfliesFusedCount, numButterfliesFused)
GLISSOM_COUNTER_READ(GetSpeciesButterfliesLeveledUpCount, numButterfliesLeveledUp)
GLISSOM_COUNTER_READ(GetSpeciesMaturedCount, numMatured)
GLISSOM_COUNTER_READ(GetSpeciesSummonCount, numSummoned)
GLISSOM_COUNTER_READ(GetSpeciesGivenCount, numGiven)
GLISSOM_COUNTER_READ(GetSpeciesLayCount, numLayed)
GLISSOM_COUNTER_READ(GetSpeciesRemarkableDiscoveredCount, numRemarkableDiscovered)
GLISSOM_COUNTER_READ(GetSpeciesRemarkableMaturedCount, numRemarkableMatured)
GLISSOM_COUNTER_READ(GetPediaClaimedStage, pediaClaimStage)
GLISSOM_COUNTER_READ(GetHighestLevelOfSpeciesOwned, highestLevelReached)
#undef GLISSOM_COUNTER_READ

bool PlayerInventory::WasSpeciesEntryViewed(const std::string& speciesID) {
    return RetrieveCollectionItem(speciesID, false).wasEntryViewed.value_or(false);
}

void PlayerInventory::IncrementSpeciesButterfliesFullyFusedCount(const std::string& speciesID,
                                                                 std::int32_t amount) {
    addTo(RetrieveCollectionItem(speciesID, true).numButterfliesFullyFused, amount);
}

// The goal message goes out once per fused butterfly, after the counter has changed. The
// fully-fused counter above has no such message.
void PlayerInventory::IncrementSpeciesButterfliesFusedCount(const std::string& speciesID,
                                                            std::int32_t amount) {
    addTo(RetrieveCollectionItem(speciesID, true).numButterfliesFused, amount);
    BroadcastTimes(MessageIDs::Goal_FuseButterfly, amount);
}

void PlayerInventory::IncrementSpeciesButterfliesLeveledUpCount(const std::string& speciesID,
                                                                std::int32_t amount) {
    addTo(RetrieveCollectionItem(speciesID, true).numButterfliesLeveledUp, amount);
    BroadcastTimes(MessageIDs::Goal_LevelUpButterfly, amount);
    _collectionManager->RefreshAttentionBadgeCountForSpeciesID(speciesID);
}

// Counts butterflies that reached the top level and reports a set that is perfected. An amount of
// 3 sends the level goal three times but the set goals once per call.
void PlayerInventory::IncrementSpeciesButterfliesFullyLeveledUpCount(const std::string& speciesID,
                                                                     std::int32_t amount) {
    // The total is counted before the species' own counter changes, so a total computed here does not
    // yet hold this species.
    if (RetrieveCollectionItem(speciesID, true).numButterfliesFullyLeveledUp.value_or(0) == 0) {
        IncrementTotalNumberUniqueSpeciesFullyLevelled();
    }
    addTo(RetrieveCollectionItem(speciesID, true).numButterfliesFullyLeveledUp, amount);
    AnalyticsSpecies("SpeciesFullyLeveled", speciesID);
    BroadcastTimes(MessageIDs::Goal_MaxLevelUpButterfly, amount);
    const std::string setID = _reference->GetSetIDForSpeciesID(speciesID);
    // Asked after the counter was raised, so the answer can take this butterfly into account.
    if (!_collectionManager->IsSetPerfected(setID)) return;
    MessagePost<>::Instance().Broadcast(MessageIDs::Goal_PerfectSet);
    MessagePost<std::string>::Instance().Broadcast(MessageIDs::Goal_PerfectSetID, setID);
    // Sets S001 to S009 have a goal message each, found by offset from the first: "S003" gives '3'
    // - '1' = 2, two after Goal_PerfectSetS001. The nine message ids therefore have to stay
    // consecutive and in this order. Other set ids get the two general messages alone.
    if (setID.size() == 4 && setID.compare(0, 3, "S00") == 0 && setID[3] >= '1' && setID[3] <= '9') {
        const int offset = setID[3] - '1';
        MessagePost<std::string>::Instance().Broadcast(
            static_cast<int>(MessageIDs::Goal_PerfectSetS001) + offset, setID);
    }
}

void PlayerInventory::IncrementSpeciesSummonCount(const std::string& speciesID, std::int32_t amount) {
    addTo(RetrieveCollectionItem(speciesID, true).numSummoned, amount);
    auto species = _reference->GetSpecies(speciesID);
    // The summon is already counted at this point; an unknown species just sends no size or rarity
    // goals.
    if (!species) return;
    std::optional<MessageIDs> size;
    if (species->size == "Small") size = MessageIDs::Goal_AttractSize1;
    if (species->size == "Medium") size = MessageIDs::Goal_AttractSize2;
    if (species->size == "Large") size = MessageIDs::Goal_AttractSize3;
    std::optional<MessageIDs> rarity;
    if (species->rarity == "Common") rarity = MessageIDs::Goal_AttractRarity1;
    if (species->rarity == "Uncommon") rarity = MessageIDs::Goal_AttractRarity2;
    if (species->rarity == "Rare") rarity = MessageIDs::Goal_AttractRarity3;
    if (species->rarity == "Epic") rarity = MessageIDs::Goal_AttractRarity4;
    if (species->rarity == "Legendary") rarity = MessageIDs::Goal_AttractRarity5;
    // A size or rarity outside the listed names leaves its message unset and is skipped, without
    // holding back the other one.
    for (std::int32_t i = 0; i < amount; ++i) {
        if (size) MessagePost<>::Instance().Broadcast(*size);
        if (rarity) MessagePost<>::Instance().Broadcast(*rarity);
    }
}

void PlayerInventory::IncrementSpeciesMaturedCount(const std::string& speciesID, std::int32_t amount) {
    auto& matured = RetrieveCollectionItem(speciesID, true).numMatured;
    if (matured.value_or(0) == 0) {
        // Stored before the total is raised: if the total was never computed, the scan that fills
        // it finds this species through its new count. Otherwise the total goes up by one. Either
        // way the species is counted once.
        matured = amount;
        AnalyticsSpecies("SpeciesDiscovered", speciesID);
        IncrementTotalNumberUniqueSpeciesDiscovered();
    } else {
        addTo(matured, amount);
    }
    const std::string setID = _reference->GetSetIDForSpeciesID(speciesID);
    if (_collectionManager->IsSetCompleted(setID))
        MessagePost<>::Instance().Broadcast(MessageIDs::Goal_CompleteSet);
    _collectionManager->RefreshAttentionBadgeCountForSetsID(setID);
}

void PlayerInventory::IncrementSpeciesLayCount(const std::string& speciesID, std::int32_t amount) {
    addTo(RetrieveCollectionItem(speciesID, true).numLayed, amount);
    BroadcastTimes(MessageIDs::Goal_LayEgg, amount);
}

void PlayerInventory::IncrementSpeciesGivenCount(const std::string& speciesID, std::int32_t amount) {
    addTo(RetrieveCollectionItem(speciesID, true).numGiven, amount);
}

void PlayerInventory::IncrementSpeciesRemarkableDiscoveredCount(const std::string& speciesID,
                                                                std::int32_t amount) {
    addTo(RetrieveCollectionItem(speciesID, true).numRemarkableDiscovered, amount);
}

void PlayerInventory::IncrementSpeciesRemarkableMaturedCount(const std::string& speciesID,
                                                             std::int32_t amount) {
    addTo(RetrieveCollectionItem(speciesID, true).numRemarkableMatured, amount);
}

// Stores the level given, capped at butterflyMaxLevel. It does not compare with the stored value,
// so passing a lower level lowers it.
void PlayerInventory::SetHighestLevelOfSpeciesOwned(const std::string& speciesID, std::int32_t newLevel) {
    RetrieveCollectionItem(speciesID, true).highestLevelReached =
        std::min(newLevel, Constants::VerrinConstants::butterflyMaxLevel);
}

void PlayerInventory::SetSpeciesEntryViewed(const std::string& speciesID) {
    RetrieveCollectionItem(speciesID, true).wasEntryViewed = true;
}

// Moves the claimed stage up and never down: from 3, an amount of 2 leaves 3 and an amount of 4
// gives 4. Anything above 5 is stored as 6, the highest value kept here, so 9 gives 6.
void PlayerInventory::ModifyPediaClaimedStage(const std::string& speciesID, std::int32_t amount) {
    auto& stage = RetrieveCollectionItem(speciesID, true).pediaClaimStage;
    if (!stage.has_value()) stage = 0;
    if (amount >= *stage) stage = amount;
    if (*stage > 5) stage = 6;
}

void PlayerInventory::RegisterSpeciesPostEventRewarded(const std::string& speciesID) {
    // Called for its makeEntry flag alone: no counter is changed, and the returned item is not
    // needed.
    RetrieveCollectionItem(speciesID, true);
}

// The total is kept in the save and filled on first use by a scan of the collection. After that it
// is raised step by step, so a change to numMatured made elsewhere does not show up in it.
std::int32_t PlayerInventory::GetTotalNumberUniqueSpeciesDiscovered() {
    auto& attributes = _collectionBucketData->attributes;
    if (!attributes.TotalUniqueSpeciesDiscovered.has_value()) InitialiseTotalNumberUniqueSpeciesDiscovered();
    return attributes.TotalUniqueSpeciesDiscovered.value_or(0);
}

std::int32_t PlayerInventory::GetTotalNumberUniqueSpeciesFullyLevelled() {
    auto& attributes = _collectionBucketData->attributes;
    if (!attributes.TotalUniqueSpeciesFullyLeveled.has_value())
        InitialiseTotalNumberUniqueSpeciesFullyLevelled();
    return attributes.TotalUniqueSpeciesFullyLeveled.value_or(0);
}

// Counts the species with at least one matured and overwrites any stored total.
void PlayerInventory::InitialiseTotalNumberUniqueSpeciesDiscovered() {
    auto& attributes = _collectionBucketData->attributes;
    std::int32_t count = 0;
    for (const auto& [id, item] : attributes.collectionList.items) {
        if (item.numMatured.value_or(0) >= 1) ++count;
    }
    attributes.TotalUniqueSpeciesDiscovered = count;
}

void PlayerInventory::InitialiseTotalNumberUniqueSpeciesFullyLevelled() {
    auto& attributes = _collectionBucketData->attributes;
    std::int32_t count = 0;
    for (const auto& [id, item] : attributes.collectionList.items) {
        if (item.numButterfliesFullyLeveledUp.value_or(0) >= 1) ++count;
    }
    attributes.TotalUniqueSpeciesFullyLeveled = count;
}

void PlayerInventory::IncrementTotalNumberUniqueSpeciesDiscovered() {
    MessagePost<>::Instance().Broadcast(MessageIDs::OnUniqueSpeciesDiscovered);
    auto& total = _collectionBucketData->attributes.TotalUniqueSpeciesDiscovered;
    if (!total.has_value()) {
        // The scan replaces the step of one, as it counts the collection as it stands now. Adding
        // one on top could count a species twice.
        InitialiseTotalNumberUniqueSpeciesDiscovered();
    } else {
        addTo(total, 1);
    }
}

void PlayerInventory::IncrementTotalNumberUniqueSpeciesFullyLevelled() {
    MessagePost<>::Instance().Broadcast(MessageIDs::OnUniqueSpeciesFullyLeveled);
    auto& total = _collectionBucketData->attributes.TotalUniqueSpeciesFullyLeveled;
    if (!total.has_value()) {
        InitialiseTotalNumberUniqueSpeciesFullyLevelled();
    } else {
        addTo(total, 1);
    }
}

// The index operator creates an entry for a set that has none, so this is the path for writing.
// Readers use TryGetRegionIsClaimedLevels, which leaves the map as it is.
Data::RegionIsClaimedLevel& PlayerInventory::RegionClaims(const std::string& setID) {
    return _collectionBucketData->attributes.regionIsClaimedLevels[setID];
}

void PlayerInventory::ModifyRegionCompleteRewardClaimData(const std::string& setID, bool isClaimed) {
    RegionClaims(setID).t1 = isClaimed;
}

void PlayerInventory::ModifyRegionMaxRewardClaimData(const std::string& setID, bool isClaimed) {
    RegionClaims(setID).t2 = isClaimed;
}

void PlayerInventory::ModifyRegionSpecialRewardClaimData(const std::string& setID, bool isClaimed) {
    RegionClaims(setID).t3 = isClaimed;
}

void PlayerInventory::ModifyRegionMiniEventRewardClaimData(const std::string& setID, bool isClaimed) {
    RegionClaims(setID).t4 = isClaimed;
}

// Gives null for a set without any claim data. The pointer refers into the save and should be used
// at once, not kept.
const Data::RegionIsClaimedLevel* PlayerInventory::TryGetRegionIsClaimedLevels(
    const std::string& setID) const {
    const auto& levels = _collectionBucketData->attributes.regionIsClaimedLevels;
    auto it = levels.find(setID);
    return it == levels.end() ? nullptr : &it->second;
}

bool PlayerInventory::TryGetCollectionClaimedValue(const std::optional<bool>& value) {
    return value.value_or(false);
}

bool PlayerInventory::IsRegionCompleteRewardClaimed(const std::string& setID) const {
    const auto* level = TryGetRegionIsClaimedLevels(setID);
    return level != nullptr && TryGetCollectionClaimedValue(level->t1);
}

bool PlayerInventory::IsRegionMaxRewardClaimed(const std::string& setID) const {
    const auto* level = TryGetRegionIsClaimedLevels(setID);
    return level != nullptr && TryGetCollectionClaimedValue(level->t2);
}

bool PlayerInventory::IsRegionSpecialRewardClaimed(const std::string& setID) const {
    const auto* level = TryGetRegionIsClaimedLevels(setID);
    return level != nullptr && TryGetCollectionClaimedValue(level->t3);
}

bool PlayerInventory::IsRegionMiniEventRewardClaimed(const std::string& setID) const {
    const auto* level = TryGetRegionIsClaimedLevels(setID);
    return level != nullptr && TryGetCollectionClaimedValue(level->t4);
}

// Gives a species its place in the order of unlocking, once. With the highest index at 7, a new
// species gets 8 and the highest becomes 8; calling again for the same species changes nothing.
// Indexes start at 1, so 0 and unset both mean not unlocked.
void PlayerInventory::TryUpdateUnlockSequenceIndex(const std::string& speciesID) {
    auto& index = RetrieveCollectionItem(speciesID, true).UnlockSequenceIndex;
    if (index.value_or(0) >= 1) return;
    auto& highest = _collectionBucketData->HighestUnlockSequenceIndex;
    highest = saturate32(static_cast<std::int64_t>(highest) + 1);
    index = highest;
}

// Finds the earliest unlocked species of a set: indexes 0, 5 and 3 give 3, since 0 means not
// unlocked. The result is -1 when none is unlocked or the set is unknown.
std::int32_t PlayerInventory::GetLowestUnlockSequenceIndexInSet(const std::string& setID) {
    std::int32_t lowest = -1;
    if (auto* species = _reference->GetSpeciesInSet(setID)) {
        for (const auto& item : *species) {
            const std::int32_t index =
                RetrieveCollectionItem(item->id, false).UnlockSequenceIndex.value_or(0);
            if (index > 0 && (lowest < 0 || index < lowest)) lowest = index;
        }
    }
    return lowest;
}

// True as soon as one species of the set has an index of 1 or more. An unknown or empty set gives
// false.
bool PlayerInventory::AnyValidUnlockSequence(const std::string& setID) {
    auto* species = _reference->GetSpeciesInSet(setID);
    if (species == nullptr) return false;
    return std::any_of(species->begin(), species->end(), [&](const auto& item) {
        return RetrieveCollectionItem(item->id, false).UnlockSequenceIndex.value_or(0) >= 1;
    });
}

}  // namespace VerrinGamePlatform::Managers
