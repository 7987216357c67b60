/*
 * Stands between the game and the analytics service, letting data through only as far as the
 * privacy policy allows. ApplyCollectionPolicy sets the permissions and, if needed, starts a
 * dependency check whose callback opens the service, passes consent and sends what was waiting.
 * Events logged meanwhile wait in a queue, and the user id and properties in fields of their own.
 * _backendApp is null until the service is open, and a refusal or failed initialisation discards
 * whatever waits.
 */
#include "Groundwell/Analytics/AnalyticsManager.h"

#include "Groundwell/Analytics/AnalyticsConstants.h"
#include "engine/Analytics/AnalyticsService.h"
#include "engine/Logging/Log.h"
#include "engine/Runtime/Engine.h"

namespace Quorrel::Groundwell::Managers::Analytics {

namespace {

const char* const AdPersonalisationProperty = "allow_personalized_ads";

// Text is the fallback after the switch, so a type without a case of its own is also sent as its
// Value.
eng::AnalyticsParameter ToService(const EventParameter& parameter) {
    switch (parameter.DataType) {
        case EventDataType::Long:
            return eng::AnalyticsParameter::whole(parameter.Key, parameter.LongValue);
        case EventDataType::Double:
            return eng::AnalyticsParameter::floating(parameter.Key, parameter.DoubleValue);
        case EventDataType::String:
            break;
    }
    return eng::AnalyticsParameter::text(parameter.Key, parameter.Value);
}

}  // namespace

// _lifetime holds a pointer to this manager; callbacks keep only a weak handle to it and so can
// tell whether the manager still exists.
AnalyticsManager::AnalyticsManager() : _lifetime(std::make_shared<AnalyticsManager*>(this)) {
    // The connection ends with the manager, so the notification never reaches a freed one.
    _quitting = eng::engine().application().quitting.connect([this] { OnApplicationQuitting(); });
}

// No list and an empty list are kept apart: the log line of an empty one ends in " ()".
void AnalyticsManager::LogEvent(const std::string& eventName) {
    LogEventWith(eventName, std::nullopt);
}

void AnalyticsManager::LogEvent(const std::string& eventName, std::span<const EventParameter> data) {
    LogEventWith(eventName, data);
}

void AnalyticsManager::LogEventWith(const std::string& eventName,
                                    std::optional<std::span<const EventParameter>> data) {
    if (_printAnalytics) {
        std::string line = "[AnalyticsManager] Logging event: " + eventName + ".";
        if (data) {
            line += " - with params: ";
            for (const auto& parameter : *data) line += "(" + parameter.ToString() + ")";
        }
        eng::logInfo(line);
    }
    // The prefix is settled when the event is logged, not when it is sent, so a queued event keeps
    // the name it had even if the switches change. With both on, "Score" becomes "FTU_Score"; the
    // line printed above shows the plain name.
    std::string name = eventName;
    if (AnalyticsConstants::ENABLE_NEW_USER_ANALYTICS() && AnalyticsConstants::IsNewUser())
        name = "FTU_" + name;
    // Without permission the event is dropped, not queued, so granting permission later does not
    // bring it back.
    if (!_analyticsCollectionAllowed) return;

    // A copy: callers refill their own lists after the call.
    std::optional<std::vector<EventParameter>> kept;
    if (data) kept.emplace(data->begin(), data->end());
    if (_backendApp && _isCollectionEnabled) {
        // Older events go first, so the service receives them in the order they were logged.
        SendQueue();
        SendEvent(name, kept);
        return;
    }
    _pendingEvents.push_back(PendingEvent{std::move(name), std::move(kept)});
}

// Uses _backendApp unchecked; both callers make sure that it is set.
void AnalyticsManager::SendEvent(const std::string& name,
                                 const std::optional<std::vector<EventParameter>>& data) {
    std::vector<eng::AnalyticsParameter> parameters;
    std::string line = "Logging analytic event: " + name;
    if (data) {
        std::string texts;
        for (const auto& parameter : *data) {
            parameters.push_back(ToService(parameter));
            if (!texts.empty()) texts += ",";
            texts += parameter.ToString();
        }
        line += " (" + texts + ")";
    }
    eng::logInfo(line);
    _backendApp->logEvent(name, parameters);
}

void AnalyticsManager::SendQueue() {
    while (_isCollectionEnabled && _backendApp && !_pendingEvents.empty()) {
        // Taken off the queue before it is sent, so an exception from the service cannot leave the
        // event there to be sent twice.
        PendingEvent next = std::move(_pendingEvents.front());
        _pendingEvents.pop_front();
        SendEvent(next.Name, next.Data);
    }
}

// The ad permissions depend on one another: storage and user data need analytics, and
// personalisation needs analytics and user data. With analytics, storage and personalisation
// granted but user data refused, storage is on and personalisation stays off.
void AnalyticsManager::ApplyCollectionPolicy(bool analyticsAllowed, bool diagnosticsAllowed,
                                             bool adStorageAllowed, bool adUserDataAllowed,
                                             bool adPersonalizationAllowed) {
    _analyticsCollectionAllowed = analyticsAllowed;
    _diagnosticsCollectionAllowed = diagnosticsAllowed;
    _adUserDataAllowed = analyticsAllowed && adUserDataAllowed;
    _adStorageAllowed = analyticsAllowed && adStorageAllowed;
    _allowAdPersonalization = analyticsAllowed && adUserDataAllowed && adPersonalizationAllowed;
    // A refusal also covers what was gathered before it, so the waiting data is discarded and an
    // open service is told to forget the user id.
    if (!analyticsAllowed) {
        _pendingEvents.clear();
        _pendingUserId.reset();
        _pendingUserProperties.clear();
        if (_backendApp) _backendApp->setUserId(std::nullopt);
    }
    if (_backendApp) {
        SwitchCollection(_analyticsCollectionAllowed);
        // Allowing diagnostics alone is enough to open the service, because crash collection is
        // switched through it too.
        SendQueue();
    } else if (analyticsAllowed || diagnosticsAllowed) {
        InitialiseIfNeeded();
    }
}

// Withdraws every permission until the next ApplyCollectionPolicy. The waiting user id and
// properties go too, since the refused policy clears them.
void AnalyticsManager::SuspendForPrivacyEvaluation() {
    _pendingEvents.clear();
    ApplyCollectionPolicy(false, false, false, false, false);
}

// Needs an open service. The personalisation choice is passed twice, as part of the consent and as
// a "YES" or "NO" user property.
void AnalyticsManager::PassConsent() {
    _backendApp->setConsent(eng::AnalyticsConsent{_analyticsCollectionAllowed, _adStorageAllowed,
                                                  _adUserDataAllowed, _allowAdPersonalization});
    _backendApp->setUserProperty(AdPersonalisationProperty, _allowAdPersonalization ? "YES" : "NO");
}

// Consent goes first, so collection is never switched on under an older consent. The diagnostics
// switch follows its own permission, not the argument.
void AnalyticsManager::SwitchCollection(bool enabled) {
    PassConsent();
    _isCollectionEnabled = enabled;
    _isDiagnosticsCollectionEnabled = _diagnosticsCollectionAllowed;
    _backendApp->setCrashCollectionEnabled(_diagnosticsCollectionAllowed);
    _backendApp->setAnalyticsCollectionEnabled(_isCollectionEnabled);
}

// With the service open this only applies the current permissions again; otherwise it starts at
// most one check at a time.
void AnalyticsManager::InitialiseIfNeeded() {
    if (_backendApp) {
        SwitchCollection(_analyticsCollectionAllowed);
        if (_isCollectionEnabled) SendQueue();
        return;
    }
    if (_initializationRequested) return;
    // Stays set after a success; FailInitialisation clears it, so that a later policy call can try
    // again.
    _initializationRequested = true;
    std::weak_ptr<AnalyticsManager*> lifetime = _lifetime;
    eng::analyticsService().checkDependencies([lifetime](const eng::DependencyCheck& check) {
        if (auto alive = lifetime.lock()) (*alive)->OnDependencyCheck(check);
    });
}

// The permissions may have changed while the check ran, so the code below reads the fields as they
// stand now instead of values captured at the request.
void AnalyticsManager::OnDependencyCheck(const eng::DependencyCheck& check) {
    eng::AnalyticsService& service = eng::analyticsService();
    if (check.canceled || check.error) {
        FailInitialisation(
            "Unable to initialize" + service.name() + " dependencies after privacy approval.",
            check.error ? check.error : std::optional<std::string>("The operation was canceled."));
        return;
    }
    if (check.status != eng::DependencyCheck::Status::Available) {
        FailInitialisation("Could not resolve all" + service.name() +
                               " dependencies: " + eng::DependencyCheck::statusName(check.status),
                           std::nullopt);
        return;
    }
    try {
        service.openDefaultApp();
        // Set before the calls that follow, so that if one of them throws, FailInitialisation can
        // still switch collection off. If opening itself throws, the pointer is still null and
        // there is nothing to switch off.
        _backendApp = &service;
        // Collection stays off until consent, user id and properties are in place, so the queued
        // events are sent with all of them set.
        _backendApp->setAnalyticsCollectionEnabled(false);
        PassConsent();
        if (_pendingUserId) _backendApp->setUserId(_pendingUserId);
        for (const auto& [name, value] : _pendingUserProperties) _backendApp->setUserProperty(name, value);
        _pendingUserProperties.clear();
        SwitchCollection(_analyticsCollectionAllowed);
        if (_isCollectionEnabled) SendQueue();
    } catch (const std::exception& error) {
        FailInitialisation("Initialization of" + service.name() + " failed after dependency resolution.",
                           std::string(error.what()));
    }
}

// Returns to the closed state and withdraws the analytics and diagnostics permissions, so later
// events are dropped until a new policy is applied.
void AnalyticsManager::FailInitialisation(const std::string& message,
                                          const std::optional<std::string>& error) {
    _isDiagnosticsCollectionEnabled = false;
    _initializationRequested = false;
    _analyticsCollectionAllowed = false;
    _isCollectionEnabled = false;
    _diagnosticsCollectionAllowed = false;
    // Each switch has its own try block, so a failure to stop crash collection does not keep
    // analytics collection from being stopped.
    if (_backendApp) {
        try {
            _backendApp->setCrashCollectionEnabled(false);
        } catch (const std::exception& disableError) {
            eng::logWarning(
                std::string("Disabling crash-report collection failed after the initialization failure: ") +
                disableError.what());
        }
        try {
            _backendApp->setAnalyticsCollectionEnabled(false);
        } catch (const std::exception& disableError) {
            eng::logWarning(
                std::string("Disabling analytics collection failed after the initialization failure: ") +
                disableError.what());
        }
    }
    _backendApp = nullptr;
    _pendingEvents.clear();
    _pendingUserId.reset();
    _pendingUserProperties.clear();
    eng::logError(error ? message + "\n" + *error : message);
}

// Sharing cannot override a refused user-data permission: with _adUserDataAllowed false the result
// is false whatever is passed. While the service is closed the flag waits for the next
// PassConsent.
void AnalyticsManager::ApplyAllowAdPersonalizationSignals(bool allowSharing) {
    _allowAdPersonalization = allowSharing && _adUserDataAllowed;
    if (_backendApp) PassConsent();
}

// Ignored without permission. Before the service opens only the latest id is kept, so setting "a"
// and then "b" passes on just "b".
void AnalyticsManager::SetUserID(const std::string& userID) {
    if (!_analyticsCollectionAllowed) return;
    if (_backendApp) {
        _pendingUserId.reset();
        _backendApp->setUserId(userID);
        return;
    }
    _pendingUserId = userID;
}

void AnalyticsManager::SetUserID(std::nullopt_t) {
    // Forgotten even without permission, so an id set earlier cannot reach the service when it
    // opens.
    _pendingUserId.reset();
    if (_backendApp && _analyticsCollectionAllowed) _backendApp->setUserId(std::nullopt);
}

void AnalyticsManager::SetBackendUserProperty(const std::string& propertyName,
                                              const std::string& propertyValue) {
    if (!_analyticsCollectionAllowed) return;
    if (_backendApp) {
        _pendingUserProperties.erase(propertyName);
        _backendApp->setUserProperty(propertyName, propertyValue);
        return;
    }
    // Keyed by name, so a property set twice before the service opens is passed on once, with its
    // last value.
    _pendingUserProperties[propertyName] = propertyValue;
}

// Missing texts are sent as empty ones, so the event has the same six parameters each time; a
// missing or empty currency becomes "USD". It takes the same path as other events, so it may be
// prefixed, queued or dropped.
void AnalyticsManager::LogAdRevenue(const std::optional<std::string>& platform,
                                    const std::optional<std::string>& adSource,
                                    const std::optional<std::string>& adUnitName,
                                    const std::optional<std::string>& adFormat,
                                    const std::optional<std::string>& currency, double revenue) {
    const std::string chosenCurrency = currency && !currency->empty() ? *currency : "USD";
    LogEvent("ad_impression", {EventParameter("ad_platform", platform.value_or("")),
                               EventParameter("ad_source", adSource.value_or("")),
                               EventParameter("ad_unit_name", adUnitName.value_or("")),
                               EventParameter("ad_format", adFormat.value_or("")),
                               EventParameter("currency", chosenCurrency), EventParameter("value", revenue)});
}

void AnalyticsManager::OnApplicationQuitting() {
    // With no open service there is no collection to stop, and the queue lives only in memory.
    if (_backendApp) ApplyCollectionPolicy(false, false, false, false, false);
}

}  // namespace Quorrel::Groundwell::Managers::Analytics
