#pragma once
// The rewarded-video ad service as the ads library sees it: the sale-of-data flag, a user id, verbose
// logging, the start, and per ad unit whether a rewarded ad is ready, its load and its show. The
// service answers through the nine callbacks the library sets (each names the ad unit), on the main
// thread. The engine has one per instance (adService()); being headless it shows nothing: its default
// is the recording FakeAdService. Main thread only.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace eng {

class AdService {
public:
    struct Callbacks {
        std::function<void()> initialised;
        std::function<void(const std::string& unit)> loaded;
        std::function<void(const std::string& unit, int code, const std::string& message)> loadFailed;
        std::function<void(const std::string& unit)> displayed;
        std::function<void(const std::string& unit)> hidden;
        std::function<void(const std::string& unit)> rewarded;
        std::function<void(const std::string& unit, int code, const std::string& message)> displayFailed;
        std::function<void(const std::string& unit, const std::string& network, const std::string& format,
                           double revenue)>
            revenuePaid;
        std::function<void(const std::string& unit)> clicked;
    };

    virtual ~AdService() = default;

    virtual void setDoNotSell(bool doNotSell) = 0;
    virtual void setUserId(std::string_view userId) = 0;
    virtual void setVerboseLogging(bool verbose) = 0;
    virtual void initialise() = 0;
    virtual bool isRewardedReady(std::string_view unit) const = 0;
    virtual void loadRewarded(std::string_view unit) = 0;
    virtual void showRewarded(std::string_view unit, std::string_view placement) = 0;
    // Replaces every callback; an empty one is not called.
    virtual void setCallbacks(Callbacks callbacks) = 0;
};

// The current engine's ad service (a FakeAdService unless one was installed).
AdService& adService();
void setAdService(std::unique_ptr<AdService> service);

}  // namespace eng
