#pragma once
// The shop's catalogue: the rows of the shop lists with the pack each offers now, one record per offered
// pack bound to its saved purchase record, and the globally limited packs of the calendar events running
// now with their server-wide stock.
//
// ManualStart builds it once per game scene (the game manager awaits it after the camera, before the
// tutorials): a new "shopVersion" wipes the saved records first, then the global packs are read from the
// calendar and the server's counters, then the rows choose their packs and the records are made. A global
// pack whose counter could not be read has no fresh count and is not offered until a read succeeds, so a
// server fault never shows a sold-out pack for sale again.
//
// Pack rows are found through indexes built from the pack table at the start and at each list fetch; the
// records through the map and its SKU index, kept with the map. The rotation of the rows and the daily
// deals live in ShopManagerRotation.cpp, the SKUs, store prices and currency signs in
// ShopManagerPrices.cpp. Bound once per game scene; main thread only.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/Injection/Deps.h"
#include "engine/Injection/Lazy.h"
#include "engine/Injection/Optional.h"
#include "engine/Signals/Multicast.h"
#include "engine/Tasks/CancelToken.h"
#include "engine/Tasks/Task.h"
#include "platform/Data/ShopPackContent.h"
#include "platform/Enumerations/ShopViewItemTypes.h"
#include "platform/Managers/GlobalPackData.h"
#include "platform/Managers/ShopViewItemDetail.h"
#include "platform/Managers/ShopViewItemIndex.h"

namespace Stagehold {
class PlatformSettingsManager;
}
namespace Stagehold::ServerCommands {
class IServerCommandFactory;
}
namespace Quorrel::Groundwell::Managers {
class TimeManager;
}
namespace Quorrel::Groundwell::Managers::Analytics {
class AnalyticsManager;
}
namespace Quorrel::Groundwell::Localisation {
class ILocalisationProvider;
}
namespace VerrinGamePlatform::Data {
class Reference;
class ShopListItem;
class ShopPackItem;
}  // namespace VerrinGamePlatform::Data
namespace VerrinGamePlatform::Sprites {
class AssetLoader;
}

namespace VerrinGamePlatform::Managers {

class BuffManager;
class ICollectionManager;
class CreatureManager;
class IMiniEventManager;
class MiscManager;
class PlayerInventory;
class RewardVideoManager;

class ShopManager {
public:
    using Types = Enumerations::ShopViewItemTypes;
    using TimeManager = Quorrel::Groundwell::Managers::TimeManager;
    using AnalyticsManager = Quorrel::Groundwell::Managers::Analytics::AnalyticsManager;
    using ILocalisationProvider = Quorrel::Groundwell::Localisation::ILocalisationProvider;
    using IServerCommandFactory = Stagehold::ServerCommands::IServerCommandFactory;
    using DetailPtr = std::shared_ptr<ShopViewItemDetail>;
    using IndexPtr = std::shared_ptr<ShopViewItemIndex>;
    // SKU -> (ISO currency code, price in that currency), as the storefront reports it.
    using SkuPriceMap = std::map<std::string, std::pair<std::string, double>>;
    // (pack name, record); both empty when nothing was found.
    using NamedDetail = std::pair<std::string, DetailPtr>;

    static constexpr const char* LIFESPAN_ITEM_TEXT = "SHOP_CONTENT_ITEM_TEXT";
    static constexpr const char* NUM_ITEM_TEXT = "SHOP_CONTENT_ITEM_TEXT_2";

    ShopManager();
    ~ShopManager();
    ShopManager(const ShopManager&) = delete;
    ShopManager& operator=(const ShopManager&) = delete;

