#pragma once
// A small shop over the mini-event targets' inventory: pack rows of most view types (two of them globally
// limited, one of an unknown price) and rows of each sort style, put straight into the game database's
// lists, so the catalogue reads them without loading tables.
#include <memory>
#include <string>
#include <vector>

#include "platform/Data/HCShopListItem.h"
#include "platform/Data/Reference.h"
#include "platform/Data/ShopListItem.h"
#include "platform/Data/ShopPackItem.h"

namespace fuzz {

inline void fillShopTables(VerrinGamePlatform::Data::Reference& reference) {
    if (!reference.ShopPackData.empty()) return;
    using VerrinGamePlatform::Data::ShopPackItem;
    const auto pack = [&](const std::string& id, const std::string& price, bool global = false) {
        auto row = std::make_shared<ShopPackItem>();
        row->id = id;
        row->active = true;
        row->priceCurrency = price;
        row->shortSku = price.empty() ? id : "-";
        row->isGlobalPack = global;
        row->maxBuys = 2;
        row->dailyMaxBuys = 1;
        row->Contents = {{"SC", 100}};
        reference.ShopPackData.push_back(row);
    };
    pack("O_BASIC_001", "HC_10");
    pack("O_BASIC_002", "SC_500");
    pack("O_BASIC_009", "SC_2000");
    pack("O_DAILYDEAL_001", "HC_5");
    pack("O_HC1", "");
    pack("O_LTO_001", "");
    pack("O_LIMITED_001", "HC_100", true);
    pack("O_LIMITED_002", "HC_100", true);
    pack("O_BASIC_003", "GEMS_5");
    const auto list = [&](int id, std::vector<std::string> packs, const char* style) {
        auto row = std::make_shared<VerrinGamePlatform::Data::ShopListItem>();
        row->id = id;
        row->Packs = std::move(packs);
        row->sortStyle = style;
        reference.ShopListData.push_back(row);
    };
    list(1, {"O_BASIC_001", "O_BASIC_002"}, "ordered");
    list(2, {"O_DAILYDEAL_001", "O_BASIC_003"}, "random");
    list(3, {"O_BASIC_009"}, "ordered");
    list(4, {"O_LIMITED_001", "O_LIMITED_002"}, "random");
    list(5, {"dailyDealHeading"}, "weekly");
    auto hc = std::make_shared<VerrinGamePlatform::Data::HCShopListItem>();
    hc->id = 1;
    hc->Packs = {"O_HC1"};
    hc->sortStyle = "ordered";
    reference.HCShopListData.push_back(hc);
}

}  // namespace fuzz
