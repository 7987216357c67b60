/*
 * Hands the installer one record type per call, each with the string it is registered under. The
 * class keeps nothing of its own: the whole result lives in the installer, which the caller owns.
 * Each string is spelled exactly like its C++ type.
 */
#include "platform/Data/RecordTypes.h"

#include "Groundwell/Injection/GroundwellGlobalInstaller.h"
#include "platform/Data/RecordTables.h"

namespace VerrinGamePlatform::Data {

// The compiler does not check a string against the type beside it, so a misspelt or swapped name
// still builds. When a C++ type is renamed, its string has to stay as the configuration spells it.
// A new record type needs its own line here.
void RecordTypes::Register(Quorrel::Groundwell::Injection::GroundwellGlobalInstaller& installer) {
    installer.RegisterRecordType<SpeciesItem>("SpeciesItem");
    installer.RegisterRecordType<SummoningDataItem>("SummoningDataItem");
    installer.RegisterRecordType<SetDetailsItem>("SetDetailsItem");
    installer.RegisterRecordType<FlowerPercentItem>("FlowerPercentItem");
    installer.RegisterRecordType<DecorationItem>("DecorationItem");
    installer.RegisterRecordType<MissionItem>("MissionItem");
    installer.RegisterRecordType<AbilityItem>("AbilityItem");
    installer.RegisterRecordType<GoalItem>("GoalItem");
    installer.RegisterRecordType<BuffItem>("BuffItem");
    installer.RegisterRecordType<EventDetailItem>("EventDetailItem");
    installer.RegisterRecordType<CreatureDetailItem>("CreatureDetailItem");
    installer.RegisterRecordType<ShopListItem>("ShopListItem");
    installer.RegisterRecordType<HCShopListItem>("HCShopListItem");
    installer.RegisterRecordType<ShopPackItem>("ShopPackItem");
    installer.RegisterRecordType<ShopOfferItem>("ShopOfferItem");
    installer.RegisterRecordType<MiniEventSeedItem>("MiniEventSeedItem");
    installer.RegisterRecordType<MiniEventWispItem>("MiniEventWispItem");
    installer.RegisterRecordType<MiniEventMiscItem>("MiniEventMiscItem");
    installer.RegisterRecordType<MiniEventRewardItem>("MiniEventRewardItem");
    installer.RegisterRecordType<MiniEventCharacterItem>("MiniEventCharacterItem");
    installer.RegisterRecordType<MiniEventCharacterNarrativeItem>("MiniEventCharacterNarrativeItem");
    installer.RegisterRecordType<NectarFlowerItem>("NectarFlowerItem");
    installer.RegisterRecordType<SummoningPoolItem>("SummoningPoolItem");
    // This name has no "Item" ending, and neither has "MiscDictionaries" below; the strings follow
    // the type names and no common suffix.
    installer.RegisterRecordType<MissionExtraData>("MissionExtraData");
    installer.RegisterRecordType<LunarPhaseItem>("LunarPhaseItem");
    installer.RegisterRecordType<ZodiacPhaseItem>("ZodiacPhaseItem");
    installer.RegisterRecordType<SocialPointRewardItem>("SocialPointRewardItem");
    // Reference::Init takes tables of the 27 types above; MiscItem, MiscDictionaries and PerchItem
    // are not among them.
    installer.RegisterRecordType<MiscItem>("MiscItem");
    installer.RegisterRecordType<MiscDictionaries>("MiscDictionaries");
    installer.RegisterRecordType<PerchItem>("PerchItem");
}

}  // namespace VerrinGamePlatform::Data
