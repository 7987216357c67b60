/*
 * Carries the schedule, kind, progress flags and optional variant names of one event, and binds
 * them to JSON in describe. MiniEventTarsuBucket holds this object through a shared pointer, so a
 * change made here is seen by each holder of that pointer. The variant fields are optional
 * strings: unset means that no name was given, which differs from an empty name.
 */
#pragma once
// The running mini event as taken from the server calendar; nulls omitted.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Collections/FlatMap.h"
#include "engine/Json/Binder.h"
#include "engine/Json/Members.h"
#include "platform/Data/DialogueType.h"
#include "platform/Data/FyberVideoType.h"
#include "platform/Data/MiniEventType.h"

namespace VerrinGamePlatform::Data {

class MiniEventData {
public:
    std::optional<std::string> id;
    std::int64_t startTime = 0;
    std::int64_t endTime = 0;
    // Bound below without EnumName and saved as the integer, so Garden goes out as 1. Renumbering
    // the enumerators would change the meaning of data already saved.
    MiniEventType type = MiniEventType::Undefined;
    std::int32_t rewardTuningForDays = 0;
    bool deactivated = false;
    bool completed = false;
    std::optional<std::string> preferredRewardSet;
    std::optional<std::string> narrativeVariant;
    std::optional<std::string> flowerVariant;
    std::optional<std::string> uiVariant;
    std::optional<std::string> templeVariant;
    std::optional<std::string> backgroundVariant;
    std::optional<std::string> characterVariant;
    std::optional<std::string> characterSkinVariant;
    std::optional<std::string> plotVariant;
    std::optional<std::string> decorationVariant;
    std::optional<std::string> particlesVariant;
    eng::FlatMap<DialogueType, std::int32_t> dialogue;
    eng::FlatMap<FyberVideoType, std::int32_t> fyberVideo;
    bool shopDealsWitnessed = false;

    // Assigns a default-built object over this one, so every field returns to its initialiser:
    // type to Undefined, times to 0, variants to unset, maps to empty. A field added with an
    // initialiser is covered without a change here. The object keeps its address, so shared
    // holders see the blank state.
    void Clear() { *this = MiniEventData{}; }

    template <class = void>
    static void describe(eng::json::Members<MiniEventData>& m) {
        using R = MiniEventData;
        // Goes on the two maps whose keys are enums; the plain enum field type does not take it.
        const auto named = eng::json::MemberFlags::EnumName;
        m.options(eng::json::RecordOptions::OmitNulls)
            .member("id", &R::id)
            .member("startTime", &R::startTime)
            .member("endTime", &R::endTime)
            .member("type", &R::type)
            .member("rewardTuningForDays", &R::rewardTuningForDays)
            .member("deactivated", &R::deactivated)
            .member("completed", &R::completed)
            .member("preferredRewardSet", &R::preferredRewardSet)
            .member("narrativeVariant", &R::narrativeVariant)
            .member("flowerVariant", &R::flowerVariant)
            .member("uiVariant", &R::uiVariant)
            .member("templeVariant", &R::templeVariant)
            .member("backgroundVariant", &R::backgroundVariant)
            .member("characterVariant", &R::characterVariant)
            .member("characterSkinVariant", &R::characterSkinVariant)
            .member("plotVariant", &R::plotVariant)
            .member("decorationVariant", &R::decorationVariant)
            .member("particlesVariant", &R::particlesVariant)
            .member("dialogue", &R::dialogue, named)
            .member("fyberVideo", &R::fyberVideo, named)
            .member("shopDealsWitnessed", &R::shopDealsWitnessed);
    }
};

}  // namespace VerrinGamePlatform::Data
