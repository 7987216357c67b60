#pragma once
// Reading a store order: its one product and the confirmation request made from it. An order the server
// cannot confirm as one unit of one product (an empty cart, several products, a quantity other than 1)
// yields no product, so it is neither confirmed nor finished. Orders are outside input.
#include <optional>
#include <string>

#include "engine/Store/StoreTypes.h"
#include "platform-server/ConfirmIAPRequestData.h"

namespace Stagehold {

class OrderExtensions {
public:
    // The product of a one-unit, one-product cart; nothing (logged) otherwise.
    static std::optional<std::string> GetFirstProduct(const eng::StoreOrder& order);
    // The first cart line's product id, whatever the cart holds, for reports; empty when none.
    static std::string GetFirstProductSku(const eng::StoreOrder& order);
    static ConfirmIAPRequestData GetQuorrelConfirmIAPRequestData(const eng::StoreOrder& pendingOrder);
};

}  // namespace Stagehold
