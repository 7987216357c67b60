#pragma once
// What the server confirmed: the transaction and the product it credits.
#include <string>

#include "engine/Json/Fwd.h"

namespace Stagehold {

class ConfirmIAPResponseData {
public:
    std::string transaction_id;
    std::string sku;

    static void describe(eng::json::Members<ConfirmIAPResponseData>& m);
};

}  // namespace Stagehold
