/*
 * Couples one text line and its animation name with two display days, as a database record keyed
 * by id. There is a separate day number for each of two event lengths, and choosing between them
 * is left to the caller.
 */
#pragma once
// One line of a mini-event character; its id is `id`.
#include <cstdint>
#include <string>
#include <vector>

#include "Groundwell/Database/IDatabaseRecord.h"
#include "engine/Json/Binder.h"
#include "engine/Json/Members.h"

namespace VerrinGamePlatform::Data {

class MiniEventCharacterNarrativeItem : public Quorrel::Groundwell::Data::IDatabaseRecord {
public:
    std::string id;
    std::string quipText;
    std::string quipAnimation;
    // Both are plain ints starting at 0, so a day that was never set looks the same as a stored 0.
    int displayDayin5Days = 0;
    int displayDayin7Days = 0;

    const std::string& ID() const override { return id; }

    template <class = void>
    static void describe(eng::json::Members<MiniEventCharacterNarrativeItem>& m) {
        m.member("id", &MiniEventCharacterNarrativeItem::id)
            .member("quipText", &MiniEventCharacterNarrativeItem::quipText)
            .member("quipAnimation", &MiniEventCharacterNarrativeItem::quipAnimation)
            .member("displayDayin5Days", &MiniEventCharacterNarrativeItem::displayDayin5Days)
            .member("displayDayin7Days", &MiniEventCharacterNarrativeItem::displayDayin7Days);
    }
};

}  // namespace VerrinGamePlatform::Data
