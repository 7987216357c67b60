// The notification permission's re-prompt over a player inventory, the shared runner and the
// notification manager on the engine's recording device: the first request's flag, the 4 s delay, the
// two-day cooldown, the count of two, and saved counters that cannot be right.
#include "platform/Managers/NotificationPromptManager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

#include "Gatewise/Core/Services/CoroutineManager.h"
#include "engine/Notifications/FakeLocalNotifications.h"
#include "engine/Runtime/Engine.h"
#include "engine/Scene/SceneObject.h"
#include "platform/Managers/Notifications/NotificationManager.h"
#include "tests/support/PlayerInventoryFixture.h"

namespace {
namespace notification_prompt_test {

using VerrinGamePlatform::Managers::NotificationManager;
using VerrinGamePlatform::Managers::NotificationPromptManager;

// Starts a NotificationPromptManager on a clock and an engine that the test moves by hand.
// ManualStart looks at the saved prompt fields, and a prompt that is allowed waits on the shared
// coroutine runner until engine ticks bring it due. The outcome is read from the saved fields and
// from two counters: the notification manager's, which counts each prompt, and the fake device's,
// which counts the requests that reach it.
constexpr std::int64_t Start = 1'900'000'000;

class NotificationPromptManagerTest : public test::PlayerInventoryFixture {
protected:
    NotificationPromptManagerTest() {
        time.SetEpoch(Start);
        prompt.Init(*inventory, runner, notifications, time);
    }

    // Returned by reference, so tests write straight into the save. The prompt fields are
    // optional, and one without a value has never been written.
    auto& attributes() { return save.playerBucket.attributes; }
    // A start at the given time, then 4 s and a little more of game time.
    void StartAt(std::int64_t when) {
        time.SetEpoch(when);
        prompt.ManualStart();
        // Steps of 0.1 s up to 4.2 s, so rounding in the summed steps cannot leave the delay just
        // short of 4 s.
        engine.tickSeconds(4.2, 0.1);
    }

    // The runner belongs to the engine and outlives each prompt manager. It must be declared
    // before prompt, whose Init takes it.
    Gatewise::CoroutineManager& runner = engine.createObject(Gatewise::CoroutineManager::ObjectName)
                                             .addComponent<Gatewise::CoroutineManager>();
    NotificationManager notifications;
    NotificationPromptManager prompt;
};

TEST_F(NotificationPromptManagerTest, WithoutTheFirstRequestNothingHappensWhateverTheCounters) {
    // A flag that was never saved and one saved as false must behave alike.
    for (const std::optional<bool> shown : {std::optional<bool>{}, std::optional<bool>{false}}) {
        attributes().notificationDialogShown = shown;
        StartAt(Start);
        EXPECT_EQ(notifications.PermissionRequests(), 0);
        EXPECT_FALSE(attributes().totalNotificationPrompts.has_value());
        EXPECT_FALSE(attributes().lastNotificationPromptTimestamp.has_value());
    }
}

TEST_F(NotificationPromptManagerTest, RePromptsFourSecondsAfterTheStartAtMostTwiceTwoDaysApart) {
    attributes().notificationDialogShown = true;
    time.SetEpoch(Start);
    prompt.ManualStart();
    engine.tickSeconds(3.8, 0.1);
    EXPECT_EQ(notifications.PermissionRequests(), 0) << "not before 4 s";
    engine.tickSeconds(0.4, 0.1);
    ASSERT_EQ(notifications.PermissionRequests(), 1);
    EXPECT_EQ(attributes().totalNotificationPrompts, 1);
    const std::int64_t first = attributes().lastNotificationPromptTimestamp.value_or(0);
    // The stamp is taken when the prompt runs and not at ManualStart, so the cooldown counts from
    // the later moment.
    EXPECT_GE(first, Start + 4);
    EXPECT_EQ(eng::FakeLocalNotifications::current().permissionRequests(), 1);

    // Two days are 2 * 86,400 = 172,800 s. The cooldown is judged at ManualStart: by the end of
    // the 4 s delay the two days would be over, yet no prompt comes.
    StartAt(first + 172799);
    EXPECT_EQ(notifications.PermissionRequests(), 1) << "one second short of two days";
    EXPECT_EQ(attributes().totalNotificationPrompts, 1);

    StartAt(first + 172800);
    EXPECT_EQ(notifications.PermissionRequests(), 2);
    EXPECT_EQ(attributes().totalNotificationPrompts, 2);
    // Counted although the permission was granted at the first prompt and no dialog showed.
    EXPECT_EQ(eng::FakeLocalNotifications::current().permissionRequests(), 1);

    // Twenty days later the cooldown is long over, so only the count can hold the prompt back.
    StartAt(first + 10 * 172800);
    EXPECT_EQ(notifications.PermissionRequests(), 2) << "a count of 2 stops it";
}

TEST_F(NotificationPromptManagerTest, ANegativeOrFutureStampCountsAsExpiredAndANegativeCountAsZero) {
    struct Case {
        std::int64_t stamp;
        std::int32_t count;
        std::int32_t countAfter;
    };
    // A stamp one day ahead gives an age of -86,400 s, which a plain comparison with 172,800 would
    // take as still cooling down. A count of -3 is raised to 0 before the prompt is added, so it
    // ends at 1 and not at -2.
    for (const Case c : {Case{-5, 0, 1}, Case{Start + 86400, 1, 2}, Case{-1, -3, 1}}) {
        attributes().notificationDialogShown = true;
        attributes().lastNotificationPromptTimestamp = c.stamp;
        attributes().totalNotificationPrompts = c.count;
        // The request counter runs on across the cases, so each one is measured from its own
        // starting value.
        const int before = notifications.PermissionRequests();
        StartAt(Start);
        EXPECT_EQ(notifications.PermissionRequests(), before + 1) << c.stamp << " " << c.count;
        EXPECT_EQ(attributes().totalNotificationPrompts, c.countAfter) << c.stamp << " " << c.count;
    }
    // A recent sound stamp still holds it back.
    attributes().lastNotificationPromptTimestamp = Start - 100;
    // A count of 1 leaves one prompt open, so the stamp of 100 s ago is the only thing in the way.
    attributes().totalNotificationPrompts = 1;
    const int before = notifications.PermissionRequests();
    StartAt(Start);
    EXPECT_EQ(notifications.PermissionRequests(), before);
}

TEST_F(NotificationPromptManagerTest, APromptDueAfterTheManagerIsGoneReachesNothing) {
    attributes().notificationDialogShown = true;
    {
        // Uses the fixture's inventory, runner and notifications, which all live on after this
        // scope, so its delayed step can still come due. The fixture's own prompt is never started
        // here, so a request could only come from this one.
        NotificationPromptManager gone;
        gone.Init(*inventory, runner, notifications, time);
        gone.ManualStart();
    }
    engine.tickSeconds(5, 0.1);
    EXPECT_EQ(notifications.PermissionRequests(), 0);
    EXPECT_FALSE(attributes().totalNotificationPrompts.has_value());
}

}  // namespace notification_prompt_test
}  // namespace
