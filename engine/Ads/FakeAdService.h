#pragma once
// The headless ad service: shows nothing and records every call in order ("initialise",
// "setDoNotSell true", "setUserId 42", "loadRewarded unit", "showRewarded unit HURRY_EGG"), with the
// last values set. A test answers as the service would through callbacks() and scripts which units
// have a ready ad. Switched to answering by itself (answerAutomatically), it plays a scripted answer to
// each start, load and show, the way the real service calls back: from the engine's off-thread worker in
// app mode, inline at the next frame's hand-over in deterministic mode. A call named in throwOn throws
// std::runtime_error once. Owned by the engine's state (adService()) or by a test. Main thread only.
#include <deque>
#include <functional>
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

    // How the service answers a show when it answers by itself.
    struct ShowAnswer {
        // False: the display fails (code 1, "display failed") and nothing else is told.
        bool displays = true;
        // Whether the reward is told, and whether after the close instead of before it.
        bool rewards = true;
        bool rewardAfterClose = false;
        std::string network = "FakeNetwork";
        std::string format = "REWARDED";
        double revenue = 0.01;
    };

    // ---- Scripting ----
    void setReady(const std::string& unit, bool ready);
    // On: a start answers "initialised", a load makes the unit ready and answers "loaded" (or fails, while
    // failures are scripted), a show takes the ad and answers as setShowAnswer says.
    void answerAutomatically(bool on) { answers_ = on; }
    bool answersAutomatically() const { return answers_; }
    // The next count loads answer a failure with the code and message.
    void failNextLoads(int count, int code = 204, std::string message = "No fill");
    void setShowAnswer(ShowAnswer answer) { showAnswer_ = std::move(answer); }
    // The next call of that name ("setDoNotSell", "initialise", "loadRewarded", "showRewarded") throws.
    void throwOn(std::string call) { throwOn_.insert(std::move(call)); }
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
    void maybeThrow(const std::string& call);
    // Hands the answer to the engine's off-thread runner with the callbacks set now.
    void answer(std::function<void(const Callbacks&)> play);

    Callbacks callbacks_;
    bool answers_ = false;
    std::deque<std::pair<int, std::string>> loadFailures_;
    ShowAnswer showAnswer_;
    std::set<std::string> throwOn_;
    std::set<std::string, std::less<>> ready_;
    std::vector<std::string> calls_;
    int initialiseCount_ = 0;
    std::optional<bool> doNotSell_;
    std::optional<std::string> userId_;
    bool verbose_ = false;
};

}  // namespace eng
