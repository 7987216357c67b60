/*
 * Turns saved counts per species id into entities standing in room slots. A timer tick draws one
 * pool entry, spawns it, stamps the time and schedules the next tick, while flower rolls come from
 * callers and first refill their pool if its cooldown is over. Both paths end in
 * SpawnEntityInWorld, which runs the item's creation function and seats the result. The pools,
 * refill times and flower counts live in the player inventory; this object keeps only the items,
 * the timer and the last spawn time. Init has to run before anything else, and ManualStart before
 * the timer is started.
 */
#include "platform/Managers/EntitySpawnManager.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "Gatewise/Core/Services/CoroutineManager.h"
#include "Groundwell/Core/CLog.h"
#include "Groundwell/Core/TimeManager.h"
#include "engine/Random/Rng.h"
#include "engine/Runtime/Engine.h"
#include "engine/Scene/RoutineRunner.h"
#include "engine/Text/Format.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Entities/GameEntity.h"
#include "platform/Managers/EntityManager.h"
#include "platform/Managers/MiscManager.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/Managers/RoomManager.h"
#include "platform/UI/StaticInterfaceLayer.h"

namespace VerrinGamePlatform::Managers {

namespace {

using Constants::VerrinConstants;
using Data::SlotType;
using Log = Quorrel::Groundwell::Log::CLog;

// In seconds, the unit of the timestamps it is compared with.
constexpr std::int64_t OneDay = 86400;
constexpr const char* FlowerTutorialKey = "TYPE_SUMMONFLOWER";
// Counts the rolls that missed while the flower pool had entries. A refill sets it back to 0, and
// the roll on an empty pool divides by it.
constexpr const char* HarvestsKey = "HarvestsAfterRefresh";

// numerator / denominator as the float division gives it, without dividing by zero: a positive numerator
// over 0 is infinite (always succeeds), 0 over 0 is no number (never succeeds).
float Chance(int numerator, int denominator) {
    // Both sides are cast before dividing, so 1 over 4 gives 0.25 and not the 0 of an integer
    // division.
    if (denominator != 0) return static_cast<float>(numerator) / static_cast<float>(denominator);
    if (numerator > 0) return std::numeric_limits<float>::infinity();
    if (numerator < 0) return -std::numeric_limits<float>::infinity();
    return std::numeric_limits<float>::quiet_NaN();
}

// A slot of a non-empty list, drawn uniformly.
Data::SlotDataItem RandomSlotOf(const RoomManager::SlotList& slots) {
    // The upper bound is exclusive: a list of 3 slots gives index 0, 1 or 2. An empty list has no
    // valid index, so callers test for that first. The slot is returned by value and stays usable
    // when the spawn changes the list.
    return slots[static_cast<std::size_t>(eng::Rng::shared().range(0, static_cast<int>(slots.size())))];
}

}  // namespace

// Works without Init too, because an empty timer handle returns before the runner is touched.
EntitySpawnManager::~EntitySpawnManager() {
    StopEntitySpawnTimer();
}

// The five references are kept as plain pointers, so those objects must outlive their use here.
// The runner and the interface root may be null and are held by handle, which is why each use asks
// for the pointer again and tests it.
void EntitySpawnManager::Init(RoomManager& roomManager, EntityManager& entityManager, TimeManager& timeManager,
                              MiscManager& miscManager, PlayerInventory& playerInventory,
                              Gatewise::CoroutineManager* coroutineManager,
                              UI::StaticInterfaceLayer* staticInterfaceLayer) {
    _roomManager = &roomManager;
    _entityManager = &entityManager;
    _timeManager = &timeManager;
    _miscManager = &miscManager;
    _playerInventory = &playerInventory;
    _coroutineManager = coroutineManager;
    _staticInterfaceLayer = staticInterfaceLayer;
}

// ---- Start-up ----

void EntitySpawnManager::ManualStart() {
    // With 0 here the time since the last spawn is the whole current timestamp, so the remaining
    // wait clamps to 0 and the first timer fires at once.
    _lastSpawnTimestamp = 0;
    AVG_TIME_BETWEEN_SPAWN_EVENTS = _miscManager->GetMiscValue<int>("avgEventSpawnTime");
    RANGE_TIME_BETWEEN_SPAWN_EVENTS = _miscManager->GetMiscValue<int>("rangeEventSpawnTime");
    Trace(eng::format("ManualStart: average {0} s, range {1} s", AVG_TIME_BETWEEN_SPAWN_EVENTS,
                      RANGE_TIME_BETWEEN_SPAWN_EVENTS));
    // An entry without a cached item is not legal, so while the item cache is still empty the age
    // of the last refill alone decides whether this refills.
    CheckToRepopulateEntitySpawnPool(false);
    CheckToRepopulateFlowerSpawnPool();
}

void EntitySpawnManager::StartEntitySpawnTimer() {
    // Ends a timer that is still waiting, so a second call replaces the schedule instead of
    // running two side by side.
    StopEntitySpawnTimer();
    if (AVG_TIME_BETWEEN_SPAWN_EVENTS < 1) {
        Log::LogErrorFormat(
            "[EntitySpawnManager] The mean wait between timed spawns is {0} s (\"avgEventSpawnTime\" missing or "
            "below 1): the spawn timer stays stopped",
            AVG_TIME_BETWEEN_SPAWN_EVENTS);
        return;
    }
    Gatewise::CoroutineManager* runner = _coroutineManager.get();
    if (runner == nullptr) {
        Log::LogError("[EntitySpawnManager] No runner of timed work: the spawn timer stays stopped");
        return;
    }
    // Read once, since each call draws a new random wait; the traced number is thus the one
    // scheduled.
    const int remaining = GetRemainingSpawnTime();
    Trace(eng::format("StartEntitySpawnTimer: next spawn in {0} s", remaining));
    const std::uint64_t generation = ++_timerGeneration;
    // The action holds a weak pointer to the cell beside the raw pointer and tests it first, so a
    // call that comes after the manager's end does nothing.
    const eng::RoutineHandle handle = runner->RunActionAfterDelay(
        [alive = std::weak_ptr<int>(_alive), self = this] {
            if (!alive.expired()) self->OnEntitySpawnTimerTick();
        },
        static_cast<float>(remaining), true);
    // A wait of 0 ticks inside the call above, and that tick has already scheduled the next timer.
    if (generation == _timerGeneration) _spawnTimer = handle;
}

// A stored handle alone is not proof, since the routine may have ended by other means. The runner
// must also still exist and the engine must report the routine as running.
bool EntitySpawnManager::IsEntitySpawnTimerRunning() const {
    return _spawnTimer != eng::RoutineHandle() && _coroutineManager.get() != nullptr &&
           eng::engine().routines().isRunning(_spawnTimer);
}

void EntitySpawnManager::OnEntitySpawnTimerTick() {
    // This timer's routine ends after its call: nothing left to stop.
    _spawnTimer = {};
    GenerateRandomEntity(false);
    // Stamped before the restart, because the next wait is measured from this time. With the old
    // stamp the remaining time could come out as 0 and the next tick would follow at once.
    _lastSpawnTimestamp = Now();
    StartEntitySpawnTimer();
}

void EntitySpawnManager::StopEntitySpawnTimer() {
    // The member is emptied before the runner is asked to end the routine, so no ended handle
    // stays behind, even when the runner is already gone.
    const eng::RoutineHandle handle = std::exchange(_spawnTimer, {});
    if (handle == eng::RoutineHandle()) return;
    if (Gatewise::CoroutineManager* runner = _coroutineManager.get()) runner->EndCoroutine(handle);
}

// The saved pools and their refill times are left alone, as are the two wait settings, which
// ManualStart reads afresh. With the caches empty no pool entry is legal until the set-up fills
// them again.
void EntitySpawnManager::CleanupManager() {
    _lastSpawnTimestamp = 0;
    StopEntitySpawnTimer();
    CachedEntitySpawnData = {};
    CachedFlowerSpawnData = {};
    DefaultFlowerSpawn.reset();
    GetRandomFlowerSpawnFunc = nullptr;
    GetGameFlowerItemByID = nullptr;
}

// Spreads the random value evenly over the interval and rounds up to a whole second. With average
// 60 and range 20, a value of 0.25 gives 0.25 * 40 + 40 = 50 seconds.
int EntitySpawnManager::GetSpawnDuration() const {
    const float r = eng::Rng::shared().value();
    const float average = static_cast<float>(AVG_TIME_BETWEEN_SPAWN_EVENTS);
    const float range = static_cast<float>(RANGE_TIME_BETWEEN_SPAWN_EVENTS);
    return static_cast<int>(std::ceil(r * (2.0f * range) + (average - range)));
}

int EntitySpawnManager::GetRemainingSpawnTime() const {
    // Summed in 64 bits, since timestamps need not fit an int. With a wait of 50 and a last spawn
    // at 1000, the result is 20 at time 1030, and at time 1100 the -50 is clamped to 0.
    const std::int64_t remaining = std::int64_t{GetSpawnDuration()} + _lastSpawnTimestamp - Now();
    return static_cast<int>(std::clamp<std::int64_t>(remaining, 0, std::numeric_limits<int>::max()));
}

// ---- The entity pool ----

void EntitySpawnManager::CheckToRepopulateEntitySpawnPool(bool force) {
    if (!SPAWN_ENTITIES) return;
    std::int64_t legalCount = 0;
    for (const auto& entry : _playerInventory->GetEntitySpawnPool())
        if (CheckEntityIsLegal(entry, false)) legalCount += entry.second;
    if (legalCount >= 1) return;
    const std::int64_t now = Now();
    // A refill exactly 86400 seconds old still blocks; one second more lets the next through.
    // Force skips this test but not the one for legal entries above.
    if (!force && _playerInventory->EntitySpawnPoolRefreshTimeStamp() >= now - OneDay) return;
    // Stamped before the dictionary is tested, so with none present the unforced attempts, and
    // their warning, wait a day instead of repeating at every draw.
    _playerInventory->SetEntitySpawnPoolRefreshTimeStamp(now);
    if (!_miscManager->miscDict) {
        Log::LogWarning("[EntitySpawnManager] No misc dictionaries: the entity spawn pool refills with nothing");
        return;
    }
    for (const auto& item : _miscManager->miscDict->dailyEntitySpawnPool) {
        // Cleared first so that leftovers are replaced and not added to: 2 left and a daily count
        // of 5 make 5, not 7. Species outside the daily list keep what they have.
        _playerInventory->SetEntitySpawnPool(item.speciesID, 0);
        _playerInventory->ModifyEntitySpawnPool(item.speciesID, item.count);
    }
    Trace("CheckToRepopulateEntitySpawnPool: refilled");
}

// The map lookup and the count come before the slot query and the unlock function, which call into
// other code. An item of slot kind unknown needs no free slot and skips that query.
bool EntitySpawnManager::CheckEntityIsLegal(const std::pair<std::string, std::int32_t>& entry,
                                            bool legalListEmpty) const {
    auto found = CachedEntitySpawnData.find(entry.first);
    if (found == CachedEntitySpawnData.end()) return false;
    if (!legalListEmpty && entry.second <= 0) return false;
    const SpawnEntityItem& item = found->second;
    if (item.SlotType() != SlotType::unknown && !_roomManager->IsSlotAvailableForType(item.SlotType())) return false;
    return item.IsUnlocked();
}

std::optional<std::string> EntitySpawnManager::GenerateRandomEntity(bool dontAcutallySpawnIt) {
    if (!SPAWN_ENTITIES) return std::nullopt;
    CheckToRepopulateEntitySpawnPool(false);
    // Unlock functions are the game's code: the pool is read from a copy.
    const eng::FlatMap<std::string, std::int32_t> pool = _playerInventory->GetEntitySpawnPool();
    std::vector<std::pair<std::string, std::int32_t>> legal;
    std::int64_t total = 0;
    for (const auto& entry : pool) {
        if (!CheckEntityIsLegal(entry, false)) continue;
        legal.emplace_back(entry.first, entry.second);
        total += entry.second;
    }
    if (legal.empty()) {
        Trace("GenerateRandomEntity: nothing legal to draw");
        return std::nullopt;
    }
    // Capped one below the largest int, so that top + 1, the exclusive bound of the draw, cannot
    // overflow.
    const int top = static_cast<int>(std::min<std::int64_t>(total, std::numeric_limits<int>::max() - 1));
    // Weighted draw: k falls in 1 to the total, and each entry passed takes its count off k. With
    // counts 3 and 1, k = 2 picks the first; k = 4 is above 3, becomes 1 and picks the second.
    std::int64_t k = eng::Rng::shared().range(1, top + 1);
    const std::string* picked = &legal.back().first;
    for (const auto& [id, count] : legal) {
        if (k <= count) {
            picked = &id;
            break;
        }
        k -= count;
    }
    const std::string id = *picked;
    // Copied: the creation function may change the caches.
    const SpawnEntityItem item = CachedEntitySpawnData.at(id);
    const SlotDataItem slot = item.SlotType() == SlotType::unknown ? SlotDataItem()
                                                                    : _roomManager->GetRandomEmptySlotOfType(item.SlotType());
    // The count drops even when the caller asked for no spawn, so such a call still uses up the
    // entry it returns.
    _playerInventory->ModifyEntitySpawnPool(id, -1);
    Trace("GenerateRandomEntity: drew " + id);
    if (!dontAcutallySpawnIt) SpawnEntityInWorld(item, slot);
    return id;
}

// Builds the entity, seats it, then runs the item's callback, which can thus rely on the entity
// being in its slot. An item without a creation function spawns nothing and still returns its id.
// Since both arguments are read again after the creation function has run, pass copies and not
// elements of a live slot list.
std::string EntitySpawnManager::SpawnEntityInWorld(const SpawnEntityItem& item, const SlotDataItem& slotItem) {
    const bool noSlot = slotItem._slotType == SlotType::unknown;
    const eng::Vector3 position = noSlot ? eng::Vector3() : slotItem._position + item.PositionOffset();
    const float rotation = noSlot ? 0.0f : slotItem._rotation + static_cast<float>(item.RotationOffset());
    if (!item.CreateEntityFunc()) return item.SpeciesID();
    // A flipped item gets the negated sum: slot rotation 30 and offset 10 give -40.
    Entities::GameEntity* entity = item.CreateEntityFunc()(position, item.SpeciesID(),
                                                           item.FlipEntity() ? -rotation : rotation, std::nullopt,
                                                           std::nullopt);
    if (entity == nullptr) {
        Log::LogError("[EntitySpawnManager] The creation function of " + item.SpeciesID() + " made no entity");
        return std::string();
    }
    if (!noSlot) _roomManager->PlaceEntityInSlot(*entity, slotItem._slotType, slotItem._slotID, true);
    if (item.OnPostSpawnCallback()) item.OnPostSpawnCallback()();
    Trace("SpawnEntityInWorld: " + item.SpeciesID() + " in slot " + slotItem._slotID);
    return item.SpeciesID();
}

void EntitySpawnManager::SpawnEntitiesInWorld(const SpawnEntityItem& spawnEntity, int amount,
                                              std::optional<eng::Vector2> nearPosition) {
    if (!SPAWN_ENTITIES) return;
    const SlotType type = spawnEntity.SlotType();
    if (nearPosition) {
        for (int i = 0; i < amount; ++i) {
            const SlotDataItem slot = _roomManager->GetNearestEmptySlotOfTypeToPoint(type, *nearPosition);
            // The kind unknown marks that no empty slot was found, so the rest of the batch is
            // given up.
            if (slot._slotType == SlotType::unknown) return;
            SpawnEntityInWorld(spawnEntity, slot);
        }
        return;
    }
    const auto& empty = _roomManager->GetAllSlotsOfType(type, true);
    // Too few empty slots: all of them are filled, then active ones take the remainder, one each.
    // With 5 wanted and 2 empty, 2 go into empty slots and up to 3 into active ones.
    if (static_cast<std::int64_t>(empty.size()) < amount) {
        // Each spawn takes its slot off the live empty list.
        const RoomManager::SlotList wasEmpty = empty;
        for (const SlotDataItem& slot : wasEmpty) SpawnEntityInWorld(spawnEntity, slot);
        const RoomManager::SlotList active = _roomManager->GetAllSlotsOfType(type, false);
        const std::size_t rest = static_cast<std::size_t>(amount) - wasEmpty.size();
        for (std::size_t i = 0; i < rest && i < active.size(); ++i) SpawnEntityInWorld(spawnEntity, active[i]);
        return;
    }
    for (int i = 0; i < amount; ++i) {
        const auto& stillEmpty = _roomManager->GetAllSlotsOfType(type, true);
        const auto& active = _roomManager->GetAllSlotsOfType(type, false);
        if (stillEmpty.empty() && active.empty()) continue;
        // Both lists are fetched anew each round because the previous spawn may have changed them,
        // and the slot is copied before this spawn can do so.
        const SlotDataItem slot = !stillEmpty.empty() ? stillEmpty.front() : active.front();
        SpawnEntityInWorld(spawnEntity, slot);
    }
}

// ---- The flower pool ----

bool EntitySpawnManager::FlowersBlockedByTutorial() {
    const UI::StaticInterfaceLayer* root = _staticInterfaceLayer.get();
    const bool blocked = root != nullptr && root->IsBlockedByTutorial(FlowerTutorialKey);
    SPAWN_FLOWERS = !blocked;
    return blocked;
}

void EntitySpawnManager::CheckToRepopulateFlowerSpawnPool() {
    if (FlowersBlockedByTutorial()) return;
    const std::int64_t now = Now();
    // The cooldown must be exceeded, not just reached: with a duration of 100, a refill 100
    // seconds ago still blocks.
    if (now - _playerInventory->FlowerSpawnPoolRefreshTimeStamp() <=
        _playerInventory->GetFlowerSpawnPoolData("RefreshDuration"))
        return;
    _playerInventory->ClearFlowerSpawnPool();
    const int count = _playerInventory->GetFlowerSpawnPoolData("SpawnCount");
    for (int i = 0; i < count; ++i) {
        // Asked for on each round, so a random source can mix species, while the default flower
        // fills the pool with a single id.
        const std::string flowerID = GetGameFlowerSpawnItemID();
        if (flowerID.empty()) {
            Log::LogWarning("[EntitySpawnManager] No flower item to fill the flower spawn pool with");
            break;
        }
        _playerInventory->ModifyFlowerSpawnPool(flowerID, 1);
    }
    _playerInventory->SetFlowerSpawnPoolRefreshTimeStamp(now);
    _playerInventory->SetFlowerSpawnPoolData(HarvestsKey, 0);
    Trace(eng::format("CheckToRepopulateFlowerSpawnPool: refilled, total pool size {0}",
                      _playerInventory->GetFlowerSpawnPoolData("TotalPoolSize")));
}

bool EntitySpawnManager::CheckFlowerSpawn(const SlotDataItem& slotItem, bool forceSpawn, bool allowSpawnsIfPoolIsEmpty) {
    if (FlowersBlockedByTutorial()) return false;
    // A forced spawn passes over the pool, its cooldown and the random roll, but not the tutorial
    // check above or the unlock check inside.
    if (forceSpawn) return PlaceGameFlower(slotItem);
    // Runs before the pool and the harvest count are read, since a refill replaces the one and
    // zeroes the other.
    CheckToRepopulateFlowerSpawnPool();
    const auto& pool = _playerInventory->GetFlowerSpawnPool();
    const int harvests = _playerInventory->GetFlowerSpawnPoolData(HarvestsKey);
    if (!pool.empty()) {
        // Copied, because taking one off the pool below may remove the entry this id came from.
        const std::string flowerID = pool.begin()->first;
        const std::optional<SpawnEntityItem> item = GetFlowerItem(flowerID);
        if (!item) {
            Log::LogError("[EntitySpawnManager] No item for the flower " + flowerID);
            return false;
        }
        // A locked flower stays in the pool, and the harvest is not counted towards the next draw.
        if (!item->IsUnlocked()) return false;
        const int draw = eng::Rng::shared().range(0, std::max(6 - harvests, 6));
        if (draw >= 2) {
            // The miss is remembered, and the flower stays first in the pool for the next roll.
            _playerInventory->ModifyFlowerSpawnPoolData(HarvestsKey, 1);
            return false;
        }
        _playerInventory->ModifyFlowerSpawnPool(flowerID, -1);
        _playerInventory->ModifyFlowersInWorldOrInCage(SpawnsListType::InWorld, flowerID, 1);
        SpawnEntityInWorld(*item, slotItem);
        return true;
    }
    if (!allowSpawnsIfPoolIsEmpty) return false;
    // With a numerator of 1, 4 counted misses give a chance of 0.25. No misses and a positive
    // numerator make the roll certain.
    const float chance = Chance(_playerInventory->GetFlowerSpawnPoolData("EmptyPoolNominator"), harvests);
    const float result = eng::Rng::shared().value();
    Log::LogFormat("!!! Checking if result {0} <= emtpyPoolSpawnChance {1}", result, chance);
    return result <= chance && PlaceGameFlower(slotItem);
}

bool EntitySpawnManager::PlaceGameFlower(const SlotDataItem& slot) {
    // Fetched once and passed on, as a second call to a random source could return another flower
    // than the one whose lock was tested.
    const std::optional<SpawnEntityItem> item = GetGameFlowerSpawnItem();
    if (!item || !item->IsUnlocked()) return false;
    PlaceFlower(*item, slot);
    return true;
}

void EntitySpawnManager::PlaceFlower(const SpawnEntityItem& item, const SlotDataItem& slot) {
    // Raises the saved count from which SpawnSerialisedFlowersInWorld rebuilds the flowers later.
    _playerInventory->ModifyFlowersInWorldOrInCage(SpawnsListType::InWorld, item.SpeciesID(), 1);
    SpawnEntityInWorld(item, slot);
}

// Spawns directly and not through PlaceFlower, because these flowers are already in the saved
// count and would be counted twice.
void EntitySpawnManager::SpawnSerialisedFlowersInWorld() {
    if (FlowersBlockedByTutorial()) return;
    eng::FlatMap<std::string, std::int32_t>* inWorld =
        _playerInventory->GetFlowersInWorldOrInCage(SpawnsListType::InWorld);
    if (inWorld == nullptr) return;
    // The creation functions are the game's code: the saved map is walked from a copy.
    const eng::FlatMap<std::string, std::int32_t> saved = *inWorld;
    bool hasEmptyID = false;
    for (const auto& [flowerID, count] : saved) {
        if (flowerID.empty()) {
            hasEmptyID = true;
            continue;
        }
        const std::optional<SpawnEntityItem> item = GetFlowerItem(flowerID);
        if (!item) {
            Log::LogError("[EntitySpawnManager] No item for the saved flower " + flowerID);
            continue;
        }
        for (int i = 0; i < count; ++i) {
            const SlotDataItem slot = _roomManager->GetRandomEmptySlotOfType(item->SlotType());
            // Ends the whole restore, later flowers included; the saved counts stay as they are.
            if (slot._slotType == SlotType::unknown) return;
            SpawnEntityInWorld(*item, slot);
        }
    }
    if (hasEmptyID) _playerInventory->SetFlowersInWorldOrInCage(SpawnsListType::InWorld, std::string(), 0);
}

void EntitySpawnManager::SpawnFlowerInRandomSlot() {
    const std::optional<SpawnEntityItem> item = GetGameFlowerSpawnItem();
    if (!item) return;
    const auto& empty = _roomManager->GetAllSlotsOfType(item->SlotType(), true);
    // Active slots are considered only when no empty one is left, and nothing is counted or placed
    // when both lists are empty.
    const auto& candidates = !empty.empty() ? empty : _roomManager->GetAllSlotsOfType(item->SlotType(), false);
    if (candidates.empty()) return;
    PlaceFlower(*item, RandomSlotOf(candidates));
}

std::optional<SpawnEntityItem> EntitySpawnManager::GetGameFlowerSpawnItem() const {
    if (GetRandomFlowerSpawnFunc) return GetRandomFlowerSpawnFunc();
    return DefaultFlowerSpawn;
}

std::string EntitySpawnManager::GetGameFlowerSpawnItemID() const {
    const std::optional<SpawnEntityItem> item = GetGameFlowerSpawnItem();
    return item ? item->SpeciesID() : std::string();
}

// The game's function returns an item and not an optional, so once it is set, callers get no empty
// result from here. That arises only when neither it nor the default flower is set.
std::optional<SpawnEntityItem> EntitySpawnManager::GetFlowerItem(const std::string& flowerID) const {
    if (GetGameFlowerItemByID) return GetGameFlowerItemByID(flowerID);
    return DefaultFlowerSpawn;
}

// ---- Movement and debug ----

void EntitySpawnManager::CheckPickupWithEntity(Entities::GameEntity& entity) {
    const auto& types = VerrinConstants::entityTypes();
    if (entity.data.entityType != types.at("TYPE_BUTTERFLY")) return;
    std::vector<std::string> candidates = {types.at("TYPE_CHASEPETAL")};
    if (static_cast<int>(VerrinConstants::GAME_TYPE) < 2) {
        candidates.push_back(types.at("TYPE_CHASEFAIRYFULL"));
        candidates.push_back(types.at("TYPE_CHASEFAIRYSINGLE"));
    }
    // The false includes inactive entities. The list is built for this call, so its elements stay
    // in place if a collision changes the registry.
    for (Entities::GameEntity* candidate : _entityManager->GetEntitiesOfTypesList(candidates, false))
        candidate->CheckCollision(&entity);
}

void EntitySpawnManager::DebugFillAllSlotsOfType(const SpawnEntityItem& spawnEntity, int) {
    // Copied, because each spawn takes its slot off the live list while the loop walks it.
    const RoomManager::SlotList empty = _roomManager->GetAllSlotsOfType(spawnEntity.SlotType(), true);
    Log::LogFormat("Initial Empty Slots Count = {0}", static_cast<int>(empty.size()));
    int spawned = 0;
    for (const SlotDataItem& slot : empty)
        if (!SpawnEntityInWorld(spawnEntity, slot).empty()) ++spawned;
    Log::LogFormat("Attempted to fill {0} slots. Successfully spawned: {1}", static_cast<int>(empty.size()), spawned);
}

void EntitySpawnManager::DebugFillSlotOfType(const SpawnEntityItem& spawnEntity) {
    const auto& empty = _roomManager->GetAllSlotsOfType(spawnEntity.SlotType(), true);
    if (empty.empty()) return;
    SpawnEntityInWorld(spawnEntity, RandomSlotOf(empty));
}

void EntitySpawnManager::DebugFillAllSlotsFlowers() {
    if (FlowersBlockedByTutorial()) return;
    const std::optional<SpawnEntityItem> item = GetGameFlowerSpawnItem();
    if (!item) return;
    const RoomManager::SlotList empty = _roomManager->GetAllSlotsOfType(item->SlotType(), true);
    for (const SlotDataItem& slot : empty) SpawnEntityInWorld(*item, slot);
    // Read only after the empty slots have been filled, so the second pass works on the list as
    // the first one left it.
    const RoomManager::SlotList active = _roomManager->GetAllSlotsOfType(item->SlotType(), false);
    for (const SlotDataItem& slot : active) SpawnEntityInWorld(*item, slot);
}

std::int64_t EntitySpawnManager::Now() const {
    return _timeManager->GetCurrentTimestamp();
}

// The text is built by the caller even while DEBUG_LOGS is off, so keep it cheap on paths that run
// often.
void EntitySpawnManager::Trace(const std::string& line) const {
    if (DEBUG_LOGS) Log::Log("[EntitySpawnManager] " + line);
}

}  // namespace VerrinGamePlatform::Managers
