/*
 * Turns a store order into the product to credit and the request that confirms it. GetFirstProduct
 * is the strict reading and gives a product only for one cart line of exactly one unit.
 * GetFirstProductSku checks nothing but that the cart has a line, and the confirmation request
 * takes its sku from there. A caller that must not confirm an unsuitable order therefore has to
 * ask GetFirstProduct first.
 */
#include "platform-server/OrderExtensions.h"

#include "engine/Logging/Log.h"
#include "platform-server/ServerUtils.h"

namespace Stagehold {

std::optional<std::string> OrderExtensions::GetFirstProduct(const eng::StoreOrder& order) {
    const std::string& id = order.transactionId;
    if (order.cart.empty()) {
        eng::logError("[IAPManager] GetSingleProductFromOrder - order " + id + " contained no items");
        return std::nullopt;
    }
    if (order.cart.size() > 1) {
        std::string skus;
        for (const eng::StoreCartItem& item : order.cart) {
            if (!skus.empty()) skus += ", ";
            skus += item.productId;
        }
        eng::logInfo("[IAPManager] GetSingleProductFromOrder - products: " + skus);
        // The server confirms one product: crediting only the first would keep the rest of the payment.
        eng::logError("[IAPManager] GetSingleProductFromOrder - order " + id +
                      " contained multiple items - it is left unconfirmed.");
        return std::nullopt;
    }
    const eng::StoreCartItem& item = order.cart.front();
    if (item.productId.empty()) {
        eng::logError("[IAPManager] GetFirstProduct - product is null");
        return std::nullopt;
    }
    // Zero and negative quantities stop here and larger ones below, so only a quantity of exactly
    // 1 reaches the return.
    if (item.quantity <= 0) {
        eng::logError("[IAPManager] GetSingleProductFromOrder - order " + id +
                      " contained product with no quantity: " + item.productId + ".");
        return std::nullopt;
    }
    if (item.quantity > 1) {
        eng::logInfo("[IAPManager] GetSingleProductFromOrder - product quantity: " +
                     std::to_string(item.quantity));
        eng::logError("[IAPManager] GetSingleProductFromOrder - order " + id +
                      " contained product with multiple quantities: " + item.productId + ".");
        return std::nullopt;
    }
    return item.productId;
}

// For a cart of two lines this still gives the first line's id, where GetFirstProduct gives
// nothing.
std::string OrderExtensions::GetFirstProductSku(const eng::StoreOrder& order) {
    return order.cart.empty() ? std::string() : order.cart.front().productId;
}

ConfirmIAPRequestData OrderExtensions::GetQuorrelConfirmIAPRequestData(const eng::StoreOrder& pendingOrder) {
    ConfirmIAPRequestData data;
    data.transaction_id = pendingOrder.transactionId;
    data.receipt = pendingOrder.receipt;
    data.sku = GetFirstProductSku(pendingOrder);
    // The signed text is copied only off Android and only when it is present and not empty;
    // otherwise the request's field keeps its default.
    if (!ServerUtils::IsAndroid() && pendingOrder.jwsRepresentation &&
        !pendingOrder.jwsRepresentation->empty()) {
        // Whether it has one, never the signed text itself.
        eng::logInfo("[IAPManager] GetConfirmationFields - apple purchase has jwsRepresentation");
        data.jws_representation = pendingOrder.jwsRepresentation;
    }
    return data;
}

}  // namespace Stagehold
