#pragma once
// A channel the device groups the app's notifications under, with the settings the player sees and may
// change in the device's settings. Plain data.
#include <optional>
#include <string>

namespace eng {

struct NotificationChannel {
    enum class Importance { none = 0, min = 1, low = 2, normal = 3, high = 4 };
    enum class LockScreenVisibility { secret = -1, privateOnly = 0, shown = 1 };

    std::string id;
    std::string name;
    std::string description;
    Importance importance = Importance::normal;
    std::optional<std::string> group;
    bool showsBadge = true;
    bool vibrates = true;
    bool lights = false;
    bool bypassesDoNotDisturb = false;
    LockScreenVisibility lockScreenVisibility = LockScreenVisibility::shown;

    bool operator==(const NotificationChannel&) const = default;
};

}  // namespace eng
