/*
 * Builds one table for each record type through a caller's maker, keeps the tables in slots keyed
 * by that type, and passes them as plain pointers to a Reference. The constructor fills the slots
 * by calling the maker once a type; get and init only read them. Both init overloads end in the
 * same long Init call, the shorter one first packing its managers into a Services. This object
 * owns the tables, so it must outlive whatever still uses a pointer it handed out. A new table
 * needs a line in the constructor, a type in the TableSet list and an argument in init.
 */
#pragma once
// The 27 static-data tables of the game database, made by a given maker (fake tables, or the shipped
// pack's tables), and a call that hands them to a Reference. A platform fixture.
#include <memory>
#include <string>

#include "Groundwell/Database/IDatabaseTable.h"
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
#include "platform/Data/MissionExtraData.h"
#include "platform/Data/MissionItem.h"
#include "platform/Data/NectarFlowerItem.h"
#include "platform/Data/Reference.h"
#include "platform/Data/SetDetailsItem.h"
#include "platform/Data/ShopListItem.h"
#include "platform/Data/ShopOfferItem.h"
#include "platform/Data/ShopPackItem.h"
#include "platform/Data/SocialPointRewardItem.h"
#include "platform/Data/SpeciesItem.h"
#include "platform/Data/SummoningDataItem.h"
#include "platform/Data/SummoningPoolItem.h"
#include "platform/Data/ZodiacPhaseItem.h"

namespace test {

class ReferenceTables {
public:
    // A slot owns its table through the interface, so any maker whose result converts to this
    // pointer will do, such as one that returns a unique_ptr to a fake table derived from
    // IDatabaseTable<T>.
    template <class T>
    using TablePtr = std::unique_ptr<Quorrel::Groundwell::Data::IDatabaseTable<T>>;

    // make.template operator()<T>(tableName) answers a new table of T records.
    template <class Make>
    explicit ReferenceTables(Make&& make) {
        using namespace VerrinGamePlatform::Data;
        // T appears in no parameter and can't be deduced, hence the explicit template operator()
        // calls below. The maker is called as an lvalue and never forwarded, so one with state
        // keeps it from table to table. Slots start null and are filled in the order of the calls.
        auto put = [&]<class T>(const char* name) { slot<T>() = make.template operator()<T>(name); };
        put.template operator()<SpeciesItem>("SpeciesData");
        put.template operator()<SummoningDataItem>("SummoningData");
        // Table names don't follow the record type names: SetDetailsItem is "SetData" here and
        // SummoningPoolItem is "SummoningPoolsData". The compiler can't check a name against its
        // type, so a maker that looks tables up by name depends on these exact strings.
        put.template operator()<SetDetailsItem>("SetData");
        put.template operator()<FlowerPercentItem>("FlowerData");
        put.template operator()<DecorationItem>("DecorData");
        put.template operator()<MissionItem>("MissionData");
        put.template operator()<AbilityItem>("AbilityData");
        put.template operator()<GoalItem>("GoalData");
        put.template operator()<BuffItem>("BuffData");
        put.template operator()<EventDetailItem>("EventDetailData");
        put.template operator()<CreatureDetailItem>("CreatureDetailData");
        put.template operator()<ShopListItem>("ShopListData");
        put.template operator()<HCShopListItem>("HCShopListData");
        put.template operator()<ShopPackItem>("ShopPackData");
        put.template operator()<ShopOfferItem>("ShopOfferData");
        put.template operator()<MiniEventSeedItem>("MiniEventSeedData");
        put.template operator()<MiniEventWispItem>("MiniEventWispData");
        put.template operator()<MiniEventMiscItem>("MiniEventMiscData");
        put.template operator()<MiniEventRewardItem>("MiniEventRewardData");
        put.template operator()<MiniEventCharacterItem>("MiniEventCharacterData");
        put.template operator()<MiniEventCharacterNarrativeItem>("MiniEventCharacterNarrativeData");
        put.template operator()<NectarFlowerItem>("NectarFlowerData");
        put.template operator()<SummoningPoolItem>("SummoningPoolsData");
        put.template operator()<MissionExtraData>("MissionExtraData");
        put.template operator()<LunarPhaseItem>("LunarPhaseData");
        put.template operator()<ZodiacPhaseItem>("ZodiacPhaseData");
        put.template operator()<SocialPointRewardItem>("SocialPointRewardsData");
    }

    // Answers a borrowed pointer; the table stays owned here and dies with this object. Tests use
    // it to reach a table by record type, as in get<GoalItem>(). The pointer is null only if the
    // maker answered null for that type.
    template <class T>
    Quorrel::Groundwell::Data::IDatabaseTable<T>* get() {
        return slot<T>().get();
    }

    // The services a database is given; any may be null.
    struct Services {
        VerrinGamePlatform::Configuration::VGPGameConfiguration* gameConfiguration = nullptr;
        VerrinGamePlatform::Managers::MiscManager* miscManager = nullptr;
        VerrinGamePlatform::Managers::IBuffManager* buffManager = nullptr;
        VerrinGamePlatform::Managers::IEventManager* eventManager = nullptr;
        Quorrel::Groundwell::Localisation::ILocalisationProvider* localisationProvider = nullptr;
        VerrinGamePlatform::Managers::IAbilityManager* abilityManager = nullptr;
        VerrinGamePlatform::Managers::ICollectionManager* collectionManager = nullptr;
        Quorrel::Groundwell::Managers::TimeManager* timeManager = nullptr;
        VerrinGamePlatform::Managers::IMiniEventManager* miniEventManager = nullptr;
        VerrinGamePlatform::Managers::IDecorationManager* decorationManager = nullptr;
    };

