/*
 * Runs the wisp events: it draws wisps from a bag, puts them into the garden, decides each capture
 * attempt and pays for the catch. InitEvent must read the configuration first, then repair the
 * saved data, and only then spawn, because the later steps index both by wisp kind. A burst takes
 * two steps: QueueWisps draws and counts the wisps, SpawnQueuedWisps creates their entities. The
 * counts, the spawn bag, the capture pools and the goals live in the inventory's bucket, so a
 * resumed event continues from them; the queue and the unpacked bag are members rebuilt or emptied
 * here.
 */
#include "platform/Managers/MiniEventWispSubmanager.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "Groundwell/Analytics/EventParameter.h"
#include "Groundwell/Core/CLog.h"
#include "Groundwell/Core/TimeManager.h"
#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "audio/AudioTools.h"
#include "audio/IAudioController.h"
#include "engine/Camera/Camera.h"
#include "engine/Logging/Log.h"
#include "engine/Random/Rng.h"
#include "engine/Scene/SceneObject.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Data/EntityDataItem.h"
#include "platform/Data/MiniEventMiscItem.h"
#include "platform/Data/MiniEventTarsuBucket.h"
#include "platform/Data/MiniEventWispItem.h"
#include "platform/Data/Reference.h"
#include "platform/Entities/GameEntity.h"
#include "platform/Entities/MiniEventEntityWispController.h"
#include "platform/Managers/BuffManager.h"
#include "platform/Managers/EntityManager.h"
#include "platform/Managers/MiniEventManager.h"
#include "platform/Managers/MiscManager.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/Managers/RandomManager.h"
#include "platform/Managers/RewardVideoManager.h"
#include "platform/Managers/SeededDrawScope.h"

