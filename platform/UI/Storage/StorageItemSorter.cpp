/*
 * Orders the storage grid by giving each item a whole-number key, or a name when sorting by name,
 * and sorting in ascending order. Sort works out the keys once and then rearranges the items; Key
 * holds the rules for the other categories. Creature data comes through the callbacks in Sources,
 * and a callback that is not set yields a default instead of failing. The size and rarity keys
 * also choose the symbols in the description panel, so their numbers matter beyond sorting.
 */
#include "platform/UI/Storage/StorageItemSorter.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <utility>

#include "engine/Text/Culture.h"

namespace VerrinGamePlatform::UI {

namespace {

// Matching is exact, including case and spaces: "Sell Price" is found, while "sell price" gives no
// category.
constexpr std::pair<std::string_view, SortCategories> kStorageSortTexts[] = {
    {"Name", SortCategories::Name},
    {"ID", SortCategories::ID},
    {"Coins", SortCategories::Coins},
    {"Timer", SortCategories::Timer},
    {"Sell Price", SortCategories::SellPrice},
    {"Level", SortCategories::Level},
    {"Set", SortCategories::Set},
    {"Size", SortCategories::Size},
    {"Rarity", SortCategories::Rarity},
    {"Type", SortCategories::Type},
};

int StorageKeyLookup(std::string_view text, std::initializer_list<std::pair<std::string_view, int>> table) {
    for (const auto& [name, key] : table)
        if (name == text) return key;
    // An unknown text shares key 0 with the table's first entry, so an unrecognised size sorts
    // with "Small".
    return 0;
}

// A species id read as a whole number; one that does not read counts 0.
std::int64_t StorageIdNumber(const std::string& id) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), value);
    // The whole text has to be a number. "007" gives 7, but "12a" stops at the letter and gives 0,
    // as do an empty id and one too large for 64 bits.
    return error == std::errc() && end == id.data() + id.size() ? value : 0;
}

// If no callback is set, no record counts as special.
bool StorageRecordIsSpecial(const Data::EntityDataItem& record, const StorageItemSorter::Sources& sources) {
    return sources.isSpecial && sources.isSpecial(record.entityType);
}

}  // namespace

std::optional<SortCategories> StorageItemSorter::CategoryForText(std::string_view text) {
    for (const auto& [name, sort] : kStorageSortTexts)
        if (name == text) return sort;
    return std::nullopt;
}

int StorageItemSorter::SizeKey(const std::string& size) {
    return StorageKeyLookup(size, {{"Small", 0}, {"Medium", 1}, {"Large", 2}});
}

int StorageItemSorter::RarityKey(const std::string& rarity) {
    return StorageKeyLookup(rarity,
                            {{"Common", 0}, {"Uncommon", 1}, {"Rare", 2}, {"Epic", 3}, {"Legendary", 4}});
}

int StorageItemSorter::TypeKey(const std::string& entityType) {
    // Both bees share key 5, so sorting by type does not separate them.
    return StorageKeyLookup(entityType, {{"egg", 0},
                                         {"eggFake", 1},
                                         {"caterpillar", 2},
                                         {"pupa", 3},
                                         {"butterfly", 4},
                                         {"bumbleBee", 5},
                                         {"carpenterBee", 5},
                                         {"beeFly", 6},
                                         {"glowbug", 7}});
}

