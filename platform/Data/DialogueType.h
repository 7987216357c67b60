/*
 * Defines a small set of dialogue kinds and, beside it, the table that gives the JSON code their
 * text names. The two lists must be kept in step by hand.
 */
#pragma once
// The mini-event dialogues whose showings are counted; dictionary keys by name.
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

enum class DialogueType : std::int32_t {
    PROGRESS = 0,
    VIEWED = 1,
    LASTDAY = 2,
};

}  // namespace VerrinGamePlatform::Data

// Stands at global scope because a specialization has to be declared in a namespace that encloses
// eng::json.
template <>
struct eng::json::EnumNames<VerrinGamePlatform::Data::DialogueType> {
    using E = VerrinGamePlatform::Data::DialogueType;
    static constexpr std::pair<E, std::string_view> names[] = {
        {E::PROGRESS, "PROGRESS"}, {E::VIEWED, "VIEWED"}, {E::LASTDAY, "LASTDAY"}};
};

namespace VerrinGamePlatform::Data {}  // namespace VerrinGamePlatform::Data