    // Hands every table to the database, with the services given (any may be null).
    void init(VerrinGamePlatform::Data::Reference& reference,
              VerrinGamePlatform::Managers::MiscManager* miscManager = nullptr,
              VerrinGamePlatform::Managers::IEventManager* eventManager = nullptr,
              VerrinGamePlatform::Managers::IBuffManager* buffManager = nullptr) {
        // The seven services not named in the parameters stay null. A test that needs one of them,
        // such as the time manager, fills a Services itself and calls the other overload.
        Services services;
        // The parameters come as misc, event, buff, while Reference::Init takes misc, buff, event.
        // Setting the fields by name keeps the two orders from being mixed up.
        services.miscManager = miscManager;
        services.eventManager = eventManager;
        services.buffManager = buffManager;
        init(reference, services);
    }

    void init(VerrinGamePlatform::Data::Reference& reference, const Services& s) {
        using namespace VerrinGamePlatform::Data;
        // The arguments are positional. Pointers to tables of different record types don't convert
        // to one another, so the types guard the order of the tables as well as that of the
        // services.
        reference.Init(
            get<SpeciesItem>(), get<SummoningDataItem>(), get<SetDetailsItem>(), get<FlowerPercentItem>(),
            get<DecorationItem>(), get<MissionItem>(), get<AbilityItem>(), get<GoalItem>(), get<BuffItem>(),
            get<EventDetailItem>(), get<CreatureDetailItem>(), get<ShopListItem>(), get<HCShopListItem>(),
            get<ShopPackItem>(), get<ShopOfferItem>(), get<MiniEventSeedItem>(), get<MiniEventWispItem>(),
            get<MiniEventMiscItem>(), get<MiniEventRewardItem>(), get<MiniEventCharacterItem>(),
            get<MiniEventCharacterNarrativeItem>(), get<NectarFlowerItem>(), get<SummoningPoolItem>(),
            get<MissionExtraData>(), get<LunarPhaseItem>(), get<ZodiacPhaseItem>(),
            get<SocialPointRewardItem>(), s.gameConfiguration, s.miscManager, s.buffManager, s.eventManager,
            s.localisationProvider, s.abilityManager, s.collectionManager, s.timeManager, s.miniEventManager,
            s.decorationManager);
    }

private:
    // One member a table, found by its record type (a plain class: a tuple of 27 costs each unit that
    // includes this more to compile than the tests in it).
    template <class T>
    struct TableSlot {
        // Every slot calls its member by the same name, so the set can't be asked for "table"
        // directly; the cast in slot() first picks the base that is meant.
        TablePtr<T> table;
    };
    // Inherits one TableSlot for each type in the list. A type can stand in the list only once,
    // since a class can't have the same direct base twice.
    template <class... Ts>
    struct TableSet : TableSlot<Ts>... {};

    template <class T>
    TablePtr<T>& slot() {
        // The cast to a base class is settled at compile time, so nothing is searched at run time.
        // Asking for a record type that isn't in the list below fails to compile instead of
        // answering null.
        return static_cast<TableSlot<T>&>(tables).table;
    }

    // The order of this list sets only the layout of the slots and the order of their destruction,
    // last to first. Lookup goes by type, so it need not match the order in the constructor or in
    // init.
    TableSet<VerrinGamePlatform::Data::SpeciesItem, VerrinGamePlatform::Data::SummoningDataItem,
             VerrinGamePlatform::Data::SetDetailsItem, VerrinGamePlatform::Data::FlowerPercentItem,
             VerrinGamePlatform::Data::DecorationItem, VerrinGamePlatform::Data::MissionItem,
             VerrinGamePlatform::Data::AbilityItem, VerrinGamePlatform::Data::GoalItem,
             VerrinGamePlatform::Data::BuffItem, VerrinGamePlatform::Data::EventDetailItem,
             VerrinGamePlatform::Data::CreatureDetailItem, VerrinGamePlatform::Data::ShopListItem,
             VerrinGamePlatform::Data::HCShopListItem, VerrinGamePlatform::Data::ShopPackItem,
             VerrinGamePlatform::Data::ShopOfferItem, VerrinGamePlatform::Data::MiniEventSeedItem,
             VerrinGamePlatform::Data::MiniEventWispItem, VerrinGamePlatform::Data::MiniEventMiscItem,
             VerrinGamePlatform::Data::MiniEventRewardItem, VerrinGamePlatform::Data::MiniEventCharacterItem,
             VerrinGamePlatform::Data::MiniEventCharacterNarrativeItem,
             VerrinGamePlatform::Data::NectarFlowerItem, VerrinGamePlatform::Data::SummoningPoolItem,
             VerrinGamePlatform::Data::MissionExtraData, VerrinGamePlatform::Data::LunarPhaseItem,
             VerrinGamePlatform::Data::ZodiacPhaseItem, VerrinGamePlatform::Data::SocialPointRewardItem>
        tables;
};

}  // namespace test
