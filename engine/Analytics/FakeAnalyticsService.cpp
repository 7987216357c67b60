/*
 * Service calls that record pass through enter() before they touch their own state, so a call
 * scripted to throw shows in calls_ but leaves the recorded values unchanged. A call made too
 * early is noted and still takes effect. A dependency check either posts its answer to the engine
 * or waits in held_ for completeDependencyCheck().
 */
#include "engine/Analytics/FakeAnalyticsService.h"

#include <fmt/format.h>
#include <stdexcept>

#include "engine/Files/Storage.h"
#include "engine/Runtime/Engine.h"

namespace eng {

FakeAnalyticsService& FakeAnalyticsService::current() {
    auto* fake = dynamic_cast<FakeAnalyticsService*>(&analyticsService());
    if (!fake) throw std::logic_error("The current analytics service is not a FakeAnalyticsService");
    return *fake;
}

bool FakeAnalyticsService::completeDependencyCheck() {
    if (!held_) return false;
    // Emptied before the call because done may start another check: with hold_ still on, that
    // check stores its own callback in held_, and clearing afterwards would lose it.
    auto done = std::move(held_);
    held_ = nullptr;
    // Uses the result as scripted now, not as it was when the check began, unlike a check that was
    // posted.
    done(result_);
    return true;
}

void FakeAnalyticsService::enter(const std::string& call, std::string line, bool needsApp) {
    // Recorded before the throw below, so a failing call can still be seen in calls_ and
    // violations_.
    calls_.push_back(std::move(line));
    if (needsApp && !appOpen_) violations_.push_back(call + " before openDefaultApp");
    // The entry stays in throwing_, so later calls of that name throw too.
    if (auto it = throwing_.find(call); it != throwing_.end()) throw std::runtime_error(it->second);
}

void FakeAnalyticsService::checkDependencies(std::function<void(const DependencyCheck&)> done) {
    enter("checkDependencies", "checkDependencies", false);
    // Counted after enter(), so a check that throws is not included.
    ++dependencyChecks_;
    if (hold_) {
        held_ = std::move(done);
        return;
    }
    // The result is copied now: a script changed later applies to the next check.
    engine().post([done = std::move(done), result = result_] { done(result); });
}

void FakeAnalyticsService::openDefaultApp() {
    enter("openDefaultApp", "openDefaultApp", false);
    appOpen_ = true;
}

void FakeAnalyticsService::setAnalyticsCollectionEnabled(bool enabled) {
    enter("setAnalyticsCollectionEnabled",
          std::string("setAnalyticsCollectionEnabled ") + (enabled ? "true" : "false"));
    analyticsCollection_ = enabled;
}

void FakeAnalyticsService::setConsent(const AnalyticsConsent& consent) {
    auto word = [](bool granted) { return granted ? "granted" : "denied"; };
    enter("setConsent", std::string("setConsent analytics ") + word(consent.analyticsStorage) +
                            ", adStorage " + word(consent.adStorage) + ", adUserData " +
                            word(consent.adUserData) + ", adPersonalization " +
                            word(consent.adPersonalization));
    consent_ = consent;
}

void FakeAnalyticsService::setUserId(const std::optional<std::string>& userId) {
    // A user id whose text is "(none)" logs the same line as no id; userId_ tells them apart.
    enter("setUserId", "setUserId " + userId.value_or("(none)"));
    userId_ = userId;
}

void FakeAnalyticsService::setUserProperty(std::string_view name, std::string_view value) {
    enter("setUserProperty", "setUserProperty " + std::string(name) + "=" + std::string(value));
    userProperties_[std::string(name)] = std::string(value);
}

void FakeAnalyticsService::logEvent(std::string_view name,
                                    const std::vector<AnalyticsParameter>& parameters) {
    enter("logEvent", "logEvent " + std::string(name));
    events_.push_back(Event{std::string(name), parameters});
    // Events logged before a file name is set stay in events_ but never enter the file's text.
    if (eventLogFile_.empty()) return;
    std::string line(name);
    // A space precedes the first parameter and a comma the later ones: event A with x=1 and y=2
    // gives "A x=1,y=2", and without parameters just "A".
    const char* separator = " ";
    for (const auto& parameter : parameters) {
        line += separator + parameter.key + "=";
        switch (parameter.type) {
            case AnalyticsParameter::Type::String:
                line += parameter.stringValue;
                break;
            case AnalyticsParameter::Type::Long:
                line += std::to_string(parameter.longValue);
                break;
            case AnalyticsParameter::Type::Double:
                // Gives the shortest text that reads back as the same double: 0.1 is written
                // "0.1", where std::to_string would give "0.100000".
                line += fmt::format("{}", parameter.doubleValue);
                break;
        }
        separator = ",";
    }
    // eventLog_ keeps the lines of earlier events because writeText is handed the whole text each
    // time.
    eventLog_ += line + "\n";
    engine().storage().writeText(eventLogFile_, eventLog_);
}

void FakeAnalyticsService::setCrashCollectionEnabled(bool enabled) {
    enter("setCrashCollectionEnabled",
          std::string("setCrashCollectionEnabled ") + (enabled ? "true" : "false"));
    crashCollection_ = enabled;
}

void FakeAnalyticsService::setCrashUserId(std::string_view userId) {
    // The crash reporter's id appears only in calls_; userId_ keeps the analytics id.
    enter("setCrashUserId", "setCrashUserId " + std::string(userId));
}

void FakeAnalyticsService::setCrashCustomKey(std::string_view key, std::string_view value) {
    enter("setCrashCustomKey", "setCrashCustomKey " + std::string(key) + "=" + std::string(value));
}

void FakeAnalyticsService::logCrashMessage(std::string_view message) {
    enter("logCrashMessage", "logCrashMessage " + std::string(message));
}

}  // namespace eng
