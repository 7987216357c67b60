/*
 * Translates between the summoning pools' words and SummonType. A single hand-written table serves
 * both directions: reading a word is a hash lookup, and writing one is a scan over the values.
 * Each value must therefore stay unique in the table.
 */
#include "platform/Enumerations/SummonTypeOperations.h"

#include <unordered_map>

#include "engine/Text/ArgumentException.h"
#include "engine/Text/Format.h"
#include "extensions/Extensions/EnumMembers.h"

namespace VerrinGamePlatform::Enumerations {

namespace {

// The string_view keys point at string literals, which live for the whole program, so the table
// owns no text.
const std::unordered_map<std::string_view, SummonType>& summonPoolStringToType() {
    static const std::unordered_map<std::string_view, SummonType> table = {
        {"basic", SummonType::Basic}, {"dupe", SummonType::Duplicate}, {"new", SummonType::NewSpecies}};
    return table;
}

}  // namespace

SummonType SummonTypeOperations::StringToType(std::string_view word) {
    const auto& table = summonPoolStringToType();
    auto it = table.find(word);
    if (it == table.end())
        throw eng::ArgumentException("Couldn't find SummonType entry for string " + std::string(word));
    return it->second;
}

std::string SummonTypeOperations::TypeToString(SummonType type) {
    for (const auto& [word, value] : summonPoolStringToType())
        if (value == type) return std::string(word);
    throw eng::ArgumentException(eng::format("Couldn't find string entry for SummonType {0}",
                                             Extensions::EnumMembers<SummonType>::Name(type)));
}

}  // namespace VerrinGamePlatform::Enumerations
