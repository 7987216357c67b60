#pragma once
// The headless analytics service: sends nothing, records every call, and checks the contract as it
// records: a call other than the dependency check before openDefaultApp() is noted in violations().
// Scripting: the dependency check's result, holding the check until completeDependencyCheck(), and a
// call that throws. By default the check completes at the engine's next hand-over step, with Available.
// Owned by the engine's state (analyticsService()) or by a test. Main thread only.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Analytics/AnalyticsService.h"

namespace eng {

class FakeAnalyticsService : public AnalyticsService {
public:
    struct Event {
        std::string name;
        std::vector<AnalyticsParameter> parameters;
    };

    // The current engine's service as this fake; throws std::logic_error when another is installed.
    static FakeAnalyticsService& current();

    // ---- Scripting ----
    void setDependencyResult(DependencyCheck result) { result_ = std::move(result); }
    void holdDependencyCheck() { hold_ = true; }
    // Finishes a held check now; false when none is waiting.
    bool completeDependencyCheck();
    // The named call ("openDefaultApp", "setCrashCollectionEnabled", ...) throws std::runtime_error(message).
    void throwOn(std::string call, std::string message) { throwing_[std::move(call)] = std::move(message); }

    // Also writes each event it would send as one line ("HCSink Amount=25,Purpose=LayEgg") to this file of
    // the private data folder, rewritten whole after every event; the running game's record of what it sent.
    void writeEventsTo(std::string fileName) { eventLogFile_ = std::move(fileName); }

    // ---- Records ----
    const std::vector<std::string>& calls() const { return calls_; }
    const std::vector<std::string>& violations() const { return violations_; }
    const std::vector<Event>& events() const { return events_; }
    int dependencyChecks() const { return dependencyChecks_; }
    bool appOpen() const { return appOpen_; }
    bool analyticsCollection() const { return analyticsCollection_; }
    bool crashCollection() const { return crashCollection_; }
    const std::optional<AnalyticsConsent>& consent() const { return consent_; }
    const std::optional<std::string>& userId() const { return userId_; }
    const std::map<std::string, std::string, std::less<>>& userProperties() const { return userProperties_; }

    // ---- AnalyticsService ----
    std::string name() const override { return " Hosted Analytics"; }
    void checkDependencies(std::function<void(const DependencyCheck&)> done) override;
    void openDefaultApp() override;
    void setAnalyticsCollectionEnabled(bool enabled) override;
    void setConsent(const AnalyticsConsent& consent) override;
    void setUserId(const std::optional<std::string>& userId) override;
    void setUserProperty(std::string_view name, std::string_view value) override;
    void logEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) override;
    void setCrashCollectionEnabled(bool enabled) override;
    void setCrashUserId(std::string_view userId) override;
    void setCrashCustomKey(std::string_view key, std::string_view value) override;
    void logCrashMessage(std::string_view message) override;

private:
    // Records the call, notes a call before the app is open, and throws when scripted to.
    void enter(const std::string& call, std::string line, bool needsApp = true);

    DependencyCheck result_;
    bool hold_ = false;
    std::function<void(const DependencyCheck&)> held_;
    std::map<std::string, std::string, std::less<>> throwing_;
    std::string eventLogFile_;
    std::string eventLog_;

    std::vector<std::string> calls_;
    std::vector<std::string> violations_;
    std::vector<Event> events_;
    int dependencyChecks_ = 0;
    bool appOpen_ = false;
    bool analyticsCollection_ = false;
    bool crashCollection_ = false;
    std::optional<AnalyticsConsent> consent_;
    std::optional<std::string> userId_;
    std::map<std::string, std::string, std::less<>> userProperties_;
};

}  // namespace eng
