#pragma once
// One quantity a buff scales, and by how much.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Json/Binder.h"
#include "engine/Json/Members.h"

namespace VerrinGamePlatform::Data {

class BuffMultiplier {
public:
    std::string multiplierName;
    float coefficient = 0.0f;

    template <class = void>
    static void describe(eng::json::Members<BuffMultiplier>& m) {
        m.member("multiplierName", &BuffMultiplier::multiplierName)
            .member("coefficient", &BuffMultiplier::coefficient);
    }
};

}  // namespace VerrinGamePlatform::Data
