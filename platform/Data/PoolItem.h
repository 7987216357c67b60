#pragma once
// One entry of a summoning pool: a species id, "dupe", "new" or a rarity word, and its count.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Json/Binder.h"
#include "engine/Json/Members.h"

namespace VerrinGamePlatform::Data {

class PoolItem {
public:
    int index = 0;
    std::string key;
    int entries = 0;

    template <class = void>
    static void describe(eng::json::Members<PoolItem>& m) {
        m.member("index", &PoolItem::index)
            .member("key", &PoolItem::key)
            .member("entries", &PoolItem::entries);
    }
};

}  // namespace VerrinGamePlatform::Data
