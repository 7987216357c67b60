#pragma once
// The value (and name) of an item by key. (a row of MiscDictionaries)
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Json/Binder.h"
#include "engine/Json/Members.h"
#include "platform/Data/MiscDictItem.h"

namespace VerrinGamePlatform::Data {

class CustomItemValue : public MiscDictItem {
public:
    std::string key;
    std::string name;
    int value = 0;

    template <class = void>
    static void describe(eng::json::Members<CustomItemValue>& m) {
        m.base<MiscDictItem>()
            .member("key", &CustomItemValue::key)
            .member("name", &CustomItemValue::name)
            .member("value", &CustomItemValue::value);
    }
};

}  // namespace VerrinGamePlatform::Data
