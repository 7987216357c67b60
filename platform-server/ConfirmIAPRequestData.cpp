/*
 * Builds the JSON body of a purchase confirmation and a shorter text for logs.
 */
#include "platform-server/ConfirmIAPRequestData.h"

#include "engine/Json/Value.h"

namespace Stagehold {

// The jws_representation key is written even without a signed transaction, with a null value, so
// the body has the same four keys for every store.
std::string ConfirmIAPRequestData::ToJson() const {
    eng::json::Value body = eng::json::Value::object();
    body.set("transaction_id", transaction_id);
    body.set("receipt", receipt);
    body.set("sku", sku);
    body.set("jws_representation",
             jws_representation ? eng::json::Value(*jws_representation) : eng::json::Value());
    return body.dump();
}

std::string ConfirmIAPRequestData::ToString() const {
    return "sku: " + sku + ", transaction_id: " + transaction_id;
}

}  // namespace Stagehold
