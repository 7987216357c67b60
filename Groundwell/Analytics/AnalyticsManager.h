#pragma once
// The one door for analytics events, the analytics user id and user properties, and the switch of crash
// reporting, over the engine's hosted analytics service (eng::analyticsService()). It obeys the player's
// privacy choices: without analytics consent nothing is sent or kept. Events logged before the service
// is ready are held in order and sent once it is. A plain object, bound once by the foundation
// installer; the service's late answer to the dependency check reaches it only while it lives.
// Main thread only.
#include <deque>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "Groundwell/Analytics/EventParameter.h"
#include "engine/Signals/Connection.h"

namespace eng {
class AnalyticsService;
struct DependencyCheck;
}  // namespace eng

namespace Quorrel::Groundwell::Managers::Analytics {

class AnalyticsManager {
public:
    struct PendingEvent {
        std::string Name;
        std::optional<std::vector<EventParameter>> Data;  // none: logged without parameters
    };

    AnalyticsManager();
    AnalyticsManager(const AnalyticsManager&) = delete;
    AnalyticsManager& operator=(const AnalyticsManager&) = delete;

    void LogEvent(const std::string& eventName);
    void LogEvent(const std::string& eventName, std::span<const EventParameter> data);
    void LogEvent(const std::string& eventName, std::initializer_list<EventParameter> data) {
        LogEvent(eventName, std::span<const EventParameter>(data.begin(), data.size()));
    }

    void ApplyCollectionPolicy(bool analyticsAllowed, bool diagnosticsAllowed, bool adStorageAllowed,
                               bool adUserDataAllowed, bool adPersonalizationAllowed);
    void SetDataSharingEnabled(bool enabled) { ApplyCollectionPolicy(enabled, enabled, false, false, false); }
    void SuspendForPrivacyEvaluation();
    void ApplyAllowAdPersonalizationSignals(bool allowSharing);
    void SetUserID(const std::string& userID);
    // No id: the id attached to analytics is cleared (the pending one too).
    void SetUserID(std::nullopt_t);
    void SetBackendUserProperty(const std::string& propertyName, const std::string& propertyValue);
    void LogAdRevenue(const std::optional<std::string>& platform, const std::optional<std::string>& adSource,
                      const std::optional<std::string>& adUnitName,
                      const std::optional<std::string>& adFormat, const std::optional<std::string>& currency,
                      double revenue);
    // What the application's quitting notification runs (the manager subscribes at creation): withdraws
    // every consent when the service is ready.
    void OnApplicationQuitting();

    bool IsBackendCollectionReady() const { return _backendApp && _isCollectionEnabled; }
    bool IsCrashReportCollectionReady() const { return _backendApp && _isDiagnosticsCollectionEnabled; }
    bool AnalyticsEnabled() const { return true; }
    static bool CrashReportsEnabled() { return true; }
    bool PrintAnalytics() const { return _printAnalytics; }
    void SetPrintAnalytics(bool print) { _printAnalytics = print; }

    const std::deque<PendingEvent>& PendingEvents() const { return _pendingEvents; }

private:
    void LogEventWith(const std::string& eventName, std::optional<std::span<const EventParameter>> data);
    void SendEvent(const std::string& name, const std::optional<std::vector<EventParameter>>& data);
    void SendQueue();
    void SwitchCollection(bool enabled);
    void PassConsent();
    void InitialiseIfNeeded();
    void OnDependencyCheck(const eng::DependencyCheck& check);
    void FailInitialisation(const std::string& message, const std::optional<std::string>& error);

    eng::AnalyticsService* _backendApp = nullptr;  // the engine's, which outlives this manager
    bool _initializationRequested = false;
    bool _analyticsCollectionAllowed = false;
    bool _isCollectionEnabled = false;
    bool _diagnosticsCollectionAllowed = false;
    bool _isDiagnosticsCollectionEnabled = false;
    bool _adStorageAllowed = false;
    bool _adUserDataAllowed = false;
    std::optional<std::string> _pendingUserId;
    std::map<std::string, std::string> _pendingUserProperties;
    bool _allowAdPersonalization = false;
    std::deque<PendingEvent> _pendingEvents;
    bool _printAnalytics = true;
    // What the service's late answers hold instead of `this`: it expires with the manager.
    std::shared_ptr<AnalyticsManager*> _lifetime;
    eng::Connection _quitting;  // the application's quitting notification, for the manager's life
};

}  // namespace Quorrel::Groundwell::Managers::Analytics
