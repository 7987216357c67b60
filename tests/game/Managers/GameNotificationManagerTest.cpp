// The game's reminders over the platform's notification manager and the engine's recording device: the
// waits of the garden's entities, the device settings, the calendar, the mini event and the mission, and
// what a missing text does.
#include "game/Managers/GameNotificationManager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/Notifications/FakeLocalNotifications.h"
#include "engine/Random/Rng.h"
#include "engine/Scene/SceneObject.h"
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
#include "tests/support/FakeLocalisationProvider.h"
#include "tests/support/PlayerInventoryFixture.h"

namespace {
namespace game_notification_test {

using Glissom::Managers::GameNotificationManager;
using VerrinGamePlatform::Data::MiniEventType;
using VerrinGamePlatform::Entities::GameEntity;
using VerrinGamePlatform::Enumerations::MissionStates;
using VerrinGamePlatform::Managers::EntityManager;
using VerrinGamePlatform::Managers::NotificationManager;

// Gives the tests a way to attach an entity to their own entity manager, since both the manager
// pointer and the registration are inherited members that outside code has no call for here.
class WaitingEntity : public GameEntity {
public:
    void Register(EntityManager& entities) {
        // The pointer is set first because the registration call takes no argument and so has to
        // find the manager through the entity itself.
        _entityManager = &entities;
        RegisterEntityWithEntityManager();
    }
};

class ScriptedCalendar : public VerrinGamePlatform::Managers::ICalendarManager {
public:
    // Empty means that no mini event is coming, which is a separate case from an item whose kind
    // has no known name.
    std::optional<Stagehold::CalendarItem> next;
    std::optional<Stagehold::CalendarItem> GetNextRunningMiniEvent() const override { return next; }
};

// A mission whose state each test sets through plain fields. The defaults meet the conditions on
// lock, presence and state, but with 0 seconds left nothing is due until a test raises the time.
class ScriptedMissions : public VerrinGamePlatform::Managers::IMissionManager {
public:
    bool unlocked = true;
    bool current = true;
    MissionStates state = MissionStates::Started;
    std::int64_t left = 0;
    int GetNumButterfliesOnMission() const override { return current ? 1 : 0; }
    bool IsMissionUnlocked() const override { return unlocked; }
    bool HasCurrentMission() const override { return current; }
    MissionStates CurrentMissionState() const override { return state; }
    std::int64_t CurrentMissionLeftSeconds() const override { return left; }
};

// Answers the lock, activity and type questions from fields; the two questions about a named event
// get a fixed false.
class ScriptedMiniEvent : public VerrinGamePlatform::Managers::IMiniEventManager {
public:
    bool unlocked = true;
    bool active = false;
    MiniEventType type = MiniEventType::Undefined;
    bool IsCurrentMiniEventSet(const std::string&) const override { return false; }
    bool IsNextMiniEventSet(const std::string&) const override { return false; }
    bool IsMiniEventUnlocked() const override { return unlocked; }
    bool AnyEventActive() const override { return active; }
    MiniEventType ActiveType() const override { return type; }
};

class ScriptedGarden : public VerrinGamePlatform::Managers::IMiniEventGardenSubmanager {
public:
    std::int64_t wait = 0;
    std::int64_t TimeLeftUntilAllPlantsReady(bool useMinutes) const override {
        // Asking in minutes yields -1, so a manager that passed the wrong unit would see no wait
        // at all and the 600 second garden case would fail.
        return useMinutes ? -1 : wait;
    }
};

// Carries a single adjustable value, the seconds until the mother is ready; the order counts are
// fixed at 0.
class ScriptedWisp : public VerrinGamePlatform::Managers::IMiniEventWispSubmanager {
public:
    std::int64_t wait = 0;
    int GetCountOfOrderItem(int) const override { return 0; }
    int GetOrderItemCountOnCapture() const override { return 0; }
    std::int64_t TimeUntilMotherReady() const override { return wait; }
};

// Every reminder text exists, its text its own key, so the body shows which key was chosen. The device
// settings are all on; the mini event is unlocked and not running, the mission unlocked and started.
class GameNotificationManagerTest : public test::PlayerInventoryFixture {
protected:
    // Epoch seconds for the test clock. A fixed start makes each fire time an exact sum, such as
    // Start + 7200.
    static constexpr std::int64_t Start = 1'900'000'000;

