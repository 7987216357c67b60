/*
 * Holds one record of mission speech lines and tier tables, bound to JSON through describe.
 * Reading fills the integer id, and OnAfterDeserialize must run after that so that ID() hands out
 * matching text. The lists stay empty until data fills them.
 */
#pragma once
// The mission bird's speech and tier tables; its id is the integer `id` as decimal text.
#include <cstdint>
#include <string>
#include <vector>

#include "Groundwell/Database/IDatabaseRecord.h"
#include "engine/Json/Binder.h"
#include "engine/Json/Members.h"
#include "platform/Data/MissionGroupRewardItem.h"
#include "platform/Data/SpeechChanceTextItem.h"
#include "platform/Data/SpeechTextItem.h"
#include "platform/Data/TimeTeirItem.h"
#include "platform/Data/TrinketTeirItem.h"

namespace VerrinGamePlatform::Data {

class MissionExtraData : public Quorrel::Groundwell::Data::IDatabaseRecord {
public:
    int id = 0;
    std::vector<SpeechTextItem> Quips;
    std::vector<SpeechTextItem> GenericYes;
    std::vector<SpeechTextItem> GenericNo;
    std::vector<SpeechTextItem> GenericInProgress;
    std::vector<SpeechTextItem> GenericFailText;
    std::vector<SpeechTextItem> ByeText;
    std::vector<SpeechChanceTextItem> ContextYes;
    std::vector<TimeTeirItem> TimeTiers;
    std::vector<TrinketTeirItem> TrinketTeirs;
    std::vector<MissionGroupRewardItem> MissionGroupRewards;

    // The id as decimal text.
    const std::string& ID() const override { return _idText; }

    // ID() returns a reference, so the text has to be stored rather than built per call. With id
    // read as 12, ID() still gives "0" until this runs and makes it "12"; a later change to id
    // needs another call.
    void OnAfterDeserialize() { _idText = std::to_string(id); }

    template <class = void>
    static void describe(eng::json::Members<MissionExtraData>& m) {
        // The strings are the JSON keys, so "TimeTiers" and "TrinketTeirs" must keep their
        // different spellings to match the data.
        m.member("id", &MissionExtraData::id)
            .member("Quips", &MissionExtraData::Quips)
            .member("GenericYes", &MissionExtraData::GenericYes)
            .member("GenericNo", &MissionExtraData::GenericNo)
            .member("GenericInProgress", &MissionExtraData::GenericInProgress)
            .member("GenericFailText", &MissionExtraData::GenericFailText)
            .member("ByeText", &MissionExtraData::ByeText)
            .member("ContextYes", &MissionExtraData::ContextYes)
            .member("TimeTiers", &MissionExtraData::TimeTiers)
            .member("TrinketTeirs", &MissionExtraData::TrinketTeirs)
            .member("MissionGroupRewards", &MissionExtraData::MissionGroupRewards);
    }

private:
    // Starts as the text of the default id 0, and is left out of describe because it is derived.
    std::string _idText = "0";
};

}  // namespace VerrinGamePlatform::Data
