#pragma once
// The timed pop-up offers. Once the player's score reaches an offer row's threshold, one of the row's
// packs is queued and then put on sale for the row's duration: at most one offer is queued and one
// active, and between the end of one and the start of the next lies a global pause of
// `VerrinConstants::ShopOfferGlobalCooldown` seconds. A 2 s tick on the shared runner ends, activates
// and queues offers; the heads-up display shows the active one and opens its pop-up through
// OpenShopOfferMenu. Buying the pack through the pop-up ends the offer at once; so does a purchase of the
// pack that the store completes later, even in a later run, at the next tick.
//
// The queued and active offers and the last end time live in the save's offer bucket, so they survive
// restarts and the time runs on while the game is closed. An offer row naming a pack the shop's tables
// lack is logged and never offered; a saved queued offer that names no offer row or pack any more is
// logged and dropped, so it does not hold back every other offer. An active one the tables lack is not
// shown and ends when its time is up.
//
// A plain object, one per game scene. The tick reaches it through a guard and the purchase handler is a
// connection it owns, so neither outlives it. Main thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/Injection/Deps.h"
#include "engine/Injection/Lazy.h"
#include "engine/Injection/Optional.h"
#include "engine/Objects/Ref.h"
#include "engine/Scene/Routine.h"
#include "engine/Signals/Connection.h"
#include "engine/Signals/Multicast.h"

namespace Quorrel::Groundwell::Managers {
class TimeManager;
}
namespace Quorrel::Groundwell::Managers::Analytics {
class AnalyticsManager;
}
namespace Gatewise {
class CoroutineManager;
}
namespace VerrinGamePlatform::Data {
class Reference;
class ShopOfferData;
class ShopOfferItem;
}  // namespace VerrinGamePlatform::Data
namespace VerrinGamePlatform::UI {
class StaticInterfaceLayer;
}

namespace VerrinGamePlatform::Managers {

class PlayerInventory;
class ShopManager;
class ShopPurchaseManager;
class ShopViewItemDetail;

class ShopOfferManager {
public:
    using TimeManager = Quorrel::Groundwell::Managers::TimeManager;
    using AnalyticsManager = Quorrel::Groundwell::Managers::Analytics::AnalyticsManager;
    using ShopItem = std::shared_ptr<ShopViewItemDetail>;

    // The tick, in scaled seconds.
    static constexpr float UPDATE_DELAY = 2.0f;

    ShopOfferManager();
    ~ShopOfferManager();
    ShopOfferManager(const ShopOfferManager&) = delete;
    ShopOfferManager& operator=(const ShopOfferManager&) = delete;

    using Inject =
        eng::Deps<Data::Reference&, PlayerInventory&, TimeManager&, eng::Optional<Gatewise::CoroutineManager>,
                  ShopManager&, eng::Lazy<ShopPurchaseManager>, eng::Lazy<UI::StaticInterfaceLayer>,
                  eng::Optional<AnalyticsManager>>;
    void Init(Data::Reference& reference, PlayerInventory& playerInventory, TimeManager& timeManager,
              Gatewise::CoroutineManager* coroutineManager, ShopManager& shopManager,
              eng::LazyRef<ShopPurchaseManager> shopPurchaseManager,
              eng::LazyRef<UI::StaticInterfaceLayer> staticInterfaceLayer,
              AnalyticsManager* analyticsManager);

    // Loads the offer rows (once) and, unless asked not to (the save was migrated during this start, so
    // no offer runs in this run of the game), starts the tick.
    void ManualStart(bool disableShopOffersThisSession);
    // Drops every subscriber of both events, stops the tick and forgets the offer rows.
    void CleanupManager();
    // Starts the tick loop (stopping a running one first) and runs one tick at once.
    void StartUpdate();
    void StopUpdate();
    bool IsUpdating() const { return _updateRoutine.has_value(); }

    // One tick, what the loop runs every UPDATE_DELAY: the active offer ends when its time is up (or its
    // pack was bought while it ran); otherwise the queued one becomes active when the pause is over and it
    // is still valid; otherwise one is queued.
    void UpdateShopOffers();

    // The offer rows in ascending score order, equal scores in table order.
    const std::vector<std::shared_ptr<Data::ShopOfferItem>>& MilestoneOffers() const {
        return _milestoneOffers;
    }
    void FetchMilestoneOffers();

