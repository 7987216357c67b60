// The storage menu's ten sorts over arbitrary creature tiles: one tile a line,
// "<kind>,<guid>,<type>,<species>,<level>,<remarkable>,<name>[,<size>,<rarity>,<order>]" with kind 0 a
// free slot, 1 the buy tile, 2 a storable creature, 3 any other creature (a creature whose type is
// empty has no record). Whatever the tiles, every sort ends with a permutation of its input, in the
// order its keys give: ascending keys, or for the names creatures (by the culture's collation) before
// free slots before the buy tile.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Text/Culture.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzEngine.h"
#include "fuzz/FuzzLines.h"
#include "platform/UI/Storage/StorageItemSorter.h"

namespace {

using VerrinGamePlatform::Data::EntityDataItem;
using VerrinGamePlatform::UI::ScrollViewItem;
using VerrinGamePlatform::UI::ScrollViewItemTypes;
using VerrinGamePlatform::UI::SortCategories;
using VerrinGamePlatform::UI::StorageItemSorter;

// Turns each line into a tile and, where it gives a type, a creature record, then runs the sorter
// once per category on a fresh copy of the tiles. Tiles reach their records only through the
// Sources callbacks, which look them up by GUID and work out yields, waits and prices by simple
// formulas. The order check asks the same callbacks as the sorter, so both judge a tile from the
// same data.
std::vector<std::string> StorageFuzzFields(const std::string& line) {
    std::vector<std::string> fields;
    std::stringstream stream(line);
    std::string field;
    while (std::getline(stream, field, ',')) fields.push_back(field);
    // Padding to ten lets the caller index f[0] to f[9] on any line, with missing fields read as
    // empty. Longer lines keep their extra fields, which go unused.
    fields.resize(std::max<std::size_t>(fields.size(), 10));
    return fields;
}

// Text without leading digits gives 0 and trailing characters are ignored: "12x" is 12, "abc" is
// 0.
int StorageFuzzNumber(const std::string& text) {
    return static_cast<int>(std::strtol(text.c_str(), nullptr, 10));
}

// The same order the sorter promises, checked pair by pair.
bool StorageFuzzInOrder(const std::vector<ScrollViewItem>& items, SortCategories sort,
                        const StorageItemSorter::Sources& sources) {
    // Rank for the name sort only. A creature without a record ranks 1, level with the free slots.
    auto group = [&](const ScrollViewItem& item) {
        if (item.ItemType == ScrollViewItemTypes::Blank) return 1;
        if (item.ItemType == ScrollViewItemTypes::Expand) return 2;
        return sources.record(item) != nullptr ? 0 : 1;
    };
    // Dereferences the record unchecked, so it may be called only for a tile of group 0, which is
    // known to have one.
    auto name = [&](const ScrollViewItem& item) {
        const EntityDataItem* record = sources.record(item);
        const bool special = sources.isSpecial(record->entityType);
        return item.ItemType == ScrollViewItemTypes::EntityStorable && !special
                   ? item.LocalisedName
                   : record->speciesIdentifier.value_or("");
    };
    // Neighbours are enough, since the order carries along the list. Starting at 1 lets an empty
    // or one-tile list pass.
    for (std::size_t i = 1; i < items.size(); ++i) {
        const ScrollViewItem& a = items[i - 1];
        const ScrollViewItem& b = items[i];
        if (sort != SortCategories::Name) {
            if (StorageItemSorter::Key(sort, a, sources) > StorageItemSorter::Key(sort, b, sources))
                return false;
            continue;
        }
        if (group(a) > group(b)) return false;
        // Only creatures with records are compared by name; inside the other groups any order
        // passes.
        if (group(a) == 0 && group(b) == 0 && eng::Culture::current().compare(name(a), name(b)) > 0)
            return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::quietEngine();
    const std::vector<std::string> lines = fuzz::lines(data, size, 300);
    std::vector<ScrollViewItem> items;
    std::map<std::string, EntityDataItem> records;
    for (const std::string& line : lines) {
        const std::vector<std::string> f = StorageFuzzFields(line);
        ScrollViewItem item;
        item.ItemType = static_cast<ScrollViewItemTypes>(std::abs(StorageFuzzNumber(f[0])) % 4);
        item.ItemGUID = f[1];
        item.LocalisedName = f[6];
        // A display order alone makes no species item: it takes a size or a rarity, so tiles
        // without one are sorted too.
        if (!f[7].empty() || !f[8].empty()) {
            auto species = std::make_shared<VerrinGamePlatform::Data::SpeciesItem>();
            species->id = f[3];
            species->size = f[7];
            species->rarity = f[8];
            species->displayOrder = StorageFuzzNumber(f[9]);
            item.speciesItem = species;
        }
        // The first line with a type for a GUID makes the record. Later tiles with that GUID share
        // it, even if their own type or level differs.
        if (!f[2].empty() && records.find(f[1]) == records.end()) {
            EntityDataItem record;
            record.GUID = f[1];
            record.entityType = f[2];
            record.speciesIdentifier = f[3];
            record.currLevel = StorageFuzzNumber(f[4]);
            record.remarkable = f[5] == "1";
            records.emplace(f[1], record);
        }
        items.push_back(std::move(item));
    }

    StorageItemSorter::Sources sources;
    // Hands out pointers into records, so the map has to outlive the sorts and stay unchanged
    // during them.
    sources.record = [&records](const ScrollViewItem& item) -> const EntityDataItem* {
        if (item.ItemType == ScrollViewItemTypes::Blank || item.ItemType == ScrollViewItemTypes::Expand)
            return nullptr;
        const auto found = records.find(item.ItemGUID);
        return found != records.end() ? &found->second : nullptr;
    };
    sources.isSpecial = [](const std::optional<std::string>& type) {
        return type == "bumbleBee" || type == "carpenterBee" || type == "glowbug" || type == "beeFly";
    };
    // The stand-in tables' figures stay in range whatever level a record holds.
    const auto figure = [](std::int64_t value) {
        return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                         std::numeric_limits<int>::max()));
    };
    sources.yield = [figure](const std::string& species, int level) {
        // Multiplied in 64 bits before clamping: a three-letter species at level 2000000000 gives
        // 6000000000, which becomes 2147483647 instead of overflowing.
        return figure(static_cast<std::int64_t>(species.size()) * level);
    };
    sources.wait = [figure](const std::string& species, bool remarkable, int level) {
        return remarkable ? 86400 : figure(static_cast<std::int64_t>(species.size()) + level);
    };
    sources.sellPriceInSC = [figure](const EntityDataItem& record) {
        return figure(static_cast<std::int64_t>(record.currLevel) * 3);
    };

    // One digit of kind followed by the GUID identifies a tile, so kind 2 with GUID "5" is "25".
    // Sorted lists compare equal only if each such text occurs equally often, which catches lost
    // and doubled tiles.
    std::vector<std::string> before;
    for (const ScrollViewItem& item : items)
        before.push_back(std::to_string(static_cast<int>(item.ItemType)) + item.ItemGUID);
    std::sort(before.begin(), before.end());
    // Relies on Type being the last category; one added after it would go untested.
    for (int sort = 0; sort <= static_cast<int>(SortCategories::Type); ++sort) {
        std::vector<ScrollViewItem> sorted = items;
        StorageItemSorter::Sort(sorted, static_cast<SortCategories>(sort), sources);
        std::vector<std::string> after;
        for (const ScrollViewItem& item : sorted)
            after.push_back(std::to_string(static_cast<int>(item.ItemType)) + item.ItemGUID);
        std::sort(after.begin(), after.end());
        FUZZ_CHECK(after == before);
        FUZZ_CHECK(StorageFuzzInOrder(sorted, static_cast<SortCategories>(sort), sources));
    }
    return 0;
}
