/*
 * Numbers the kinds of summoning pool draw and lists their JSON names.
 */
#pragma once
// The kind of a summoning pool draw (see SummonTypeOperations).
#include <cstdint>
#include <string_view>
#include <utility>

#include "engine/Json/EnumNames.h"

namespace VerrinGamePlatform::Enumerations {

enum class SummonType : std::int32_t {
    // Zero, so a value-initialised SummonType is None. It has a JSON name but no pool word, so
    // TypeToString throws for it.
    None = 0,
    Basic = 1,
    Duplicate = 2,
    NewSpecies = 3,
};

}  // namespace VerrinGamePlatform::Enumerations

template <>
struct eng::json::EnumNames<VerrinGamePlatform::Enumerations::SummonType> {
    using E = VerrinGamePlatform::Enumerations::SummonType;
    static constexpr std::pair<E, std::string_view> names[] = {
        {E::None, "None"},
        {E::Basic, "Basic"},
        {E::Duplicate, "Duplicate"},
        {E::NewSpecies, "NewSpecies"},
    };
};
