/*
 * Holds one row of plain numbers and texts for a strength tier, keyed by its loaded text id and
 * passed on unchecked.
 */
#pragma once
// One flower strength tier; its id is `id`. The data spells the tier "teir".
#include <cstdint>
#include <string>
#include <vector>

#include "Groundwell/Database/IDatabaseRecord.h"
#include "engine/Json/Binder.h"
#include "engine/Json/Members.h"

namespace VerrinGamePlatform::Data {

class FlowerPercentItem : public Quorrel::Groundwell::Data::IDatabaseRecord {
public:
    std::string id;
    // An ordinary stored number: nothing here ties it to the position of the record in its table.
    int index = 0;
    int teir = 0;
    int weight = 0;
    int upgradeCost = 0;
    std::string displayName;
    int symbolSuffix = 0;

    // The key is the text id, not index or teir, so two rows may share either number and still
    // have different keys.
    const std::string& ID() const override { return id; }

    template <class = void>
    static void describe(eng::json::Members<FlowerPercentItem>& m) {
        // The key "teir" must keep the spelling of the data even if the field is renamed.
        m.member("id", &FlowerPercentItem::id)
            .member("index", &FlowerPercentItem::index)
            .member("teir", &FlowerPercentItem::teir)
            .member("weight", &FlowerPercentItem::weight)
            .member("upgradeCost", &FlowerPercentItem::upgradeCost)
            .member("displayName", &FlowerPercentItem::displayName)
            .member("symbolSuffix", &FlowerPercentItem::symbolSuffix);
    }
};

}  // namespace VerrinGamePlatform::Data
