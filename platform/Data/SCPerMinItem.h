#pragma once
// A soft currency per minute row. (a row of MiscDictionaries)
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Json/Binder.h"
#include "engine/Json/Members.h"
#include "platform/Data/MiscDictItem.h"

namespace VerrinGamePlatform::Data {

class SCPerMinItem : public MiscDictItem {
public:
    int time = 0;
    int scmin = 0;

    template <class = void>
    static void describe(eng::json::Members<SCPerMinItem>& m) {
        m.base<MiscDictItem>().member("time", &SCPerMinItem::time).member("scmin", &SCPerMinItem::scmin);
    }
};

}  // namespace VerrinGamePlatform::Data
