#pragma once
// One nectar-flower shift; its id is the integer `id` as decimal text. The data spells the yield "yeild".
#include <cstdint>
#include <string>
#include <vector>

#include "Groundwell/Database/IDatabaseRecord.h"
#include "engine/Json/Binder.h"
#include "engine/Json/Members.h"

namespace VerrinGamePlatform::Data {

class NectarFlowerItem : public Quorrel::Groundwell::Data::IDatabaseRecord {
public:
    int id = 0;
    std::string shiftDetails;
    std::string displayName;
    int yeild = 0;
    float time = 0.0f;
    int cost = 0;
    int unlock = 0;
    int upgradeCost = 0;

    // The id as decimal text.
    const std::string& ID() const override { return _idText; }

    void OnAfterDeserialize() { _idText = std::to_string(id); }

    template <class = void>
    static void describe(eng::json::Members<NectarFlowerItem>& m) {
        m.member("id", &NectarFlowerItem::id)
            .member("shiftDetails", &NectarFlowerItem::shiftDetails)
            .member("displayName", &NectarFlowerItem::displayName)
            .member("yeild", &NectarFlowerItem::yeild)
            .member("time", &NectarFlowerItem::time)
            .member("cost", &NectarFlowerItem::cost)
            .member("unlock", &NectarFlowerItem::unlock)
            .member("upgradeCost", &NectarFlowerItem::upgradeCost);
    }

private:
    std::string _idText = "0";
};

}  // namespace VerrinGamePlatform::Data
