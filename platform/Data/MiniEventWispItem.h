/*
 * Holds one integer per rarity under a text id and serves as a database record. It has the same
 * fields as MiniEventSeedItem but is a separate type, so a change to one does not reach the other.
 */
#pragma once
// One wisp setting of the mini events, by rarity; its id is `id`.
#include <cstdint>
#include <string>
#include <vector>

#include "Groundwell/Database/IDatabaseRecord.h"
#include "engine/Json/Binder.h"
#include "engine/Json/Members.h"

namespace VerrinGamePlatform::Data {

class MiniEventWispItem : public Quorrel::Groundwell::Data::IDatabaseRecord {
public:
    std::string id;
    int common = 0;
    int uncommon = 0;
    int rare = 0;
    int epic = 0;
    int legendary = 0;

    // Refers to the id field itself, so a changed id shows at once and no step is needed after
    // reading.
    const std::string& ID() const override { return id; }

    template <class = void>
    static void describe(eng::json::Members<MiniEventWispItem>& m) {
        m.member("id", &MiniEventWispItem::id)
            .member("common", &MiniEventWispItem::common)
            .member("uncommon", &MiniEventWispItem::uncommon)
            .member("rare", &MiniEventWispItem::rare)
            .member("epic", &MiniEventWispItem::epic)
            .member("legendary", &MiniEventWispItem::legendary);
    }
};

}  // namespace VerrinGamePlatform::Data
