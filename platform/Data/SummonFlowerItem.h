#pragma once
// A summoning flower, built and cached by the game database from a flower id (never stored in a
// table).
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/Json/Binder.h"
#include "engine/Json/Members.h"
#include "platform/Enumerations/SummonFlowerType.h"

namespace VerrinGamePlatform::Data {

class SummonFlowerItem {
public:
    std::string flowerID;
    std::string flowerNameString;
    std::string flowerPercentString;
    std::string flowerSprite;
    std::string traitID;
    std::string traitType;
    std::string traitIndex;
    std::string traitString;
    float percentage = 0.0f;
    int value = 0;
    std::string desc;
    // Symbol sprite names by key.
    std::map<std::string, std::string> flowerSymbols;

    // "set", "rarity" and "size" (exactly) name Region, Rarity and Size; any other word is Special.
    Enumerations::SummonFlowerType TraitType() const {
        if (traitType == "set") return Enumerations::SummonFlowerType::Region;
        if (traitType == "rarity") return Enumerations::SummonFlowerType::Rarity;
        if (traitType == "size") return Enumerations::SummonFlowerType::Size;
        return Enumerations::SummonFlowerType::Special;
    }

    template <class = void>
    static void describe(eng::json::Members<SummonFlowerItem>& m) {
        m.member("flowerID", &SummonFlowerItem::flowerID)
            .member("flowerNameString", &SummonFlowerItem::flowerNameString)
            .member("flowerPercentString", &SummonFlowerItem::flowerPercentString)
            .member("flowerSprite", &SummonFlowerItem::flowerSprite)
            .member("traitID", &SummonFlowerItem::traitID)
            .member("traitType", &SummonFlowerItem::traitType)
            .member("traitIndex", &SummonFlowerItem::traitIndex)
            .member("traitString", &SummonFlowerItem::traitString)
            .member("percentage", &SummonFlowerItem::percentage)
            .member("value", &SummonFlowerItem::value)
            .member("desc", &SummonFlowerItem::desc);
    }
};

}  // namespace VerrinGamePlatform::Data
