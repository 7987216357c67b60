// The saved shop bucket as the shop catalogue reads it at its start and syncs its records: any bytes run
// without a crash or an overflow. The first byte keeps the saved version (so the records are read) or
// lets the catalogue's version wipe them. Every record the catalogue makes is of an active pack row and
// reads its saved record; a purchase counts at most once more and never wraps.
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string_view>

#include "engine/Json/Json.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzEngine.h"
#include "fuzz/MiniEventInventory.h"
#include "fuzz/ShopTables.h"
#include "platform/Data/ShopBucket.h"
#include "platform/Managers/ShopManager.h"

using VerrinGamePlatform::Managers::ShopManager;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    eng::Engine& engine = fuzz::quietEngine();
    if (size == 0) return 0;
    const bool keepVersion = (data[0] & 1) != 0;
    fuzz::MiniEventInventory player(fuzz::miniEventServices(engine).audio);
    player.time.set_Epoch(1'800'000'000);
    fuzz::fillShopTables(player.reference);
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    (void)eng::json::fromJsonOverwrite(text, player.save.shopBucket);
    if (keepVersion) player.save.shopBucket.shopVersion = 0;

    ShopManager shop;
    shop.Init(player.inventory, &player.reference, nullptr, &player.time, {}, &player.misc);
    const eng::Task<> start = shop.ManualStart();
    FUZZ_CHECK(start.isCompletedSuccessfully());
    for (const auto& [name, record] : shop.ShopViewItemDetails()) {
        FUZZ_CHECK(shop.FindActivePackRow(name) != nullptr);
        FUZZ_CHECK(record->PackID() == name && record->IsBoundToBucket());
        FUZZ_CHECK(record->NumPurchased() == player.save.shopBucket.itemDataDict.at(name).numPurchased);
        const std::int32_t before = record->NumPurchased();
        (void)record->IsSoldOut();
        record->OnPurchased(1'800'000'000);
        FUZZ_CHECK(record->NumPurchased() >= before && record->NumPurchased() - before <= 1);
    }
    for (const auto& row : shop.ShopViewItemsIndexes()) (void)shop.ShouldShowItem(*row);
    (void)shop.HCPurchasedNum();
    shop.SyncShopViewDetails();
    shop.CleanupManager();
    return 0;
}