    EntityManager entities;
    test::FakeLocalisationProvider texts;
    VerrinGamePlatform::Data::VerrinLocalSettingsData settings{true};
    NotificationManager platform;
    ScriptedCalendar calendar;
    ScriptedMissions missions;
    ScriptedMiniEvent miniEvent;
    ScriptedGarden garden;
    ScriptedWisp wisp;
    GameNotificationManager notifications;
    eng::FakeLocalNotifications& device = eng::FakeLocalNotifications::current();

    GameNotificationManagerTest() {
        entities.Init(reference, &collection, nullptr);
        time.SetEpoch(Start);
        texts.texts["APP_NAME"] = "Glissom";
        // Each pair is a key prefix and its highest number, counted from 1: the day prefix with 8
        // gives LOCAL_NOTIFICATION_DAY_1 to LOCAL_NOTIFICATION_DAY_8. A number drawn beyond the
        // top would find no text, and that reminder would not be sent. The double underscore in
        // one prefix is intended: it is the key built when the event's kind has no name.
        for (const auto& [prefix, top] :
             std::vector<std::pair<std::string, int>>{{"LOCAL_NOTIFICATION_BUTTERFLY_", 5},
                                                      {"NOTIFICATION_FLOWER_", 5},
                                                      {"LOCAL_NOTIFICATION_INCUBATOR_", 5},
                                                      {"LOCAL_NOTIFICATION_DAY_", 8},
                                                      {"LOCAL_NOTIFICATION_MINI_EVENT_", 4},
                                                      {"LOCAL_NOTIFICATION_WISP_EVENT_", 4},
                                                      {"LOCAL_NOTIFICATION__EVENT_", 4},
                                                      {"LOCAL_NOTIFICATION_MISSION_", 3}})
            for (int i = 1; i <= top; ++i)
                texts.texts[prefix + std::to_string(i)] = prefix + std::to_string(i);
        // These two keys carry no number, so their reminders need no scripted draw.
        for (const char* key :
             {"NOTIFICATION_MINI_EVENT_PLANTS_READY", "NOTIFICATION_WISP_EVENT_MOTHER_READY"})
            texts.texts[key] = key;
        notifications.Init(platform, entities, texts, time, settings, &calendar, &missions, &miniEvent,
                           &garden, &wisp);
        notifications.ManualStart();
    }

    // The generator is shared by the whole process, so a number still queued at the end of one
    // test would otherwise be drawn by the next.
    ~GameNotificationManagerTest() override { eng::Rng::shared().clearScript(); }

    // Creates an active entity of the given type in the engine and registers it. Type and wait are
    // filled in before the registration, so the entity manager never receives a half-filled
    // entity. Waits are in seconds and may be negative.
    WaitingEntity& Waiting(const char* typeKey, std::int64_t timeLeft) {
        auto& entity = engine.createObject(typeKey).addComponent<WaitingEntity>();
        entity.data.entityType = VerrinGamePlatform::Constants::VerrinConstants::entityTypes().at(typeKey);
        entity.timeLeft = timeLeft;
        entity.Register(entities);
        return entity;
    }

