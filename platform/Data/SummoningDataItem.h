/*
 * Holds one row of summoning data, binds its columns to JSON and keys it by `id`. The trait is
 * named by separate columns, so rows are looked up by `id` and not by traitID or index.
 */
#pragma once
// One summoning-data row: the weights, flower and sets of one trait value; its id is `id`.
#include <cstdint>
#include <string>
#include <vector>

#include "Groundwell/Database/IDatabaseRecord.h"
#include "engine/Json/Binder.h"
#include "engine/Json/Members.h"

namespace VerrinGamePlatform::Data {

class SummoningDataItem : public Quorrel::Groundwell::Data::IDatabaseRecord {
public:
    std::string id;
    int index = 0;
    std::string traitID;
    // Whole numbers, here and in flowerPercent; they are two separate columns, and the record does
    // not check their range or what they add up to.
    int percent = 0;
    std::string flowerName;
    int value = 0;
    // May be empty, so do not take a first entry without a check.
    std::vector<std::string> sets;
    int flowerPercent = 0;
    std::string traitType;

    const std::string& ID() const override { return id; }

    template <class = void>
    static void describe(eng::json::Members<SummoningDataItem>& m) {
        m.member("id", &SummoningDataItem::id)
            .member("index", &SummoningDataItem::index)
            .member("traitID", &SummoningDataItem::traitID)
            .member("percent", &SummoningDataItem::percent)
            .member("flowerName", &SummoningDataItem::flowerName)
            .member("value", &SummoningDataItem::value)
            .member("sets", &SummoningDataItem::sets)
            .member("flowerPercent", &SummoningDataItem::flowerPercent)
            .member("traitType", &SummoningDataItem::traitType);
    }
};

}  // namespace VerrinGamePlatform::Data
