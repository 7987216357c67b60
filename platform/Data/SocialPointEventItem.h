/*
 * Holds one row of the social-point event table as plain values, lists them for the JSON binder
 * under their own names, and gives `id` as the key of the record.
 */
#pragma once
// A social-point event shape of the data format.
#include <cstdint>
#include <string>
#include <vector>

#include "Groundwell/Database/IDatabaseRecord.h"
#include "engine/Json/Binder.h"
#include "engine/Json/Members.h"

namespace VerrinGamePlatform::Data {

class SocialPointEventItem : public Quorrel::Groundwell::Data::IDatabaseRecord {
public:
    std::string id;
    std::string checkFunc;
    // The two numbers are stored as read; the record itself does not hold points at or below
    // pointsCap.
    int points = 0;
    int pointsCap = 0;

    const std::string& ID() const override { return id; }

    template <class = void>
    static void describe(eng::json::Members<SocialPointEventItem>& m) {
        m.member("id", &SocialPointEventItem::id)
            .member("checkFunc", &SocialPointEventItem::checkFunc)
            .member("points", &SocialPointEventItem::points)
            .member("pointsCap", &SocialPointEventItem::pointsCap);
    }
};

}  // namespace VerrinGamePlatform::Data
