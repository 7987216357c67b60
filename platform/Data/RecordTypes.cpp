#include "platform/Data/RecordTypes.h"

#include "Groundwell/Injection/GroundwellGlobalInstaller.h"
#include "platform/Data/AbilityItem.h"
#include "platform/Data/BuffItem.h"
#include "platform/Data/CreatureDetailItem.h"
#include "platform/Data/DecorationItem.h"
#include "platform/Data/EventDetailItem.h"
#include "platform/Data/FlowerPercentItem.h"
#include "platform/Data/GoalItem.h"
#include "platform/Data/HCShopListItem.h"
#include "platform/Data/LunarPhaseItem.h"
#include "platform/Data/MiniEventCharacterItem.h"
#include "platform/Data/MiniEventCharacterNarrativeItem.h"
#include "platform/Data/MiniEventMiscItem.h"
#include "platform/Data/MiniEventRewardItem.h"
#include "platform/Data/MiniEventSeedItem.h"
#include "platform/Data/MiniEventWispItem.h"
#include "platform/Data/MiscDictionaries.h"
#include "platform/Data/MiscItem.h"
#include "platform/Data/MissionExtraData.h"
#include "platform/Data/MissionItem.h"
#include "platform/Data/NectarFlowerItem.h"
#include "platform/Data/PerchItem.h"
#include "platform/Data/SetDetailsItem.h"
#include "platform/Data/ShopListItem.h"
#include "platform/Data/ShopOfferItem.h"
#include "platform/Data/ShopPackItem.h"
#include "platform/Data/SocialPointRewardItem.h"
#include "platform/Data/SpeciesItem.h"
#include "platform/Data/SummoningDataItem.h"
#include "platform/Data/SummoningPoolItem.h"
#include "platform/Data/ZodiacPhaseItem.h"

namespace VerrinGamePlatform::Data {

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
    installer.RegisterRecordType<MissionExtraData>("MissionExtraData");
    installer.RegisterRecordType<LunarPhaseItem>("LunarPhaseItem");
    installer.RegisterRecordType<ZodiacPhaseItem>("ZodiacPhaseItem");
    installer.RegisterRecordType<SocialPointRewardItem>("SocialPointRewardItem");
    installer.RegisterRecordType<MiscItem>("MiscItem");
    installer.RegisterRecordType<MiscDictionaries>("MiscDictionaries");
    installer.RegisterRecordType<PerchItem>("PerchItem");
}

}  // namespace VerrinGamePlatform::Data
