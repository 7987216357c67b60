/*
 * Stateless helpers that turn plain arguments, such as an amount or a tutorial id, into named
 * event parameters. Each call names the manager to log through, and the extra parameters are a
 * view that is read only while the call runs, so the caller's list may be changed or freed
 * afterwards.
 */
#pragma once
// The standard events, built in a fixed parameter order and logged through an AnalyticsManager: the
// listed parameters first, then the caller's extra ones.
#include <cstdint>
#include <span>
#include <string>

#include "Groundwell/Analytics/EventParameter.h"

namespace Quorrel::Groundwell::Managers::Analytics {

class AnalyticsManager;

class AnalyticsExtensions {
public:
    using Extra = std::span<const EventParameter>;

    // The amount is sent as given; spending is told apart by the event name, not by a sign.
    static void LogEventHCSink(AnalyticsManager& manager, int amountSpent, const std::string& purpose,
                               Extra data);
    static void LogEventHCSource(AnalyticsManager& manager, int amountReceived, const std::string& purpose,
                                 Extra data);
    static void LogEventSCSink(AnalyticsManager& manager, int amountSpent, const std::string& purpose,
                               Extra data);
    // Adds the "Begin" state itself; only the tutorial's id comes from the caller.
    static void LogEventTutorialBegin(AnalyticsManager& manager, const std::string& tutorialNumber,
                                      Extra data);
    static void LogEventTutorialComplete(AnalyticsManager& manager, const std::string& tutorialNumber,
                                         Extra data);
    static void LogTutorialEvent(AnalyticsManager& manager, const std::string& eventName,
                                 const std::string& tutorialID, const std::string& tutorialState, Extra data);
    // The extras may be left out here and in LogExpansionChopEvent; the other functions need them,
    // if only as {}.
    static void LogMiniEventEvent(AnalyticsManager& manager, const std::string& eventName,
                                  const std::string& eventID, const std::string& eventType,
                                  Extra extraData = {});
    static void LogExpansionChopEvent(AnalyticsManager& manager, const std::string& roomID,
                                      Extra extraData = {});
    // The three overloads are told apart by what follows the event name: one text, an int and a
    // text, or two texts.
    static void LogEvent(AnalyticsManager& manager, const std::string& eventName, const std::string& purpose,
                         Extra data);
    static void LogEvent(AnalyticsManager& manager, const std::string& eventName, int amount,
                         const std::string& purpose, Extra data);
    static void LogEvent(AnalyticsManager& manager, const std::string& eventName,
                         const std::string& eventNumber, const std::string& eventState, Extra data);
};

}  // namespace Quorrel::Groundwell::Managers::Analytics
