// The categories and display texts of item strings.
#include <stdexcept>

#include "engine/Text/Format.h"
#include "engine/Text/NumberParsing.h"
#include "platform/Data/BuffItem.h"
#include "platform/Data/ItemStringGrammar.h"
#include "platform/Data/Reference.h"
#include "platform/Data/ReferenceDetail.h"

namespace VerrinGamePlatform::Data {

using detail::Split;

namespace {

// Bounds-checked access to a split string. An index past the end throws std::out_of_range instead
// of reading outside the vector, so a malformed item string with too few pieces fails here: with
// two pieces, index 2 throws.
const std::string& Piece(const std::vector<std::string>& parts, std::size_t index) {
    if (index >= parts.size())
        throw std::out_of_range("Index was outside the bounds of the array: piece " + std::to_string(index));
    return parts[index];
}

// Flower trait keys to the localisation keys of their names.
const std::map<std::string, std::string>& FlowerKey() {
    // Built once on first use and then shared. Since each call returns the same map, an iterator
    // from one call can be compared with end() from another, as FlowerLocalisation does.
    static const std::map<std::string, std::string> table = {
        {"rarity_1", "Common"},    {"rarity_2", "Uncommon"}, {"rarity_3", "Rare"}, {"rarity_4", "Epic"},
        {"rarity_5", "Legendary"}, {"size_1", "Small"},      {"size_2", "Medium"}, {"size_3", "Large"}};
    return table;
}

}  // namespace

Enumerations::SheetItemCategories Reference::GetCategoryForItem(
    std::string_view itemString, std::vector<std::string>& outMatchGroups) const {
    return _grammar->GetCategoryForItem(itemString, outMatchGroups);
}

// Item names.

std::string Reference::GetLocalisedNameForItem(const std::optional<std::string>& itemString) const {
    using Enumerations::SheetItemCategories;
    // An absent string gives an empty name. A present but empty string still goes through the
    // category lookup.
    if (!itemString) return std::string();
    const std::string& item = *itemString;
    std::vector<std::string> groups;
    const auto category = GetCategoryForItem(item, groups);
    const auto parts = Split(item, "_");
    switch (category) {
        case SheetItemCategories::HC_Num:
        case SheetItemCategories::FB_Num:
        case SheetItemCategories::SC_Num:
        case SheetItemCategories::AC_Num:
            return CurrencyLocalisation(item);
        // The first two pieces together form the localisation key and the third is the count, so
        // pieces a, b and 3 look up a_b and append " x3".
        case SheetItemCategories::StorageExpandRes_Num:
            return Localise(Piece(parts, 0) + "_" + Piece(parts, 1)) + " x" + Piece(parts, 2);
        case SheetItemCategories::AttractBasicFlower:
        case SheetItemCategories::AttractEggFlower:
        case SheetItemCategories::AttractSetEggFlower:
            return FlowerLocalisation(item);
        // Buffs are matched by their full id; an id with no record gives an empty name, not an
        // exception.
        case SheetItemCategories::Buff:
            for (const auto& buff : BuffData)
                if (buff->id == item) return Localise(buff->name);
            return std::string();
        case SheetItemCategories::Fly_Num:
        case SheetItemCategories::Fertiliser_Num:
            return Localise(Piece(parts, 0)) + " x" + Piece(parts, 1);
        case SheetItemCategories::GlowBug_Num:
            return Localise("DAYS_OF_GLOWBUG");
        case SheetItemCategories::SeedPack_Num:
            return Localise(Piece(parts, 0) == "seedPackA" ? "seedPackA_PLURAL" : "seedPackB_PLURAL") + " x" +
                   Piece(parts, 1);
        case SheetItemCategories::SeedPack:
            return Localise(item == "seedPackA" ? "BASIC_SEEDPACK" : "SUPER_SEEDPACK");
        // The key is the first group matched by the grammar, not a split piece, so the
        // GetCategoryForItem call above must have filled groups.
        case SheetItemCategories::Egg_ID:
        case SheetItemCategories::Adult:
            return Localise(Piece(groups, 0));
        case SheetItemCategories::WispBurst:
        case SheetItemCategories::WispBurst_Num:
            return Localise("WispBurst");
        default:
            // Reached only by categories without a case above. The suffix is optional here: one
            // piece gives the bare name, two or more add " x" and the second piece.
            if (item.find("HC") != std::string::npos)
                return Localise(Piece(parts, 0)) + (parts.size() >= 2 ? " x" + parts[1] : std::string());
            return Localise(item);
    }
}

// The count matters only in the default case, where 2 or more selects the _PLURAL key and 0 or 1
// the plain one. Flowers and eggs ignore it.
std::string Reference::GetLocalisedNameForItem(const std::string& itemID, int itemNum) const {
    using Enumerations::SheetItemCategories;
    std::vector<std::string> groups;
    switch (GetCategoryForItem(itemID, groups)) {
        case SheetItemCategories::AttractBasicFlower:
        case SheetItemCategories::AttractEggFlower:
        case SheetItemCategories::AttractSetEggFlower:
            return FlowerLocalisation(itemID);
        case SheetItemCategories::Egg_ID:
            return Localise(Piece(groups, 0));
        default:
            return Localise(itemNum >= 2 ? itemID + "_PLURAL" : itemID);
    }
}

// Currency strings yield just the amount, so HC_50 gives "50", and a currency with no amount
// throws. Other strings are cut at the first colon before naming; without a colon, find returns
// npos and substr keeps the whole string.
std::string Reference::GetLocalisedNameOrAmount(const std::string& itemString) const {
    const auto parts = Split(itemString, "_:");
    const std::string& first = parts.front();
    if (first == "HC" || first == "SC" || first == "FB" || first == "HD") return Piece(parts, 1);
    return GetLocalisedNameForItem(std::optional<std::string>(itemString.substr(0, itemString.find(':'))));
}

std::string Reference::CurrencyLocalisation(const std::string& currencyString) const {
    const auto parts = Split(currencyString, "_");
    std::string currency = parts.front();
    // FB amounts share the HC texts, so FB_5 looks up HC_PLURAL and FB_1 looks up HC_1_STRING.
    if (currency == "FB") currency = "HC";
    const int count = eng::parseInt(Piece(parts, 1));
    return eng::format("{0} {1}", count, Localise(currency + (count == 1 ? "_1_STRING" : "_PLURAL")));
}

std::string Reference::FlowerLocalisation(const std::string& flowerString) const {
    const auto parts = Split(flowerString, "|_");
    const std::string traitKey = Piece(parts, 0) + "_" + Piece(parts, 1);
    const int percent = eng::parseInt(Piece(parts, 2));
    const auto named = FlowerKey().find(traitKey);
    // A key missing from the table is taken as a set index: size_9 would look for the set with
    // trait index 9. A non-numeric index throws in GetSetIDFromSetIndex, while an unknown number
    // falls back to an empty key. Indexing parts[1] directly relies on Piece having already
    // checked it above.
    const std::string nameKey =
        named != FlowerKey().end() ? named->second : GetSetIDFromSetIndex(parts[1]).value_or(std::string());
    return eng::format("{0}% {1}", percent, Localise(nameKey));
}

}  // namespace VerrinGamePlatform::Data
