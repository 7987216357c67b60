#pragma once
// One owned decoration; every member left out at its default. The ability stamp is held in 64 bits.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Json/Binder.h"
#include "engine/Json/Members.h"

namespace VerrinGamePlatform::Data {

class DecorData {
public:
    std::optional<std::string> id;
    std::optional<std::string> decorID;
    std::int64_t abilityTimeStamp = 0;
    bool abilityInUse = false;

    template <class = void>
    static void describe(eng::json::Members<DecorData>& m) {
        using R = DecorData;
        m.options(eng::json::RecordOptions::OmitDefaults)
            .member("id", &R::id)
            .member("decorID", &R::decorID)
            .member("abilityTimeStamp", &R::abilityTimeStamp)
            .member("abilityInUse", &R::abilityInUse);
    }
};

}  // namespace VerrinGamePlatform::Data
