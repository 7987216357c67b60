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

// The member's name ("Garden", ...); analytics and sprite names use it.
inline const char* MiniEventTypeName(MiniEventType type) {
    switch (type) {
        case MiniEventType::Undefined: return "Undefined";
        case MiniEventType::Garden: return "Garden";
        case MiniEventType::Capture: return "Capture";
        case MiniEventType::Customer: return "Customer";
        case MiniEventType::Verrin: return "Verrin";
    }
    return "Undefined";
}

}  // namespace VerrinGamePlatform::Data
