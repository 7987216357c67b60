#pragma once
// The headless local notifications: shows nothing, records every call, keeps the registered channels,
// the pending notifications and the ones "shown" (moved there by deliverDue, as the device would at their
// fire time), and checks the contract as it records: scheduling on a channel never registered is noted
// in violations(). The permission is refused until asked for; a request is answered at once as scripted
// (granted unless refusePermission() was called). Ids the fake picks count up from 1, past those in use.
// Owned by the engine's state (localNotifications()) or by a test. Main thread only.
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Notifications/LocalNotifications.h"

namespace eng {

class FakeLocalNotifications : public LocalNotifications {
public:
    struct Scheduled {
        std::int32_t id = 0;
        std::string channelId;
        LocalNotification notification;
    };

    // The current engine's notifications as this fake; throws std::logic_error when another is installed.
    static FakeLocalNotifications& current();

    // ---- Scripting ----
    void grantPermission(std::string_view permission) { granted_.emplace(permission); }
    void revokePermission(std::string_view permission);
    // Later requests are refused (already granted permissions stay).
    void refusePermission() { grantOnRequest_ = false; }
    // Moves the pending notifications whose fire time is at or before `localNow` to the shown ones.
    void deliverDue(DateTime localNow);

    // ---- Records ----
    const std::vector<std::string>& calls() const { return calls_; }
    const std::vector<std::string>& violations() const { return violations_; }
    const std::map<std::string, NotificationChannel>& channels() const { return channels_; }
    // In the order scheduled.
    const std::vector<Scheduled>& pending() const { return pending_; }
    const std::vector<Scheduled>& shown() const { return shown_; }
    int permissionRequests() const { return permissionRequests_; }

    // ---- LocalNotifications ----
    void registerChannel(const NotificationChannel& channel) override;
    void schedule(const LocalNotification& notification, const std::string& channelId,
                  std::int32_t id) override;
    std::int32_t schedule(const LocalNotification& notification, const std::string& channelId) override;
    void cancel(std::int32_t id) override;
    void cancelAll() override;
    bool hasPermission(std::string_view permission) const override;
    void requestPermission(std::string_view permission) override;

private:
    void add(const LocalNotification& notification, const std::string& channelId, std::int32_t id);
    bool inUse(std::int32_t id) const;

    std::map<std::string, NotificationChannel> channels_;
    std::vector<Scheduled> pending_;
    std::vector<Scheduled> shown_;
    std::set<std::string, std::less<>> granted_;
    bool grantOnRequest_ = true;
    std::int32_t nextId_ = 1;
    int permissionRequests_ = 0;
    std::vector<std::string> calls_;
    std::vector<std::string> violations_;
};

}  // namespace eng
