#pragma once
// A store purchase sent for confirmation: the store's transaction id and receipt, the product and, on an
// Apple store, the signed transaction (null elsewhere).
#include <optional>
#include <string>

namespace Stagehold {

struct ConfirmIAPRequestData {
    std::string transaction_id;
    std::string receipt;
    std::string sku;
    std::optional<std::string> jws_representation;

    // The request body.
    std::string ToJson() const;
    // For log lines: the product and the transaction only, never the receipt or the signed text.
    std::string ToString() const;
};

}  // namespace Stagehold
