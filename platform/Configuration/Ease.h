/*
 * Defines the easing values with fixed numbers and a table that pairs each one with its text name
 * for the JSON side.
 */
#pragma once
// The easing curves a configured tween may use, by the tweening library's names.
#include <cstdint>
#include <string_view>
#include <utility>

#include "engine/Json/EnumNames.h"

namespace VerrinGamePlatform::Configuration {

enum class Ease : std::int32_t {
    // Zero, so a value-initialised Ease{} is Unset and not a real curve.
    Unset = 0,
    Linear = 1,
    InSine = 2,
    OutSine = 3,
    InOutSine = 4,
    InQuad = 5,
    OutQuad = 6,
    InOutQuad = 7,
    InCubic = 8,
    OutCubic = 9,
    InOutCubic = 10,
    InQuart = 11,
    OutQuart = 12,
    InOutQuart = 13,
    // The numbering jumps from 13 to 26, so keep the explicit values; without them InBack would
    // become 14.
    InBack = 26,
    OutBack = 27,
    InOutBack = 28,
};

}  // namespace VerrinGamePlatform::Configuration

template <>
struct eng::json::EnumNames<VerrinGamePlatform::Configuration::Ease> {
    using E = VerrinGamePlatform::Configuration::Ease;
    // One entry per enumerator, 17 in all. Nothing enforces the match, so extend both together.
    static constexpr std::pair<E, std::string_view> names[] = {
        {E::Unset, "Unset"},       {E::Linear, "Linear"},         {E::InSine, "InSine"},
        {E::OutSine, "OutSine"},   {E::InOutSine, "InOutSine"},   {E::InQuad, "InQuad"},
        {E::OutQuad, "OutQuad"},   {E::InOutQuad, "InOutQuad"},   {E::InCubic, "InCubic"},
        {E::OutCubic, "OutCubic"}, {E::InOutCubic, "InOutCubic"}, {E::InQuart, "InQuart"},
        {E::OutQuart, "OutQuart"}, {E::InOutQuart, "InOutQuart"}, {E::InBack, "InBack"},
        {E::OutBack, "OutBack"},   {E::InOutBack, "InOutBack"},
    };
};
