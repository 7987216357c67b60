#pragma once
// A species of the daily visitor pool and its count. (a row of MiscDictionaries)
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Json/Binder.h"
#include "engine/Json/Members.h"
#include "platform/Data/MiscDictItem.h"

namespace VerrinGamePlatform::Data {

class EntitySpawnItem : public MiscDictItem {
public:
    std::string speciesID;
    int count = 0;

    template <class = void>
    static void describe(eng::json::Members<EntitySpawnItem>& m) {
        m.base<MiscDictItem>()
            .member("speciesID", &EntitySpawnItem::speciesID)
            .member("count", &EntitySpawnItem::count);
    }
};

}  // namespace VerrinGamePlatform::Data
