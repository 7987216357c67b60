#pragma once
// A slot of the hard-currency shop: the same record as ShopListItem.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Json/Binder.h"
#include "engine/Json/Members.h"
#include "platform/Data/ShopListItem.h"

namespace VerrinGamePlatform::Data {

class HCShopListItem : public ShopListItem {
public:
    template <class = void>
    static void describe(eng::json::Members<HCShopListItem>& m) { m.base<ShopListItem>(); }
};

}  // namespace VerrinGamePlatform::Data
