/*
 * Binds the confirmed transaction and product to their JSON keys; both are empty text by default.
 */
#include "platform-server/ConfirmIAPResponseData.h"

#include "engine/Json/Json.h"

namespace Stagehold {

void ConfirmIAPResponseData::describe(eng::json::Members<ConfirmIAPResponseData>& m) {
    m.member("transaction_id", &ConfirmIAPResponseData::transaction_id)
        .member("sku", &ConfirmIAPResponseData::sku);
}

}  // namespace Stagehold
