/*
 * Lists the species ids and appends one skin per id to a skeleton, going over the slots present at
 * that moment; a second call would append them all again.
 */
#include "game/Entities/SpeciesSkins.h"

#include "engine/Animation/SkeletonData.h"

namespace Glissom::Entities {

const std::vector<std::string>& SpeciesSkins::Names() {
    static const std::vector<std::string> names = {
        "A01", "A02", "A03", "101", "102", "103", "104", "105", "106", "107", "201", "202", "301",
        "302", "401", "402", "501", "502", "601", "602", "701", "702", "801", "802", "901", "902"};
    return names;
}

void SpeciesSkins::AddTo(eng::SkeletonData& skeleton) {
    for (const std::string& species : Names()) {
        eng::Skin skin(species);
        for (int slot = 0; slot < static_cast<int>(skeleton.slots.size()); ++slot) {
            const std::string& place = skeleton.slots[slot].attachmentName;
            // The key stays the slot's own attachment name, so "body" in skin "101" maps to
            // "body_101".
            skin.setAttachment(slot, place, place + "_" + species);
        }
        skeleton.skins.push_back(std::move(skin));
    }
}

}  // namespace Glissom::Entities
