/*
 * Holds a group number and two reward strings as a plain row, bound to JSON in describe.
 */
#pragma once
// A mission bird group (a row of MissionBirdTextItem).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Json/Binder.h"
#include "engine/Json/Members.h"

namespace VerrinGamePlatform::Data {

class MissionBirdGroupDetails {
public:
    // An integer inside the row, unlike the text id of the MissionBirdTextItem that owns it; this
    // type is not a database record itself.
    int id = 0;
    std::string reward1;
    std::string reward2;

    template <class = void>
    static void describe(eng::json::Members<MissionBirdGroupDetails>& m) {
        m.member("id", &MissionBirdGroupDetails::id)
            .member("reward1", &MissionBirdGroupDetails::reward1)
            .member("reward2", &MissionBirdGroupDetails::reward2);
    }
};

}  // namespace VerrinGamePlatform::Data
