#pragma once
// The rules of the two wisp mini events (`Capture` and `Customer`): wisps come into the garden in
// bursts drawn from a saved spawn bag, the player catches them by tap (a saved pool of ten outcomes per
// kind, with a forced catch after three misses in a row), net, HC or video; a catch pays event points (a
// Capture event) or order items (a Customer event) and counts toward the kind's capture goal, whose
// reward (often a further burst) is drawn from the downloaded weighted lists; and the wisp mother gives
// birth to a standard burst each time her saved cooldown has run out and she is claimed.
//
// Saved state is the mini-event bucket's `wispData`; wisps are never saved as entities: the garden is
// rebuilt from the saved counts at every start, the video flag assigned again to the rarest eligible
// kinds. Every operation that pays or spends changes the save within one call (a burst is counted in the
// saved garden as it is queued; a goal's reward is paid and the goal renewed together), so a save holds
// all of it or none of it.
//
// Saved wisp data and the downloaded goal rewards are outside input: counts of the wrong length are
// padded, negative counts read 0, pools holding outcomes other than 0 and 1 are redrawn, and a kind
// whose reward list is missing, weightless or holds a malformed item string gets no goal; each logged.
//
// A single of the game scene's container, also `IMiniEventWispSubmanager` (the effects and the
// reminders read it); it hands itself to the mini-event manager when made and takes itself back when it
// goes. The wisp controller of the event entity hands itself over the same way. Main thread only.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Injection/Deps.h"
#include "engine/Injection/Optional.h"
#include "engine/Maths/Vector3.h"
#include "engine/Objects/Ref.h"
#include "engine/Signals/Multicast.h"
#include "platform/Data/MiniEventCaptureGoalData.h"
#include "platform/Managers/IMiniEventWispSubmanager.h"
#include "platform/Managers/MiniEventSubmanager.h"

namespace eng {
class Camera;
}
namespace Quorrel::Audio {
class IAudioController;
}
namespace VerrinGamePlatform::Data {
class MiniEventCustomerOrder;
class MiniEventOrderData;
class MiniEventTarsuBucket;
class MiniEventWispData;
}  // namespace VerrinGamePlatform::Data
namespace VerrinGamePlatform::Entities::MiniEvent {
class MiniEventEntityWispController;
}
namespace VerrinGamePlatform::UI {
class StaticInterfaceLayer;
}

namespace VerrinGamePlatform::Managers {

class RandomManager;
class RewardVideoManager;

class MiniEventWispSubmanager : public MiniEventSubmanager, public IMiniEventWispSubmanager {
public:
    using IAudioController = Quorrel::Audio::IAudioController;
    using MiniEventEntityWispController = Entities::MiniEvent::MiniEventEntityWispController;

    // One wisp waiting to be spawned: its kind (0 common to 4 legendary) and whether it is the video wisp.
    class WispSpawn {
    public:
        int Type = 0;
        bool Video = false;
    };

    static constexpr int WISP_KIND_COUNT = 5;
    static constexpr int MAX_CONCURRENT_VIDEO_WISPS = 1;
    static constexpr bool ALLOW_WISP_CAPTURE_CATCHUP = true;
    static constexpr int MAX_CONSECUTIVE_MISSES = 3;
    static constexpr int INITIAL_CAPTURE_GOAL_TARGET_COUNT = 3;
    // Seconds between a reached goal and its announcement.
    static constexpr float CAPTURE_GOAL_DELAY = 1.0f;
    // The z of a wisp restored at the event character.
    static constexpr float WISP_SPAWN_Z = -75.0f;
    // Bounds on what saved or downloaded data can ask for: wisps of one kind in the garden, wisps in one
    // burst.
    static constexpr int MAX_WISPS_PER_KIND = 500;
    static constexpr int MAX_BURST = 100;

    // The species ids "01" to "05", in kind order.
    const std::array<std::string, WISP_KIND_COUNT> WispIDs = {"01", "02", "03", "04", "05"};

    using Inject =
        eng::Deps<MiniEventManager&, MiscManager&, Data::Reference&, PlayerInventory&, TimeManager&,
                  eng::Optional<UI::IDialogManager>, eng::Optional<ILocalisationProvider>,
                  eng::Optional<BuffManager>, EntityManager&, eng::Optional<UI::StaticInterfaceLayer>,
                  eng::Optional<RewardVideoManager>, eng::Optional<IAudioController>, RandomManager&>;
    // The interface, videos and audio may be missing: no announcement, no video wisp, no sound.
    void Init(MiniEventManager& miniEventManager, MiscManager& miscManager, Data::Reference& reference,
              PlayerInventory& playerInventory, TimeManager& timeManager, UI::IDialogManager* dialogManager,
              ILocalisationProvider* localisationManager, BuffManager* buffManager,
              EntityManager& entityManager, UI::StaticInterfaceLayer* staticInterfaceLayer,
              RewardVideoManager* rewardVideoManager, IAudioController* audioController,
              RandomManager& randomManager);

