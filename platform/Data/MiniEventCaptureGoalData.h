/*
 * Holds the progress, target and reward of one goal as optionals, so each can be missing on its
 * own.
 */
#pragma once
// One wisp-capture goal; nulls omitted.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Json/Binder.h"
#include "engine/Json/Members.h"

namespace VerrinGamePlatform::Data {

class MiniEventCaptureGoalData {
public:
    std::optional<std::int32_t> progress;
    std::optional<std::int32_t> target;
    std::optional<std::string> reward;

    // Empties all three instead of setting zeroes, so with OmitNulls a cleared goal is written
    // with no members, not with a progress of 0.
    void Clear() { *this = MiniEventCaptureGoalData{}; }

    template <class = void>
    static void describe(eng::json::Members<MiniEventCaptureGoalData>& m) {
        using R = MiniEventCaptureGoalData;
        m.options(eng::json::RecordOptions::OmitNulls)
            .member("progress", &R::progress)
            .member("target", &R::target)
            .member("reward", &R::reward);
    }
};

}  // namespace VerrinGamePlatform::Data
