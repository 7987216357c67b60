#pragma once
// The base of every row of the misc dictionaries: its index comes first.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Json/Binder.h"
#include "engine/Json/Members.h"

namespace VerrinGamePlatform::Data {

class MiscDictItem {
public:
    int index = 0;

    template <class = void>
    static void describe(eng::json::Members<MiscDictItem>& m) { m.member("index", &MiscDictItem::index); }
};

}  // namespace VerrinGamePlatform::Data
