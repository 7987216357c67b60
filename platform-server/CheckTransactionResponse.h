#pragma once
// The check resource's answer: "errors" and "data" ({"can_confirm"}). With a failure status the body is
// not read. A body that does not read leaves the single code 0.
#include <functional>
#include <optional>
#include <string_view>

#include "platform-server/CheckTransactionResponseData.h"
#include "platform-server/ReturnedData.h"

namespace Stagehold {

class CheckTransactionResponse : public ReturnedData {
public:
    std::optional<CheckTransactionResponseData> data;

    bool BankParamsNotFound() const { return HasError(800); }
    bool BankTransNotFound() const { return HasError(801); }

    void ProcessResponse(const eng::HttpResponse& response);
    void ReadBody(std::string_view body);

    static void describe(eng::json::Members<CheckTransactionResponse>& m);
};

using CheckTransactionDelegate = std::function<void(CheckTransactionResponse& response)>;

}  // namespace Stagehold
