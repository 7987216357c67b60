#pragma once
// The headless attribution service: sends nothing and records every call in order ("initialise",
// "setCustomUserId acc-1", "stopAllTracking", "resumeAllTracking", "setLinkHandler", "setLimitDataSharing
// false", "trackingOptIn", "event Name", "event Name 2" (with its attribute count), "purchase sku USD 0.99
// T-1", "adRevenue network USD 0.25"), with whether it was started, the user id, whether tracking is
// stopped and each purchase's attributes. A test sets the start-by-itself switch and resolves a deep link
// through the handler set (resolveLink). Owned by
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
    // Hands the link to the handler set, when there is one; whether there was.
    bool resolveLink(const AttributionLink& link) const;

    // ---- Records ----
    const std::vector<std::string>& calls() const { return calls_; }
    int initialiseCount() const { return initialiseCount_; }
    const std::optional<std::string>& customUserId() const { return customUserId_; }
    // Stopped until resumed: nothing is tracked before the player's consent allows it.
    bool trackingStopped() const { return trackingStopped_; }
    const std::vector<AttributionPurchase>& purchases() const { return purchases_; }
    const std::optional<bool>& limitDataSharing() const { return limitDataSharing_; }

    // ---- AttributionService ----
    bool initialisesOnCreate() const override { return initialisesOnCreate_; }
    void initialise() override;
    void setCustomUserId(std::string_view userId) override;
    void stopAllTracking() override;
    void resumeAllTracking() override;
    void setLinkHandler(LinkHandler handler) override;
    void setLimitDataSharing(bool limited) override;
    void trackingOptIn() override;
    void event(std::string_view name) override;
    void event(std::string_view name, const Attributes& attributes) override;
    void purchase(const AttributionPurchase& attributes, const StoreOrder* order) override;
    void adRevenue(std::string_view platform, std::string_view currency, double revenue) override;

private:
    bool initialisesOnCreate_ = false;
    std::vector<std::string> calls_;
    int initialiseCount_ = 0;
    std::optional<std::string> customUserId_;
    bool trackingStopped_ = false;
    LinkHandler linkHandler_;
    std::optional<bool> limitDataSharing_;
    std::vector<AttributionPurchase> purchases_;
};

}  // namespace eng
