#pragma once
// The headless attribution service: sends nothing and records every call in order ("initialise",
// "setCustomUserId acc-1", "stopAllTracking", "resumeAllTracking", "event Name", "purchase sku USD 0.99 T-1", "adRevenue network 0.25"), with whether it was
// started, the user id and whether tracking is stopped. A test sets the start-by-itself switch. Owned by
// the engine's state (attributionService()) or by a test. Main thread only.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Attribution/AttributionService.h"

namespace eng {

class FakeAttributionService : public AttributionService {
public:
    // The current engine's service as this fake; throws std::logic_error when another is installed.
    static FakeAttributionService& current();

    // ---- Scripting ----
    void setInitialisesOnCreate(bool value) { initialisesOnCreate_ = value; }

    // ---- Records ----
    const std::vector<std::string>& calls() const { return calls_; }
    int initialiseCount() const { return initialiseCount_; }
    const std::optional<std::string>& customUserId() const { return customUserId_; }
    // Stopped until resumed: nothing is tracked before the player's consent allows it.
    bool trackingStopped() const { return trackingStopped_; }

    // ---- AttributionService ----
    bool initialisesOnCreate() const override { return initialisesOnCreate_; }
    void initialise() override;
    void setCustomUserId(std::string_view userId) override;
    void stopAllTracking() override;
    void resumeAllTracking() override;
    void event(std::string_view name) override;
    void purchase(const AttributionPurchase& attributes, const StoreOrder* order) override;
    void adRevenue(std::string_view network, double revenueUsd) override;

private:
    bool initialisesOnCreate_ = false;
    std::vector<std::string> calls_;
    int initialiseCount_ = 0;
    std::optional<std::string> customUserId_;
    bool trackingStopped_ = false;
};

}  // namespace eng
