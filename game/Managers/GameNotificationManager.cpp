/*
 * Turns the garden's state into a set of scheduled device notifications. NotificationEvent drives
 * it: it measures the longest waits first, then runs one method per reminder, and those that find
 * something to announce end in Send, which resolves the texts and hands the platform a delivery
 * time. The three measured waits are the state these steps share, so the measuring has to come
 * first. Init must run before ManualStart, which connects the event, and CleanupManager breaks
 * that connection.
 */
#include "game/Managers/GameNotificationManager.h"

#include <algorithm>

#include "Groundwell/Core/CLog.h"
#include "Groundwell/Core/TimeManager.h"
#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "engine/Random/Rng.h"
#include "platform/Managers/IMiniEventGardenSubmanager.h"
#include "platform/Managers/IMiniEventWispSubmanager.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Data/VerrinLocalSettingsData.h"
#include "platform/Entities/GameEntity.h"
#include "platform/Managers/EntityManager.h"
#include "platform/Managers/ICalendarManager.h"
#include "platform/Managers/IMiniEventManager.h"
#include "platform/Managers/IMissionManager.h"
#include "platform/Managers/Notifications/NotificationManager.h"

namespace Glissom::Managers {

namespace {

using Quorrel::Groundwell::Log::CLog;
using VerrinGamePlatform::Constants::VerrinConstants;
using VerrinGamePlatform::Data::MiniEventType;
using VerrinGamePlatform::Enumerations::MissionStates;

// Returns a reference into the constants' table, so no string is copied on each scheduling.
const std::string& StoredType(const char* key) {
    return VerrinConstants::entityTypes().at(key);
}

}  // namespace

// The services taken by reference are required and used without a check. The last five may be
// null, so each method that uses one tests it first and gives up its own reminder without touching
// the others.
void GameNotificationManager::Init(NotificationManager& notificationManager, EntityManager& entityManager,
                                   ILocalisationProvider& localisationProvider, TimeManager& timeManager,
                                   VerrinLocalSettingsData& localSettingsData,
                                   ICalendarManager* calendarManager, IMissionManager* missionManager,
                                   IMiniEventManager* miniEventManager,
                                   IMiniEventGardenSubmanager* miniEventGardenManager,
                                   IMiniEventWispSubmanager* miniEventWispManager) {
    _notificationManager = &notificationManager;
    _entityManager = &entityManager;
    _localisationProvider = &localisationProvider;
    _timeManager = &timeManager;
    _localSettingsData = &localSettingsData;
    _calendarManager = calendarManager;
    _missionManager = missionManager;
    _miniEventManager = miniEventManager;
    _miniEventGardenManager = miniEventGardenManager;
    _miniEventWispManager = miniEventWispManager;
}

void GameNotificationManager::ManualStart() {
    // Connected before the platform's manager is started, so an event raised during that start
    // already finds its handler. The handler captures this, so the connection must not outlive the
    // object.
    _notificationEventConnection =
        _notificationManager->NotificationEvent.connect([this] { NotificationEvent(); });
    _notificationManager->ManualStart();
}

void GameNotificationManager::CleanupManager() {
    // This stops further scheduling but does not withdraw notifications that were already handed
    // over.
    _notificationEventConnection.disconnect();
}

void GameNotificationManager::NotificationEvent() {
    // All three waits are measured before the settings are looked at, so the log line and the
    // accessors report them even for a reminder the player has switched off.
    _maxNectarFlowerWait = GetEntityTime(StoredType("TYPE_POLLENFLOWER"));
    _maxEggWait = GetEntityTime(StoredType("TYPE_EGG"));
    _maxButterflyWait = GetEntityTime(StoredType("TYPE_BUTTERFLY"));
    // The device settings govern these three reminders alone; the four calls after them do not
    // consult a setting.
    if (_localSettingsData->CoreNotif.Value()) MaxButterflyWaitNotification();
    if (_localSettingsData->FlowerNotif.Value()) MaxNectarFlowerWaitNotification();
    if (_localSettingsData->EggNotif.Value()) MaxEggWaitNotification();
    DayNotification();
    FutureMiniEventNotification();
    CurrentMiniEventNotification();
    MissionCompleteNotification();
    CLog::Log("notification : _maxNectarFlowerWait: " + std::to_string(_maxNectarFlowerWait) +
              ", _maxEggWait: " + std::to_string(_maxEggWait) +
              ", _maxButterflyWait: " + std::to_string(_maxButterflyWait));
}

std::int64_t GameNotificationManager::GetEntityTime(const std::string& entityType) const {
    // Starting at 0 gives an empty type a wait of 0 and also hides negative times. Entities with
    // 120, 900 and 450 seconds left give 900, the moment when the last of them is done.
    std::int64_t longest = 0;
    for (const auto& [id, entity] : _entityManager->GetEntitiesOfType(entityType, true))
        if (entity != nullptr) longest = std::max(longest, entity->timeLeft);
    return longest;
}

std::string GameNotificationManager::Numbered(const std::string& prefix, int top) {
    // The upper bound is exclusive: a top of 6 yields the suffixes 1 to 5. Adding a sixth text to
    // the string tables therefore means passing 7.
    return prefix + std::to_string(eng::Rng::shared().range(1, top));
}

void GameNotificationManager::WaitNotification(std::int64_t wait, const std::string& keyPrefix, int top) {
    // The number is drawn whether or not the reminder goes, so the draws do not depend on the waits.
    const std::string key = Numbered(keyPrefix, top);
    // The comparison is strict, so a wait of 300 seconds sends nothing and 301 does.
    if (wait > MinimumWait) Send(key, wait);
}

void GameNotificationManager::MaxButterflyWaitNotification() {
    WaitNotification(_maxButterflyWait, "LOCAL_NOTIFICATION_BUTTERFLY_", 6);
}

void GameNotificationManager::MaxNectarFlowerWaitNotification() {
    WaitNotification(_maxNectarFlowerWait, "NOTIFICATION_FLOWER_", 6);
}

void GameNotificationManager::MaxEggWaitNotification() {
    WaitNotification(_maxEggWait, "LOCAL_NOTIFICATION_INCUBATOR_", 6);
}

void GameNotificationManager::DayNotification() {
    // Picks one of the texts 1 to 8 and has no minimum to pass, as the wait is a constant.
    Send(Numbered("LOCAL_NOTIFICATION_DAY_", 9), OneDay);
}

void GameNotificationManager::FutureMiniEventNotification() {
    if (_miniEventManager == nullptr || _calendarManager == nullptr) return;
    if (!_miniEventManager->IsMiniEventUnlocked()) return;
    const std::optional<Stagehold::CalendarItem> next = _calendarManager->GetNextRunningMiniEvent();
    if (!next) return;
    std::string kind;
    // Despite its name, isMiniEvent holds the number of an event kind rather than a yes or no.
    switch (static_cast<MiniEventType>(next->isMiniEvent)) {
        case MiniEventType::Garden:
            kind = "MINI";
            break;
        case MiniEventType::Capture:
        case MiniEventType::Customer:
            kind = "WISP";
            break;
        default:
            break;
    }
    // The start is an absolute timestamp, so the current one is subtracted to get the seconds Send
    // expects: a start at 10000 seen at 4000 gives a wait of 6000. The five-minute minimum is not
    // applied here.
    Send(Numbered("LOCAL_NOTIFICATION_" + kind + "_EVENT_", 5),
         next->startTime - _timeManager->GetCurrentTimestamp());
}

void GameNotificationManager::CurrentMiniEventNotification() {
    if (_miniEventManager == nullptr || !_miniEventManager->IsMiniEventUnlocked()) return;
    if (!_miniEventManager->AnyEventActive()) return;
    std::int64_t wait = 0;
    const char* key = nullptr;
    switch (_miniEventManager->ActiveType()) {
        case MiniEventType::Garden:
            // The submanager is tested only inside the case that needs it, so a missing garden
            // manager does not silence a wisp event, nor the reverse.
            if (_miniEventGardenManager == nullptr) return;
            wait = _miniEventGardenManager->TimeLeftUntilAllPlantsReady(false);
            key = "NOTIFICATION_MINI_EVENT_PLANTS_READY";
            break;
        case MiniEventType::Capture:
        case MiniEventType::Customer:
            if (_miniEventWispManager == nullptr) return;
            wait = _miniEventWispManager->TimeUntilMotherReady();
            key = "NOTIFICATION_WISP_EVENT_MOTHER_READY";
            break;
        default:
            return;
    }
    // One second is enough here, unlike the five minutes asked elsewhere; 0 or less sends nothing.
    // These keys are used whole, without a random number.
    if (wait >= 1) Send(key, wait);
}

void GameNotificationManager::MissionCompleteNotification() {
    if (_missionManager == nullptr || !_missionManager->IsMissionUnlocked()) return;
    if (!_missionManager->HasCurrentMission()) return;
    // The remaining seconds are read only for a mission in the Started state.
    if (_missionManager->CurrentMissionState() != MissionStates::Started) return;
    const std::int64_t wait = _missionManager->CurrentMissionLeftSeconds();
    // The number is drawn only once the wait has passed, unlike in WaitNotification.
    if (wait > MinimumWait) Send(Numbered("LOCAL_NOTIFICATION_MISSION_", 4), wait);
}

void GameNotificationManager::Send(const std::string& bodyKey, std::int64_t waitSeconds) {
    if (!_localisationProvider->ContainsString(TitleKey) || !_localisationProvider->ContainsString(bodyKey)) {
        // Names the title first when both texts are missing, so the body key may still be absent
        // after the title has been added.
        const std::string missing = _localisationProvider->ContainsString(TitleKey) ? bodyKey : TitleKey;
        CLog::LogError("[GameNotificationManager] The string tables have no text for \"" + missing +
                       "\": the notification \"" + bodyKey + "\" is not sent");
        return;
    }
    // The wait is added before the conversion to local time, so the conversion applies to the
    // moment of delivery.
    const eng::DateTime delivery =
        _timeManager->GetCurrentTime().AddSeconds(static_cast<double>(waitSeconds)).ToLocalTime();
    _notificationManager->SendNotification(_localisationProvider->GetString(TitleKey),
                                           _localisationProvider->GetString(bodyKey), delivery,
                                           std::string());
}

}  // namespace Glissom::Managers
