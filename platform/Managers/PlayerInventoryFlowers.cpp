// The attraction-flower inventory, fusing two flowers of one strength into one of the next, the fuse
// value held of a flower, top-up suggestions and the flower placed in each incubator slot.
#include <algorithm>
#include <limits>
#include <string>

#include "engine/Maths/FloatCompare.h"
#include "platform/Data/CompletedTag.h"
#include "platform/Data/Reference.h"
#include "platform/Data/SummonBucket.h"
#include "platform/Data/SummonFlowerItem.h"
#include "platform/Enumerations/SummonFlowerType.h"
#include "platform/Managers/PlayerInventory.h"

namespace VerrinGamePlatform::Managers {

namespace {

using FlowerPtr = std::shared_ptr<Data::SummonFlowerItem>;

// Saturates instead of wrapping: a tag of 3000000000 reads as 2147483647.
std::int32_t toCount(std::int64_t tag) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(tag, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

// --- Inventory ---

std::map<std::string, std::int32_t> PlayerInventory::GetFlowerInventory() const {
    std::map<std::string, std::int32_t> flowers;
    // Entries without an id are dropped, and a repeated id keeps its last count. Since
    // SetFlowerInventory writes the whole list back from such a map, any modification also removes
    // those entries from the bucket.
    for (const auto& tag : SummonBucketData()->flowerInvntry)
        if (tag.id) flowers[*tag.id] = toCount(tag.tag);
    return flowers;
}

// Replaces the entire list, so a flower missing from the map is lost. The new list is in the map's
// key order with one entry for each id.
void PlayerInventory::SetFlowerInventory(const std::map<std::string, std::int32_t>& flowers) {
    std::vector<Data::CompletedTag> list;
    list.reserve(flowers.size());
    for (const auto& [id, count] : flowers) {
        Data::CompletedTag tag;
        tag.id = id;
        tag.tag = count;
        list.push_back(std::move(tag));
    }
    SummonBucketData()->flowerInvntry = std::move(list);
}

void PlayerInventory::ModifyFlowerInventory(const std::string& flowerID, int quantity) {
    auto flowers = GetFlowerInventory();
    // A flower not held starts at 0 through the map's operator[]. The sum is made in 64 bits so it
    // cannot overflow before it is clamped.
    const std::int64_t next = std::int64_t{flowers[flowerID]} + quantity;
    // Counts below 1 are not stored: holding 3 and removing 5 gives -2, and the entry is erased.
    // The shortfall is not reported, so callers that must not overspend check the count first, as
    // FuseFlower does.
    if (next < 1)
        flowers.erase(flowerID);
    else
        flowers[flowerID] = toCount(next);
    SetFlowerInventory(flowers);
}

void PlayerInventory::ModifyFlowerInventory(const Data::SummonFlowerItem& flower, int quantity) {
    ModifyFlowerInventory(flower.flowerID, quantity);
}

std::int32_t PlayerInventory::GetFlowerCountInInventory(const std::string& flowerID) const {
    // The last entry of an id wins, as when the list is read into a map.
    std::int32_t count = 0;
    for (const auto& tag : SummonBucketData()->flowerInvntry)
        if (tag.id == flowerID) count = toCount(tag.tag);
    return count;
}

std::int32_t PlayerInventory::GetFlowerCountInInventory(const Data::SummonFlowerItem& flower) const {
    return GetFlowerCountInInventory(flower.flowerID);
}

// --- Fusing ---

std::shared_ptr<Data::SummonFlowerItem> PlayerInventory::FuseFlower(const Data::SummonFlowerItem& flower,
                                                                    int timesToFuse) {
    if (timesToFuse < 0) return nullptr;
    // Doubling in 64 bits keeps a huge request from wrapping past the check. Once it passes, twice
    // the number fits an int, so the negation below cannot overflow.
    if (GetFlowerCountInInventory(flower) < std::int64_t{2} * timesToFuse) return nullptr;
    FlowerPtr upgraded = _reference->GetUpgradedFlower(flower);
    if (!upgraded) return nullptr;
    // All pairs at once: the counts end the same as fusing one pair at a time.
    ModifyFlowerInventory(flower, -2 * timesToFuse);
    ModifyFlowerInventory(*upgraded, timesToFuse);
    return upgraded;
}

// Every attraction flower of the game database has all four strengths; a missing one reads as none.
std::shared_ptr<Data::SummonFlowerItem> PlayerInventory::FlowerVersion(const Data::SummonFlowerItem& flower,
                                                                       int percent) const {
    for (const auto& [tier, version] : _reference->GetAllPercentageVersionsOfFlower(flower))
        if (tier == percent) return version;
    return nullptr;
}

// A strength the reference data lacks counts as 0 held, the same as one the player has none of.
std::int32_t PlayerInventory::CountOfVersion(const Data::SummonFlowerItem& flower, int percent) const {
    auto version = FlowerVersion(flower, percent);
    return version ? GetFlowerCountInInventory(*version) : 0;
}

std::shared_ptr<Data::SummonFlowerItem> PlayerInventory::FuseVersion(const Data::SummonFlowerItem& flower,
                                                                     int percent, int timesToFuse) {
    auto version = FlowerVersion(flower, percent);
    return version ? FuseFlower(*version, timesToFuse) : nullptr;
}

// Adds up what all strengths of the flower are worth towards a whole one. One half, one fifth and
// two tenths give 50 + 25 + 26 = 101, and they do fuse into a whole. Seven tenths give 91 and fall
// short.
std::int32_t PlayerInventory::GetTotalFuseValueForFlower(const Data::SummonFlowerItem& flower) const {
    std::int64_t total = 0;
    for (const auto& [percent, version] : _reference->GetAllPercentageVersionsOfFlower(flower)) {
        if (!version) continue;
        // A strength that matches none of the four keeps weight 0 and adds nothing. The
        // comparisons are approximate because the percentages are floats.
        int weight = 0;
        // A tenth is worth 13, so eight tenths make more than a whole flower's 100.
        if (eng::approxEqual(version->percentage, 0.1f))
            weight = 13;
        else if (eng::approxEqual(version->percentage, 0.2f))
            weight = 25;
        else if (eng::approxEqual(version->percentage, 0.5f))
            weight = 50;
        else if (eng::approxEqual(version->percentage, 1.0f))
            weight = 100;
        total += std::int64_t{GetFlowerCountInInventory(*version)} * weight;
    }
    return toCount(total);
}

// Tells the strongest version the held flowers could be fused into, without fusing them. Three
// tenths are worth 39, which gives the 20 version. The same limits choose the step in FuseToMax,
// so the two have to change together.
std::shared_ptr<Data::SummonFlowerItem> PlayerInventory::GetCurrentMaximumFlowerItem(
    const Data::SummonFlowerItem& flower) const {
    const std::int32_t value = GetTotalFuseValueForFlower(flower);
    if (value >= 100) return FlowerVersion(flower, 100);
    if (value >= 50) return FlowerVersion(flower, 50);
    if (value >= 20) return FlowerVersion(flower, 20);
    if (value >= 10) return FlowerVersion(flower, 10);
    return nullptr;
}

std::vector<std::shared_ptr<Data::SummonFlowerItem>> PlayerInventory::GetTopUpResults(
    const Data::SummonFlowerItem& flower) const {
    const std::int32_t value = GetTotalFuseValueForFlower(flower);
    // Lists the strengths to add so that the total reaches 100. One half and one tenth make 63,
    // which falls in the 60 band; adding a fifth and a tenth brings 25 + 13, for 101. At 100 or
    // more nothing is missing and the list is empty.
    std::vector<int> percents;
    if (value >= 100)
        percents = {};
    else if (value >= 87)
        percents = {10};
    else if (value >= 75)
        percents = {20};
    else if (value >= 60)
        percents = {20, 10};
    else if (value >= 50)
        percents = {50};
    else if (value >= 37)
        percents = {50, 10};
    else if (value >= 25)
        percents = {50, 20};
    else if (value >= 10)
        percents = {50, 20, 10};
    else
        percents = {100};
    std::vector<FlowerPtr> results;
    for (int percent : percents)
        if (auto version = FlowerVersion(flower, percent)) results.push_back(std::move(version));
    return results;
}

// Performs the fusing that GetCurrentMaximumFlowerItem only predicts. Below 20 there is just a
// single tenth, so it is returned with nothing spent.
std::shared_ptr<Data::SummonFlowerItem> PlayerInventory::FuseToMax(const Data::SummonFlowerItem& flower) {
    const std::int32_t value = GetTotalFuseValueForFlower(flower);
    if (value < 10) return nullptr;
    if (value < 20) return FlowerVersion(flower, 10);
    if (value < 50) return FuseTo20Percent(flower);
    if (value < 100) return FuseTo50Percent(flower);
    return FuseTo100Percent(flower);
}

std::shared_ptr<Data::SummonFlowerItem> PlayerInventory::FuseTo20Percent(
    const Data::SummonFlowerItem& flower) {
    // A version already held is returned as it is, so calling again does not use up more flowers.
    // The 50 and 100 steps begin the same way.
    if (CountOfVersion(flower, 20) >= 1) return FlowerVersion(flower, 20);
    return FuseVersion(flower, 10, 1);
}

std::shared_ptr<Data::SummonFlowerItem> PlayerInventory::FuseTo50Percent(
    const Data::SummonFlowerItem& flower) {
    if (CountOfVersion(flower, 50) >= 1) return FlowerVersion(flower, 50);
    const std::int32_t twenties = CountOfVersion(flower, 20);
    // Makes just enough fifths for one pair. With one fifth and two tenths, worth 51, one fuse
    // gives the second fifth and the next line turns both into a half.
    if (twenties <= 1) FuseVersion(flower, 10, 2 - twenties);
    return FuseVersion(flower, 20, 1);
}

std::shared_ptr<Data::SummonFlowerItem> PlayerInventory::FuseTo100Percent(
    const Data::SummonFlowerItem& flower) {
    if (CountOfVersion(flower, 100) >= 1) return FlowerVersion(flower, 100);
    // Checked before any fusing, so lower strengths are not spent on a whole flower that cannot be
    // finished.
    if (GetTotalFuseValueForFlower(flower) < 100) return nullptr;
    const std::int32_t fifties = CountOfVersion(flower, 50);
    if (fifties <= 1) {
        const std::int32_t twenties = CountOfVersion(flower, 20);
        // Each missing half takes two fifths. With one half, one fifth and two tenths, need is 2:
        // one fuse of tenths makes the second fifth, one fuse of fifths makes the second half, and
        // the last line joins the halves. The order must run from weakest to strongest, as each
        // step uses what the one before made.
        const std::int32_t need = 2 * (2 - fifties);
        if (twenties < need) FuseVersion(flower, 10, need - twenties);
        FuseVersion(flower, 20, 2 - fifties);
    }
    return FuseVersion(flower, 50, 1);
}

// --- Placed flowers ---

std::optional<std::string>* PlayerInventory::PlacedFlowerSlot(Enumerations::SummonFlowerType type) {
    using T = Enumerations::SummonFlowerType;
    switch (type) {
        case T::Region:
            return &SummonBucketData()->traitLocation;
        case T::Rarity:
            return &SummonBucketData()->traitRarity;
        case T::Size:
            return &SummonBucketData()->traitSize;
        case T::Special:
            return &SummonBucketData()->traitSpecial;
    }
    return nullptr;
}

std::optional<std::string> PlayerInventory::GetPlacedFlowerData(Enumerations::SummonFlowerType type) {
    auto* slot = PlacedFlowerSlot(type);
    if (!slot) return std::nullopt;
    // Reading has a side effect: a slot that was never set becomes an empty string in the bucket.
    // An empty optional therefore comes back only for an unknown type.
    if (!*slot) *slot = std::string();
    return *slot;
}

void PlayerInventory::AddPlacedFlowerData(Enumerations::SummonFlowerType type,
                                          const Data::SummonFlowerItem& flower) {
    if (auto* slot = PlacedFlowerSlot(type)) *slot = flower.flowerID;
}

void PlayerInventory::RemovePlacedFlowerData(Enumerations::SummonFlowerType type) {
    auto* slot = PlacedFlowerSlot(type);
    // A slot that holds a value is blanked to an empty string rather than reset; one that was
    // never set stays unset. The flower is not returned to the inventory here.
    if (slot && *slot) *slot = std::string();
}

}  // namespace VerrinGamePlatform::Managers
