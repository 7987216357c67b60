#pragma once
// What the interface's video-hurry buttons ask of the rewarded-video manager: ad tokens, the
// watch-or-spend choice, playing a video with its two results, and the hurry records a watched video
// updates. A caller keeps its results subscribed through the connections a play gives back, and lets
// go of the manager when it says it is going, so nothing reaches a manager that is gone. Main thread
// only.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/Signals/Connection.h"
#include "engine/Signals/Multicast.h"

namespace VerrinGamePlatform::Managers {

// The ad placements, named for the ads and analytics services.
enum class AdPlacement : std::int32_t {
    DEFAULT_VIDEO_WHEEL = 0,
    HURRY_CATERPILLAR = 1,
    HURRY_EGG = 2,
    HURRY_ABILITY = 3,
    HURRY_POLLEN_FLOWER = 4,
    HURRY_GARDEN = 5,
    HURRY_SEED_PACK = 6,
    HURRY_MISSION = 7,
    HURRY_WISP_MOTHER = 8,
    WISP_CAPTURE = 9,
    MINI_EVENT_BONUS_CHEST = 10,
};

// "HURRY_EGG" for AdPlacement::HURRY_EGG; "" for a value outside the list.
inline const char* AdPlacementName(AdPlacement placement) {
    static constexpr const char* names[] = {"DEFAULT_VIDEO_WHEEL", "HURRY_CATERPILLAR", "HURRY_EGG",
                                            "HURRY_ABILITY", "HURRY_POLLEN_FLOWER", "HURRY_GARDEN",
                                            "HURRY_SEED_PACK", "HURRY_MISSION", "HURRY_WISP_MOTHER",
                                            "WISP_CAPTURE", "MINI_EVENT_BONUS_CHEST"};
    const auto index = static_cast<unsigned>(placement);
    return index < sizeof names / sizeof names[0] ? names[index] : "";
}

class IRewardVideoManager {
public:
    using Action = std::function<void()>;
    // A play's two results, subscribed while these live: ending them (a button hiding) takes the
    // results off the manager's lists, and after the manager went they are empty.
    struct VideoActions {
        eng::Connection success;
        eng::Connection failed;
    };
    virtual ~IRewardVideoManager() = default;

    virtual bool HasValidAdTokens() const = 0;
    // Runs onWatch, or skipWatch when the player spends an ad token instead.
    virtual void CheckAdTokenWatch(Action onWatch, Action skipWatch, const std::string& context) = 0;
    // Plays a video for the placement, then one of the two results (at once onFail when none is there,
    // with nothing subscribed).
    [[nodiscard]] virtual VideoActions TryPlayVideo(Action onSuccess, Action onFail,
                                                    AdPlacement placement) = 0;
    // Forgets every result the video callers handed in.
    virtual void ClearUIActions() = 0;
    virtual void HandleEntityHurryVideoWatched() = 0;
    virtual void HandleMiniEventPrimaryHurryVideoWatched() = 0;
    virtual void HandleMiniEventSecondaryHurryVideoWatched() = 0;

    // Raised by the manager's clean-up and when it goes: whoever holds the manager lets go of it.
    eng::Multicast<> OnManagerCleanedUp;
};

}  // namespace VerrinGamePlatform::Managers
