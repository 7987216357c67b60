/*
 * Translates between trait words and SummonTrait through two lookup tables. The word table is
 * written by hand and the reverse table is derived from it, so a new trait word is added in one
 * place. Both are built on first use and then only read.
 */
#include "platform/Enumerations/SummonTraitOperations.h"

#include <unordered_map>

#include "engine/Text/ArgumentException.h"
#include "engine/Text/Format.h"
#include "extensions/Extensions/EnumMembers.h"

namespace VerrinGamePlatform::Enumerations {

namespace {

const std::unordered_map<std::string_view, SummonTrait>& summonTraitStringToType() {
    static const std::unordered_map<std::string_view, SummonTrait> table = {
        {"egg", SummonTrait::Egg},       {"set", SummonTrait::Set},   {"region", SummonTrait::Region},
        {"rarity", SummonTrait::Rarity}, {"size", SummonTrait::Size}, {"setEgg", SummonTrait::SetEgg}};
    return table;
}

// Inverts the word table. Because emplace keeps the first entry for a key, each trait must have
// just one word; with two, the hash order would pick the one returned.
const std::unordered_map<SummonTrait, std::string>& summonTraitTypeToString() {
    static const std::unordered_map<SummonTrait, std::string> table = [] {
        std::unordered_map<SummonTrait, std::string> out;
        for (const auto& [word, trait] : summonTraitStringToType()) out.emplace(trait, std::string(word));
        return out;
    }();
    return table;
}

}  // namespace

// The lookup is case-sensitive: "setEgg" gives SetEgg, but the enumerator's own spelling "SetEgg"
// throws.
SummonTrait SummonTraitOperations::StringToTrait(std::string_view word) {
    const auto& table = summonTraitStringToType();
    auto it = table.find(word);
    if (it == table.end())
        throw eng::ArgumentException("Couldn't find SummonTrait entry for string " + std::string(word));
    return it->second;
}

std::string SummonTraitOperations::TraitToString(SummonTrait trait) {
    const auto& table = summonTraitTypeToString();
    auto it = table.find(trait);
    if (it == table.end())
        throw eng::ArgumentException(eng::format("Couldn't find string entry for SummonTrait {0}",
                                                 Extensions::EnumMembers<SummonTrait>::Name(trait)));
    return it->second;
}

}  // namespace VerrinGamePlatform::Enumerations