    // The storefront is not taken: the purchase flow owns that side. The managers that may come later in
    // the scene (or need the shop themselves) are looked up at their first use.
    using Inject =
        eng::Deps<PlayerInventory&, eng::Optional<Data::Reference>, eng::Optional<ILocalisationProvider>,
                  eng::Optional<TimeManager>, eng::Lazy<ICollectionManager>, eng::Optional<MiscManager>,
                  eng::Optional<Sprites::AssetLoader>, eng::Lazy<IMiniEventManager>, eng::Lazy<BuffManager>,
                  eng::Lazy<CreatureManager>, eng::Optional<Stagehold::PlatformSettingsManager>,
                  eng::Optional<IServerCommandFactory>, eng::Optional<AnalyticsManager>,
                  eng::Lazy<RewardVideoManager>>;
    void Init(PlayerInventory& playerInventory, Data::Reference* reference = nullptr,
              ILocalisationProvider* localisationManager = nullptr, TimeManager* timeManager = nullptr,
              eng::LazyRef<ICollectionManager> collectionManager = {}, MiscManager* miscManager = nullptr,
              Sprites::AssetLoader* assetLoader = nullptr,
              eng::LazyRef<IMiniEventManager> miniEventManager = {},
              eng::LazyRef<BuffManager> buffManager = {}, eng::LazyRef<CreatureManager> creatureManager = {},
              Stagehold::PlatformSettingsManager* platformSettingsManager = nullptr,
              IServerCommandFactory* serverCommandFactory = nullptr,
              AnalyticsManager* analyticsManager = nullptr,
              eng::LazyRef<RewardVideoManager> rewardVideoManager = {});

    // ---- Catalogue ----

    // Builds the catalogue: the version check, the global packs, the rows, the records.
    eng::Task<> ManualStart();
    // Empties the rows, the records and the purchase-recovery records.
    void CleanupManager();

    // Rebuilds ValidGlobalPacks from the running calendar events and the server's counters.
    eng::Task<> CheckForGlobalPacks();
    // One entry of a calendar item's shopPacks: a pack name, or a pack name, "|" and the event's
    // server-wide quantity ("O_LIMITED_001|500").
    struct ShopPacksEntry {
        std::string packName;
        std::optional<std::int32_t> quantity;
    };
    // None when a quantity is given that is not a whole number.
    static std::optional<ShopPacksEntry> ReadShopPacksEntry(std::string_view entry);
    // The server-wide purchases of a pack; none when the counter could not be read.
    eng::Task<std::optional<std::int32_t>> GetPublicCountForPack(std::string packName);
    // Rebuilds the rows, each choosing its active pack.
    void FetchShopViewList();
    // Whether a pack may be offered at all; names above the record types are always valid.
    bool IsPackValid(const std::string& packName) const;
    // The player's score reaches the minLevel of the first active row of that name.
    bool IsPackLevelRequirementMet(const std::string& packName) const;
    // Drops the records of packs no row offers (decorations and pop-up offers kept) and of global packs
    // of no running event, then makes the records the rows' active packs lack.
    void SyncShopViewDetails();
    // Makes the record of a pack from its first active row and its saved record; logs when no row.
    void FetchDetailInfoForPackName(const std::string& packName);
    // The pack's saved record leaves the bucket and its record the catalogue.
    void RemoveShopItem(const std::string& packName);
    // The record, made when missing; none when the pack has no active row.
    DetailPtr TryGetPackItem(const std::string& packName);
    // The record of a pack, or none.
    DetailPtr GetShopViewItemDetail(const std::string& key) const;
    // The rows of a type, in list order.
    std::vector<IndexPtr> GetShopViewItemIndexesOfType(Types type) const;
    // The type of a pack name by the view-type patterns; Unknown when none matches.
    static Types ShopViewItemNameToType(std::string_view packName);
    // Whether a row whose active pack has a record is shown to this player now.
    bool ShouldShowItem(const ShopViewItemIndex& index) const;

    bool IsShopTypeDiscountItem(const ShopViewItemIndex& index, Types type) const;
    IndexPtr GetShopTypeDiscountItemIndex(Types type) const;
    DetailPtr GetShopTypeDiscountItemDetail(Types type) const;
    bool IsShopTypeOriginalItem(const ShopViewItemIndex& index, Types type) const;
    IndexPtr GetShopTypeOriginalItemIndex(Types type) const;
    DetailPtr GetShopTypeOriginalItemDetail(Types type) const;

