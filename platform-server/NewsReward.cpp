/*
 * Binds the JSON key Rewards to the list of the same name.
 */
#include "platform-server/NewsReward.h"

#include "engine/Json/Json.h"

namespace Stagehold {

void NewsReward::describe(eng::json::Members<NewsReward>& m) {
    m.member("Rewards", &NewsReward::Rewards);
}

}  // namespace Stagehold
