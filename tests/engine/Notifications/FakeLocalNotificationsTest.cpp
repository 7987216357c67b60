/*
 * Checks the in-memory notification device: how ids are chosen, how a notification moves from
 * pending to shown or is cancelled, and how permission and channel mistakes are recorded. The
 * fixture takes the current engine's device and registers one channel on it, so a test that
 * schedules on that channel starts without violations. Time moves only when a test calls
 * deliverDue with a moment of its choosing, so nothing here waits on a real clock.
 */
#include "engine/Notifications/FakeLocalNotifications.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/support/EngineTest.h"

namespace {
namespace local_notifications_test {

using eng::DateTime;
using eng::FakeLocalNotifications;
using eng::LocalNotification;
using eng::LocalNotifications;
using eng::NotificationChannel;

class FakeLocalNotificationsTest : public test::EngineTest {
protected:
    FakeLocalNotifications& device = FakeLocalNotifications::current();

    // Runs before each test body. Without this registration the schedule calls on game_channel
    // would count as violations.
    FakeLocalNotificationsTest() {
        NotificationChannel channel;
        channel.id = "game_channel";
        device.registerChannel(channel);
    }

    static LocalNotification At(int hour, const std::string& title = "t") {
        LocalNotification n;
        n.title = title;
        n.fireTime = DateTime(2030, 1, 1, hour, 0, 0, eng::DateTimeKind::Local);
        return n;
    }

    // Keeps the device's own order, which the id test relies on to see that a replaced entry moves
    // to the end.
    std::vector<std::int32_t> PendingIds() const {
        std::vector<std::int32_t> ids;
        for (const auto& s : device.pending()) ids.push_back(s.id);
        return ids;
    }
};

TEST_F(FakeLocalNotificationsTest, IdsAreTheCallersOrFreshOnesAndTheCallersIdReplacesWhatItHeld) {
    device.schedule(At(9, "first"), "game_channel", 2);
    // The device's ids skip one in use.
    EXPECT_EQ(device.schedule(At(10), "game_channel"), 1);
    // Ids 1 and 2 are both held by now, 2 by the caller's own choice, so the next fresh one is 3.
    EXPECT_EQ(device.schedule(At(11), "game_channel"), 3);
    device.schedule(At(12, "second"), "game_channel", 2);
    // Reusing id 2 drops "first" and appends "second", hence 2 comes last instead of keeping its
    // old first place.
    EXPECT_EQ(PendingIds(), (std::vector<std::int32_t>{1, 3, 2}));
    EXPECT_EQ(device.pending().back().notification.title, "second");
    EXPECT_TRUE(device.violations().empty());
}

TEST_F(FakeLocalNotificationsTest, CancelTakesOnePendingOrShownAndCancelAllTakesEverything) {
    // Ids 1, 2 and 3 fire at 9, 10 and 11 o'clock. Delivery at 10 takes the first two, because a
    // fire time equal to the given moment is already due.
    for (int id : {1, 2, 3}) device.schedule(At(8 + id), "game_channel", id);
    device.deliverDue(DateTime(2030, 1, 1, 10, 0, 0, eng::DateTimeKind::Local));
    ASSERT_EQ(device.shown().size(), 2u);
    EXPECT_EQ(PendingIds(), std::vector<std::int32_t>{3});

    device.cancel(1);
    // An id that nothing holds is ignored: the shown list still loses just id 1.
    device.cancel(77);
    EXPECT_EQ(device.shown().size(), 1u);
    EXPECT_EQ(device.shown()[0].id, 2);
    device.cancelAll();
    EXPECT_TRUE(device.shown().empty());
    EXPECT_TRUE(device.pending().empty());
}

TEST_F(FakeLocalNotificationsTest, SchedulingOnAChannelNeverRegisteredIsAViolation) {
    device.schedule(At(9), "other_channel", 5);
    EXPECT_EQ(device.violations(),
              std::vector<std::string>{"schedule on unregistered channel other_channel"});
    EXPECT_EQ(device.channels().at("game_channel").importance, NotificationChannel::Importance::normal);
}

TEST_F(FakeLocalNotificationsTest, ThePermissionIsRefusedUntilARequestIsGranted) {
    const auto permission = LocalNotifications::PostNotificationsPermission;
    EXPECT_FALSE(device.hasPermission(permission));
    // Makes the request that follows fail, so asking alone must not grant anything.
    device.refusePermission();
    device.requestPermission(permission);
    EXPECT_FALSE(device.hasPermission(permission));

    // A separate device that was never told to refuse, so its first request is granted.
    FakeLocalNotifications granting;
    granting.requestPermission(permission);
    EXPECT_TRUE(granting.hasPermission(permission));
    granting.revokePermission(permission);
    EXPECT_FALSE(granting.hasPermission(permission));
    EXPECT_EQ(granting.permissionRequests(), 1);
}

TEST_F(FakeLocalNotificationsTest, EachEngineHasItsOwnAndAnotherCanBeInstalled) {
    class Silent : public FakeLocalNotifications {};
    // After the install, current() must find the new object through its base type.
    eng::setLocalNotifications(std::make_unique<Silent>());
    EXPECT_TRUE(FakeLocalNotifications::current().pending().empty());
    EXPECT_THROW(eng::setLocalNotifications(nullptr), std::invalid_argument);
}

}  // namespace local_notifications_test
}  // namespace
