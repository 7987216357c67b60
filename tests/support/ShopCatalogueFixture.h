#pragma once
// A shop catalogue over the records fixture's inventory, game database and clock. Tests add pack rows,
// list rows and saved records, then build the catalogue as the game's start does (rows, then records)
// and open the shop at times they set. A platform fixture.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Groundwell/Analytics/AnalyticsManager.h"
#include "platform/Data/ShopBucketItemDatum.h"
#include "platform/Data/ShopListItem.h"
#include "platform/Data/ShopPackItem.h"
#include "platform/Managers/ShopManager.h"
#include "tests/support/PlayerInventoryRecordsFixture.h"

namespace test {

class ShopCatalogueFixture : public PlayerInventoryRecordsFixture {
protected:
    using ShopManager = VerrinGamePlatform::Managers::ShopManager;
    using ShopPackItem = VerrinGamePlatform::Data::ShopPackItem;

    // The clock's start, epoch seconds.
    static constexpr std::int64_t kStart = 1780000000;
    static constexpr std::int64_t kDay = 86400;

    ShopCatalogueFixture() { at(0); }

    // An active pack row; the caller sets what else it needs.
    ShopPackItem& addPack(const std::string& id, const std::string& shortSku = "") {
        auto pack = std::make_shared<ShopPackItem>();
        pack->id = id;
        pack->shortSku = shortSku;
        pack->active = true;
        reference.ShopPackData.push_back(pack);
        return *pack;
    }
    void addRow(int id, const std::string& sortStyle, const std::vector<std::string>& packs) {
        auto row = std::make_shared<VerrinGamePlatform::Data::ShopListItem>();
        row->id = id;
        row->sortStyle = sortStyle;
        row->packs = row->Packs = packs;
        reference.ShopListData.push_back(row);
    }
    // The pack's saved record, made when missing.
    VerrinGamePlatform::Data::ShopBucketItemDatum& saved(const std::string& pack) {
        return inventory.GetOrCreateShopItem(pack);
    }
    bool isSaved(const std::string& pack) const {
        const auto names = inventory.GetListOfShopItemsInData();
        return std::find(names.begin(), names.end(), pack) != names.end();
    }

    // A new catalogue over what the test set up.
    ShopManager& build() {
        shop = std::make_unique<ShopManager>();
        shop->Init(inventory, &reference, nullptr, &timeManager, {}, nullptr, nullptr, {}, {}, {}, nullptr,
                   nullptr, &analytics);
        shop->FetchShopViewList();
        shop->SyncShopViewDetails();
        return *shop;
    }
    // The clock at kStart + seconds.
    void at(std::int64_t seconds) { timeManager.SetEpoch(kStart + seconds); }
    // The menu's opening: before its list is built, then after it is shown.
    void openShop() {
        const auto before = shop->OnPreShopPanelViewed();
        ASSERT_TRUE(before.isCompletedSuccessfully());
        shop->OnPostShopPanelViewed();
    }
    // The active pack of the list row with that id; "-" when the row is not in the list.
    std::string activeOf(int rowId) const {
        for (const auto& index : shop->ShopViewItemsIndexes()) {
            if (index->ID == rowId) return index->ActivedPackName;
        }
        return "-";
    }

    Quorrel::Groundwell::Managers::Analytics::AnalyticsManager analytics;
    std::unique_ptr<ShopManager> shop;
};

}  // namespace test
