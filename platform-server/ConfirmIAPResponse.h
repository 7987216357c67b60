#pragma once
// The confirmation resource's answer: "errors" and "data" (the confirmed transaction and product). With a
// failure status the body is not read. A body that does not read leaves the single code 0.
#include <functional>
#include <optional>
#include <string_view>

#include "platform-server/ConfirmIAPResponseData.h"
#include "platform-server/ReturnedData.h"

namespace Stagehold {

class ConfirmIAPResponse : public ReturnedData {
public:
    std::optional<ConfirmIAPResponseData> data;

    bool BankParamsNotFound() const { return HasError(800); }
    bool BankTransAlreadyConsumed() const { return HasError(802); }
    bool BankTransConfirmFailed() const { return HasError(803); }
    bool BankTransAlreadyClaimed() const { return HasError(804); }
    // A confirmation that names both the transaction and the product.
    bool HasData() const { return data && !data->transaction_id.empty() && !data->sku.empty(); }

    // Copies the exchange's outcome and reads the body of a success.
    void ProcessResponse(const eng::HttpResponse& response);
    void ReadBody(std::string_view body);

    static void describe(eng::json::Members<ConfirmIAPResponse>& m);
};

using ConfirmIAPDelegate = std::function<void(ConfirmIAPResponse& response)>;

}  // namespace Stagehold
