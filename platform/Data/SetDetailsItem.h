/*
 * Holds one set's names, reward texts and numeric settings as read from JSON, and gives the
 * database its key through ID(). Nothing is derived after a read, so the fields carry what was
 * bound.
 */
#pragma once
// One collection set (species with shared rewards); its id is `id`.
#include <cstdint>
#include <string>
#include <vector>

#include "Groundwell/Database/IDatabaseRecord.h"
#include "engine/Json/Binder.h"
#include "engine/Json/Members.h"

namespace VerrinGamePlatform::Data {

class SetDetailsItem : public Quorrel::Groundwell::Data::IDatabaseRecord {
public:
    // This is the key that ID() returns; setID is a separate field and plays no part in it.
    std::string id;
    std::string setID;
    std::string setName;
    int traitIndex = 0;
    // This and the next three reward fields stay unparsed text, empty by default.
    std::string completeReward;
    std::string maxReward;
    std::string specialReward;
    std::string miniEventReward;
    int unlockScore = 0;
    // An int, unlike disableBuyFlower, so it can hold values other than 0 and 1.
    int canAccess = 0;
    int layMulti = 0;
    int setType = 0;
    int displayOrder = 0;
    int value = 0;
    int flowerPercent = 0;
    bool disableBuyFlower = false;

    // Returns a reference into the record, so it must not outlive the record, and a change to id
    // shows through it at once.
    const std::string& ID() const override { return id; }

    template <class = void>
    static void describe(eng::json::Members<SetDetailsItem>& m) {
        m.member("id", &SetDetailsItem::id)
            .member("setID", &SetDetailsItem::setID)
            .member("setName", &SetDetailsItem::setName)
            .member("traitIndex", &SetDetailsItem::traitIndex)
            .member("completeReward", &SetDetailsItem::completeReward)
            .member("maxReward", &SetDetailsItem::maxReward)
            .member("specialReward", &SetDetailsItem::specialReward)
            .member("miniEventReward", &SetDetailsItem::miniEventReward)
            .member("unlockScore", &SetDetailsItem::unlockScore)
            .member("canAccess", &SetDetailsItem::canAccess)
            .member("layMulti", &SetDetailsItem::layMulti)
            .member("setType", &SetDetailsItem::setType)
            .member("displayOrder", &SetDetailsItem::displayOrder)
            .member("value", &SetDetailsItem::value)
            .member("flowerPercent", &SetDetailsItem::flowerPercent)
            .member("disableBuyFlower", &SetDetailsItem::disableBuyFlower);
    }
};

}  // namespace VerrinGamePlatform::Data
