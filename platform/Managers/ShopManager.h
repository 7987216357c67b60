#pragma once
// The least of the shop's rules that the garden's creatures ask for until the shop itself comes: the
// discount pack active for a shop item type, and the daily deals' reset. The game lists no shop items
// yet, so no discount pack is ever active and every discount question answers none.
//
// A plain object, one per game scene. Main thread only.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/Injection/Deps.h"
#include "platform/Data/ShopPackContent.h"
#include "platform/Enumerations/ShopViewItemTypes.h"

namespace VerrinGamePlatform::Managers {

class PlayerInventory;

class ShopManager {
public:
    // What a caller reads of an active discount pack.
    struct DiscountItemDetail {
        std::vector<Data::ShopPackContent> Contents;
        // When the player first saw the offer, epoch seconds; 0 when never.
        std::int64_t FirstShownTimestamp = 0;
    };

    using Inject = eng::Deps<PlayerInventory&>;
    void Init(PlayerInventory& playerInventory) { _playerInventory = &playerInventory; }

    // The discount pack active now for the type; none while the game lists no shop items.
    std::optional<DiscountItemDetail> GetShopTypeDiscountItemDetail(
        Enumerations::ShopViewItemTypes type) const;
    // Every saved shop item's purchases today back to 0.
    void RefreshDailyDeals();

private:
    PlayerInventory* _playerInventory = nullptr;
};

}  // namespace VerrinGamePlatform::Managers
