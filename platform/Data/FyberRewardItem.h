/*
 * Holds one reward row with two fixed prize slots, keyed by its text id; drawing a prize is left
 * to the code that reads it.
 */
#pragma once
// A video-reward shape of the data format.
#include <cstdint>
#include <string>
#include <vector>

#include "Groundwell/Database/IDatabaseRecord.h"
#include "engine/Json/Binder.h"
#include "engine/Json/Members.h"

namespace VerrinGamePlatform::Data {

class FyberRewardItem : public Quorrel::Groundwell::Data::IDatabaseRecord {
public:
    std::string id;
    std::string prize1;
    // Nothing here makes chance1 and chance2 add up to a fixed total. The slots are separate
    // fields, so a third prize would need new fields and new lines in describe.
    int chance1 = 0;
    std::string prize2;
    int chance2 = 0;

    const std::string& ID() const override { return id; }

    template <class = void>
    static void describe(eng::json::Members<FyberRewardItem>& m) {
        m.member("id", &FyberRewardItem::id)
            .member("prize1", &FyberRewardItem::prize1)
            .member("chance1", &FyberRewardItem::chance1)
            .member("prize2", &FyberRewardItem::prize2)
            .member("chance2", &FyberRewardItem::chance2);
    }
};

}  // namespace VerrinGamePlatform::Data