    bool AnyShopOfferActive() const;
    std::shared_ptr<Data::ShopOfferData> ActiveShopOffer() const;
    std::shared_ptr<Data::ShopOfferData> QueuedShopOffer() const;
    std::int64_t LastShopOfferEndTime() const;

    // Over when no offer has ended yet, or more than the global pause has passed since the last end.
    bool GlobalCooldownExpired() const;
    // Queues the first pack, in score order, that an offer may offer now; nothing while an offer is
    // queued or active, or the pause runs.
    void TryQueueShopOffer();
    void QueueShopOffer(const std::string& offerID, const std::string& packName, std::int64_t duration);
    // The pack may be offered by the offer now: valid in the catalogue, the score reaches its level, its
    // lapse since last offered is over and the pack before it in the offer was bought long enough ago.
    bool IsPackItemValidShopOffer(const ShopViewItemDetail& packItem,
                                  const Data::ShopOfferItem& shopOfferItem) const;
    bool CooldownLapseExpired(const ShopViewItemDetail& packItem,
                              const Data::ShopOfferItem& shopOfferItem) const;
    bool CooldownPurchaseExpired(const ShopViewItemDetail& packItem,
                                 const Data::ShopOfferItem& shopOfferItem) const;
    // Ends the active offer now: the pause starts and OnShopOfferEnded is raised.
    void DestroyActiveShopOffer();

    // Opens the active offer's pop-up; its buy button buys the pack and the purchase ends the offer.
    void OpenShopOfferMenu();
    void SendPopUpPackShownEvent();
    bool HasCurrentOfferBeenViewed() const;

    // Seconds the active offer still runs, never below 0; 0 without one.
    std::int64_t GetTimeLeftOnActiveShopOfferLong() const;
    float GetTimeLeftOnActiveShopOffer() const;
    // The time left in the invariant time-span form ("1.02:03:04", "02:03:04"); empty without an offer.
    std::string GetTimeLeftSplitString() const;
    // The whole percentage the active offer's pack takes off, halves to even; 0 without one.
    float GetPercentOff() const;
    // 0 without a record, or when the worth it is measured against is not above 0.
    float GetPercentOff(const ShopItem& itemDetail) const;

    // Of the offers whose every pack has a record, the records with a content of that item name.
    std::vector<ShopItem> GetShopOfferPacksByContent(const std::string& itemName) const;

    eng::Multicast<> OnShopOfferStarted;
    eng::Multicast<> OnShopOfferEnded;

private:
    std::int64_t Now() const;
    // The record of the offer's pack; none when the shop's tables lack the pack.
    ShopItem RecordOf(const Data::ShopOfferData& offer) const;
    const Data::ShopOfferItem* FindOffer(const std::string& offerID) const;
    // The records of the offer's packs in its order; none when a pack has no record.
    std::optional<std::vector<ShopItem>> RecordsOf(const Data::ShopOfferItem& offer) const;
    // Drops a saved queued offer that names no offer row or no pack any more; true when it did.
    bool DropBrokenQueuedOffer(const Data::ShopOfferData& queued);
    void ActivateQueuedShopOffer();
    void OnBuyClicked(const ShopItem& record);
    void OnActiveOfferPurchased(const std::string& packName);

    Data::Reference* _reference = nullptr;
    PlayerInventory* _playerInventory = nullptr;
    TimeManager* _timeManager = nullptr;
    eng::Ref<Gatewise::CoroutineManager> _coroutineManager;
    ShopManager* _shopManager = nullptr;
    eng::LazyRef<ShopPurchaseManager> _shopPurchaseManager;
    eng::LazyRef<UI::StaticInterfaceLayer> _staticInterfaceLayer;
    AnalyticsManager* _analyticsManager = nullptr;

    std::vector<std::shared_ptr<Data::ShopOfferItem>> _milestoneOffers;
    std::optional<eng::RoutineHandle> _updateRoutine;
    // The active offer's pack bought through the pop-up ends the offer.
    eng::Connection _purchaseConnection;
    // Saved offers already logged as broken, so a tick logs each once.
    std::set<std::string> _loggedActiveOffers;
    // What the runner's tick holds instead of `this`: it expires with the manager.
    std::shared_ptr<ShopOfferManager*> _guard;
};

}  // namespace VerrinGamePlatform::Managers
