/*
 * Two-field record without a base class, held by value in lists such as the rewards of
 * WispCaptureGoalRewards and bound to JSON under its field names.
 */
#pragma once
// An id with its weight.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Json/Binder.h"
#include "engine/Json/Members.h"

namespace VerrinGamePlatform::Data {

class WeightedItem {
public:
    std::string id;
    int weight = 0;

    template <class = void>
    static void describe(eng::json::Members<WeightedItem>& m) {
        m.member("id", &WeightedItem::id).member("weight", &WeightedItem::weight);
    }
};

}  // namespace VerrinGamePlatform::Data
