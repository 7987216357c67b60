/*
 * Groups the owned items, the open orders and the item pool of the order event into one saved
 * object. The orders are MiniEventCustomerOrder values owned by the list.
 */
#pragma once
// The customer orders of a mini event; nulls omitted.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Json/Binder.h"
#include "engine/Json/Members.h"
#include "platform/Data/MiniEventCustomerOrder.h"

namespace VerrinGamePlatform::Data {

class MiniEventOrderData {
public:
    std::vector<std::int32_t> OwnedOrderItemsList;
    std::vector<MiniEventCustomerOrder> CurrentCustomerOrders;
    std::vector<std::int32_t> OrderItemPool;
    bool MenuOpened = false;

    // Drops the orders together with the list instead of calling Clear on each one, and sets
    // MenuOpened back to false.
    void Clear() { *this = MiniEventOrderData{}; }

    template <class = void>
    static void describe(eng::json::Members<MiniEventOrderData>& m) {
        using R = MiniEventOrderData;
        // Asks the reader to replace a list already in the object instead of adding to it.
        const auto replace = eng::json::MemberFlags::ReplaceOnRead;
        m.options(eng::json::RecordOptions::OmitNulls)
            .member("OwnedOrderItemsList", &R::OwnedOrderItemsList, replace)
            .member("CurrentCustomerOrders", &R::CurrentCustomerOrders, replace)
            .member("OrderItemPool", &R::OrderItemPool, replace)
            .member("MenuOpened", &R::MenuOpened);
    }
};

}  // namespace VerrinGamePlatform::Data