namespace VerrinGamePlatform::Managers {

using Quorrel::Groundwell::Log::CLog;

namespace {

constexpr const char* WispLogPrefix = "[MiniEventWispSubmanager] ";
constexpr const char* WispLayer = "entities";
// ReadConfiguration checks these rows before it reads any. A key it reads with GetWispConfigArray
// belongs in this list, because that call answers a missing row with zeros and no report.
constexpr std::array<const char*, 8> WispRows = {"captureChances", "points",        "captureGoalMin",
                                                 "captureGoalMax", "videoEligible", "OrderItemValue",
                                                 "OrderItemPool",  "spawnPool"};

void Bad(const std::string& what) {
    eng::logError(std::string(WispLogPrefix) + what);
}

std::size_t Kinds() {
    return static_cast<std::size_t>(MiniEventWispSubmanager::WISP_KIND_COUNT);
}

}  // namespace

MiniEventWispSubmanager::MiniEventWispSubmanager()
    : _guard(std::make_shared<MiniEventWispSubmanager*>(this)) {}

MiniEventWispSubmanager::~MiniEventWispSubmanager() {
    *_guard = nullptr;
    // Only an object that Init registered takes itself out, so one that was never initialised
    // cannot unregister another. The manager must still be alive at this point.
    if (_registered && _miniEventManager != nullptr) _miniEventManager->SetWispSubmanager(nullptr);
}

void MiniEventWispSubmanager::Init(MiniEventManager& miniEventManager, MiscManager& miscManager,
                                   Data::Reference& reference, PlayerInventory& playerInventory,
                                   TimeManager& timeManager, UI::IDialogManager* dialogManager,
                                   ILocalisationProvider* localisationManager, BuffManager* buffManager,
                                   EntityManager& entityManager,
                                   UI::StaticInterfaceLayer* staticInterfaceLayer,
                                   RewardVideoManager* rewardVideoManager, IAudioController* audioController,
                                   RandomManager& randomManager) {
    Injection(miniEventManager, miscManager, reference, playerInventory, timeManager, dialogManager,
              localisationManager, buffManager, entityManager);
    // These three are plain pointers; the video manager and the audio controller are checked for
    // null before use. The random manager is a reference, because every burst draw needs it.
    _staticInterfaceLayer = staticInterfaceLayer;
    _rewardVideoManager = rewardVideoManager;
    _audioController = audioController;
    _randomManager = &randomManager;
    miniEventManager.SetWispSubmanager(this);
    _registered = true;
}

Data::MiniEventTarsuBucket& MiniEventWispSubmanager::Bucket() const {
    // Needs Init to have run and the inventory to hold a bucket. The bucket is looked up at each
    // call, so no reference to it is kept between calls.
    return *_playerInventory->MiniEventBucket();
}

Data::MiniEventWispData& MiniEventWispSubmanager::GetWispData() const {
    return Bucket().wispData;
}

std::int64_t MiniEventWispSubmanager::Now() const {
    return _timeManager->GetCurrentTimestamp();
}

// ---- Life cycle ----

void MiniEventWispSubmanager::InitEvent(bool firstStart) {
    CLog::Log("MiniEventWispType.Init");
    // On failure the event stays inactive and the saved data is left untouched, so nothing is
    // clamped against an unread configuration.
    if (!ReadConfiguration()) {
        Active = false;
        return;
    }
    // Set up again without an end between: the wisps already in the garden go, the saved ones come back.
    if (Active) CleanupWisps();
    _queuedWisps.clear();
    // Needs the configuration just read, since the spawn bag is clamped against the default bag.
    // It must come before the steps below, which rely on one entry per kind and on counts within
    // range.
    RepairSavedWispData();
    CheckToRepopulateWispSpawnPool(true);
    // Goals that are already saved keep their progress; only a save without any gets new ones.
    if (!GetWispData().captureGoals) GetWispData().captureGoals = GenerateCaptureGoals(firstStart);
    SpawnStoredWisps();
    if (firstStart) {
        // A new event's first attempts follow a script (pools are used from their end).
        const std::vector<std::vector<std::int32_t>> scripted = {
            {1, 1, 1, 1}, {0, 1, 1, 1}, {1, 1}, {1, 1}, {0, 1}};
        // The last entry is used first: {0, 1, 1, 1} holds three catches and then a miss, {0, 1}
        // one catch and then a miss. When a script runs out, the pool is filled from the
        // configured chance. A resumed event skips this and keeps its saved pools.
        for (int kind = 0; kind < WISP_KIND_COUNT; ++kind)
            SetCustomCaptureChanceSpawnPool(scripted[static_cast<std::size_t>(kind)], kind);
    }
    if (_miniEventManager->ActiveType() == Data::MiniEventType::Customer) InitialiseCustomerEvent();
    Active = true;
}

void MiniEventWispSubmanager::CleanupEvent() {
    CLog::Log("MiniEventWispType.CleanupEvent");
    _queuedWisps.clear();
    // Cleared before CleanupWisps, so a removal reported while the wisps die reaches no listener.
    OnRemoveWisp.clear();
    // This is only the unpacked form of the saved bag. The saved counts stay, and the next
    // InitEvent unpacks them again.
    _currentWispSpawnPool.clear();
    CleanupWisps();
    Active = false;
}

void MiniEventWispSubmanager::CleanupManager() {
    CLog::Log("MiniEventWispType.CleanupManager");
    CleanupEvent();
    // CleanupEvent clears only OnRemoveWisp; listeners of the other events stay subscribed from
    // one event to the next, until this point.
    OnMotherClaimed.clear();
    OnMotherBirth.clear();
    OnCaptureGoalClaimed.clear();
    OnRemoveWisp.clear();
    OnWispCaptureSuccess.clear();
    OnOrderCompleted.clear();
    OnOrderRefreshed.clear();
    OnOrderItemsRefreshed.clear();
    _mainCamera = eng::Ref<eng::Camera>();
}

Entities::MiniEventEntityController& MiniEventWispSubmanager::EntityController() {
    // The neutral controller of the base answers while no wisp controller is set.
    if (_entityController != nullptr) return *_entityController;
    return MiniEventSubmanager::EntityController();
}

void MiniEventWispSubmanager::SetEntityController(MiniEventEntityWispController& controller) {
    _entityController = &controller;
}

void MiniEventWispSubmanager::TakeBackEntityController(const MiniEventEntityWispController& controller) {
    // Only the current controller can take itself back. If a new one was set before the old one
    // leaves, the old one's call changes nothing.
    if (_entityController == &controller) _entityController = nullptr;
}

// Starts the death of the wisp entities without changing the saved counts itself. InitEvent
// depends on that difference: it clears the garden and then builds it again from the counts.
void MiniEventWispSubmanager::CleanupWisps() {
    if (_entityManager == nullptr) return;
    const std::string* type = Constants::VerrinConstants::entityTypes().find("TYPE_WISPBABY");
    if (type == nullptr) return;
    for (Entities::GameEntity* wisp : _entityManager->GetEntitiesOfTypeList(*type, false))
        if (wisp != nullptr) wisp->StartDeath(nullptr, 0);
}

// Checks everything before it stores anything, so a failed read leaves the earlier values in
// place. The loop does not stop at the first missing row, so one run reports them all.
bool MiniEventWispSubmanager::ReadConfiguration() {
    const auto misc = [this](const std::string& id) -> const Data::MiniEventMiscItem* {
        for (const auto& row : _reference->MiniEventMiscData)
            if (row != nullptr && row->id == id) return row.get();
        return nullptr;
    };
    const Data::MiniEventMiscItem* cooldown = misc("wispMotherCooldown");
    const Data::MiniEventMiscItem* spawnCount = misc("wispSpawnCount");
    bool complete = cooldown != nullptr && spawnCount != nullptr;
    for (const char* key : WispRows) {
        const bool found =
            std::any_of(_reference->MiniEventWispData.begin(), _reference->MiniEventWispData.end(),
                        [key](const auto& row) { return row != nullptr && row->id == key; });
        if (!found) {
            Bad(std::string("The wisp row \"") + key + "\" is missing");
            complete = false;
        }
    }
    if (!complete) {
        Bad("The wisp event's configuration is incomplete: the wisp rules do not run");
        return false;
    }
    _motherCooldown = cooldown->value;
    // A negative count is read as 0, which draws no wisps.
    _wispSpawnCount = std::max(0, spawnCount->value);
    _wispCaptureChances = GetWispConfigArray("captureChances");
    _wispCapturePoints = GetWispConfigArray("points");
    _captureGoalMin = GetWispConfigArray("captureGoalMin");
    _captureGoalMax = GetWispConfigArray("captureGoalMax");
    _wispVideoEligibility = GetWispConfigArray("videoEligible");
    _wispOrderItemValue = GetWispConfigArray("OrderItemValue");
    _wispOrderItemPool = GetWispConfigArray("OrderItemPool");
    _wispSpawnPoolDefaultArray = GetWispConfigArray("spawnPool");
    // Negative counts become 0 here. RepairSavedWispData uses these values as the upper bound of a
    // clamp whose lower bound is 0, and std::clamp needs the bounds in that order.
    for (int& count : _wispSpawnPoolDefaultArray) count = std::max(0, count);
    // A problem with the rewards costs only that kind its goal; the other kinds and the event
    // itself go on.
    for (int kind = 0; kind < WISP_KIND_COUNT; ++kind) {
        const std::string reason = GoalRewardsProblem(kind);
        _goalRewardsUsable[static_cast<std::size_t>(kind)] = reason.empty();
        if (!reason.empty())
            Bad("The capture goal rewards of wisp kind " + std::to_string(kind) + " " + reason +
                ": that kind has no goal");
    }
    return true;
}

void MiniEventWispSubmanager::RepairSavedWispData() {
    Data::MiniEventWispData& data = GetWispData();
    auto& wisps = data.WispsInForest;
    // From here on each kind has a count. A short list is filled with 0 and without a report; only
    // a longer one, which loses entries, is reported.
    if (wisps.size() != Kinds()) {
        if (wisps.size() > Kinds())
            Bad("Saved wisp data: counts of more than five kinds, the extra ones dropped");
        wisps.resize(Kinds(), 0);
    }
    for (std::size_t kind = 0; kind < Kinds(); ++kind) {
        if (wisps[kind] < 0) {
            Bad("Saved wisp data: a negative count of wisp kind " + std::to_string(kind) + ", read as 0");
            wisps[kind] = 0;
        } else if (wisps[kind] > MAX_WISPS_PER_KIND) {
            // The cap also bounds the work of SpawnStoredWisps, which creates one entity for each
            // counted wisp.
            Bad("Saved wisp data: " + std::to_string(wisps[kind]) + " wisps of kind " + std::to_string(kind) +
                ", read as " + std::to_string(MAX_WISPS_PER_KIND));
            wisps[kind] = MAX_WISPS_PER_KIND;
        }
    }
    // There is no upper limit here: SpawnStoredWisps later lowers the count to the number of wisps
    // that could really take the flag.
    if (data.videoWisps && *data.videoWisps < 0) {
        Bad("Saved wisp data: a negative video wisp count, read as 0");
        data.videoWisps = 0;
    }
    auto& pools = data.WispCapturePools;
    // An empty list is valid and means that no pool was drawn yet; GetWispCaptureChancePool makes
    // the entries when they are needed.
    if (!pools.empty() && pools.size() != Kinds()) {
        Bad("Saved wisp data: capture pools for " + std::to_string(pools.size()) + " kinds, made five");
        pools.resize(Kinds());
    }
    for (std::size_t kind = 0; kind < pools.size(); ++kind) {
        auto& pool = pools[kind];
        // An empty pool passes this test too, since all_of is true for an empty range. A cleared
        // pool is filled again at the next attempt on its kind.
        if (std::all_of(pool.begin(), pool.end(), [](std::int32_t o) { return o == 0 || o == 1; })) continue;
        Bad("Saved wisp data: the capture pool of kind " + std::to_string(kind) +
            " holds unknown outcomes, drawn again");
        pool.clear();
    }
    if (data.wispSpawnPool) {
        auto& bag = *data.wispSpawnPool;
        if (bag.size() != Kinds()) {
            Bad("Saved wisp data: a spawn bag of " + std::to_string(bag.size()) + " kinds, made five");
            bag.resize(Kinds(), 0);
        }
        for (std::size_t kind = 0; kind < Kinds(); ++kind) {
            // A bag only ever holds what one refill put in.
            const std::int32_t most = _wispSpawnPoolDefaultArray[kind];
            // With a default of 3 for a kind, a saved 5 becomes 3 and a saved -1 becomes 0. A
            // default that was lowered since the save therefore also lowers the bag.
            if (bag[kind] < 0 || bag[kind] > most) {
                Bad("Saved wisp data: the spawn bag holds " + std::to_string(bag[kind]) + " of kind " +
                    std::to_string(kind) + ", read as " + std::to_string(std::clamp(bag[kind], 0, most)));
                bag[kind] = std::clamp(bag[kind], 0, most);
            }
        }
    }
    if (data.captureGoals) {
        auto& goals = *data.captureGoals;
        if (goals.size() != Kinds()) {
            Bad("Saved wisp data: capture goals for " + std::to_string(goals.size()) + " kinds, made five");
            // Goals that were saved keep their progress and only added kinds get a new one. With 3
            // saved goals, kinds 3 and 4 are generated; with 7, the last two are dropped and the
            // loop does not run. A kind for which no goal can be made gets an empty one.
            const std::size_t had = std::min(goals.size(), Kinds());
            goals.resize(Kinds());
            for (std::size_t kind = had; kind < Kinds(); ++kind)
                goals[kind] =
                    GenerateCaptureGoal(static_cast<int>(kind)).value_or(Data::MiniEventCaptureGoalData{});
        }
        for (std::size_t kind = 0; kind < Kinds(); ++kind) {
            for (std::optional<std::int32_t>* count : {&goals[kind].progress, &goals[kind].target}) {
                // An absent count stays absent; only a present negative one is changed.
                if (!*count || **count >= 0) continue;
                Bad("Saved wisp data: a negative capture goal count of kind " + std::to_string(kind) +
                    ", read as 0");
                *count = 0;
            }
        }
    }
}

// ---- Kinds and configuration ----

int MiniEventWispSubmanager::GetWispIndexFromID(const std::string& id) const {
    // The position in WispIDs is the kind number used throughout. Unknown names give -1, which
    // GetWispNum reads as a count of 0 and RewardWisp rejects.
    const auto found = std::find(WispIDs.begin(), WispIDs.end(), id);
    return found == WispIDs.end() ? -1 : static_cast<int>(found - WispIDs.begin());
}

std::array<int, MiniEventWispSubmanager::WISP_KIND_COUNT> MiniEventWispSubmanager::GetWispConfigArray(
    const std::string& key) const {
    // The order of the columns fixes the kind numbers: common is 0 and legendary is 4. The first
    // row with the key wins.
    if (_reference != nullptr)
        for (const auto& row : _reference->MiniEventWispData)
            if (row != nullptr && row->id == key)
                return {row->common, row->uncommon, row->rare, row->epic, row->legendary};
    return {};
}

// ---- Spawning ----

void MiniEventWispSubmanager::CheckToRepopulateWispSpawnPool(bool initialise) {
    // Keeps two forms of one bag: the saved count per kind, and _currentWispSpawnPool with one
    // entry per wisp left. Counts of {2, 1, 0, 0, 1} unpack to {0, 0, 1, 4}. While the bag still
    // holds wisps it is unpacked only on request, because GetWispFromSpawnPool keeps both forms in
    // step. An empty bag is refilled from the default and unpacked in either case.
    Data::MiniEventWispData& data = GetWispData();
    if (!data.wispSpawnPool) data.wispSpawnPool = std::vector<std::int32_t>(Kinds(), 0);
    auto& bag = *data.wispSpawnPool;
    if (bag.size() < Kinds()) bag.resize(Kinds(), 0);
    const auto unpack = [this, &bag] {
        _currentWispSpawnPool.clear();
        for (std::size_t kind = 0; kind < Kinds(); ++kind)
            _currentWispSpawnPool.insert(_currentWispSpawnPool.end(),
                                         static_cast<std::size_t>(std::max(0, bag[kind])),
                                         static_cast<int>(kind));
    };
    // The sum starts as a 64-bit value, so large counts cannot overflow it.
    if (std::accumulate(bag.begin(), bag.begin() + WISP_KIND_COUNT, 0LL) > 0) {
        if (initialise) unpack();
        return;
    }
    std::copy(_wispSpawnPoolDefaultArray.begin(), _wispSpawnPoolDefaultArray.end(), bag.begin());
    unpack();
}

std::optional<MiniEventWispSubmanager::WispSpawn> MiniEventWispSubmanager::GetWispFromSpawnPool() {
    // Passing true matters: if the saved bag still holds wisps, false would return without
    // unpacking them and the pool would stay empty.
    if (_currentWispSpawnPool.empty()) CheckToRepopulateWispSpawnPool(true);
    if (_currentWispSpawnPool.empty()) {
        Bad("The spawn bag is empty and the \"spawnPool\" row holds no wisp: no wisp drawn");
        return std::nullopt;
    }
    // The upper bound is exclusive. Each remaining wisp is equally likely, so a kind with 3 of 10
    // entries comes up with a chance of 3 in 10. Drawn entries leave the pool, so the whole bag is
    // dealt before a refill.
    const int index = eng::Rng::shared().range(0, static_cast<int>(_currentWispSpawnPool.size()));
    const int kind = _currentWispSpawnPool[static_cast<std::size_t>(index)];
    _currentWispSpawnPool.erase(_currentWispSpawnPool.begin() + index);
    // The saved count follows the draw, so an event resumed in the middle of a bag goes on with
    // what is left of it.
    auto& bag = *GetWispData().wispSpawnPool;
    bag[static_cast<std::size_t>(kind)] = std::max(0, bag[static_cast<std::size_t>(kind)] - 1);
    // If that was the last wisp, the bag is refilled at once, so the save does not keep an empty
    // bag when the default row holds any.
    CheckToRepopulateWispSpawnPool(false);
    return WispSpawn{kind, false};
}

std::vector<MiniEventWispSubmanager::WispSpawn> MiniEventWispSubmanager::GenerateWispSpawnList(
    int spawnCount) {
    std::vector<WispSpawn> spawns;
    if (spawnCount <= 0) return spawns;
    spawnCount = std::min(spawnCount, MAX_BURST);
    spawns.reserve(static_cast<std::size_t>(spawnCount));
    // The scope object lives until the function returns, so it covers every draw of the loop.
    const SeededDrawScope seeded(*_randomManager, "MiniEventWispSpawns", true);
    for (int i = 0; i < spawnCount; ++i) {
        const std::optional<WispSpawn> spawn = GetWispFromSpawnPool();
        // A failed draw means that even the refill was empty. Further tries would fail the same
        // way, so the list ends here and may be shorter than asked.
        if (!spawn) break;
        spawns.push_back(*spawn);
    }
    return spawns;
}

void MiniEventWispSubmanager::TryAssignRandomWispSpawnAsVideoEligible(std::vector<WispSpawn>& spawns) {
    // Flags at most one wisp, chosen evenly among the unflagged ones of the highest eligible kind.
    // The first pass finds that kind and counts its candidates, the second walks to the picked
    // one. For kinds {0, 2, 2}, all eligible, the highest is 2 with two candidates; a pick of 1
    // passes the first and flags the last. With no eligible wisp the list stays unchanged, which
    // SpawnStoredWisps uses as its sign to stop.
    int highest = -1;
    int candidates = 0;
    for (const WispSpawn& spawn : spawns) {
        if (spawn.Video || spawn.Type < 0 || spawn.Type >= WISP_KIND_COUNT ||
            _wispVideoEligibility[static_cast<std::size_t>(spawn.Type)] <= 0)
            continue;
        // A higher kind restarts the count, so candidates of lower kinds do not widen the pick.
        if (spawn.Type > highest) {
            highest = spawn.Type;
            candidates = 0;
        }
        if (spawn.Type == highest) ++candidates;
    }
    if (highest < 0) return;
    int pick = eng::Rng::shared().range(0, candidates);
    for (WispSpawn& spawn : spawns) {
        if (spawn.Video || spawn.Type != highest) continue;
        if (pick-- == 0) {
            spawn.Video = true;
            return;
        }
    }
}

void MiniEventWispSubmanager::QueueWisps(int spawnCount) {
    if (spawnCount > MAX_BURST) {
        Bad("A burst of " + std::to_string(spawnCount) + " wisps, cut to " + std::to_string(MAX_BURST));
        spawnCount = MAX_BURST;
    }
    std::vector<WispSpawn> spawns = GenerateWispSpawnList(spawnCount);
    // The limit is tested first, so the video manager is neither asked nor stamped while enough
    // video wisps are out.
    if (GetVideoWispCount() < MAX_CONCURRENT_VIDEO_WISPS && _rewardVideoManager != nullptr &&
        _rewardVideoManager->MiniEventCanUseSecondaryVideoHurryCheck()) {
        TryAssignRandomWispSpawnAsVideoEligible(spawns);
        // Stamped even when no drawn wisp could carry the flag.
        _rewardVideoManager->HandleMiniEventSecondaryHurryVideoWatched();
    }
    _queuedWisps.reserve(_queuedWisps.size() + spawns.size());
    // Runs after the video flag is set, because RecordWispSpawn also counts that flag. The wisps
    // are counted when queued, not when created: if the event is resumed before the burst appears,
    // SpawnStoredWisps still brings them back.
    for (const WispSpawn& spawn : spawns) {
        RecordWispSpawn(spawn);
        _queuedWisps.push_back(spawn);
    }
}

void MiniEventWispSubmanager::OverrideQueuedWisps(const std::vector<int>& customWispSpawnList, bool) {
    // An empty list leaves an earlier script as it is, while any other list replaces it whole. The
    // scripted wisps go into their own list and are not counted here.
    if (customWispSpawnList.empty()) return;
    _wispQueueOverridden = true;
    _forceQueuedWisps.clear();
    for (int kind : customWispSpawnList) {
        if (kind < 0 || kind >= WISP_KIND_COUNT) {
            Bad("A scripted burst names wisp kind " + std::to_string(kind) + ", left out");
            continue;
        }
        _forceQueuedWisps.push_back(WispSpawn{kind, false});
    }
}

eng::Camera* MiniEventWispSubmanager::MainCamera() {
    // A camera that has gone gives null and is looked up again. A failed lookup is repeated at the
    // next call.
    if (eng::Camera* held = _mainCamera.get()) return held;
    eng::Camera* found = eng::Camera::main();
    _mainCamera = found != nullptr ? eng::Ref<eng::Camera>(*found) : eng::Ref<eng::Camera>();
    return found;
}

void MiniEventWispSubmanager::SpawnQueuedWisps() {
    eng::Camera* camera = MainCamera();
    const eng::Vector3 character = GetMiniEventCharacterPosition();
    if (camera == nullptr) {
        eng::logWarning(std::string(WispLogPrefix) + "No camera: the burst comes from the event character");
        // The overload empties the queue and raises OnMotherBirth itself, so returning here keeps
        // it to one signal per burst.
        SpawnQueuedWisps(GetWispSpawnPosition());
        return;
    }
    // The view's corners on the characters' plane.
    const float depth = character.z - camera->position().z;
    const eng::Vector3 bottomLeft = camera->viewportToWorldPoint({0.0f, 0.0f, depth});
    const eng::Vector3 topRight = camera->viewportToWorldPoint({1.0f, 1.0f, depth});
    const int width = static_cast<int>(topRight.x - bottomLeft.x);
    const int height = static_cast<int>(topRight.y - bottomLeft.y);
    eng::Rng& rng = eng::Rng::shared();
    // Half of the bursts spread over the top and bottom edges of the view, the others along its
    // left edge.
    const bool vertical = rng.range(0, 100) >= 50;
    std::vector<WispSpawn> queued;
    // The queue is emptied before any entity is created, so listeners of OnMotherBirth see it
    // empty and wisps queued meanwhile wait for the next burst.
    queued.swap(_queuedWisps);
    // Rounds down: of 5 wisps, 2 start at the top edge and 3 at the bottom.
    const std::size_t half = queued.size() / 2;
    for (std::size_t i = 0; i < queued.size(); ++i) {
        eng::Vector3 at{0.0f, 0.0f, character.z};
        if (vertical) {
            // The exclusive bound needs the + 1 to reach the far side: a width of 12 gives offsets
            // 0 to 12. A negative width counts as 0, which keeps the range valid.
            at.x = topRight.x - static_cast<float>(rng.range(0, std::max(width, 0) + 1));
            at.y = i < half ? topRight.y : bottomLeft.y;
        } else {
            at.x = bottomLeft.x;
            at.y = topRight.y - static_cast<float>(rng.range(0, std::max(height, 0) + 1));
        }
        CreateWispBaby(queued[i], at, true);
    }
    OnMotherBirth();
}

void MiniEventWispSubmanager::SpawnQueuedWisps(eng::Vector3 originPos) {
    std::vector<WispSpawn> queued;
    queued.swap(_queuedWisps);
    for (const WispSpawn& spawn : queued) CreateWispBaby(spawn, originPos, true);
    OnMotherBirth();
}

void MiniEventWispSubmanager::SpawnStoredWisps() {
    // The save holds counts per kind and one number of video wisps, not which wisp had the flag,
    // so the flags are dealt out again from the highest eligible kind down. The wisps are created
    // without RecordWispSpawn, since the counts already include them.
    std::vector<WispSpawn> spawns;
    const auto& wisps = GetWispData().WispsInForest;
    for (std::size_t kind = 0; kind < std::min(wisps.size(), Kinds()); ++kind)
        for (std::int32_t n = 0; n < wisps[kind]; ++n)
            spawns.push_back(WispSpawn{static_cast<int>(kind), false});
    const int saved = GetVideoWispCount();
    for (int i = 0; i < saved; ++i) {
        const auto flagged = [&spawns] {
            return std::count_if(spawns.begin(), spawns.end(), [](const WispSpawn& s) { return s.Video; });
        };
        const auto before = flagged();
        TryAssignRandomWispSpawnAsVideoEligible(spawns);
        // No new flag means no eligible wisp is left. With 5 saved video wisps but only 2 eligible
        // ones, the third round stops the loop and the count below becomes 2.
        if (flagged() == before) break;
    }
    GetWispData().videoWisps = static_cast<std::int32_t>(
        std::count_if(spawns.begin(), spawns.end(), [](const WispSpawn& s) { return s.Video; }));
    const eng::Vector3 at = GetWispSpawnPosition();
    for (const WispSpawn& spawn : spawns) CreateWispBaby(spawn, at, false);
}

void MiniEventWispSubmanager::CreateWispBaby(const WispSpawn& spawn, eng::Vector3 originPos, bool birth) {
    if (spawn.Type < 0 || spawn.Type >= WISP_KIND_COUNT || _entityManager == nullptr) return;
    const std::string* type = Constants::VerrinConstants::entityTypes().find("TYPE_WISPBABY");
    if (type == nullptr) return;
    Data::EntityDataItem data;
    data.speciesIdentifier = WispIDs[static_cast<std::size_t>(spawn.Type)];
    data.layerID = WispLayer;
    data.entityType = *type;
    // The entity data carries the video flag in fuseLevel: 1 for a video wisp, 0 for any other.
    data.fuseLevel = spawn.Video ? 1 : 0;
    data.SetPos(originPos.x, originPos.y, originPos.z);
    if (Entities::GameEntity* wisp = _entityManager->CreateEntityFromData(data, false))
        wisp->maturing = birth;
    // Restored wisps come back without the birth sound and without the maturing state.
    if (birth) PlayBornAudio();
}

void MiniEventWispSubmanager::PlayBornAudio() {
    if (_audioController == nullptr) return;
    Quorrel::Audio::AudioTools::CustomAudioEventData sound;
    sound.AudioID = "WispEvent/Wisp_Born";
    sound.IgnoreMultipleEventCatch = true;
    _audioController->PlayCustomAudioEvent(sound);
}

eng::Vector3 MiniEventWispSubmanager::GetWispSpawnPosition() {
    // Takes x and y from the event character but a fixed z. Without an event entity, x and y are
    // 0.
    eng::Vector3 at = GetMiniEventCharacterPosition();
    at.z = WISP_SPAWN_Z;
    return at;
}

// ---- Saved counts ----

int MiniEventWispSubmanager::GetWispNum(int wispIndex) const {
    const auto& wisps = GetWispData().WispsInForest;
    // Also catches the -1 of an unknown name, so RemoveWisp can pass its lookup on unchecked.
    if (wispIndex < 0 || static_cast<std::size_t>(wispIndex) >= wisps.size()) return 0;
    return wisps[static_cast<std::size_t>(wispIndex)];
}

const std::vector<std::int32_t>& MiniEventWispSubmanager::GetWispList() const {
    return GetWispData().WispsInForest;
}

int MiniEventWispSubmanager::GetWispsInForestCount() const {
    const auto& wisps = GetWispData().WispsInForest;
    return std::accumulate(wisps.begin(), wisps.end(), 0);
}

void MiniEventWispSubmanager::ModifyWisps(int wispType, bool videoEligible, int quantity) {
    if (wispType < 0 || wispType >= WISP_KIND_COUNT) return;
    auto& wisps = GetWispData().WispsInForest;
    if (wisps.size() <= static_cast<std::size_t>(wispType))
        wisps.resize(static_cast<std::size_t>(wispType) + 1, 0);
    auto& count = wisps[static_cast<std::size_t>(wispType)];
    // The count stops at 0: 2 wisps changed by -5 leave 0.
    count = std::max(0, count + quantity);
    if (videoEligible) ModifyVideoWispsCount(quantity);
}

void MiniEventWispSubmanager::RecordWispSpawn(const WispSpawn& spawn) {
    ModifyWisps(spawn.Type, spawn.Video, 1);
}

void MiniEventWispSubmanager::RemoveWisp(const std::string& wispID, bool videoEligible) {
    const int kind = GetWispIndexFromID(wispID);
    // The test keeps the video count from dropping for a wisp that its kind no longer counts.
    // Listeners are told in either case.
    if (GetWispNum(kind) > 0) ModifyWisps(kind, videoEligible, -1);
    OnRemoveWisp();
}

int MiniEventWispSubmanager::GetVideoWispCount() const {
    return GetWispData().videoWisps.value_or(0);
}

void MiniEventWispSubmanager::ModifyVideoWispsCount(int quantity) {
    GetWispData().videoWisps = std::max(0, GetVideoWispCount() + quantity);
}

// ---- Capture ----

int MiniEventWispSubmanager::GetWispCaptureChance(int wispIndex) const {
    if (wispIndex < 0 || wispIndex >= WISP_KIND_COUNT) return 0;
    return _wispCaptureChances[static_cast<std::size_t>(wispIndex)];
}

std::vector<std::int32_t>& MiniEventWispSubmanager::GetWispCaptureChancePool(int rarity) {
    // Returns the saved pool itself, not a copy, so the outcome TryCaptureWisp takes off is gone
    // from the save as well. An empty pool is filled with ten new outcomes first.
    auto& pools = GetWispData().WispCapturePools;
    if (pools.size() < Kinds()) pools.resize(Kinds());
    auto& pool = pools[static_cast<std::size_t>(std::clamp(rarity, 0, WISP_KIND_COUNT - 1))];
    if (!pool.empty()) return pool;
    // As the design computes it: in single precision, truncated.
    const float chance = static_cast<float>(GetWispCaptureChance(rarity));
    // A chance of 35 gives 3.5, cut to 3 catches and 7 misses. Below 10 the pool holds no catch;
    // from 100 up it holds ten.
    const int catches = static_cast<int>(chance / 100.0f * 10.0f);
    pool.resize(10);
    for (int k = 0; k < 10; ++k) pool[static_cast<std::size_t>(k)] = catches - k > 0 ? 1 : 0;
    eng::Rng& rng = eng::Rng::shared();
    // The swaps change places, not numbers, so a full pool always yields its exact share of
    // catches over ten attempts.
    for (std::size_t i = 0; i < pool.size(); ++i)
        std::swap(pool[i], pool[static_cast<std::size_t>(rng.range(0, static_cast<int>(pool.size())))]);
    return pool;
}

void MiniEventWispSubmanager::SetCustomCaptureChanceSpawnPool(
    const std::vector<std::int32_t>& customSpawnPool, int rarity) {
    if (rarity < 0 || rarity >= WISP_KIND_COUNT) return;
    auto& pools = GetWispData().WispCapturePools;
    if (pools.size() < Kinds()) pools.resize(Kinds());
    pools[static_cast<std::size_t>(rarity)] = customSpawnPool;
}

bool MiniEventWispSubmanager::TryCaptureWisp(int rarity) {
    if (rarity < 0 || rarity >= WISP_KIND_COUNT) {
        Bad("A capture attempt on wisp kind " + std::to_string(rarity) + " fails");
        return false;
    }
    auto& pool = GetWispCaptureChancePool(rarity);
    const std::int32_t outcome = pool.back();
    pool.pop_back();
    if (outcome == 1) {
        _missesInARow = 0;
        return true;
    }
    // A drawn miss becomes a catch once the limit is used up. With a limit of 2, two misses in a
    // row stand and the third attempt succeeds. The drawn outcome is spent all the same, and one
    // counter serves all kinds.
    if (ALLOW_WISP_CAPTURE_CATCHUP && _missesInARow + 1 > MAX_CONSECUTIVE_MISSES) {
        _missesInARow = 0;
        return true;
    }
    ++_missesInARow;
    return false;
}

bool MiniEventWispSubmanager::CheckMissesInARow() {
    if (_missesInARow <= MAX_CONSECUTIVE_MISSES) return false;
    _missesInARow = 0;
    return true;
}

void MiniEventWispSubmanager::RewardWisp(const std::string& wispID, bool progressCaptureGoal) {
    const int kind = GetWispIndexFromID(wispID);
    if (kind < 0) {
        Bad("A catch of unknown wisp \"" + wispID + "\" pays nothing");
        return;
    }
    switch (_miniEventManager->ActiveType()) {
        case Data::MiniEventType::Customer:
            // Items and goal progress are booked before OnWispCaptureSuccess, so its listeners
            // read the new numbers.
            ModifyOrderItemData(kind, GetOrderItemCountOnCapture());
            if (progressCaptureGoal) IncreaseCaptureGoalProgress(kind);
            OnWispCaptureSuccess();
            break;
        case Data::MiniEventType::Capture: {
            const auto [base, bonus] = GetWispPointsValue(kind);
            _miniEventManager->GivePoints(base, bonus);
            if (progressCaptureGoal) IncreaseCaptureGoalProgress(kind);
            break;
        }
        default:
            break;
    }
}

std::pair<int, int> MiniEventWispSubmanager::GetWispPointsValue(int wispIndex) const {
    if (wispIndex < 0 || wispIndex >= WISP_KIND_COUNT) return {0, 0};
    const int base = _wispCapturePoints[static_cast<std::size_t>(wispIndex)];
    const float multiplier =
        _buffManager != nullptr ? _buffManager->GetMultiplierWispMiniEventPoints() : 1.0f;
    const float scaled = multiplier * static_cast<float>(base);
    // Returns the base and the buff's extra apart, with the extra rounded up: base 10 at a
    // multiplier of 1.25 gives 12.5, so the bonus is 2.5 raised to 3. Without a buff manager the
    // multiplier is 1 and the bonus 0.
    return {base, static_cast<int>(std::ceil(scaled - static_cast<float>(base)))};
}

int MiniEventWispSubmanager::GetOrderItemCountOnCapture() const {
    const float multiplier =
        _buffManager != nullptr ? _buffManager->GetMultiplierWispMiniEventPoints() : 1.0f;
    // Rounds up, so a partial item counts as a whole one: 3 items at a multiplier of 1.5 make 4.5
    // and pay 5.
    return static_cast<int>(std::ceil(
        multiplier * static_cast<float>(Constants::VerrinConstants::MiniEventOrderItemsUponCaptureCount)));
}

void MiniEventWispSubmanager::SendWispCapturedWithVideoAnalytic() {
    _miniEventManager->LogMiniEventAnalytic("WispVideoCapture", {});
}

int MiniEventWispSubmanager::GetCountOfOrderItem(int tier) const {
    if (tier < 0 || tier >= WISP_KIND_COUNT) return 0;
    return std::max(0, _playerInventory->MiniEventGetOrderItemOfTierCount(tier));
}

void MiniEventWispSubmanager::ModifyOrderItemData(int tier, int count) {
    if (tier < 0 || tier >= WISP_KIND_COUNT) return;
    _playerInventory->MiniEventModifyOrderItems(tier, count);
    // A gain raises no refresh here; on a catch, RewardWisp signals it through
    // OnWispCaptureSuccess instead.
    if (count <= 0) OnOrderItemsRefreshed();
}

}  // namespace VerrinGamePlatform::Managers
