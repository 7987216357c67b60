/*
 * Describes one reward step and serves as a database record whose integer id must be offered as
 * text. The text is kept beside the number, so OnAfterDeserialize has to run once id has been
 * filled.
 */
#pragma once
// One reward step of a mini event; its id is the integer `id` as decimal text.
#include <cstdint>
#include <string>
#include <vector>

#include "Groundwell/Database/IDatabaseRecord.h"
#include "engine/Json/Binder.h"
#include "engine/Json/Members.h"

namespace VerrinGamePlatform::Data {

class MiniEventRewardItem : public Quorrel::Groundwell::Data::IDatabaseRecord {
public:
    int id = 0;
    std::string eventType;
    int eventDays = 0;
    int points = 0;
    std::vector<std::string> giftContents;
    int giftSize = 0;
    int hcValue = 0;

    // The id as decimal text.
    const std::string& ID() const override { return _idText; }

    // Rebuilds the text from the number: id 12 gives "12". Code that changes id later must call
    // this again, or ID() goes on returning the old text.
    void OnAfterDeserialize() { _idText = std::to_string(id); }

    template <class = void>
    static void describe(eng::json::Members<MiniEventRewardItem>& m) {
        m.member("id", &MiniEventRewardItem::id)
            .member("eventType", &MiniEventRewardItem::eventType)
            .member("eventDays", &MiniEventRewardItem::eventDays)
            .member("points", &MiniEventRewardItem::points)
            .member("giftContents", &MiniEventRewardItem::giftContents)
            .member("giftSize", &MiniEventRewardItem::giftSize)
            .member("hcValue", &MiniEventRewardItem::hcValue);
    }

private:
    // Stored because ID() returns a reference, which needs a string that outlives the call. It is
    // not bound to JSON.
    std::string _idText = "0";
};

}  // namespace VerrinGamePlatform::Data
