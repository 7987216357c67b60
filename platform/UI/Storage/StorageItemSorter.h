#pragma once
// The storage menu's ten sorts. Every sort but the name sort orders the tiles ascending by one whole
// number, a free slot's being 999999998 and the buy tile's 999999999; the name sort puts the creatures
// first, by name in the culture's collation, then the free slots, then the buy tile. Each tile's key is
// worked out once before the sort, so the comparison is a strict weak order whatever the records hold
// and costs no lookup; equal keys keep no defined order.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Data/EntityDataItem.h"
#include "platform/UI/Storage/StorageMenuItems.h"

namespace eng {
class Culture;
}

namespace VerrinGamePlatform::UI {

class StorageItemSorter {
public:
    static constexpr std::int64_t BlankKey = 999999998;
    static constexpr std::int64_t LastKey = 999999999;

    // What the keys are read from; every source may be empty (its key is then 0).
    struct Sources {
        // The record of a creature tile in the tab being sorted; null when it has none.
        std::function<const Data::EntityDataItem*(const ScrollViewItem&)> record;
        std::function<bool(const std::optional<std::string>&)> isSpecial;
        std::function<int(const std::string& speciesID, int level)> yield;
        std::function<int(const std::string& speciesID, bool remarkable, int level)> wait;
        // The sell amount, in soft currency (hard currency converted).
        std::function<int(const Data::EntityDataItem&)> sellPriceInSC;
        // The name sort's collation; the current culture when null.
        const eng::Culture* culture = nullptr;
    };

    // The sort a drop-down text picks ("ID", "Coins", "Timer", "Sell Price", "Level", "Set", "Size",
    // "Rarity", "Type", "Name"); none for any other text.
    static std::optional<SortCategories> CategoryForText(std::string_view text);
    // The whole-number key of every sort but the name sort.
    static std::int64_t Key(SortCategories sort, const ScrollViewItem& item, const Sources& sources);
    static void Sort(std::vector<ScrollViewItem>& items, SortCategories sort, const Sources& sources);

    static int SizeKey(const std::string& size);
    static int RarityKey(const std::string& rarity);
    static int TypeKey(const std::string& entityType);
};

}  // namespace VerrinGamePlatform::UI
