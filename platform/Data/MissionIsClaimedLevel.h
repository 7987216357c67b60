#pragma once
// Which tiers of a mission's collection reward were claimed; nulls omitted.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Json/Binder.h"
#include "engine/Json/Members.h"

namespace VerrinGamePlatform::Data {

class MissionIsClaimedLevel {
public:
    std::optional<bool> t1;
    std::optional<bool> t2;

    template <class = void>
    static void describe(eng::json::Members<MissionIsClaimedLevel>& m) {
        m.options(eng::json::RecordOptions::OmitNulls)
            .member("t1", &MissionIsClaimedLevel::t1)
            .member("t2", &MissionIsClaimedLevel::t2);
    }
};

}  // namespace VerrinGamePlatform::Data
