#pragma once
// One notification as the device shows it: texts, the small icon (empty: the app's default), the moment
// it fires (the device's local time), a badge number (-1: none) and the data the app is opened with.
// Plain data.
#include <string>

#include "engine/Time/DateTime.h"

namespace eng {

struct LocalNotification {
    std::string title;
    std::string text;
    std::string smallIcon;
    DateTime fireTime;
    int number = -1;
    std::string intentData;

    bool operator==(const LocalNotification&) const = default;
};

}  // namespace eng
