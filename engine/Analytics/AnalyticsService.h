#pragma once
// The hosted analytics and crash-reporting service as the game sees it. Before first use the service
// checks its dependencies (asynchronously: `done` runs later, on the main thread); once that reports
// Available, openDefaultApp() makes it usable, and the other calls reach it. Any call may throw when the
// service fails. The engine has one per instance (analyticsService()); being headless it sends nothing:
// its default is the recording FakeAnalyticsService. Main thread only.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Analytics/AnalyticsConsent.h"
#include "engine/Analytics/AnalyticsParameter.h"
#include "engine/Analytics/DependencyCheck.h"

namespace eng {

class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;

    // The service's name as messages put it after a word, with its leading space (" Hosted Analytics").
    virtual std::string name() const = 0;

    virtual void checkDependencies(std::function<void(const DependencyCheck&)> done) = 0;
    virtual void openDefaultApp() = 0;

    virtual void setAnalyticsCollectionEnabled(bool enabled) = 0;
    virtual void setConsent(const AnalyticsConsent& consent) = 0;
    // None clears the user id.
    virtual void setUserId(const std::optional<std::string>& userId) = 0;
    virtual void setUserProperty(std::string_view name, std::string_view value) = 0;
    virtual void logEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) = 0;
    virtual void setCrashCollectionEnabled(bool enabled) = 0;
    // The crash reporter's user id, a custom key of the next report, and a logged error.
    virtual void setCrashUserId(std::string_view userId) = 0;
    virtual void setCrashCustomKey(std::string_view key, std::string_view value) = 0;
    virtual void logCrashMessage(std::string_view message) = 0;
};

// The current engine's analytics service (a FakeAnalyticsService unless one was installed).
AnalyticsService& analyticsService();
void setAnalyticsService(std::unique_ptr<AnalyticsService> service);

}  // namespace eng
