#pragma once
// The downloaded misc overlay "Misc.json": items whose values replace the misc table's values of the
// same key, in the general JSON form. MiscManager::ReadOverlay reads each item on its own, so that a
// damaged one is dropped whole.
#include <vector>

#include "engine/Json/Binder.h"
#include "engine/Json/Members.h"
#include "platform/Data/MiscItem.h"

namespace VerrinGamePlatform::Managers {

class MiscOverlay {
public:
    bool DataValid = false;  // read, not used
    std::vector<Data::MiscItem> _items;

    template <class = void>
    static void describe(eng::json::Members<MiscOverlay>& m) {
        m.member("DataValid", &MiscOverlay::DataValid).member("_items", &MiscOverlay::_items);
    }
};

}  // namespace VerrinGamePlatform::Managers
