#include "platform/Managers/ShopManager.h"

#include "platform/Constants/VerrinConstants.h"
#include "platform/Data/ShopBucket.h"
#include "platform/Data/ShopListItem.h"
#include "platform/Data/ShopPackItem.h"
#include "platform/Managers/PlayerInventory.h"

namespace VerrinGamePlatform::Managers {

ShopManager::ShopManager() = default;
ShopManager::~ShopManager() = default;

void ShopManager::Init(PlayerInventory& playerInventory, Data::Reference* reference,
                       ILocalisationProvider* localisationManager, TimeManager* timeManager,
                       eng::LazyRef<ICollectionManager> collectionManager, MiscManager* miscManager,
                       Sprites::AssetLoader* assetLoader, eng::LazyRef<IMiniEventManager> miniEventManager,
                       eng::LazyRef<BuffManager> buffManager, eng::LazyRef<CreatureManager> creatureManager,
                       Stagehold::PlatformSettingsManager* platformSettingsManager,
                       IServerCommandFactory* serverCommandFactory, AnalyticsManager* analyticsManager,
                       eng::LazyRef<RewardVideoManager> rewardVideoManager) {
    _playerInventory = &playerInventory;
    _reference = reference;
    _localisationManager = localisationManager;
    _timeManager = timeManager;
    _collectionManager = std::move(collectionManager);
    _miscManager = miscManager;
    _assetLoader = assetLoader;
    _miniEventManager = std::move(miniEventManager);
    _buffManager = std::move(buffManager);
    _creatureManager = std::move(creatureManager);
    _platformSettingsManager = platformSettingsManager;
    _serverCommandFactory = serverCommandFactory;
    _analyticsManager = analyticsManager;
    _rewardVideoManager = std::move(rewardVideoManager);
}

eng::Task<> ShopManager::ManualStart() {
    co_return;
}

void ShopManager::CleanupManager() {
    _shopViewItemsIndexes.clear();
    _shopViewItemDetails.clear();
    _detailNameBySku.clear();
    _purchaseRecoveryItemDetails.clear();
}

eng::Task<> ShopManager::CheckForGlobalPacks() {
    co_return;
}

eng::Task<std::optional<std::int32_t>> ShopManager::GetPublicCountForPack(std::string) {
    co_return std::nullopt;
}

void ShopManager::FetchShopViewList() {}

bool ShopManager::IsPackValid(const std::string&) const {
    return false;
}

bool ShopManager::IsPackLevelRequirementMet(const std::string&) const {
    return false;
}

void ShopManager::SyncShopViewDetails() {
    OnShopViewDetailsSynced();
}

void ShopManager::FetchDetailInfoForPackName(const std::string&) {}

void ShopManager::RemoveShopItem(const std::string&) {}

ShopManager::DetailPtr ShopManager::TryGetPackItem(const std::string& packName) {
    return GetShopViewItemDetail(packName);
}

ShopManager::DetailPtr ShopManager::GetShopViewItemDetail(const std::string& key) const {
    auto found = _shopViewItemDetails.find(key);
    return found != _shopViewItemDetails.end() ? found->second : nullptr;
}

std::vector<ShopManager::IndexPtr> ShopManager::GetShopViewItemIndexesOfType(Types) const {
    return {};
}

ShopManager::Types ShopManager::ShopViewItemNameToType(std::string_view packName) {
    return Constants::VerrinConstants::ShopViewItemNameToType(packName);
}

bool ShopManager::ShouldShowItem(const ShopViewItemIndex&) const {
    return false;
}

bool ShopManager::IsShopTypeDiscountItem(const ShopViewItemIndex&, Types) const {
    return false;
}

ShopManager::IndexPtr ShopManager::GetShopTypeDiscountItemIndex(Types) const {
    return nullptr;
}

ShopManager::DetailPtr ShopManager::GetShopTypeDiscountItemDetail(Types) const {
    return nullptr;
}

bool ShopManager::IsShopTypeOriginalItem(const ShopViewItemIndex&, Types) const {
    return false;
}

ShopManager::IndexPtr ShopManager::GetShopTypeOriginalItemIndex(Types) const {
    return nullptr;
}

ShopManager::DetailPtr ShopManager::GetShopTypeOriginalItemDetail(Types) const {
    return nullptr;
}

std::int32_t ShopManager::HCPurchasedNum() const {
    return 0;
}

std::string ShopManager::GetShopPackContentName(const Data::ShopPackContent&) const {
    return {};
}

std::string ShopManager::ShopCountText(std::int32_t count) {
    return std::to_string(count);
}

ShopViewItemDetail& ShopManager::ScaleSCInPack(ShopViewItemDetail& detail) {
    return detail;
}

void ShopManager::ScaleSCInPacks() {}

void ShopManager::PreloadShopAssets() {}

std::shared_ptr<Data::ShopPackItem> ShopManager::FindPackRow(const std::string&) const {
    return nullptr;
}

std::shared_ptr<Data::ShopPackItem> ShopManager::FindActivePackRow(const std::string&) const {
    return nullptr;
}

std::shared_ptr<Data::ShopPackItem> ShopManager::FindPackRowBySku(const std::string&) const {
    return nullptr;
}

}  // namespace VerrinGamePlatform::Managers
