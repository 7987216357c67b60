/*
 * Ties the device's local notifications to whether the game is in front. ManualStart registers the
 * channel, clears what is pending and sets the started flag, which both the focus handler and
 * SendNotification test first. After that a loss of focus raises the event, whose listeners can
 * call SendNotification, and a gain of focus clears the device again.
 * RequestNotificationPermission stands apart and does not need a start.
 */
#include "platform/Managers/Notifications/NotificationManager.h"

#include "Groundwell/Core/CLog.h"
#include "Groundwell/Core/FoundationCore.h"
#include "engine/Crypto/Guid.h"
#include "engine/Notifications/LocalNotifications.h"
#include "engine/Time/DeviceClock.h"

namespace VerrinGamePlatform::Managers {

namespace {

using Log = Quorrel::Groundwell::Log::CLog;

// 32-bit FNV-1a: ids only need to differ, and a fresh GUID's text gives a new one each time.
std::int32_t Hash32(const std::string& text) {
    // Unsigned arithmetic wraps modulo 2^32, which the hash relies on; the same multiplication in
    // a signed type could overflow, which is undefined.
    std::uint32_t hash = 2166136261u;
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 16777619u;
    }
    // Hashes from 2^31 up come out as negative ids.
    return static_cast<std::int32_t>(hash);
}

}  // namespace

void NotificationManager::Init(FoundationCore* foundationCore) {
    _foundationCore = foundationCore;
}

void NotificationManager::ManualStart() {
    Log::Log(std::string("NotificationManager is _foundationCoreView not null? ") +
             (_foundationCore != nullptr ? "True" : "False"));
    eng::NotificationChannel channel;
    channel.id = DefaultChannelID;
    channel.name = "Default Game Channel";
    channel.description = "Generic Notifications";
    channel.importance = eng::NotificationChannel::Importance::normal;
    eng::LocalNotifications& device = eng::localNotifications();
    device.registerChannel(channel);
    Log::Log(std::string("[NotificationManager] Notification channel ") + channel.id + " set up: " + channel.name);
    // Reminders left from an earlier run could otherwise still fire while the player is in the
    // game.
    device.cancelAll();
    // Set before Setup connects the handler, which ignores focus changes while this is false.
    _started = true;
    Setup();
}

void NotificationManager::Setup() {
    if (_foundationCore == nullptr) return;
    _focusChanged = _foundationCore->OnAppFocusChange.connect(
        [this](bool isFocused) { HandleAppFocusChange(isFocused); });
}

void NotificationManager::Dispose() {
    _focusChanged.disconnect();
}

void NotificationManager::HandleAppFocusChange(bool isFocused) {
    if (!_started) return;
    if (isFocused) {
        eng::localNotifications().cancelAll();
        return;
    }
    // Local delivery times computed next follow the zone the device is in now.
    eng::deviceClock().ClearCachedData();
    NotificationEvent();
}

void NotificationManager::SendNotification(const std::string& title, const std::string& body,
                                           eng::DateTime deliveryTime, const std::string& notificationIcon) {
    if (!_started) {
        Log::LogWarning("[NotificationManager] Not started: the notification \"" + title +
                        "\" is not scheduled");
        return;
    }
    Log::Log("notification has been sent with titile: " + title + " and body: " + body +
             " and delivery time: " + deliveryTime.ToString());
    eng::LocalNotification notification;
    notification.title = title;
    notification.text = body;
    notification.fireTime = deliveryTime;
    if (!notificationIcon.empty()) notification.smallIcon = notificationIcon;
    // Each call takes a new id, so that a second notification does not take the place of the
    // first, even with the same text.
    eng::localNotifications().schedule(notification, DefaultChannelID, NewNotificationID());
}

std::int32_t NotificationManager::NewNotificationID() {
    return Hash32(eng::Guid::newGuid().toString());
}

void NotificationManager::RequestNotificationPermission() {
    ++_permissionRequests;
    eng::LocalNotifications& device = eng::localNotifications();
    if (device.hasPermission(eng::LocalNotifications::PostNotificationsPermission)) return;
    Log::Log("[NotificationManager] The notification permission is requested");
    device.requestPermission(eng::LocalNotifications::PostNotificationsPermission);
}

}  // namespace VerrinGamePlatform::Managers
