/*
 * Adds three whole numbers to the base row and maps them to JSON; no relation between them is
 * computed or checked here.
 */
#pragma once
// A hard-to-soft currency conversion row. (a row of MiscDictionaries)
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Json/Binder.h"
#include "engine/Json/Members.h"
#include "platform/Data/MiscDictItem.h"

namespace VerrinGamePlatform::Data {

class HCSCConversionItem : public MiscDictItem {
public:
    int HC = 0;
    int SC = 0;
    int SCHC = 0;

    template <class = void>
    static void describe(eng::json::Members<HCSCConversionItem>& m) {
        // Brings in the members of MiscDictItem; without this call the inherited ones would not be
        // described for this type.
        m.base<MiscDictItem>()
            .member("HC", &HCSCConversionItem::HC)
            .member("SC", &HCSCConversionItem::SC)
            .member("SCHC", &HCSCConversionItem::SCHC);
    }
};

}  // namespace VerrinGamePlatform::Data
