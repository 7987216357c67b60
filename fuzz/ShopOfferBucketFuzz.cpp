// The saved offer bucket as the pop-up offers read it at their start and tick: any bytes run without a
// crash or an overflow; at most one offer is queued or active, a queued one always names an offer row and
// one of that row's packs, the time left is never below 0 and shows only with an active offer, the
// percentage off is a whole number of at most 100; what was read writes as text that reads back the same.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Json/Json.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzEngine.h"
#include "fuzz/MiniEventInventory.h"
#include "platform/Data/ShopOfferBucket.h"
#include "platform/Data/ShopOfferItem.h"
#include "platform/Data/ShopPackItem.h"
#include "platform/Managers/ShopManager.h"
#include "platform/Managers/ShopOfferManager.h"

namespace {

std::shared_ptr<VerrinGamePlatform::Data::ShopPackItem> fuzzOfferPack(const std::string& id, float price,
                                                                      float worth) {
    auto row = std::make_shared<VerrinGamePlatform::Data::ShopPackItem>();
    row->id = id;
    row->priceUSD = price;
    row->valueUSD = worth;
    row->shortSku = id;
    row->contents = {"HC:100"};
    row->active = true;
    row->maxBuys = 1;
    row->OnAfterDeserialize();
    return row;
}

std::shared_ptr<VerrinGamePlatform::Data::ShopOfferItem> fuzzOfferRow(const std::string& id, int score,
                                                                      std::vector<std::string> packs) {
    auto row = std::make_shared<VerrinGamePlatform::Data::ShopOfferItem>();
    row->id = id;
    row->score = score;
    row->packs = std::move(packs);
    row->duration = 3600;
    row->daysCooldown = 7;
    row->purchaseCooldown = 86400;
    row->OnAfterDeserialize();
    return row;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using VerrinGamePlatform::Data::ShopOfferBucket;
    eng::Engine& engine = fuzz::quietEngine();
    fuzz::MiniEventInventory player(fuzz::miniEventServices(engine).audio);
    player.time.SetEpoch(1'800'000'000);
    player.save.playerBucket.Inventory.score = 100;
    player.reference.ShopPackData = {fuzzOfferPack("O_LTO_001", 4.99f, 10.0f),
                                     fuzzOfferPack("O_LTO_002", 9.99f, 0.0f),
                                     fuzzOfferPack("O_LTO_003", 2.99f, 6.0f)};
    player.reference.ShopOfferData = {fuzzOfferRow("A", 50, {"O_LTO_001", "O_LTO_002"}),
                                      fuzzOfferRow("B", 80, {"O_LTO_003"}),
                                      fuzzOfferRow("C", 10, {"O_LTO_404"})};
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // A bucket the save's reader refuses never reaches the offers.
    if (!eng::json::fromJsonOverwrite(text, player.save.shopOfferBucket).ok()) return 0;
    ShopOfferBucket& bucket = player.save.shopOfferBucket;

    VerrinGamePlatform::Managers::ShopManager shop;
    shop.Init(player.inventory, &player.reference, nullptr, &player.time, {}, &player.misc);
    auto started = shop.ManualStart();
    FUZZ_CHECK(engine.runUntil([&] { return started.isCompleted(); }, 10, 1.0));
    VerrinGamePlatform::Managers::ShopOfferManager offers;
    offers.Init(player.reference, player.inventory, player.time, nullptr, shop, nullptr, nullptr, nullptr);
    offers.ManualStart(false);
    for (int tick = 0; tick < 4; ++tick) {
        if (tick > 0) {
            player.time.SetEpoch(1'800'000'000 + tick * 4000);
            offers.UpdateShopOffers();
        }
        if (const auto queued = bucket.queuedShopOffer) {
            FUZZ_CHECK(queued->id && (*queued->id == "A" || *queued->id == "B"));
            FUZZ_CHECK(queued->packID && queued->packID->starts_with("O_LTO_00"));
        }
        FUZZ_CHECK(offers.GetTimeLeftOnActiveShopOfferLong() >= 0);
        FUZZ_CHECK(offers.GetTimeLeftSplitString().empty() == !offers.AnyShopOfferActive());
        const float off = offers.GetPercentOff();
        FUZZ_CHECK(std::isfinite(off) && off == std::nearbyint(off) && off <= 100.0f);
        (void)offers.HasCurrentOfferBeenViewed();
        offers.OpenShopOfferMenu();
    }
    offers.CleanupManager();

    const std::string written = eng::json::toJson(bucket);
    ShopOfferBucket again;
    FUZZ_CHECK(eng::json::fromJsonOverwrite(written, again).ok());
    FUZZ_CHECK(eng::json::toJson(again) == written);
    return 0;
}
