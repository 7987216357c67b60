#pragma once
// The reminders the game leaves behind when the player leaves it. Each time the application loses focus
// the platform's notification manager raises its NotificationEvent, and this schedules a fresh set (the
// platform cancels the pending ones whenever the game comes back, so at most one set is pending):
//
//   butterflies   (device setting CoreNotif)   when the last butterfly is ready, if more than 5 min away
//   pollen flowers (FlowerNotif)                when the last flower's shift ends, if more than 5 min away
//   eggs          (EggNotif)                    when the last egg is ready, if more than 5 min away
//   day                                         one day later, always
//   next mini event                             at its start, once mini events are unlocked
//   running mini event                          when the garden's plants or the wisp mother are ready
//   mission                                     when the running mission ends, if more than 5 min away
//
// Every notification's title is the text of "APP_NAME" and its body the text of a key chosen with a
// random number; a key the string tables lack sends nothing and is logged. The calendar, the missions,
// the mini event and its garden and wisp rules are optional: without one its notification is not sent.
//
// A plain object, one per game scene, bound by the game's installer; its services are the scene's and
// the project's and outlive it. The subscription to the platform's event is a connection member, ended
// by CleanupManager or when this goes. Main thread only.
#include <cstdint>
#include <string>

#include "engine/Injection/Deps.h"
#include "engine/Injection/Optional.h"
#include "engine/Signals/Connection.h"
#include "engine/Time/DateTime.h"

namespace Quorrel::Groundwell::Localisation {
class ILocalisationProvider;
}
namespace Quorrel::Groundwell::Managers {
class TimeManager;
}
namespace VerrinGamePlatform::Data {
class VerrinLocalSettingsData;
}
namespace VerrinGamePlatform::Managers {
class EntityManager;
class ICalendarManager;
class IMiniEventGardenSubmanager;
class IMiniEventManager;
class IMiniEventWispSubmanager;
class IMissionManager;
class NotificationManager;
}  // namespace VerrinGamePlatform::Managers

namespace Glissom::Managers {

class GameNotificationManager {
public:
    using NotificationManager = VerrinGamePlatform::Managers::NotificationManager;
    using EntityManager = VerrinGamePlatform::Managers::EntityManager;
    using ILocalisationProvider = Quorrel::Groundwell::Localisation::ILocalisationProvider;
    using ICalendarManager = VerrinGamePlatform::Managers::ICalendarManager;
    using TimeManager = Quorrel::Groundwell::Managers::TimeManager;
    using IMissionManager = VerrinGamePlatform::Managers::IMissionManager;
    using VerrinLocalSettingsData = VerrinGamePlatform::Data::VerrinLocalSettingsData;
    using IMiniEventManager = VerrinGamePlatform::Managers::IMiniEventManager;
    using IMiniEventWispSubmanager = VerrinGamePlatform::Managers::IMiniEventWispSubmanager;
    using IMiniEventGardenSubmanager = VerrinGamePlatform::Managers::IMiniEventGardenSubmanager;

    static constexpr const char* TitleKey = "APP_NAME";
    // A wait must be longer than this, in seconds, for its reminder to be worth sending.
    static constexpr std::int64_t MinimumWait = 300;
    static constexpr std::int64_t OneDay = 86400;

    using Inject =
        eng::Deps<NotificationManager&, EntityManager&, ILocalisationProvider&, TimeManager&,
                  VerrinLocalSettingsData&, eng::Optional<ICalendarManager>, eng::Optional<IMissionManager>,
                  eng::Optional<IMiniEventManager>, eng::Optional<IMiniEventGardenSubmanager>,
                  eng::Optional<IMiniEventWispSubmanager>>;
    void Init(NotificationManager& notificationManager, EntityManager& entityManager,
              ILocalisationProvider& localisationProvider, TimeManager& timeManager,
              VerrinLocalSettingsData& localSettingsData, ICalendarManager* calendarManager,
              IMissionManager* missionManager, IMiniEventManager* miniEventManager,
              IMiniEventGardenSubmanager* miniEventGardenManager,
              IMiniEventWispSubmanager* miniEventWispManager);

    // Subscribes to the platform's event, then starts the platform's manager (which cancels what is pending).
    void ManualStart();
    void CleanupManager();

    // Schedules the set for the garden as it is now.
    void NotificationEvent();

    // The largest time left, in seconds, among the active entities of the stored type; 0 when none waits.
    std::int64_t GetEntityTime(const std::string& entityType) const;

    void MaxButterflyWaitNotification();
    void MaxNectarFlowerWaitNotification();
    void MaxEggWaitNotification();
    void DayNotification();
    void FutureMiniEventNotification();
    void CurrentMiniEventNotification();
    void MissionCompleteNotification();

    // The waits of the last scheduling, for its log line.
    std::int64_t MaxNectarFlowerWait() const { return _maxNectarFlowerWait; }
    std::int64_t MaxEggWait() const { return _maxEggWait; }
    std::int64_t MaxButterflyWait() const { return _maxButterflyWait; }

private:
    // Draws the key's number (from 1 below `top`) and sends at now + wait when the wait is over 5 minutes.
    void WaitNotification(std::int64_t wait, const std::string& keyPrefix, int top);
    // Sends the key's text at now + wait seconds; nothing (logged) when a text is missing.
    void Send(const std::string& bodyKey, std::int64_t waitSeconds);
    static std::string Numbered(const std::string& prefix, int top);

    NotificationManager* _notificationManager = nullptr;
    EntityManager* _entityManager = nullptr;
    ILocalisationProvider* _localisationProvider = nullptr;
    TimeManager* _timeManager = nullptr;
    VerrinLocalSettingsData* _localSettingsData = nullptr;
    ICalendarManager* _calendarManager = nullptr;
    IMissionManager* _missionManager = nullptr;
    IMiniEventManager* _miniEventManager = nullptr;
    IMiniEventGardenSubmanager* _miniEventGardenManager = nullptr;
    IMiniEventWispSubmanager* _miniEventWispManager = nullptr;

    std::int64_t _maxNectarFlowerWait = 0;
    std::int64_t _maxEggWait = 0;
    std::int64_t _maxButterflyWait = 0;
    eng::Connection _notificationEventConnection;
};

}  // namespace Glissom::Managers
