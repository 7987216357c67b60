/*
 * Holds the wisps in the forest, the capture pools, the goals and the spawn pool as one saved
 * object. Some fields are optional and so tell unset from empty or 0; WispsInForest and
 * WispCapturePools are plain lists with no unset state.
 */
#pragma once
// The wisp-capture state of a mini event; nulls omitted.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Json/Binder.h"
#include "engine/Json/Members.h"
#include "platform/Data/MiniEventCaptureGoalData.h"

namespace VerrinGamePlatform::Data {

class MiniEventWispData {
public:
    std::optional<std::int64_t> motherTimestamp;
    std::vector<std::int32_t> WispsInForest;
    // Each inner list has its own length, so check both the outer and the inner size before
    // indexing.
    std::vector<std::vector<std::int32_t>> WispCapturePools;
    std::optional<std::int32_t> videoWisps;
    std::optional<std::vector<MiniEventCaptureGoalData>> captureGoals;
    std::optional<std::vector<std::int32_t>> wispSpawnPool;

    void Clear() { *this = MiniEventWispData{}; }

    template <class = void>
    static void describe(eng::json::Members<MiniEventWispData>& m) {
        using R = MiniEventWispData;
        // Put on the four lists; the two optional numbers are bound without it.
        const auto replace = eng::json::MemberFlags::ReplaceOnRead;
        m.options(eng::json::RecordOptions::OmitNulls)
            .member("motherTimestamp", &R::motherTimestamp)
            .member("WispsInForest", &R::WispsInForest, replace)
            .member("WispCapturePools", &R::WispCapturePools, replace)
            .member("videoWisps", &R::videoWisps)
            .member("captureGoals", &R::captureGoals, replace)
            .member("wispSpawnPool", &R::wispSpawnPool, replace);
    }
};

}  // namespace VerrinGamePlatform::Data