    MiniEventWispSubmanager();
    ~MiniEventWispSubmanager() override;
    MiniEventWispSubmanager(const MiniEventWispSubmanager&) = delete;
    MiniEventWispSubmanager& operator=(const MiniEventWispSubmanager&) = delete;

    // ---- Life cycle ----
    // Reads the configuration (a missing row or a malformed goal list leaves the rules inactive, logged),
    // mends the saved state, checks the spawn bag, draws the goals of a new event, restores the saved
    // wisps into the garden and, for a new event, scripts the first capture attempts.
    void InitEvent(bool firstStart) override;
    void SlowUpdate() override {}
    void CleanupEvent() override;
    void CleanupManager() override;
    // The wisp controller that handed itself over, else the base's neutral one.
    Entities::MiniEventEntityController& EntityController() override;
    void SetEntityController(MiniEventEntityWispController& controller);
    // Only the controller held is taken back.
    void TakeBackEntityController(const MiniEventEntityWispController& controller);
    // Starts the death of every wisp entity, active or not.
    void CleanupWisps();

    // ---- Kinds and configuration ----
    // The position of the id in WispIDs; -1 when absent.
    int GetWispIndexFromID(const std::string& id) const;
    // The first wisp row of the key, in column order; zeros without one.
    std::array<int, WISP_KIND_COUNT> GetWispConfigArray(const std::string& key) const;
    int MotherCooldown() const { return _motherCooldown; }
    int WispSpawnCount() const { return _wispSpawnCount; }

    // ---- Spawning ----
    // Draws a burst from the bag (seeded for the player), marks one video wisp when the video rules allow
    // it, counts the burst in the saved garden and queues it.
    void QueueWisps(int spawnCount);
    // The next claim of the mother gives exactly these kinds (plain wisps); null or empty: nothing.
    void OverrideQueuedWisps(const std::vector<int>& customWispSpawnList, bool videoWisp);
    // Creates the queued wisps at the edges of the camera's view, flying in; clears the queue and raises
    // OnMotherBirth.
    void SpawnQueuedWisps();
    // The same from one origin.
    void SpawnQueuedWisps(eng::Vector3 originPos);
    // Rebuilds the garden's wisps from the saved counts, placed at their hover spots.
    void SpawnStoredWisps();
    void CreateWispBaby(const WispSpawn& spawn, eng::Vector3 originPos, bool birth);
    // The event character's position with z = WISP_SPAWN_Z.
    eng::Vector3 GetWispSpawnPosition();
    const std::vector<WispSpawn>& QueuedWisps() const { return _queuedWisps; }
    // The bag unpacked: kind i repeated as often as the saved bag holds it, in kind order.
    const std::vector<int>& CurrentWispSpawnPool() const { return _currentWispSpawnPool; }
    // Refills an emptied bag from the "spawnPool" row; with initialise, also unpacks a bag that holds some.
    void CheckToRepopulateWispSpawnPool(bool initialise);
    // One wisp taken from the bag (without replacement); none when the bag is empty and cannot refill.
    std::optional<WispSpawn> GetWispFromSpawnPool();
    std::vector<WispSpawn> GenerateWispSpawnList(int spawnCount);
    // Flags the rarest eligible spawn (uniform among those of that kind) as the video wisp.
    void TryAssignRandomWispSpawnAsVideoEligible(std::vector<WispSpawn>& spawns);

    // ---- Saved counts ----
    int GetWispNum(int wispIndex) const;
    const std::vector<std::int32_t>& GetWispList() const;
    int GetWispsInForestCount() const;
    void ModifyWisps(int wispType, bool videoEligible, int quantity);
    void RecordWispSpawn(const WispSpawn& spawn);
    // Never below 0; always raises OnRemoveWisp.
    void RemoveWisp(const std::string& wispID, bool videoEligible);
    int GetVideoWispCount() const;
    void ModifyVideoWispsCount(int quantity);

