#pragma once
// One item of a pack and its count.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Json/Binder.h"
#include "engine/Json/Members.h"

namespace VerrinGamePlatform::Data {

class ShopPackContent {
public:
    std::string itemName;
    int itemCount = 0;

    template <class = void>
    static void describe(eng::json::Members<ShopPackContent>& m) {
        m.member("itemName", &ShopPackContent::itemName).member("itemCount", &ShopPackContent::itemCount);
    }
};

}  // namespace VerrinGamePlatform::Data
