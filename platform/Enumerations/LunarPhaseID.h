/*
 * Pairs each moon phase with a fixed number and with the text name the JSON code uses for it.
 */
#pragma once
// The eight phases of the moon, in cycle order.
#include <cstdint>
#include <string_view>
#include <utility>

#include "engine/Json/EnumNames.h"

namespace VerrinGamePlatform::Enumerations {

// Opposite phases lie four apart, as FirstQuarter 2 and LastQuarter 6. The cycle closes from 7
// back to 0, so a step forward needs modulo 8.
enum class LunarPhaseID : std::int32_t {
    NewMoon = 0,
    WaxingCrescent = 1,
    FirstQuarter = 2,
    WaxingGibbous = 3,
    FullMoon = 4,
    WaningGibbous = 5,
    LastQuarter = 6,
    WaningCrescent = 7,
};

}  // namespace VerrinGamePlatform::Enumerations

template <>
struct eng::json::EnumNames<VerrinGamePlatform::Enumerations::LunarPhaseID> {
    using E = VerrinGamePlatform::Enumerations::LunarPhaseID;
    // A phase added to the enum needs its own entry here.
    static constexpr std::pair<E, std::string_view> names[] = {
        {E::NewMoon, "NewMoon"},           {E::WaxingCrescent, "WaxingCrescent"},
        {E::FirstQuarter, "FirstQuarter"}, {E::WaxingGibbous, "WaxingGibbous"},
        {E::FullMoon, "FullMoon"},         {E::WaningGibbous, "WaningGibbous"},
        {E::LastQuarter, "LastQuarter"},   {E::WaningCrescent, "WaningCrescent"},
    };
};
