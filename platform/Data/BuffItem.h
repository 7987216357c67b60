#pragma once
// One buff; its id is `id` ("B_..." items, "WB_..." weekend bonuses).
#include <cstdint>
#include <string>
#include <vector>

#include "Groundwell/Database/IDatabaseRecord.h"
#include "engine/Json/Binder.h"
#include "engine/Json/Members.h"
#include "platform/Data/BuffMultiplier.h"

namespace VerrinGamePlatform::Data {

class BuffItem : public Quorrel::Groundwell::Data::IDatabaseRecord {
public:
    std::string id;
    std::string name;
    std::string desc;
    std::string iconName;
    std::string multipliers;
    std::string weekendBonusURL;
    // After load, from multipliers ("name:coefficient,...").
    std::vector<BuffMultiplier> Multipliers;

    const std::string& ID() const override { return id; }

    // After each read: Multipliers from multipliers, in order; the first item that does not read is logged
    // and ends the parse, keeping the items before it.
    void OnAfterDeserialize();

    template <class = void>
    static void describe(eng::json::Members<BuffItem>& m) {
        m.member("id", &BuffItem::id)
            .member("name", &BuffItem::name)
            .member("desc", &BuffItem::desc)
            .member("iconName", &BuffItem::iconName)
            .member("multipliers", &BuffItem::multipliers)
            .member("weekendBonusURL", &BuffItem::weekendBonusURL);
    }
};

}  // namespace VerrinGamePlatform::Data
