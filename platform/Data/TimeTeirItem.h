/*
 * Holds the start and end of one mission time tier with its index, bound to JSON as a plain row
 * without an ID().
 */
#pragma once
// A mission time tier (a row of MissionExtraData).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Json/Binder.h"
#include "engine/Json/Members.h"

namespace VerrinGamePlatform::Data {

class TimeTeirItem {
public:
    int index = 0;
    // The two times are kept as read and are not compared here.
    int startTime = 0;
    int endTime = 0;

    template <class = void>
    static void describe(eng::json::Members<TimeTeirItem>& m) {
        m.member("index", &TimeTeirItem::index)
            .member("startTime", &TimeTeirItem::startTime)
            .member("endTime", &TimeTeirItem::endTime);
    }
};

}  // namespace VerrinGamePlatform::Data
