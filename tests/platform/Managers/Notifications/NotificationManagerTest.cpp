// The platform's notification manager over the engine's recording device: its channel, the focus it
// follows through the foundation core, scheduling and the permission.
#include "platform/Managers/Notifications/NotificationManager.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "Groundwell/Core/FoundationCore.h"
#include "engine/Notifications/FakeLocalNotifications.h"
#include "tests/support/EngineTest.h"

namespace {
namespace notification_manager_test {

using eng::DateTime;
using eng::FakeLocalNotifications;
using eng::LocalNotifications;
using VerrinGamePlatform::Managers::NotificationManager;

// The fixture joins a real core and a real manager to the recording device, so a test drives the
// focus through the core and reads the outcome from the device. Members are destroyed in reverse
// order: the connection goes first, then the manager, and the core that Init pointed it at goes
// last.
class NotificationManagerTest : public test::EngineTest {
protected:
    Quorrel::Groundwell::Core::FoundationCore core;
    NotificationManager manager;
    FakeLocalNotifications& device = FakeLocalNotifications::current();
    int events = 0;
    // This has to stay below both the manager it connects to and the counter its lambda raises,
    // because members are initialised in the order they are declared.
    eng::Connection counting = manager.NotificationEvent.connect([this] { ++events; });

    // Only Init runs here. Each test calls ManualStart itself, since several of them check what
    // the manager does before it.
    NotificationManagerTest() { manager.Init(&core); }

    static DateTime At(int hour) { return DateTime(2030, 3, 1, hour, 0, 0, eng::DateTimeKind::Local); }
};

TEST_F(NotificationManagerTest, TheStartRegistersTheGameChannelAndCancelsWhatWasPending) {
    // A channel with the same id but another name is registered first, so the checks on name and
    // description below pass only if the start replaces it.
    eng::NotificationChannel old;
    old.id = "game_channel";
    old.name = "old";
    device.registerChannel(old);
    eng::LocalNotification leftOver;
    leftOver.fireTime = At(9);
    // This goes straight to the device under id 7, so the start has to clear a notification that
    // this manager never scheduled.
    device.schedule(leftOver, "game_channel", 7);
    manager.ManualStart();
    EXPECT_TRUE(device.pending().empty());
    const eng::NotificationChannel& channel = device.channels().at("game_channel");
    EXPECT_EQ(channel.name, "Default Game Channel");
    EXPECT_EQ(channel.description, "Generic Notifications");
    EXPECT_EQ(channel.importance, eng::NotificationChannel::Importance::normal);
    EXPECT_EQ(channel.group, std::nullopt);
    EXPECT_TRUE(channel.showsBadge);
    EXPECT_TRUE(channel.vibrates);
    EXPECT_FALSE(channel.lights);
    EXPECT_FALSE(channel.bypassesDoNotDisturb);
    EXPECT_EQ(channel.lockScreenVisibility, eng::NotificationChannel::LockScreenVisibility::shown);
    EXPECT_TRUE(log.contains("NotificationManager is _foundationCoreView not null? True"));
    EXPECT_TRUE(log.contains("[NotificationManager] Notification channel game_channel set up: Default Game Channel"));
}

TEST_F(NotificationManagerTest, EachLossOfFocusRaisesTheEventOnceAndEachReturnCancelsEverything) {
    // Before the start the focus is not followed.
    core.OnAppFocusChange(false);
    EXPECT_EQ(events, 0);
    manager.ManualStart();
    core.OnAppFocusChange(false);
    EXPECT_EQ(events, 1);
    manager.SendNotification("Glissom", "Come back", At(10), "");
    manager.SendNotification("Glissom", "Eggs", At(11), "");
    // The device is told it is 10:00: the first notification becomes shown and the one for 11:00
    // stays pending. The return of focus then has one of each kind to remove.
    device.deliverDue(At(10));
    ASSERT_EQ(device.shown().size(), 1u);
    ASSERT_EQ(device.pending().size(), 1u);
    core.OnAppFocusChange(true);
    EXPECT_TRUE(device.pending().empty());
    EXPECT_TRUE(device.shown().empty());
    EXPECT_EQ(events, 1);
    // Once disposed the focus is no longer followed.
    manager.Dispose();
    core.OnAppFocusChange(false);
    EXPECT_EQ(events, 1);
}

TEST_F(NotificationManagerTest, ASentNotificationIsLoggedAndScheduledUnderAFreshIdWithItsIconWhenGiven) {
    manager.ManualStart();
    manager.SendNotification("Glissom", "Butterflies", At(12), "");
    manager.SendNotification("Glissom", "Flowers", At(13), "icon_flower");
    ASSERT_EQ(device.pending().size(), 2u);
    const auto& first = device.pending()[0];
    const auto& second = device.pending()[1];
    EXPECT_NE(first.id, second.id);
    EXPECT_EQ(first.channelId, "game_channel");
    EXPECT_EQ(first.notification.title, "Glissom");
    EXPECT_EQ(first.notification.text, "Butterflies");
    EXPECT_EQ(first.notification.fireTime, At(12));
    EXPECT_EQ(first.notification.smallIcon, "");
    EXPECT_EQ(second.notification.smallIcon, "icon_flower");
    // The fragment ends before the delivery time, so the check doesn't depend on how a date is
    // written out.
    EXPECT_TRUE(log.contains(
        "notification has been sent with titile: Glissom and body: Flowers and delivery time: "));
    EXPECT_TRUE(device.violations().empty());
}

TEST_F(NotificationManagerTest, NothingIsScheduledBeforeTheStart) {
    manager.SendNotification("Glissom", "Too early", At(12), "");
    EXPECT_TRUE(device.pending().empty());
}

TEST_F(NotificationManagerTest, ThePermissionIsAskedForOnlyWhileItIsNotGranted) {
    // No start is needed for the permission. The fake grants the first request, so the second call
    // finds the permission present and asks the device for nothing.
    manager.RequestNotificationPermission();
    EXPECT_EQ(device.permissionRequests(), 1);
    EXPECT_TRUE(device.hasPermission(LocalNotifications::PostNotificationsPermission));
    manager.RequestNotificationPermission();
    EXPECT_EQ(device.permissionRequests(), 1);
    // The manager counts the calls made to it, the device the requests that reach it: 2 against 1
    // here.
    EXPECT_EQ(manager.PermissionRequests(), 2);
    EXPECT_EQ(device.calls().back(), "requestPermission android.permission.POST_NOTIFICATIONS");
}

}  // namespace notification_manager_test
}  // namespace
