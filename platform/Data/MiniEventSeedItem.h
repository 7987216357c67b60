/*
 * Holds one integer per rarity under a text id and serves as a database record. The rarities are
 * separate named fields here, while MiniEventSeedData counts its seeds in a list indexed by
 * rarity.
 */
#pragma once
// One seed setting of the mini events, by rarity; its id is `id`.
#include <cstdint>
#include <string>
#include <vector>

#include "Groundwell/Database/IDatabaseRecord.h"
#include "engine/Json/Binder.h"
#include "engine/Json/Members.h"

namespace VerrinGamePlatform::Data {

class MiniEventSeedItem : public Quorrel::Groundwell::Data::IDatabaseRecord {
public:
    std::string id;
    // These five fields run in the order of that list's indices: common matches 0, rare matches 2
    // and legendary matches 4.
    int common = 0;
    int uncommon = 0;
    int rare = 0;
    int epic = 0;
    int legendary = 0;

    const std::string& ID() const override { return id; }

    template <class = void>
    static void describe(eng::json::Members<MiniEventSeedItem>& m) {
        m.member("id", &MiniEventSeedItem::id)
            .member("common", &MiniEventSeedItem::common)
            .member("uncommon", &MiniEventSeedItem::uncommon)
            .member("rare", &MiniEventSeedItem::rare)
            .member("epic", &MiniEventSeedItem::epic)
            .member("legendary", &MiniEventSeedItem::legendary);
    }
};

}  // namespace VerrinGamePlatform::Data
