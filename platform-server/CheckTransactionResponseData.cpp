/*
 * Binds the can_confirm flag to its JSON key; it starts out as false.
 */
#include "platform-server/CheckTransactionResponseData.h"

#include "engine/Json/Json.h"

namespace Stagehold {

void CheckTransactionResponseData::describe(eng::json::Members<CheckTransactionResponseData>& m) {
    m.member("can_confirm", &CheckTransactionResponseData::can_confirm);
}

}  // namespace Stagehold