std::int64_t StorageItemSorter::Key(SortCategories sort, const ScrollViewItem& item, const Sources& sources) {
    if (item.ItemType == ScrollViewItemTypes::Blank) return BlankKey;
    if (item.ItemType == ScrollViewItemTypes::Expand) return LastKey;
    const Data::EntityDataItem* record = sources.record ? sources.record(item) : nullptr;
    // A creature whose record has gone goes last; the menu rebuilds the tab.
    if (record == nullptr) return LastKey;
    const bool storable = item.ItemType == ScrollViewItemTypes::EntityStorable;
    const bool special = StorageRecordIsSpecial(*record, sources);
    const std::string species = record->speciesIdentifier.value_or("");
    // These three categories are settled before the storable and special check below. Sell price
    // therefore applies to any creature with a record, and level and type also rank special
    // creatures as long as they are storable.
    switch (sort) {
        case SortCategories::SellPrice:
            return sources.sellPriceInSC ? sources.sellPriceInSC(*record) : 0;
        case SortCategories::Level:
            return storable ? record->currLevel : LastKey;
        case SortCategories::Type:
            return storable ? TypeKey(record->entityType.value_or("")) : LastKey;
        default:
            break;
    }
    // The remaining categories describe ordinary stored species, so everything else goes to the
    // end.
    if (!storable || special) return LastKey;
    const Data::SpeciesItem* speciesItem = item.speciesItem.get();
    switch (sort) {
        case SortCategories::ID:
            return StorageIdNumber(species);
        case SortCategories::Coins:
            return sources.yield ? sources.yield(species, record->currLevel) : 0;
        case SortCategories::Timer:
            return sources.wait ? sources.wait(species, record->remarkable, record->currLevel) : 0;
        case SortCategories::Set:
            // Without species data the key is 0, which puts the creature level with the lowest
            // ones rather than last.
            return speciesItem != nullptr ? speciesItem->displayOrder : 0;
        case SortCategories::Size:
            return speciesItem != nullptr ? SizeKey(speciesItem->size) : 0;
        case SortCategories::Rarity:
            return speciesItem != nullptr ? RarityKey(speciesItem->rarity) : 0;
        default:
            return 0;
    }
}

void StorageItemSorter::Sort(std::vector<ScrollViewItem>& items, SortCategories sort,
                             const Sources& sources) {
    // Keys are worked out once per item, not at each comparison, which would run the callbacks
    // again and again. The index leads back to the item and does not break ties.
    struct Keyed {
        std::int64_t key = 0;
        std::string name;
        std::size_t index = 0;
    };
    std::vector<Keyed> keyed(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        const ScrollViewItem& item = items[i];
        keyed[i].index = i;
        if (sort != SortCategories::Name) {
            keyed[i].key = Key(sort, item, sources);
            continue;
        }
        // Creatures (0) before free slots and creatures without a record (1) before the buy tile (2).
        if (item.ItemType == ScrollViewItemTypes::Blank) {
            keyed[i].key = 1;
        } else if (item.ItemType == ScrollViewItemTypes::Expand) {
            keyed[i].key = 2;
        } else if (const Data::EntityDataItem* record = sources.record ? sources.record(item) : nullptr) {
            // Special and non-storable creatures are ordered by their species id instead of a
            // localised name.
            const bool named = item.ItemType == ScrollViewItemTypes::EntityStorable &&
                               !StorageRecordIsSpecial(*record, sources);
            keyed[i].name = named ? item.LocalisedName : record->speciesIdentifier.value_or("");
        } else {
            keyed[i].key = 1;
        }
    }
    if (sort == SortCategories::Name) {
        const eng::Culture& culture = sources.culture != nullptr ? *sources.culture : eng::Culture::current();
        std::sort(keyed.begin(), keyed.end(), [&culture](const Keyed& a, const Keyed& b) {
            // Names count within group 0 alone. Two free slots compare as equal, and returning
            // false for equal items is what std::sort requires.
            if (a.key != b.key) return a.key < b.key;
            return a.key == 0 && culture.compare(a.name, b.name) < 0;
        });
    } else {
        std::sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) { return a.key < b.key; });
    }
    std::vector<ScrollViewItem> sorted;
    sorted.reserve(items.size());
    // Each index occurs once, so each item is moved out exactly once. The old vector holds
    // moved-from items until it is replaced below.
    for (const Keyed& each : keyed) sorted.push_back(std::move(items[each.index]));
    items = std::move(sorted);
}

}  // namespace VerrinGamePlatform::UI
