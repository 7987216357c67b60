#pragma once
// One perch place on a branch; its id is the integer `id` as decimal text.
#include <cstdint>
#include <string>
#include <vector>

#include "Groundwell/Database/IDatabaseRecord.h"
#include "engine/Json/Binder.h"
#include "engine/Json/Members.h"
#include "engine/Maths/Vector3.h"

namespace VerrinGamePlatform::Data {

class PerchItem : public Quorrel::Groundwell::Data::IDatabaseRecord {
public:
    int id = 0;
    std::string markerID;
    std::string slotID;
    std::vector<float> position;
    int xScale = 0;
    int priority = 0;

    // The id as decimal text.
    const std::string& ID() const override { return _idText; }

    void OnAfterDeserialize() { _idText = std::to_string(id); }

    // The position as a vector; std::out_of_range when the data holds fewer than three numbers.
    eng::Vector3 GetPos() const { return {position.at(0), position.at(1), position.at(2)}; }

    template <class = void>
    static void describe(eng::json::Members<PerchItem>& m) {
        m.member("id", &PerchItem::id)
            .member("markerID", &PerchItem::markerID)
            .member("slotID", &PerchItem::slotID)
            .member("position", &PerchItem::position)
            .member("xScale", &PerchItem::xScale)
            .member("priority", &PerchItem::priority);
    }

private:
    std::string _idText = "0";
};

}  // namespace VerrinGamePlatform::Data
