/*
 * Stores the order first, then takes the sku from it, so member order matters.
 */
#include "platform-server/PendingIAP.h"

#include <utility>

#include "platform-server/OrderExtensions.h"

namespace Stagehold {

PendingIAP::PendingIAP(eng::StoreOrder order)
    : _order(std::move(order)), _sku(OrderExtensions::GetFirstProductSku(_order)) {}

}  // namespace Stagehold
