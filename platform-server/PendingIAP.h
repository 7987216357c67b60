#pragma once
// A paid store transaction not started in this run that the server says may still be claimed: the
// store's order, its product and its transaction id.
#include <string>

#include "engine/Store/StoreTypes.h"

namespace Stagehold {

class PendingIAP {
public:
    explicit PendingIAP(eng::StoreOrder order);

    const eng::StoreOrder& Order() const { return _order; }
    const std::string& Sku() const { return _sku; }
    const std::string& TransactionId() const { return _order.transactionId; }

private:
    eng::StoreOrder _order;
    std::string _sku;
};

}  // namespace Stagehold
