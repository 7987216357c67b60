// The store's price list as the shop applies it: each line "sku|currency|price" (a SKU of the shop's
// packs, or any text) with the price read as a number where it reads (else as the line's bytes), so
// unknown currencies, NaN, infinities, negatives and huge prices all come. Any input runs without a
// crash; every pack left in the shop with a store product has a finite price above 0 and a finite worth,
// every row left offers a pack, and the price texts of every record format.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzEngine.h"
#include "fuzz/FuzzLines.h"
#include "fuzz/MiniEventInventory.h"
#include "platform/Data/ShopListItem.h"
#include "platform/Data/ShopPackItem.h"
#include "platform/Managers/ShopManager.h"

namespace {

void addStorePricesPack(fuzz::MiniEventInventory& player, const std::string& id, const std::string& shortSku,
                        float priceUSD) {
    auto pack = std::make_shared<VerrinGamePlatform::Data::ShopPackItem>();
    pack->id = id;
    pack->shortSku = shortSku;
    pack->active = true;
    pack->valueUSD = 10;
    pack->priceUSD = priceUSD;
    player.reference.ShopPackData.push_back(pack);
    auto row = std::make_shared<VerrinGamePlatform::Data::ShopListItem>();
    row->id = static_cast<int>(player.reference.ShopListData.size()) + 1;
    row->sortStyle = "ordered";
    row->packs = row->Packs = {id};
    player.reference.ShopListData.push_back(row);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    eng::Engine& engine = fuzz::quietEngine();
    fuzz::MiniEventInventory player(fuzz::miniEventServices(engine).audio);
    player.time.set_Epoch(1'800'000'000);
    addStorePricesPack(player, "O_HC1", "O_HC1", 5);
    addStorePricesPack(player, "O_HC2", "O_HC2", 0);
    addStorePricesPack(player, "O_VALUEPACK_001", "O_VALUEPACK_001", 20);
    addStorePricesPack(player, "O_BASIC_001", "", 0);

    VerrinGamePlatform::Managers::ShopManager shop;
    shop.Init(player.inventory, &player.reference, nullptr, &player.time);
    shop.FetchShopViewList();
    shop.SyncShopViewDetails();
    const std::vector<std::string> skus = shop.GetAllSkus();

    VerrinGamePlatform::Managers::ShopManager::SkuPriceMap prices;
    for (const std::string& line : fuzz::lines(data, size, 16)) {
        const std::size_t first = line.find('|');
        const std::size_t second = first == std::string::npos ? std::string::npos : line.find('|', first + 1);
        if (second == std::string::npos) continue;
        std::string sku = line.substr(0, first);
        if (sku.size() == 1 && !skus.empty()) sku = skus[static_cast<unsigned char>(sku[0]) % skus.size()];
        const std::string priceText = line.substr(second + 1);
        double price = 0;
        if (priceText.size() == sizeof(double)) {
            std::memcpy(&price, priceText.data(), sizeof price);
        } else {
            price = std::strtod(priceText.c_str(), nullptr);
        }
        prices[sku] = {line.substr(first + 1, second - first - 1), price};
    }
    shop.SetSkuPrice(prices);
    FUZZ_CHECK(shop.Initialised());
    for (const auto& [name, record] : shop.ShopViewItemDetails()) {
        if (record->SKU) {
            FUZZ_CHECK(std::isfinite(record->RealLocalCurrency) && record->RealLocalCurrency > 0);
            FUZZ_CHECK(std::isfinite(record->ValueLocalCurrency));
        }
        (void)record->GetTagFormattedRealPrice();
        (void)record->GetTagFormattedValuePrice();
    }
    for (const auto& index : shop.ShopViewItemsIndexes())
        FUZZ_CHECK(shop.GetShopViewItemDetail(index->ActivedPackName));
    for (const auto& [sku, price] : prices) (void)shop.GetPurchaseItemDetailBySKU(sku);
    return 0;
}
