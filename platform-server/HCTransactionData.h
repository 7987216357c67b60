#pragma once
// A hard-currency answer.
#include <cstdint>
#include <functional>

#include "platform-server/ReturnedData.h"

namespace Stagehold {

class HCTransactionData : public ReturnedData {
public:
    std::int64_t hc_transaction_id = 0;
    std::int32_t current_hc = 0;

    using HCTransactionDelegate = std::function<void(HCTransactionData&)>;

    explicit HCTransactionData(HCTransactionDelegate callback);
    // The request layer's callback (byte body); calls the callback once.
    void ProcessResponse(const eng::HttpResponse& response);

    static void describe(eng::json::Members<HCTransactionData>& m);

private:
    HCTransactionDelegate _callback;
};

}  // namespace Stagehold
