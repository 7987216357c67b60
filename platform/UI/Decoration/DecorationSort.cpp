/*
 * Puts a list of pieces in one of five orders. Apply picks a key for the chosen order, and
 * DecorSortBy computes that key once per piece, sorts pairs of key and index, and then moves the
 * pieces into their new places. The four text orders share DecorTextKey, which carries a flag for
 * a missing text; the level order compares plain numbers. FromWord and LabelKey turn the menu's
 * sort words into a method and a label key, and neither touches the pieces.
 */
#include "platform/UI/Decoration/DecorationSort.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <utility>

#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "platform/Data/DecorData.h"
#include "platform/Managers/DecorationManager.h"

namespace VerrinGamePlatform::UI {

namespace {

// A text key: a missing text sorts after every present one, whatever its characters (a name in another
// script compares above any filler text).
struct DecorTextKey {
    bool missing = true;
    std::string text;
    bool operator<(const DecorTextKey& other) const {
        // When just one of the two is missing, this key is less exactly if the other is the
        // missing one. Two missing keys both hold an empty text, so neither is less and they count
        // as equal.
        if (missing != other.missing) return other.missing;
        return text < other.text;
    }
};

// An empty text becomes a missing key, so a piece without a set sorts behind "Zen" instead of
// ahead of "Autumn".
DecorTextKey DecorPresent(std::string text) {
    DecorTextKey key;
    key.missing = text.empty();
    if (!key.missing) key.text = std::move(text);
    return key;
}

// Sorts the pieces by keys taken once each, so a comparison never asks the tables again.
template <class Key, class MakeKey, class Less>
void DecorSortBy(std::vector<Data::DecorData>& pieces, MakeKey makeKey, Less less) {
    std::vector<std::pair<Key, std::size_t>> keyed;
    keyed.reserve(pieces.size());
    for (std::size_t i = 0; i < pieces.size(); ++i) keyed.emplace_back(makeKey(pieces[i]), i);
    // Only keys and indices move during the sort. For the names "Well", "Arch", "Pond" the pairs
    // end as (Arch, 1), (Pond, 2), (Well, 0), and the loop below then takes pieces 1, 2 and 0.
    std::sort(keyed.begin(), keyed.end(),
              [&](const auto& a, const auto& b) { return less(a.first, b.first); });
    std::vector<Data::DecorData> sorted;
    sorted.reserve(pieces.size());
    // Each index occurs once in keyed, so no piece is moved from twice; the emptied list is
    // replaced right after.
    for (auto& entry : keyed) sorted.push_back(std::move(pieces[entry.second]));
    pieces = std::move(sorted);
}

void DecorSortByText(std::vector<Data::DecorData>& pieces, const auto& makeKey) {
    DecorSortBy<DecorTextKey>(pieces, makeKey,
                              [](const DecorTextKey& a, const DecorTextKey& b) { return a < b; });
}

}  // namespace

// The match is exact, including case and blanks: "Ability Name" is known, "ability name" gives
// nothing.
std::optional<DecorationSort::Method> DecorationSort::FromWord(std::string_view word) {
    if (word == "Name") return Method::Name;
    if (word == "ID") return Method::ID;
    if (word == "Set") return Method::Set;
    if (word == "Ability Name") return Method::AbilityName;
    if (word == "Ability Tier") return Method::AbilityTier;
    return std::nullopt;
}

std::string DecorationSort::LabelKey(std::string_view word) {
    std::string key = "DECORATION_";
    // The cast to unsigned char is needed because toupper is undefined for negative values, which
    // a plain char can hold. "Ability Tier" becomes "DECORATION_ABILITY_TIER".
    for (const char c : word)
        key.push_back(c == ' ' ? '_' : static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
    return key;
}

void DecorationSort::Apply(Method method, std::vector<Data::DecorData>& pieces,
                           const Managers::DecorationManager& decorations,
                           ILocalisationProvider* localisation) {
    switch (method) {
        case Method::Name:
            DecorSortByText(pieces, [localisation](const Data::DecorData& piece) {
                const std::string id = piece.decorID.value_or("");
                // The key is checked first, so a piece without a localised name gets a missing key
                // and goes to the end, whatever GetString would give for it.
                if (localisation == nullptr || id.empty() || !localisation->DoesKeyExist(id))
                    return DecorTextKey{};
                return DecorPresent(localisation->GetString(id));
            });
            return;
        case Method::ID:
            DecorSortByText(pieces, [](const Data::DecorData& piece) {
                return DecorPresent(piece.decorID.value_or(""));
            });
            return;
        case Method::Set:
            DecorSortByText(pieces, [&decorations](const Data::DecorData& piece) {
                return DecorPresent(decorations.GetDecorSetByID(piece.decorID.value_or("")).value_or(""));
            });
            return;
        case Method::AbilityName:
            DecorSortByText(pieces, [&decorations](const Data::DecorData& piece) {
                return DecorPresent(decorations.GetDecorAbilityDescriptionByID(piece.decorID.value_or("")));
            });
            return;
        case Method::AbilityTier:
            DecorSortBy<int>(
                pieces,
                [&decorations](const Data::DecorData& piece) {
                    // Compared with "greater than" below, so levels 1, -1, 3 come out as 3, 1, -1.
                    return decorations.GetDecorAbilityLevelById(piece.decorID.value_or(""));
                },
                [](int a, int b) { return a > b; });
            return;
    }
}

}  // namespace VerrinGamePlatform::UI
