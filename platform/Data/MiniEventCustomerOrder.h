/*
 * Holds one customer's order as plain fields and binds each of them to its JSON name in describe.
 * The two item lists can be unset, which is a different state from a list that is present but
 * empty.
 */
#pragma once
// One customer order of a mini event; nulls omitted.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Json/Binder.h"
#include "engine/Json/Members.h"

namespace VerrinGamePlatform::Data {

class MiniEventCustomerOrder {
public:
    std::optional<std::vector<std::int32_t>> RequiredOrderItemList;
    std::optional<std::vector<std::int32_t>> CompletedItemsByIndexList;
    std::optional<std::string> CustomerID;
    std::int64_t TimeStamp = 0;

    void Clear() {
        RequiredOrderItemList.reset();
        CompletedItemsByIndexList.reset();
        // Leaves an empty string that is present rather than an unset optional, so has_value() is
        // true after a clear and OmitNulls finds no null here.
        CustomerID = std::string();
    }

    template <class = void>
    static void describe(eng::json::Members<MiniEventCustomerOrder>& m) {
        using R = MiniEventCustomerOrder;
        const auto replace = eng::json::MemberFlags::ReplaceOnRead;
        m.options(eng::json::RecordOptions::OmitNulls)
            .member("RequiredOrderItemList", &R::RequiredOrderItemList, replace)
            .member("CompletedItemsByIndexList", &R::CompletedItemsByIndexList, replace)
            .member("CustomerID", &R::CustomerID)
            .member("TimeStamp", &R::TimeStamp);
    }
};

}  // namespace VerrinGamePlatform::Data
