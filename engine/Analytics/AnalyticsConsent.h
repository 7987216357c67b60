#pragma once
// The consent state the hosted analytics service is told: each purpose granted or denied.
namespace eng {

struct AnalyticsConsent {
    bool analyticsStorage = false;
    bool adStorage = false;
    bool adUserData = false;
    bool adPersonalization = false;

    bool operator==(const AnalyticsConsent&) const = default;
};

}  // namespace eng
