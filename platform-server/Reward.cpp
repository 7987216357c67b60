/*
 * Ties the reward's fields to the JSON keys of the same names.
 */
#include "platform-server/Reward.h"

#include "engine/Json/Json.h"

namespace Stagehold {

void Reward::describe(eng::json::Members<Reward>& m) {
    m.member("ID", &Reward::ID)
        .member("ItemTypeString", &Reward::ItemTypeString)
        .member("ItemCount", &Reward::ItemCount);
}

}  // namespace Stagehold