    // The bodies scheduled, in order.
    std::vector<std::string> Bodies() const {
        std::vector<std::string> bodies;
        for (const auto& s : device.pending()) bodies.push_back(s.notification.text);
        return bodies;
    }
    // Used where the drawn number is not scripted, so the exact key is unknown. The search is
    // pinned to position 0, so a prefix found later in the text does not count.
    bool SentStartingWith(const std::string& prefix) const {
        for (const std::string& b : Bodies())
            if (b.rfind(prefix, 0) == 0) return true;
        return false;
    }
    // The expected fire time: the test clock plus the seconds, in local time, the form in which
    // the fire times are compared.
    eng::DateTime In(std::int64_t seconds) const {
        return time.GetCurrentTime().AddSeconds(static_cast<double>(seconds)).ToLocalTime();
    }
};

TEST_F(GameNotificationManagerTest, AButterflyWaitSendsOnlyWhenLongerThanFiveMinutes) {
    struct Case {
        std::int64_t wait;
        bool sent;
    };
    // The limit is strict: exactly 300 seconds sends nothing, 301 does. The sending case comes
    // last, because the checks after the loop read what it left on the device.
    for (const Case c : {Case{0, false}, Case{300, false}, Case{301, true}}) {
        device.cancelAll();
        auto& butterfly = Waiting("TYPE_BUTTERFLY", c.wait);
        notifications.NotificationEvent();
        EXPECT_EQ(notifications.MaxButterflyWait(), c.wait);
        EXPECT_EQ(SentStartingWith("LOCAL_NOTIFICATION_BUTTERFLY_"), c.sent) << c.wait;
        // Takes this butterfly out of the count, so that the next case measures its own wait and
        // not the longest of several.
        butterfly.sceneObject().setActive(false);
    }
    // The butterfly's reminder and the day's; flowers and eggs have no entity here, so their wait
    // is 0.
    ASSERT_EQ(device.pending().size(), 2u);
    EXPECT_EQ(device.pending()[0].notification.title, "Glissom");
    EXPECT_EQ(device.pending()[0].notification.fireTime, In(301));
}

TEST_F(GameNotificationManagerTest, TheLongestActiveWaitOfAKindCountsAndNoneOrPastWaitsGiveZero) {
    // Asked before any egg is registered, so this covers the empty case.
    EXPECT_EQ(notifications.GetEntityTime(
                  VerrinGamePlatform::Constants::VerrinConstants::entityTypes().at("TYPE_EGG")),
              0);
    Waiting("TYPE_EGG", -40);
    Waiting("TYPE_EGG", 900);
    // The longest egg wait by far, but its object is inactive. Were it counted, the maximum would
    // be 4000 instead of 900.
    Waiting("TYPE_EGG", 4000).sceneObject().setActive(false);
    Waiting("TYPE_POLLENFLOWER", 1200);
    notifications.NotificationEvent();
    EXPECT_EQ(notifications.MaxEggWait(), 900);
    EXPECT_EQ(notifications.MaxNectarFlowerWait(), 1200);
    EXPECT_EQ(notifications.MaxButterflyWait(), 0);
    EXPECT_TRUE(
        log.contains("notification : _maxNectarFlowerWait: 1200, _maxEggWait: 900, _maxButterflyWait: 0"));
    // Drawn before the wait is tested: flower, egg, day, then each sent in that order.
    ASSERT_EQ(device.pending().size(), 3u);
    EXPECT_EQ(device.pending()[0].notification.fireTime, In(1200));
    EXPECT_EQ(device.pending()[1].notification.fireTime, In(900));
    // The day reminder fires 86400 seconds, one full day, after the current time, whatever the
    // waits are.
    EXPECT_EQ(device.pending()[2].notification.fireTime, In(86400));
}

TEST_F(GameNotificationManagerTest, TheDeviceSettingsTurnEachWaitOffButTheDayReminderAlwaysGoes) {
    Waiting("TYPE_EGG", 1000);
    Waiting("TYPE_BUTTERFLY", 1000);
    Waiting("TYPE_POLLENFLOWER", 1000);
    settings.EggNotif.SetValue(false);
    settings.CoreNotif.SetValue(false);
    settings.FlowerNotif.SetValue(false);
    // The random numbers drawn: 3 for the day reminder.
    eng::Rng::shared().queueInts({3});
    notifications.NotificationEvent();
    EXPECT_EQ(Bodies(), std::vector<std::string>{"LOCAL_NOTIFICATION_DAY_3"});

    settings.EggNotif.SetValue(true);
    device.cancelAll();
    // The egg reminder draws first and the day second. Both numbers are the top of their range, 5
    // incubator texts and 8 day texts, which shows that the last text can be chosen.
    eng::Rng::shared().queueInts({5, 8});
    notifications.NotificationEvent();
    EXPECT_EQ(Bodies(),
              (std::vector<std::string>{"LOCAL_NOTIFICATION_INCUBATOR_5", "LOCAL_NOTIFICATION_DAY_8"}));
}

TEST_F(GameNotificationManagerTest, TheNextMiniEventsKeyNamesItsKindAndAnUnknownKindNamesNone) {
    struct Case {
        int isMiniEvent;
        const char* key;
    };
    // Kinds 2 and 3 share the wisp texts. Kind 4 has no name, so the name is left empty between
    // the underscores and the key still resolves to a text.
    for (const Case c :
         {Case{1, "LOCAL_NOTIFICATION_MINI_EVENT_2"}, Case{2, "LOCAL_NOTIFICATION_WISP_EVENT_2"},
          Case{3, "LOCAL_NOTIFICATION_WISP_EVENT_2"}, Case{4, "LOCAL_NOTIFICATION__EVENT_2"}}) {
        device.cancelAll();
        calendar.next = Stagehold::CalendarItem();
        calendar.next->isMiniEvent = c.isMiniEvent;
        // The start is an absolute epoch time, two hours after the clock's. As the clock stands
        // still, the reminder is expected exactly at that start.
        calendar.next->startTime = Start + 7200;
        eng::Rng::shared().queueInts({2});
        notifications.FutureMiniEventNotification();
        ASSERT_EQ(Bodies(), std::vector<std::string>{c.key}) << c.isMiniEvent;
        EXPECT_EQ(device.pending()[0].notification.fireTime, In(7200));
    }
    // Locked mini events, or no next event: nothing.
    device.cancelAll();
    // One condition is broken at a time: first the lock with the next event still set, then the
    // missing event with the lock open again. Neither call may add a reminder, so one check at the
    // end covers both.
    miniEvent.unlocked = false;
    notifications.FutureMiniEventNotification();
    miniEvent.unlocked = true;
    calendar.next.reset();
    notifications.FutureMiniEventNotification();
    EXPECT_TRUE(device.pending().empty());
}

TEST_F(GameNotificationManagerTest, TheRunningMiniEventSendsWhenItsPlantsOrMotherNeedAtLeastASecond) {
    struct Case {
        MiniEventType type;
        std::int64_t gardenWait;
        std::int64_t wispWait;
        const char* sent;
    };
    miniEvent.active = true;
    // The event's type decides which wait is read. Garden looks at the plants and ignores the
    // mother's 600 seconds; Capture and Customer look at the mother and ignore the plants' 90;
    // Verrin sends nothing even with both set. A wait of 1 second is enough here, unlike the five
    // minutes asked of entities and missions.
    for (const Case c :
         {Case{MiniEventType::Garden, 600, 0, "NOTIFICATION_MINI_EVENT_PLANTS_READY"},
          Case{MiniEventType::Garden, 0, 600, nullptr},
          Case{MiniEventType::Capture, 0, 1, "NOTIFICATION_WISP_EVENT_MOTHER_READY"},
          Case{MiniEventType::Customer, 0, 90, "NOTIFICATION_WISP_EVENT_MOTHER_READY"},
          Case{MiniEventType::Customer, 90, 0, nullptr}, Case{MiniEventType::Verrin, 90, 90, nullptr}}) {
        device.cancelAll();
        miniEvent.type = c.type;
        garden.wait = c.gardenWait;
        wisp.wait = c.wispWait;
        notifications.CurrentMiniEventNotification();
        // A null key stands for no reminder and is compared with an empty list.
        EXPECT_EQ(Bodies(), c.sent ? std::vector<std::string>{c.sent} : std::vector<std::string>{})
            << static_cast<int>(c.type) << " " << c.gardenWait << " " << c.wispWait;
    }
    // The same type and wait as the first case, which did send, so the inactive event is the one
    // thing that can hold the reminder back.
    device.cancelAll();
    miniEvent.type = MiniEventType::Garden;
    garden.wait = 600;
    miniEvent.active = false;
    notifications.CurrentMiniEventNotification();
    EXPECT_TRUE(device.pending().empty());
}

TEST_F(GameNotificationManagerTest, AMissionSendsOnlyWhenStartedAndEndingInMoreThanFiveMinutes) {
    struct Case {
        bool unlocked;
        bool current;
        MissionStates state;
        std::int64_t left;
        bool sent;
    };
    // The first three cases move the time across the limit: 240 and 300 are refused, 301 is
    // accepted. The last three have ample time, 3000 seconds, and each breaks one other condition:
    // the state, the presence of a mission, the lock.
    for (const Case c : {Case{true, true, MissionStates::Started, 240, false},
                         Case{true, true, MissionStates::Started, 300, false},
                         Case{true, true, MissionStates::Started, 301, true},
                         Case{true, true, MissionStates::ReadyToFinish, 3000, false},
                         Case{true, false, MissionStates::Started, 3000, false},
                         Case{false, true, MissionStates::Started, 3000, false}}) {
        device.cancelAll();
        missions.unlocked = c.unlocked;
        missions.current = c.current;
        missions.state = c.state;
        missions.left = c.left;
        notifications.MissionCompleteNotification();
        EXPECT_EQ(SentStartingWith("LOCAL_NOTIFICATION_MISSION_"), c.sent) << c.left;
    }
    EXPECT_EQ(device.pending()[0].notification.fireTime, In(301));
}

TEST_F(GameNotificationManagerTest, AMissingTextSendsNothingAndIsLogged) {
    // Text 4 is removed and then drawn, so the body is what is missing while the title is still
    // there.
    texts.texts.erase("LOCAL_NOTIFICATION_DAY_4");
    eng::Rng::shared().queueInts({4});
    notifications.DayNotification();
    EXPECT_TRUE(device.pending().empty());
    EXPECT_TRUE(log.contains("no text for \"LOCAL_NOTIFICATION_DAY_4\""));

    texts.texts.erase("APP_NAME");
    // Text 1 still exists, so this time the missing title alone stops the reminder.
    eng::Rng::shared().queueInts({1});
    notifications.DayNotification();
    EXPECT_TRUE(device.pending().empty());
    EXPECT_TRUE(log.contains("no text for \"APP_NAME\""));
}

TEST_F(GameNotificationManagerTest, TheFocusLossSchedulesAFreshSetAndCleanUpStopsFollowingIt) {
    Waiting("TYPE_BUTTERFLY", 3600);
    // Fills the device directly, so that the focus gain that follows has something to cancel.
    notifications.NotificationEvent();
    EXPECT_EQ(device.pending().size(), 2u);
    // The start cancelled what was pending; a loss of focus through the platform schedules the set.
    platform.HandleAppFocusChange(true);
    EXPECT_TRUE(device.pending().empty());
    platform.HandleAppFocusChange(false);
    EXPECT_TRUE(SentStartingWith("LOCAL_NOTIFICATION_BUTTERFLY_"));
    // Still two, the butterfly and the day: the set replaces the earlier one and does not add to
    // it.
    EXPECT_EQ(device.pending().size(), 2u);
    notifications.CleanupManager();
    // Two reminders were pending before the cleanup, so the gain of focus comes first and the loss
    // after it; an empty device at the end then shows that the loss scheduled nothing new.
    platform.HandleAppFocusChange(true);
    platform.HandleAppFocusChange(false);
    EXPECT_TRUE(device.pending().empty());
}

}  // namespace game_notification_test
}  // namespace
