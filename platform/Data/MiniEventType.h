#pragma once
// The kinds of mini event; saved as the integer.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Json/Members.h"

namespace VerrinGamePlatform::Data {

enum class MiniEventType : std::int32_t {
    Undefined = 0,
    Garden = 1,
    Capture = 2,
    Customer = 3,
    Verrin = 4,
};

}  // namespace VerrinGamePlatform::Data
