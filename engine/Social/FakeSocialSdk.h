#pragma once
// The headless social SDK: sends nothing and records every call in order ("initialise", "activateApp",
// "setAdvertiserIdCollection true"). A start is held until the test answers it with
// completeInitialise(success); a failed one leaves the SDK not initialised. Owned by the engine's state
// (socialSdk()) or by a test. Main thread only.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Social/SocialSdk.h"

namespace eng {

class FakeSocialSdk : public SocialSdk {
public:
    // The current engine's SDK as this fake; throws std::logic_error when another is installed.
    static FakeSocialSdk& current();

    // ---- Scripting ----
    // Answers the start that waits; false when none does.
    bool completeInitialise(bool success);
    bool initialiseWaiting() const { return static_cast<bool>(held_); }

    // ---- Records ----
    const std::vector<std::string>& calls() const { return calls_; }
    int initialiseCount() const { return initialiseCount_; }
    int activations() const { return activations_; }
    const std::optional<bool>& advertiserIdCollection() const { return advertiserIdCollection_; }

    // ---- SocialSdk ----
    bool isInitialised() const override { return initialised_; }
    void initialise(std::function<void()> done) override;
    void activateApp() override;
    void setAdvertiserIdCollection(bool enabled) override;

private:
    std::function<void()> held_;
    bool initialised_ = false;
    std::vector<std::string> calls_;
    int initialiseCount_ = 0;
    int activations_ = 0;
    std::optional<bool> advertiserIdCollection_;
};

}  // namespace eng
