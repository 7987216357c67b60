/*
 * Defines the counted video kinds and the text names under which the JSON code knows them.
 */
#pragma once
// The mini-event hurry videos whose showings are counted; dictionary keys by name.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Json/EnumNames.h"
#include "engine/Json/Members.h"

namespace VerrinGamePlatform::Data {

// The numbers are written out, so reordering the lines does not change a value.
enum class FyberVideoType : std::int32_t {
    GARDEN_VIDEO_HURRY = 0,
    SEEDS_VIDEO_HURRY = 1,
};

}  // namespace VerrinGamePlatform::Data

template <>
struct eng::json::EnumNames<VerrinGamePlatform::Data::FyberVideoType> {
    using E = VerrinGamePlatform::Data::FyberVideoType;
    // Counts are keyed by these texts, so changing one cuts off counts saved under the old name. A
    // new enumerator needs a pair here as well.
    static constexpr std::pair<E, std::string_view> names[] = {{E::GARDEN_VIDEO_HURRY, "GARDEN_VIDEO_HURRY"},
                                                               {E::SEEDS_VIDEO_HURRY, "SEEDS_VIDEO_HURRY"}};
};

namespace VerrinGamePlatform::Data {}  // namespace VerrinGamePlatform::Data
