// A calendar's shop packs as the shop catalogue reads them from a platform settings document (the
// settings call's answer): any bytes run without a crash or an overflow. Every entry reads as a pack name
// or a pack name and a whole quantity; the globally limited packs kept are rows of the pack table, of
// items running now, with no time below zero; with no server to count them, no quantity entry is kept
// and no pack of one is offered.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzEngine.h"
#include "fuzz/MiniEventInventory.h"
#include "fuzz/SettingsCalendar.h"
#include "fuzz/ShopTables.h"
#include "platform-server/PlatformSettingsData.h"
#include "platform-server/PlatformSettingsManager.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Data/ShopPackItem.h"
#include "platform/Managers/ShopManager.h"

using VerrinGamePlatform::Managers::ShopManager;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    eng::Engine& engine = fuzz::quietEngine();
    const std::string text(reinterpret_cast<const char*>(data), size);
    Stagehold::PlatformSettingsManager manager;
    const auto* calendar = fuzz::readGameCalendar(text, manager);
    if (calendar == nullptr) return 0;
    for (const auto& item : *calendar)
        for (const std::string& entry : item.shopPacks)
            if (const auto read = ShopManager::ReadShopPacksEntry(entry))
                FUZZ_CHECK(read->packName.size() <= entry.size() &&
                           (read->quantity.has_value() == (entry.find('|') != std::string::npos)));

    fuzz::MiniEventInventory player(fuzz::miniEventServices(engine).audio);
    player.time.set_Epoch(1'800'000'000);
    fuzz::fillShopTables(player.reference);
    ShopManager shop;
    shop.Init(player.inventory, &player.reference, nullptr, &player.time, {}, &player.misc, nullptr, {}, {},
              {}, &manager);
    const eng::Task<> check = shop.CheckForGlobalPacks();
    FUZZ_CHECK(check.isCompletedSuccessfully());
    for (const auto& [name, pack] : shop.ValidGlobalPacks()) {
        FUZZ_CHECK(pack.packInfo && pack.packInfo->id == name);
        FUZZ_CHECK(!pack.quantityRemaining);
        FUZZ_CHECK(pack.secondsRemaining >= 0);
    }
    shop.FetchShopViewList();
    shop.SyncShopViewDetails();
    for (const auto& row : shop.ShopViewItemsIndexes())
        if (const auto record = shop.GetShopViewItemDetail(row->ActivedPackName);
            record && record->IsGlobalPack)
            FUZZ_CHECK(shop.ValidGlobalPacks().contains(row->ActivedPackName));
    shop.CleanupManager();
    return 0;
}