    // ---- Capture ----
    int GetWispCaptureChance(int wispIndex) const;
    // The kind's remaining outcomes (1 catch, 0 miss; the last is used next), refilled with ten when empty.
    std::vector<std::int32_t>& GetWispCaptureChancePool(int rarity);
    void SetCustomCaptureChanceSpawnPool(const std::vector<std::int32_t>& customSpawnPool, int rarity);
    // One tap attempt: the pool's last outcome, a fourth failing draw in a row (over all kinds) a catch.
    bool TryCaptureWisp(int rarity);
    bool CheckMissesInARow();
    int MissesInARow() const { return _missesInARow; }
    // Pays a catch: points (Capture) or order items (Customer), then, with progressCaptureGoal, the goal.
    void RewardWisp(const std::string& wispID, bool progressCaptureGoal);
    // (base, bonus) points of a catch; the bonus is the wisp points buff's share, rounded up.
    std::pair<int, int> GetWispPointsValue(int wispIndex) const;
    int GetOrderItemCountOnCapture() const override;
    void SendWispCapturedWithVideoAnalytic();
    // Order items of the tier the player holds (Customer event); 0 outside the five tiers.
    int GetCountOfOrderItem(int tier) const override;
    // Adds the signed count to the tier's owned items; raises OnOrderItemsRefreshed only for a spend (a
    // count of 0 or below), since a catch's gain is shown by its arriving particles.
    void ModifyOrderItemData(int tier, int count);
    Data::MiniEventWispData& GetWispData() const;

    // ---- Customer orders (MiniEventWispSubmanagerOrders.cpp) ----
    // Every change of owned items, orders and the bag happens within one call, so a save holds all of
    // it or none of it. The saved order data is outside input: it is mended at each start (see
    // RepairSavedOrderData).
    static constexpr int SECONDS_PER_HOUR = 3600;
    // Bounds on what a saved order record can ask for: items of one tier held (the first orders' bag
    // holds one entry for each), items of one tier an order asks for (no order asks more than four).
    static constexpr int MAX_OWNED_ORDER_ITEMS = 10000;
    // The platform's constants: 4 items an order at most, 3 orders, no customer sprites.
    static int MaxOrderItems();
    static int MaxCustomerOrders();
    static bool UseCustomerSprites();
    // The orders mended and topped up to three, then a count for every tier.
    void InitialiseCustomerEvent();
    // Tops the saved list up to MaxCustomerOrders with new orders.
    void InitialiseCustomerOrders();
    void InitialiseOrderItems();
    // At the page's first opening in an event, deals the first orders from what the player holds.
    void CheckMenuFirstOpenOfEvent();
    void SetFirstCustomerOrdersOfEvent(bool includeInForestEntities);
    void GenerateAchievableListOfOrders();
    Data::MiniEventCustomerOrder GenerateCustomerOrderData();
    void RefillOrderItemPool();
    // A tier taken from the bag (refilled when empty); -1, logged, when the "OrderItemPool" row holds none.
    int GetRandomOrderItemFromPool();
    // The bag's last tier, not taken; -1 when the bag cannot refill.
    int GetNextOrderItemFromPool();
    void RemoveOrderItemFromPool(int index);
    int GetOrderItemValueFromTier(int tier) const;
    std::vector<Data::MiniEventCustomerOrder>& GetCustomerOrderList();
    // Null outside the saved list.
    Data::MiniEventCustomerOrder* GetCustomerOrderDataItem(int index);
    // Serves one owned item of the tier into the order of the slot: only into a servable order (no
    // cooldown) that still needs the tier, and only with one owned. False, changing nothing, otherwise.
    bool TryAddOrderItemToCustomerOrder(int itemId, int orderItemIndex);
    void CheckOrderCompleted(Data::MiniEventCustomerOrder& order, int orderItemIndex);
    void RewardOrder(const Data::MiniEventCustomerOrder& order);
    int CalculatePointsForOrder(const Data::MiniEventCustomerOrder& order) const;
    // Gives one served item of the tier back; an item that was not served changes nothing.
    void RefundOrderItem(int orderIndex, int itemTier);
    // Refunds every served item, puts a new order in the slot and starts its cooldown, in one call.
    void ReRollOrder(int index);
    void SetCustomerOrderCooldown(int index);
    void OnCustomerOrderCooldownLapsed(int index);
    void AddCustomCustomerOrderToPool(const Data::MiniEventCustomerOrder& order);
    void ForceAddAllCustomOrdersToOrderList();
    const std::vector<Data::MiniEventCustomerOrder>& CustomOrderPool() const { return _customOrderPool; }
    bool CanPlayerCompleteAnyOrder();
    bool CheckOrderItemPointsTotalForFirstMilestone() const;
    // The saved order data read as the rules can run it: five tiers in every per-tier list, no negative
    // count, no held count past MAX_OWNED_ORDER_ITEMS, no order asking more than MaxOrderItems of a
    // tier, nothing served beyond what is asked (the excess given back), the bag's tiers within the five
    // and at most three orders (the others' served items given back); each repair logged.
    void RepairSavedOrderData();

