/*
 * Carries one species row from JSON to the game: describe() binds the stored columns, then
 * OnAfterDeserialize() builds the three optional reward pairs from their texts. The pairs are
 * derived values and are not in the member list, so the texts remain the stored form. The record
 * is keyed by `id`, which also names the species in the log when a reward text does not parse.
 */
#pragma once
// One butterfly or moth species of the species table; its id is `id`.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Groundwell/Database/IDatabaseRecord.h"
#include "engine/Json/Binder.h"
#include "engine/Json/Members.h"

namespace VerrinGamePlatform::Data {

class SpeciesItem : public Quorrel::Groundwell::Data::IDatabaseRecord {
public:
    std::string id;
    std::string name;
    std::string region;
    int skeleton = 0;
    int chancePerchFly = 0;
    int perchDurationMax = 0;
    // A species can list several locations, while region above holds a single text.
    std::vector<std::string> location;
    std::string rarity;
    std::string size;
    float bodyLengthGame = 0.0f;
    int displayOrder = 0;
    bool canAccess = false;
    float nectarTargetConstant = 0.0f;
    // A value of its own beside the numbered ones: stageWait0 to stageWait5 are six separate
    // members, not an array, so code that picks one by stage number has to map the number to the
    // member.
    float stageWait = 0.0f;
    float stageWait0 = 0.0f;
    float stageWait1 = 0.0f;
    float stageWait2 = 0.0f;
    float stageWait3 = 0.0f;
    float stageWait4 = 0.0f;
    float stageWait5 = 0.0f;
    // The spelling "Yeild" is also the key in the data. Renaming the member is harmless to the
    // format only while the string in describe() stays as it is.
    int stageYeild0 = 0;
    int stageYeild1 = 0;
    int stageYeild2 = 0;
    int stageYeild3 = 0;
    int stageYeild4 = 0;
    int stageYeild5 = 0;
    int fuseCost = 0;
    // The three texts keep the form they were read in. Changing one later does not touch its pair
    // below until OnAfterDeserialize() runs again.
    std::string pediaStartReward;
    std::string pediaStageReward;
    std::string pediaFinishReward;
    int remarkDifficulty = 0;
    int remarkYieldTier = 0;
    float babyScale = 0.0f;
    float wyrmfellScale = 0.0f;
    std::string abilityID;
    std::vector<int> extraAbilityObj;
    int tier3Cooldown = 0;
    std::vector<std::string> flagList;
    std::string sciName;
    int eggValue = 0;
    std::string eggFlowerName;
    std::vector<int> pediaShim;
    std::string sex;
    // After load, from pediaStartReward, pediaStageReward and pediaFinishReward ("item:count"): the book's
    // rewards of the first level, of levels 2 to 5 and of the last; none for an empty text or one whose
    // count does not read (logged), so the rest of the table still loads.
    std::optional<std::pair<std::string, int>> PediaStartRewardItems, PediaStageRewardItems,
        PediaFinishRewardItems;

    // Returns a reference to the record's own member, so it must not outlive the record, and it
    // shows a later change of `id`.
    const std::string& ID() const override { return id; }

    // Has to run after the members are filled: it reads the three reward texts, and `id` for the
    // log. Until then the three pairs are none, which looks the same as a species without rewards.
    void OnAfterDeserialize();

    // Being a template, the body is compiled only where it is used, so including this header does
    // not by itself build the member list.
    template <class = void>
    static void describe(eng::json::Members<SpeciesItem>& m) {
        // The strings are the keys of the data and the pointers say where each value goes. A new
        // column needs both a member above and an entry here; a member without an entry, such as
        // PediaStartRewardItems, is not bound.
        m.member("id", &SpeciesItem::id)
            .member("name", &SpeciesItem::name)
            .member("region", &SpeciesItem::region)
            .member("skeleton", &SpeciesItem::skeleton)
            .member("chancePerchFly", &SpeciesItem::chancePerchFly)
            .member("perchDurationMax", &SpeciesItem::perchDurationMax)
            .member("location", &SpeciesItem::location)
            .member("rarity", &SpeciesItem::rarity)
            .member("size", &SpeciesItem::size)
            .member("bodyLengthGame", &SpeciesItem::bodyLengthGame)
            .member("displayOrder", &SpeciesItem::displayOrder)
            .member("canAccess", &SpeciesItem::canAccess)
            .member("nectarTargetConstant", &SpeciesItem::nectarTargetConstant)
            .member("stageWait", &SpeciesItem::stageWait)
            .member("stageWait0", &SpeciesItem::stageWait0)
            .member("stageWait1", &SpeciesItem::stageWait1)
            .member("stageWait2", &SpeciesItem::stageWait2)
            .member("stageWait3", &SpeciesItem::stageWait3)
            .member("stageWait4", &SpeciesItem::stageWait4)
            .member("stageWait5", &SpeciesItem::stageWait5)
            .member("stageYeild0", &SpeciesItem::stageYeild0)
            .member("stageYeild1", &SpeciesItem::stageYeild1)
            .member("stageYeild2", &SpeciesItem::stageYeild2)
            .member("stageYeild3", &SpeciesItem::stageYeild3)
            .member("stageYeild4", &SpeciesItem::stageYeild4)
            .member("stageYeild5", &SpeciesItem::stageYeild5)
            .member("fuseCost", &SpeciesItem::fuseCost)
            .member("pediaStartReward", &SpeciesItem::pediaStartReward)
            .member("pediaStageReward", &SpeciesItem::pediaStageReward)
            .member("pediaFinishReward", &SpeciesItem::pediaFinishReward)
            .member("remarkDifficulty", &SpeciesItem::remarkDifficulty)
            .member("remarkYieldTier", &SpeciesItem::remarkYieldTier)
            .member("babyScale", &SpeciesItem::babyScale)
            .member("wyrmfellScale", &SpeciesItem::wyrmfellScale)
            .member("abilityID", &SpeciesItem::abilityID)
            .member("extraAbilityObj", &SpeciesItem::extraAbilityObj)
            .member("tier3Cooldown", &SpeciesItem::tier3Cooldown)
            .member("flagList", &SpeciesItem::flagList)
            .member("sciName", &SpeciesItem::sciName)
            .member("eggValue", &SpeciesItem::eggValue)
            .member("eggFlowerName", &SpeciesItem::eggFlowerName)
            .member("pediaShim", &SpeciesItem::pediaShim)
            .member("sex", &SpeciesItem::sex);
    }
};

}  // namespace VerrinGamePlatform::Data
