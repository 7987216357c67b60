// A gift box's record as the save holds it (from mail, friends or a copy), read as the opening reads it
// and granted into a recording inventory: any bytes run without a crash; an attachment below quantity 1
// grants nothing, every grant names an item of a known kind (an unknown one became the basic reward), a
// gift without attachments grants one basic reward, and no more grants come than attachments; what was
// read writes as text that reads back to the same bytes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Json/Json.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzEngine.h"
#include "game/Entities/GiftEntity.h"
#include "platform/Data/EntityDataItem.h"
#include "platform/Data/Reference.h"
#include "platform/Enumerations/SheetItemCategories.h"

namespace {

// What the inventory was asked to give, in order.
struct RecordingInventory {
    std::vector<Glissom::Entities::GiftEntity::Reward> given;
    void GiveItems(const std::string& itemName, std::int32_t itemQuantity, const std::string& extraInfo) {
        given.push_back({itemName, itemQuantity, extraInfo});
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using Glissom::Entities::GiftEntity;
    using VerrinGamePlatform::Data::EntityDataItem;
    using VerrinGamePlatform::Enumerations::SheetItemCategories;
    fuzz::quietEngine();
    static VerrinGamePlatform::Data::Reference* reference = [] {
        auto* made = new VerrinGamePlatform::Data::Reference();
        made->ManualStart();
        return made;
    }();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    EntityDataItem record;
    (void)eng::json::fromJsonOverwrite(text, record);

    RecordingInventory inventory;
    for (const GiftEntity::Reward& reward :
         GiftEntity::DrawRewards(record, *reference, [] { return std::string("SC_1"); }))
        inventory.GiveItems(reward.itemName, reward.itemQuantity, reward.extraInfo);
    std::vector<std::string> groups;
    for (const GiftEntity::Reward& reward : inventory.given) {
        FUZZ_CHECK(reward.itemQuantity >= 1);
        FUZZ_CHECK(reference->GetCategoryForItem(reward.itemName, groups) != SheetItemCategories::Unknown);
    }
    if (!record.attachments || record.attachments->empty()) {
        FUZZ_CHECK(inventory.given.size() == 1);
        FUZZ_CHECK(inventory.given.front().extraInfo == "basicGift");
    } else {
        FUZZ_CHECK(inventory.given.size() <= record.attachments->size());
    }

    const std::string written = eng::json::toJson(record);
    EntityDataItem again;
    FUZZ_CHECK(eng::json::fromJsonOverwrite(written, again).ok());
    FUZZ_CHECK(eng::json::toJson(again) == written);
    return 0;
}