    // ---- Capture goals ----
    // One goal per kind; a kind without a usable reward list holds an empty goal (no target, no reward).
    std::vector<Data::MiniEventCaptureGoalData> GenerateCaptureGoals(bool firstStart);
    // None for a kind without a usable reward list.
    std::optional<Data::MiniEventCaptureGoalData> GenerateCaptureGoal(int wispIndex);
    // Null when there are no goals, the index is beyond them or the kind has none.
    const Data::MiniEventCaptureGoalData* GetCaptureGoalData(int wispIndex) const;
    void IncreaseCaptureGoalProgress(int wispIndex);
    void RewardCaptureGoal(int wispIndex);
    // After CAPTURE_GOAL_DELAY, on the event entity: the slide-down and, with activateCharacter, the pan
    // to the mother and her birth. Without the entity nothing is announced.
    void DelayedCaptureGoalAnnouncement(const std::string& title, const std::string& description,
                                        bool activateCharacter);

    // ---- The mother ----
    int GetMotherReadyCooldown() const { return _motherCooldown; }
    // motherTimestamp + cooldown; 0 while unset.
    std::int64_t GetMotherReadyTimestamp() const;
    bool IsMotherReady() const;
    std::int64_t TimeUntilMotherReady() const override;
    // Ready at once.
    void HurryMother();
    // Moves a set stamp back; an unset one stays unset.
    void HurryMother(int seconds);
    // Stamps now and queues the standard burst (or the scripted one).
    void ClaimWispMother();

    // ---- Change events (cleared by CleanupManager) ----
    eng::Multicast<> OnMotherClaimed;
    eng::Multicast<> OnMotherBirth;
    eng::Multicast<> OnCaptureGoalClaimed;
    eng::Multicast<> OnRemoveWisp;
    eng::Multicast<> OnWispCaptureSuccess;
    eng::Multicast<int> OnOrderCompleted;
    eng::Multicast<int> OnOrderRefreshed;
    eng::Multicast<> OnOrderItemsRefreshed;

private:
    Data::MiniEventTarsuBucket& Bucket() const;
    std::int64_t Now() const;
    bool ReadConfiguration();
    // The saved record read as the rules can run it (see the header's note on bad input).
    void RepairSavedWispData();
    // Why the kind's downloaded goal rewards cannot be drawn from; empty when they can.
    std::string GoalRewardsProblem(int wispIndex) const;
    eng::Camera* MainCamera();
    void PlayBornAudio();

    UI::StaticInterfaceLayer* _staticInterfaceLayer = nullptr;
    RewardVideoManager* _rewardVideoManager = nullptr;
    IAudioController* _audioController = nullptr;
    RandomManager* _randomManager = nullptr;
    MiniEventEntityWispController* _entityController = nullptr;
    bool _registered = false;

    int _motherCooldown = 0;
    int _wispSpawnCount = 0;
    std::array<int, WISP_KIND_COUNT> _wispCaptureChances{};
    std::array<int, WISP_KIND_COUNT> _wispCapturePoints{};
    std::array<int, WISP_KIND_COUNT> _captureGoalMin{};
    std::array<int, WISP_KIND_COUNT> _captureGoalMax{};
    std::array<int, WISP_KIND_COUNT> _wispVideoEligibility{};
    std::array<int, WISP_KIND_COUNT> _wispOrderItemValue{};
    std::array<int, WISP_KIND_COUNT> _wispOrderItemPool{};
    std::array<int, WISP_KIND_COUNT> _wispSpawnPoolDefaultArray{};
    std::array<bool, WISP_KIND_COUNT> _goalRewardsUsable{};

    std::vector<WispSpawn> _queuedWisps;
    std::vector<WispSpawn> _forceQueuedWisps;
    bool _wispQueueOverridden = false;
    std::vector<int> _currentWispSpawnPool;
    int _missesInARow = 0;
    eng::Ref<eng::Camera> _mainCamera;
    Data::MiniEventOrderData& OrderData() const;
    std::vector<Data::MiniEventCustomerOrder> _customOrderPool;
    // These rules while they live, for the announcement's routine on the entity.
    std::shared_ptr<MiniEventWispSubmanager*> _guard;
};

}  // namespace VerrinGamePlatform::Managers
