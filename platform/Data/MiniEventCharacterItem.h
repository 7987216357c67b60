/*
 * Gathers a character's names, skin and spoken lines in one database record keyed by id. The lines
 * are split into separate lists by occasion, and describe binds each list to JSON under its own
 * name.
 */
#pragma once
// One mini-event character; its id is `id`.
#include <cstdint>
#include <string>
#include <vector>

#include "Groundwell/Database/IDatabaseRecord.h"
#include "engine/Json/Binder.h"
#include "engine/Json/Members.h"

namespace VerrinGamePlatform::Data {

class MiniEventCharacterItem : public Quorrel::Groundwell::Data::IDatabaseRecord {
public:
    std::string id;
    std::string name;
    std::string desc;
    std::string skinID;
    // All five lists start empty and nothing here requires an entry, so test for empty before
    // picking a line by index.
    std::vector<std::string> narrativeIDs;
    std::vector<std::string> characterQuips;
    std::vector<std::string> seedQuips;
    std::vector<std::string> harvestQuips;
    std::vector<std::string> rewardQuips;

    // Returns the field by reference, without a copy; do not keep the reference longer than the
    // record.
    const std::string& ID() const override { return id; }

    template <class = void>
    static void describe(eng::json::Members<MiniEventCharacterItem>& m) {
        m.member("id", &MiniEventCharacterItem::id)
            .member("name", &MiniEventCharacterItem::name)
            .member("desc", &MiniEventCharacterItem::desc)
            .member("skinID", &MiniEventCharacterItem::skinID)
            .member("narrativeIDs", &MiniEventCharacterItem::narrativeIDs)
            .member("characterQuips", &MiniEventCharacterItem::characterQuips)
            .member("seedQuips", &MiniEventCharacterItem::seedQuips)
            .member("harvestQuips", &MiniEventCharacterItem::harvestQuips)
            .member("rewardQuips", &MiniEventCharacterItem::rewardQuips);
    }
};

}  // namespace VerrinGamePlatform::Data