    // Purchases of the hard-currency packs now in the catalogue.
    std::int32_t HCPurchasedNum() const;
    // The localised text of one content of a pack.
    std::string GetShopPackContentName(const Data::ShopPackContent& content) const;
    // The count as the shop shows it: "9999", "10k", "999k", "1m".
    static std::string ShopCountText(std::int32_t count);
    // Rounds a record's soft currency up to the player's progression, once per pack.
    ShopViewItemDetail& ScaleSCInPack(ShopViewItemDetail& detail);
    void ScaleSCInPacks();
    // Loads the shown packs' sprites into the cache; fire and forget.
    void PreloadShopAssets();

    const std::vector<IndexPtr>& ShopViewItemsIndexes() const { return _shopViewItemsIndexes; }
    void SetShopViewItemsIndexes(std::vector<IndexPtr> value) { _shopViewItemsIndexes = std::move(value); }
    const std::map<std::string, GlobalPackData>& ValidGlobalPacks() const { return _validGlobalPacks; }
    void SetValidGlobalPacks(std::map<std::string, GlobalPackData> value) {
        _validGlobalPacks = std::move(value);
    }
    // The records by pack name.
    const std::map<std::string, DetailPtr>& ShopViewItemDetails() const { return _shopViewItemDetails; }
    // Set once the store prices were applied.
    bool Initialised() const { return _initialised; }

    // Packs whose soft-currency contents were scaled already.
    std::vector<std::string> SCScaledPackIDs;
    // Raised after each sync of the records.
    eng::Multicast<> OnShopViewDetailsSynced;

    // ---- Pack rows, by the indexes ----

    // The first row of that id, active or not; none.
    std::shared_ptr<Data::ShopPackItem> FindPackRow(const std::string& packName) const;
    // The first active row of that id; none.
    std::shared_ptr<Data::ShopPackItem> FindActivePackRow(const std::string& packName) const;
    // The first row, active or not, whose SKU equals `sku` with letter case ignored; none.
    std::shared_ptr<Data::ShopPackItem> FindPackRowBySku(const std::string& sku) const;
    // The record sold under exactly this SKU, the first in pack-name order; none.
    DetailPtr FindDetailBySku(const std::string& sku) const;

    // ---- Rotation and daily deals (ShopManagerRotation.cpp) ----

    // Before the shop is shown: rotates the rows that are out of date, syncs, runs the daily refresh
    // when due and writes the global stock into the saved records.
    eng::Task<> OnPreShopPanelViewed();
    // After the shop is shown: starts the cycle of every shown pack.
    void OnPostShopPanelViewed();
    bool IsShopIndexOutDate(const ShopViewItemIndex& viewItemIndex) const;
    bool IsShopIndexOutDateByShopItem(const ShopViewItemDetail& viewItemDetail) const;
    // The type's lifespan in seconds; 0 without one.
    static std::int32_t GetTimeSpan(Types itemType);
    std::int32_t GetDailyItemsRefreshTimeLeft() const;
    std::int32_t GetWeeklyDealTimeLeft(const ShopViewItemDetail& weeklyItemDetail) const;
    // Today's purchase counts of every record and saved record back to 0.
    void RefreshDailyDeals();
    void CheckToRemoveExcessDailyDealsFromData();
    void UpdateWeeklyShopItemTimestamp(const std::string& itemName, ShopViewItemDetail& shopItem1);
    // The shop button's badge.
    bool IsThereAnyUnviewedPacks() const;

    // ---- SKUs and store prices (ShopManagerPrices.cpp) ----

