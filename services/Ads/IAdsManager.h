#pragma once
// What the game sees of the rewarded-ads library: the start with an optional user id, the sale-of-data
// choice that must come first, whether a rewarded video can be shown, and the availability events the
// rewarded-video manager registers for (a handler registered twice is kept once, at the end), and
// showing a rewarded video with its one answer. Main thread only.
#include <optional>
#include <string>

#include "engine/Signals/Delegate.h"

namespace Quorrel::Ads {

class IAdsManager {
public:
    using Callback = eng::Delegate<>;
    virtual ~IAdsManager() = default;

    // Starts the service once; refused until ApplyDoNotSellMetaData has given the player's choice.
    virtual void Initialise(const std::optional<std::string>& userID) = 0;
    virtual bool IsRewardedVideoAvailable() const = 0;
    virtual void RegisterRewardedVideoAvailable(const Callback& callback) = 0;
    virtual void UnregisterRewardedVideoAvailable(const Callback& callback) = 0;
    virtual void RegisterRewardedVideoUnavailable(const Callback& callback) = 0;
    virtual void UnregisterRewardedVideoUnavailable(const Callback& callback) = 0;
    virtual void ApplyDoNotSellMetaData(bool doNotSell) = 0;

    // How one shown video ends: the reward was earned, or the video failed to show or was closed
    // before it. Exactly one of them is called, once.
    struct ShowAnswer {
        Callback rewarded;
        Callback failed;
    };
    // Shows a rewarded video for the placement's name; a show still waiting for its answer is failed first.
    virtual void ShowRewardedVideo(const std::string& placement, ShowAnswer answer) = 0;
};

}  // namespace Quorrel::Ads
