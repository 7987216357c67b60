#pragma once
// The headless ad service: shows nothing and records every call in order ("initialise",
// "setDoNotSell true", "setUserId 42", "loadRewarded unit", "showRewarded unit HURRY_EGG"), with the
// last values set. A test answers as the service would through callbacks() and scripts which units
// have a ready ad. Owned by the engine's state (adService()) or by a test. Main thread only.
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Ads/AdService.h"

namespace eng {

class FakeAdService : public AdService {
public:
    // The current engine's service as this fake; throws std::logic_error when another is installed.
    static FakeAdService& current();

    // ---- Scripting ----
    void setReady(const std::string& unit, bool ready);
    // What the library set, to answer through (a copy: a later setCallbacks does not change it).
    Callbacks callbacks() const { return callbacks_; }

    // ---- Records ----
    const std::vector<std::string>& calls() const { return calls_; }
    int initialiseCount() const { return initialiseCount_; }
    const std::optional<bool>& doNotSell() const { return doNotSell_; }
    const std::optional<std::string>& userId() const { return userId_; }
    bool verbose() const { return verbose_; }

    // ---- AdService ----
    void setDoNotSell(bool doNotSell) override;
    void setUserId(std::string_view userId) override;
    void setVerboseLogging(bool verbose) override;
    void initialise() override;
    bool isRewardedReady(std::string_view unit) const override;
    void loadRewarded(std::string_view unit) override;
    void showRewarded(std::string_view unit, std::string_view placement) override;
    void setCallbacks(Callbacks callbacks) override { callbacks_ = std::move(callbacks); }

private:
    Callbacks callbacks_;
    std::set<std::string, std::less<>> ready_;
    std::vector<std::string> calls_;
    int initialiseCount_ = 0;
    std::optional<bool> doNotSell_;
    std::optional<std::string> userId_;
    bool verbose_ = false;
};

}  // namespace eng
