#pragma once
// Event values of the summon bucket; it has none and is written as {}.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Json/Binder.h"
#include "engine/Json/Members.h"

namespace VerrinGamePlatform::Data {

class EventAttrbs {
public:
    template <class = void>
    static void describe(eng::json::Members<EventAttrbs>&) {}
};

}  // namespace VerrinGamePlatform::Data
