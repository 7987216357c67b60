/*
 * Stands in for the device's notification service by moving entries between two lists. Both
 * schedule overloads pass through add, which checks the channel and appends to pending_;
 * deliverDue moves entries on to shown_, and the cancel methods clear both lists. Time passes only
 * through deliverDue, so a test decides when something fires.
 */
#include "engine/Notifications/FakeLocalNotifications.h"

#include <algorithm>
#include <stdexcept>

namespace eng {

FakeLocalNotifications& FakeLocalNotifications::current() {
    auto* fake = dynamic_cast<FakeLocalNotifications*>(&localNotifications());
    if (fake == nullptr)
        throw std::logic_error("FakeLocalNotifications::current: another service is installed");
    return *fake;
}

void FakeLocalNotifications::revokePermission(std::string_view permission) {
    if (auto found = granted_.find(permission); found != granted_.end()) granted_.erase(found);
}

void FakeLocalNotifications::deliverDue(DateTime localNow) {
    // Later notifications move to the front and due ones to the back, each group keeping its
    // order. With fire times 5, 1, 7, 2 and localNow 3, pending_ becomes 5, 7, 1, 2 and due points
    // at 1.
    auto due = std::stable_partition(pending_.begin(), pending_.end(), [localNow](const Scheduled& s) {
        return s.notification.fireTime > localNow;
    });
    shown_.insert(shown_.end(), due, pending_.end());
    pending_.erase(due, pending_.end());
}

void FakeLocalNotifications::registerChannel(const NotificationChannel& channel) {
    calls_.push_back("registerChannel " + channel.id);
    channels_[channel.id] = channel;
}

void FakeLocalNotifications::schedule(const LocalNotification& notification, const std::string& channelId,
                                      std::int32_t id) {
    calls_.push_back("schedule " + std::to_string(id) + " " + channelId);
    // Reusing an id replaces the pending entry, but one already shown stays in shown_.
    std::erase_if(pending_, [id](const Scheduled& s) { return s.id == id; });
    add(notification, channelId, id);
}

std::int32_t FakeLocalNotifications::schedule(const LocalNotification& notification,
                                              const std::string& channelId) {
    while (inUse(nextId_)) ++nextId_;
    const std::int32_t id = nextId_++;
    calls_.push_back("schedule " + channelId + " -> " + std::to_string(id));
    add(notification, channelId, id);
    return id;
}

void FakeLocalNotifications::add(const LocalNotification& notification, const std::string& channelId,
                                 std::int32_t id) {
    // A missing channel is only noted; the notification is still added, so the test can go on and
    // inspect both.
    if (!channels_.contains(channelId))
        violations_.push_back("schedule on unregistered channel " + channelId);
    pending_.push_back({id, channelId, notification});
}

bool FakeLocalNotifications::inUse(std::int32_t id) const {
    const auto same = [id](const Scheduled& s) { return s.id == id; };
    return std::any_of(pending_.begin(), pending_.end(), same) ||
           std::any_of(shown_.begin(), shown_.end(), same);
}

void FakeLocalNotifications::cancel(std::int32_t id) {
    calls_.push_back("cancel " + std::to_string(id));
    const auto same = [id](const Scheduled& s) { return s.id == id; };
    // Cancelling covers shown notifications as well, which frees the id for inUse; an unknown id
    // changes nothing beyond the recorded call.
    std::erase_if(pending_, same);
    std::erase_if(shown_, same);
}

void FakeLocalNotifications::cancelAll() {
    calls_.push_back("cancelAll");
    pending_.clear();
    shown_.clear();
}

bool FakeLocalNotifications::hasPermission(std::string_view permission) const {
    return granted_.find(permission) != granted_.end();
}

void FakeLocalNotifications::requestPermission(std::string_view permission) {
    calls_.push_back("requestPermission " + std::string(permission));
    ++permissionRequests_;
    // The answer is in place when this returns, so hasPermission can be asked straight away. A
    // refusal leaves granted_ as it was.
    if (grantOnRequest_) granted_.emplace(permission);
}

}  // namespace eng
