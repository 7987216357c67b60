/*
 * Pairs a tutorial step's id with a 64-bit state number and binds both to JSON; TutorialBucket
 * keeps a list of them.
 */
#pragma once
// One tutorial step's state; opt-in.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Json/Binder.h"
#include "engine/Json/Members.h"

namespace VerrinGamePlatform::Data {

class StatItem {
public:
    std::string tutorialID;
    std::int64_t state = 0;

    template <class = void>
    static void describe(eng::json::Members<StatItem>& m) {
        // The record is opt-in, so a new member has to carry this flag too to be stored.
        const auto in = eng::json::MemberFlags::Include;
        m.options(eng::json::RecordOptions::OptIn)
            .member("tutorialID", &StatItem::tutorialID, in)
            .member("state", &StatItem::state, in);
    }
};

}  // namespace VerrinGamePlatform::Data