    const std::vector<std::string>& GetAllSkus();
    void SetSkuPrice(SkuPriceMap skuPriceDict);
    bool TrySetItemSkuPrice(ShopViewItemDetail& record);
    std::string GetCurrencySymbolFromCode(const std::string& currencyCode);
    const std::string& CurrencySymbol() const { return _currencySymbol; }
    NamedDetail GetShopViewItemDetailBySKU(const std::string& sku) const;
    NamedDetail GetPurchaseItemDetailBySKU(const std::string& sku);

    // Seconds per view type; the types not listed have no lifespan.
    static const std::map<Types, std::int32_t>& ITEM_LIFESPAN();

private:
    friend class ShopViewItemIndex;

    // The bodies of the tasks above, each tied to this object's lifetime.
    eng::Task<> StartCatalogue();
    eng::Task<> ReadGlobalPacks();
    eng::Task<std::optional<std::int32_t>> ReadPublicCount(std::string packName);
    eng::Task<> PreloadSprites();

    // The row's active pack by its saved records and its sort style; none: no row.
    std::optional<std::string> ChooseActivePack(const Data::ShopListItem& row,
                                                const std::vector<std::string>& savedNames) const;
    void AddShopListRow(const Data::ShopListItem& row, const std::vector<std::string>& savedNames);
    bool ArePackContentsValid(Types type, const Data::ShopPackItem& row) const;
    // Discount (the cheapest) and original (the dearest) rows of a type.
    IndexPtr CheapestOrDearestOfType(Types type, bool cheapest) const;
    void RebuildPackRowIndexes();
    // A global pack of a running event whose server count could not be read.
    bool IsWithoutFreshCount(const std::string& packName) const;
    void StoreDetail(const std::string& packName, DetailPtr detail);
    void EraseDetail(const std::string& packName);
    std::int64_t Now() const;
    Data::ShopBucket* Bucket() const;

    PlayerInventory* _playerInventory = nullptr;
    Data::Reference* _reference = nullptr;
    ILocalisationProvider* _localisationManager = nullptr;
    TimeManager* _timeManager = nullptr;
    eng::LazyRef<ICollectionManager> _collectionManager;
    MiscManager* _miscManager = nullptr;
    Sprites::AssetLoader* _assetLoader = nullptr;
    eng::LazyRef<IMiniEventManager> _miniEventManager;
    eng::LazyRef<BuffManager> _buffManager;
    eng::LazyRef<CreatureManager> _creatureManager;
    Stagehold::PlatformSettingsManager* _platformSettingsManager = nullptr;
    IServerCommandFactory* _serverCommandFactory = nullptr;
    AnalyticsManager* _analyticsManager = nullptr;
    eng::LazyRef<RewardVideoManager> _rewardVideoManager;

    std::map<std::string, DetailPtr> _shopViewItemDetails;
    // SKU -> pack name of the first record (in map order) sold under it.
    std::unordered_map<std::string, std::string> _detailNameBySku;
    std::vector<IndexPtr> _shopViewItemsIndexes;
    std::map<std::string, GlobalPackData> _validGlobalPacks;
    // Global packs named by a running event whose server count could not be read: not offered.
    std::vector<std::string> _globalPacksWithoutCount;
    std::unordered_map<std::string, std::shared_ptr<Data::ShopPackItem>> _packRowById;
    std::unordered_map<std::string, std::shared_ptr<Data::ShopPackItem>> _activePackRowById;
    // Lower-cased SKU -> the first row sold under it.
    std::unordered_map<std::string, std::shared_ptr<Data::ShopPackItem>> _packRowByLowerSku;

    // ---- Store side (ShopManagerPrices.cpp) ----
    std::optional<std::vector<std::string>> _allSkus;
    std::optional<SkuPriceMap> _skuPriceDict;
    std::string _currencySymbol;
    // Lower-cased SKU -> (pack name, record) of packs bought while not in the catalogue.
    std::map<std::string, NamedDetail> _purchaseRecoveryItemDetails;
    bool _initialised = false;

    // Canceled when the catalogue goes: its waiting tasks end where they wait.
    eng::CancelSource _lifetime;
};

}  // namespace VerrinGamePlatform::Managers
