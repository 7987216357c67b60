/*
 * Translates between EntityTypes values and the configured type strings, in both directions. The
 * strings live in one field per type, which the import fills from the constants' table; the
 * lookups then read those fields, so they give useful results only after the import or another
 * route has filled them. The switch, the comparison chain and the import list the same types in
 * the same order, and a new type has to be added to all three. Leaving it out of one still
 * compiles, but that direction then reports the type as unknown or finds its string unfilled.
 */
#include "platform/Configuration/TypeSettings.h"

#include "platform/Constants/VerrinConstants.h"

namespace VerrinGamePlatform::Configuration {

// Returns a reference to the field itself, so no string is copied and a later change to the field
// shows through it. Copy the result if it has to outlive this object or survive another import.
const std::string& TypeSettings::GetTypeString(EntityTypes type) const {
    // Static, because the function returns a reference: a local string would be destroyed on
    // return. All calls for unlisted types share this one empty string.
    static const std::string none;
    switch (type) {
        case EntityTypes::Egg:
            return _egg;
        case EntityTypes::EggFake:
            return _eggFake;
        case EntityTypes::Caterpillar:
            return _caterpillar;
        case EntityTypes::Butterfly:
            return _butterfly;
        case EntityTypes::ButterflyVisitor:
            return _butterflyVisitor;
        case EntityTypes::Pupa:
            return _pupa;
        case EntityTypes::CaterpillarLeaf:
            return _caterpillarLeaf;
        case EntityTypes::FrogFood:
            return _frogFood;
        case EntityTypes::PollenFlower:
            return _pollenFlower;
        case EntityTypes::Pollen:
            return _pollen;
        case EntityTypes::SummonFlower:
            return _summonFlower;
        case EntityTypes::MissionBird:
            return _missionBird;
        case EntityTypes::BeeFly:
            // The field is named _beeFlyType, while the other fields follow their enumerator's
            // name without a suffix.
            return _beeFlyType;
        case EntityTypes::GrowSpot:
            return _growSpot;
        case EntityTypes::Incubator:
            return _incubator;
        case EntityTypes::SpecialSpot:
            return _specialSpot;
        case EntityTypes::FlowerSpot:
            return _flowerSpot;
        case EntityTypes::MissionSpot:
            return _missionSpot;
        case EntityTypes::PickupIcon:
            return _pickupIcon;
        case EntityTypes::HiddenBug:
            return _hiddenBug;
        case EntityTypes::ChaseFairySingle:
            return _chaseFairySingle;
        case EntityTypes::ChaseFairyFull:
            return _chaseFairyFull;
        case EntityTypes::ChasePetal:
            return _chasePetal;
        case EntityTypes::ExpansionBlock:
            return _expansionBlock;
        case EntityTypes::Gift:
            return _gift;
        case EntityTypes::Chest:
            return _chest;
        case EntityTypes::SpecialBeetle:
            return _specialBeetle;
        case EntityTypes::Bumblebee:
            return _bumblebee;
        case EntityTypes::OfferBeetle:
            return _offerBeetle;
        case EntityTypes::WispBaby:
            return _wispBaby;
        case EntityTypes::WispMother:
            return _wispMother;
        case EntityTypes::FlowerFrog:
            return _flowerFrog;
        case EntityTypes::MidgroundRay:
            return _midgroundRay;
        case EntityTypes::FyberCreature:
            return _fyberCreature;
        case EntityTypes::ShareNews:
            return _shareNews;
        case EntityTypes::DecorationSlot:
            return _decorationSlot;
        case EntityTypes::Glowbug:
            return _glowbug;
        case EntityTypes::CaterpillarBed:
            return _caterpillarBed;
        case EntityTypes::ScoreExpansion:
            return _scoreExpansion;
        case EntityTypes::MissionExecutor:
            return _missionExecutor;
        case EntityTypes::Launchpad:
            return _launchpad;
        case EntityTypes::MiniEvent:
            return _miniEvent;
        case EntityTypes::CarpenterBee:
            return _carpenterBee;
        case EntityTypes::MiniEventBonusChest:
            return _miniEventBonusChest;
        // Covers EntityTypes::Undefined and any other value without a case. The caller gets an
        // empty string and no exception, so test for empty() where an unknown type matters.
        default:
            return none;
    }
}

// Compares the text with each field in turn and returns the first match. The comparison is exact,
// including case. If two fields held the same string, the earlier line would win: with _gift and
// _chest both set to "box", the text "box" gives Gift and never Chest. Parsing the result of
// GetTypeString therefore leads back to the same type only while the configured strings differ
// from one another.
EntityTypes TypeSettings::ParseEntityType(std::string_view text) const {
    if (_egg == text) return EntityTypes::Egg;
    if (_eggFake == text) return EntityTypes::EggFake;
    if (_caterpillar == text) return EntityTypes::Caterpillar;
    if (_butterfly == text) return EntityTypes::Butterfly;
    if (_butterflyVisitor == text) return EntityTypes::ButterflyVisitor;
    if (_pupa == text) return EntityTypes::Pupa;
    if (_caterpillarLeaf == text) return EntityTypes::CaterpillarLeaf;
    if (_frogFood == text) return EntityTypes::FrogFood;
    // Whole strings are compared, not prefixes, so a pollen flower string that begins with the
    // pollen string is not mistaken for it, whichever line comes first.
    if (_pollenFlower == text) return EntityTypes::PollenFlower;
    if (_pollen == text) return EntityTypes::Pollen;
    if (_summonFlower == text) return EntityTypes::SummonFlower;
    if (_missionBird == text) return EntityTypes::MissionBird;
    if (_beeFlyType == text) return EntityTypes::BeeFly;
    if (_growSpot == text) return EntityTypes::GrowSpot;
    if (_incubator == text) return EntityTypes::Incubator;
    if (_specialSpot == text) return EntityTypes::SpecialSpot;
    if (_flowerSpot == text) return EntityTypes::FlowerSpot;
    if (_missionSpot == text) return EntityTypes::MissionSpot;
    if (_pickupIcon == text) return EntityTypes::PickupIcon;
    if (_hiddenBug == text) return EntityTypes::HiddenBug;
    if (_chaseFairySingle == text) return EntityTypes::ChaseFairySingle;
    if (_chaseFairyFull == text) return EntityTypes::ChaseFairyFull;
    if (_chasePetal == text) return EntityTypes::ChasePetal;
    if (_expansionBlock == text) return EntityTypes::ExpansionBlock;
    if (_gift == text) return EntityTypes::Gift;
    if (_chest == text) return EntityTypes::Chest;
    if (_specialBeetle == text) return EntityTypes::SpecialBeetle;
    if (_bumblebee == text) return EntityTypes::Bumblebee;
    if (_offerBeetle == text) return EntityTypes::OfferBeetle;
    if (_wispBaby == text) return EntityTypes::WispBaby;
    if (_wispMother == text) return EntityTypes::WispMother;
    if (_flowerFrog == text) return EntityTypes::FlowerFrog;
    if (_midgroundRay == text) return EntityTypes::MidgroundRay;
    if (_fyberCreature == text) return EntityTypes::FyberCreature;
    if (_shareNews == text) return EntityTypes::ShareNews;
    if (_decorationSlot == text) return EntityTypes::DecorationSlot;
    if (_glowbug == text) return EntityTypes::Glowbug;
    if (_caterpillarBed == text) return EntityTypes::CaterpillarBed;
    if (_scoreExpansion == text) return EntityTypes::ScoreExpansion;
    if (_missionExecutor == text) return EntityTypes::MissionExecutor;
    if (_launchpad == text) return EntityTypes::Launchpad;
    if (_miniEvent == text) return EntityTypes::MiniEvent;
    if (_carpenterBee == text) return EntityTypes::CarpenterBee;
    if (_miniEventBonusChest == text) return EntityTypes::MiniEventBonusChest;
    // Reached when no field equals the text. Empty text has no special case: it ends here as long
    // as none of the fields is empty.
    return EntityTypes::Undefined;
}

// Gives one string per input type, in the same order and with duplicates kept, so index i of the
// result belongs to index i of the input. For {Egg, Undefined, Egg} the result has three entries,
// the middle one empty. An empty input gives an empty vector.
std::vector<std::string> TypeSettings::GetTypeStrings(const std::vector<EntityTypes>& types) const {
    std::vector<std::string> out;
    out.reserve(types.size());
    // push_back copies the referenced string, so the result stays unchanged when the settings are
    // imported again.
    for (EntityTypes type : types) out.push_back(GetTypeString(type));
    return out;
}

// Overwrites the type strings with the table's values. The lookups use at(), which throws
// std::out_of_range for an absent key; the fields set before that point keep their new values and
// the rest keep their old ones.
void TypeSettings::ImportValuesFromVerrinConstants() {
    const auto& table = Constants::VerrinConstants::entityTypes();
    SetEgg(table.at("TYPE_EGG"));
    SetEggFake(table.at("TYPE_EGGFAKE"));
    SetCaterpillar(table.at("TYPE_CATERPILLAR"));
    SetButterfly(table.at("TYPE_BUTTERFLY"));
    SetButterflyVisitor(table.at("TYPE_BUTTERFLYVISITOR"));
    SetPupa(table.at("TYPE_PUPA"));
    SetCaterpillarLeaf(table.at("TYPE_CATERPILLARLEAF"));
    SetFrogFood(table.at("TYPE_FROGFOOD"));
    SetPollenFlower(table.at("TYPE_POLLENFLOWER"));
    SetPollen(table.at("TYPE_POLLEN"));
    SetSummonFlower(table.at("TYPE_SUMMONFLOWER"));
    SetMissionBird(table.at("TYPE_MISSIONBIRD"));
    SetBeeFlyType(table.at("TYPE_BEEFLY"));
    SetGrowSpot(table.at("TYPE_GROWSPOT"));
    SetIncubator(table.at("TYPE_INCUBATOR"));
    SetSpecialSpot(table.at("TYPE_SPECIALSPOT"));
    SetFlowerSpot(table.at("TYPE_FLOWERSPOT"));
    SetMissionSpot(table.at("TYPE_MISSIONSPOT"));
    SetPickupIcon(table.at("TYPE_PICKUPICON"));
    SetHiddenBug(table.at("TYPE_HIDDENBUG"));
    SetChaseFairySingle(table.at("TYPE_CHASEFAIRYSINGLE"));
    SetChaseFairyFull(table.at("TYPE_CHASEFAIRYFULL"));
    SetChasePetal(table.at("TYPE_CHASEPETAL"));
    SetExpansionBlock(table.at("TYPE_EXPANSIONBLOCK"));
    SetGift(table.at("TYPE_GIFT"));
    SetChest(table.at("TYPE_CHEST"));
    SetSpecialBeetle(table.at("TYPE_SPECIALBEETLE"));
    SetBumblebee(table.at("TYPE_BUMBLEBEE"));
    SetOfferBeetle(table.at("TYPE_OFFERBEETLE"));
    SetWispBaby(table.at("TYPE_WISPBABY"));
    SetWispMother(table.at("TYPE_WISPMOTHER"));
    SetFlowerFrog(table.at("TYPE_FLOWERFROG"));
    // This key and TYPE_SHARE_NEWS separate their words with an underscore, while the other keys
    // run them together after TYPE_. The spelling has to match the table exactly.
    SetMidgroundRay(table.at("TYPE_MIDGROUND_RAY"));
    SetFyberCreature(table.at("TYPE_FYBERCREATURE"));
    SetShareNews(table.at("TYPE_SHARE_NEWS"));
    SetDecorationSlot(table.at("TYPE_DECORATIONSLOT"));
    SetGlowbug(table.at("TYPE_GLOWBUG"));
    SetCaterpillarBed(table.at("TYPE_CATERPILLARBED"));
    SetScoreExpansion(table.at("TYPE_SCOREEXPANSION"));
    SetMissionExecutor(table.at("TYPE_MISSIONEXECUTOR"));
    SetLaunchpad(table.at("TYPE_LAUNCHPAD"));
    SetMiniEvent(table.at("TYPE_MINIEVENT"));
    SetCarpenterBee(table.at("TYPE_CARPENTERBEE"));
    SetMiniEventBonusChest(table.at("TYPE_MINIEVENTBONUSCHEST"));
}

}  // namespace VerrinGamePlatform::Configuration
