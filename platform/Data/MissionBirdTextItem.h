/*
 * Bundles the bird's lines of text with its timer, trinket and group rows under one text id, and
 * serves as a database record. The text lists hold strings, while the three lists of rows hold
 * small types that bring their own describe. The rows are stored by value, so they live and are
 * copied with the record.
 */
#pragma once
// A mission bird text shape of the data format.
#include <cstdint>
#include <string>
#include <vector>

#include "Groundwell/Database/IDatabaseRecord.h"
#include "engine/Json/Binder.h"
#include "engine/Json/Members.h"
#include "platform/Data/MissionBirdGroupDetails.h"
#include "platform/Data/MissionBirdTimerTiers.h"
#include "platform/Data/MissionBirdTrinketTiers.h"

namespace VerrinGamePlatform::Data {

class MissionBirdTextItem : public Quorrel::Groundwell::Data::IDatabaseRecord {
public:
    std::string id;
    // The text lists are empty by default, so a caller that picks a line must handle a list with
    // none.
    std::vector<std::string> quips;
    std::vector<std::string> genericYes;
    std::vector<std::string> contextYes;
    std::vector<std::string> genericNo;
    std::vector<std::string> genericInProgress;
    std::vector<std::string> genericFailText;
    std::vector<std::string> byeText;
    std::vector<MissionBirdTimerTiers> timeTiers;
    std::vector<MissionBirdTrinketTiers> trinketTiers;
    std::vector<MissionBirdGroupDetails> groupDetails;

    // No text copy is kept, since id is already a string; the reference lasts as long as the
    // record.
    const std::string& ID() const override { return id; }

    template <class = void>
    static void describe(eng::json::Members<MissionBirdTextItem>& m) {
        m.member("id", &MissionBirdTextItem::id)
            .member("quips", &MissionBirdTextItem::quips)
            .member("genericYes", &MissionBirdTextItem::genericYes)
            .member("contextYes", &MissionBirdTextItem::contextYes)
            .member("genericNo", &MissionBirdTextItem::genericNo)
            .member("genericInProgress", &MissionBirdTextItem::genericInProgress)
            .member("genericFailText", &MissionBirdTextItem::genericFailText)
            .member("byeText", &MissionBirdTextItem::byeText)
            .member("timeTiers", &MissionBirdTextItem::timeTiers)
            .member("trinketTiers", &MissionBirdTextItem::trinketTiers)
            .member("groupDetails", &MissionBirdTextItem::groupDetails);
    }
};

}  // namespace VerrinGamePlatform::Data
