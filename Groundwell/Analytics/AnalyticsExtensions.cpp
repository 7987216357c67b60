/*
 * Builds the parameter list of each standard event and hands it to the manager. The public
 * functions differ only in event name and leading parameters; two small builders cover the shapes
 * used more than once, and the file's own Log function joins on the caller's extras. Nothing is
 * stored here, so whether an event is sent, queued or dropped is the manager's decision.
 */
#include "Groundwell/Analytics/AnalyticsExtensions.h"

#include <vector>

#include "Groundwell/Analytics/AnalyticsConstants.h"
#include "Groundwell/Analytics/AnalyticsManager.h"

namespace Quorrel::Groundwell::Managers::Analytics {

namespace {

// Takes the list by value so that it can grow without touching the caller's data. Keys are not
// compared: an extra "Amount" on a sink event goes in as a second entry after the standard one.
void Log(AnalyticsManager& manager, const std::string& eventName, std::vector<EventParameter> parameters,
         AnalyticsExtensions::Extra extra) {
    parameters.insert(parameters.end(), extra.begin(), extra.end());
    manager.LogEvent(eventName, std::span<const EventParameter>(parameters));
}

// The cast settles which constructor is meant, since EventParameter also takes a double and an int
// converts to either.
std::vector<EventParameter> AmountAndPurpose(int amount, const std::string& purpose) {
    return {EventParameter("Amount", static_cast<std::int64_t>(amount)), EventParameter("Purpose", purpose)};
}

std::vector<EventParameter> Tutorial(const std::string& tutorialID, const std::string& tutorialState) {
    return {EventParameter("TutorialID", tutorialID), EventParameter("TutorialState", tutorialState)};
}

}  // namespace

void AnalyticsExtensions::LogEventHCSink(AnalyticsManager& manager, int amountSpent,
                                         const std::string& purpose, Extra data) {
    Log(manager, AnalyticsConstants::EventName::HCSink, AmountAndPurpose(amountSpent, purpose), data);
}

void AnalyticsExtensions::LogEventHCSource(AnalyticsManager& manager, int amountReceived,
                                           const std::string& purpose, Extra data) {
    Log(manager, AnalyticsConstants::EventName::HCSource, AmountAndPurpose(amountReceived, purpose), data);
}

void AnalyticsExtensions::LogEventSCSink(AnalyticsManager& manager, int amountSpent,
                                         const std::string& purpose, Extra data) {
    Log(manager, AnalyticsConstants::EventName::SCSink, AmountAndPurpose(amountSpent, purpose), data);
}

// Begin and complete share one event name and differ in TutorialState: for tutorial "3" this logs
// "ProgressionEventTutorial" with TutorialID "3" and TutorialState "Begin".
void AnalyticsExtensions::LogEventTutorialBegin(AnalyticsManager& manager, const std::string& tutorialNumber,
                                                Extra data) {
    Log(manager, AnalyticsConstants::EventName::ProgressionEventTutorial,
        Tutorial(tutorialNumber, AnalyticsConstants::ProgressionBeginPostFix), data);
}

void AnalyticsExtensions::LogEventTutorialComplete(AnalyticsManager& manager,
                                                   const std::string& tutorialNumber, Extra data) {
    Log(manager, AnalyticsConstants::EventName::ProgressionEventTutorial,
        Tutorial(tutorialNumber, AnalyticsConstants::ProgressionCompletePostFix), data);
}

// Sends the same two parameters as the begin and complete events, but the caller picks both the
// event name and the state word, and neither is checked.
void AnalyticsExtensions::LogTutorialEvent(AnalyticsManager& manager, const std::string& eventName,
                                           const std::string& tutorialID, const std::string& tutorialState,
                                           Extra data) {
    Log(manager, eventName, Tutorial(tutorialID, tutorialState), data);
}

// These keys start with a small letter, unlike the "EventNumber" and "EventState" of the general
// overload below.
void AnalyticsExtensions::LogMiniEventEvent(AnalyticsManager& manager, const std::string& eventName,
                                            const std::string& eventID, const std::string& eventType,
                                            Extra extraData) {
    Log(manager, eventName, {EventParameter("eventID", eventID), EventParameter("eventType", eventType)},
        extraData);
}

void AnalyticsExtensions::LogExpansionChopEvent(AnalyticsManager& manager, const std::string& roomID,
                                                Extra extraData) {
    Log(manager, "ExpansionChop", {EventParameter("RoomID", roomID)}, extraData);
}

// The amount is left out altogether here rather than sent as 0.
void AnalyticsExtensions::LogEvent(AnalyticsManager& manager, const std::string& eventName,
                                   const std::string& purpose, Extra data) {
    Log(manager, eventName, {EventParameter("Purpose", purpose)}, data);
}

void AnalyticsExtensions::LogEvent(AnalyticsManager& manager, const std::string& eventName, int amount,
                                   const std::string& purpose, Extra data) {
    Log(manager, eventName, AmountAndPurpose(amount, purpose), data);
}

// The number travels as text, so "07" keeps its leading zero.
void AnalyticsExtensions::LogEvent(AnalyticsManager& manager, const std::string& eventName,
                                   const std::string& eventNumber, const std::string& eventState,
                                   Extra data) {
    Log(manager, eventName,
        {EventParameter("EventNumber", eventNumber), EventParameter("EventState", eventState)}, data);
}

}  // namespace Quorrel::Groundwell::Managers::Analytics
