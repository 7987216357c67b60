/*
 * Gathers the static-data record types and declares, for each, that its table class and its JSON
 * member tables are instantiated elsewhere. The first block covers the DatabaseTable classes, the
 * second the tableOf functions, with two entries per record: one for the record and one for its
 * table. A file that includes this header compiles references to those instantiations, and the
 * linker joins them to the single definitions. The includes come first because the declarations
 * name the record types and the DatabaseTable template.
 */
#pragma once
// The game's static-data record types and their tables. A table of a record type is costly to compile
// (its loading coroutines and its JSON reader), so each is compiled once, in the record type's own
// source file, with the member tables that the table and its records are read by. Include this header for
// DatabaseTable.h wherever a table of them is made, and in each record's source (before its copies).
#include "Groundwell/Database/DatabaseTable.h"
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

namespace Quorrel::Groundwell::Data {

// An extern template line stops the including file from generating the class's non-inline members,
// yet the class layout is still instantiated, so DatabaseTable.h must be included above. The
// program then needs exactly one matching "template class" definition; without it, a use of those
// members fails at link time, not at compile time. Where a source file has both, the definition
// must come after this declaration. The block sits in DatabaseTable's own namespace, which lets
// the template be named without qualification.
extern template class DatabaseTable<VerrinGamePlatform::Data::SpeciesItem>;
extern template class DatabaseTable<VerrinGamePlatform::Data::SummoningDataItem>;
extern template class DatabaseTable<VerrinGamePlatform::Data::SetDetailsItem>;
extern template class DatabaseTable<VerrinGamePlatform::Data::FlowerPercentItem>;
extern template class DatabaseTable<VerrinGamePlatform::Data::DecorationItem>;
extern template class DatabaseTable<VerrinGamePlatform::Data::MissionItem>;
extern template class DatabaseTable<VerrinGamePlatform::Data::AbilityItem>;
extern template class DatabaseTable<VerrinGamePlatform::Data::GoalItem>;
extern template class DatabaseTable<VerrinGamePlatform::Data::BuffItem>;
extern template class DatabaseTable<VerrinGamePlatform::Data::EventDetailItem>;
extern template class DatabaseTable<VerrinGamePlatform::Data::CreatureDetailItem>;
extern template class DatabaseTable<VerrinGamePlatform::Data::ShopListItem>;
extern template class DatabaseTable<VerrinGamePlatform::Data::HCShopListItem>;
extern template class DatabaseTable<VerrinGamePlatform::Data::ShopPackItem>;
extern template class DatabaseTable<VerrinGamePlatform::Data::ShopOfferItem>;
extern template class DatabaseTable<VerrinGamePlatform::Data::MiniEventSeedItem>;
extern template class DatabaseTable<VerrinGamePlatform::Data::MiniEventWispItem>;
extern template class DatabaseTable<VerrinGamePlatform::Data::MiniEventMiscItem>;
extern template class DatabaseTable<VerrinGamePlatform::Data::MiniEventRewardItem>;
extern template class DatabaseTable<VerrinGamePlatform::Data::MiniEventCharacterItem>;
extern template class DatabaseTable<VerrinGamePlatform::Data::MiniEventCharacterNarrativeItem>;
// A worked pair: this line is the declaration, and NectarFlowerItem.cpp holds the matching
// "template class" line that generates the code. Every other file that uses this table links to
// that copy.
extern template class DatabaseTable<VerrinGamePlatform::Data::NectarFlowerItem>;
extern template class DatabaseTable<VerrinGamePlatform::Data::SummoningPoolItem>;
// Only the outer record has a table. MissionGroupRewardItem, which sits in one of its lists, is
// not an IDatabaseRecord and so has no line here.
extern template class DatabaseTable<VerrinGamePlatform::Data::MissionExtraData>;
extern template class DatabaseTable<VerrinGamePlatform::Data::LunarPhaseItem>;
extern template class DatabaseTable<VerrinGamePlatform::Data::ZodiacPhaseItem>;
extern template class DatabaseTable<VerrinGamePlatform::Data::SocialPointRewardItem>;
extern template class DatabaseTable<VerrinGamePlatform::Data::MiscItem>;
// Stands for its row types too: NectarRarityMultiplier, PediaImageTier and PremFrogRollTier are
// rows inside this record, not records with tables of their own.
extern template class DatabaseTable<VerrinGamePlatform::Data::MiscDictionaries>;
// A new record type needs its include above, a line in this block, a pair in the block below and
// the matching definitions in one source file. Leaving out a line here does not change behaviour:
// files that use the table would instantiate it themselves, at the cost of build time.
extern template class DatabaseTable<VerrinGamePlatform::Data::PerchItem>;

}  // namespace Quorrel::Groundwell::Data

namespace eng::json::detail {

// tableOf is a function template, so its declaration repeats the full signature, and the return
// type must match the template's. It takes no arguments, so the record type has to be spelled out.
// The records' describe functions are themselves templates with a defaulted parameter, which means
// that their bodies are compiled only where something uses them. Declaring tableOf extern
// therefore also keeps that binding work out of the files that merely include the record headers.
extern template const MemberTable& tableOf<VerrinGamePlatform::Data::SpeciesItem>();
// The table is a type of its own, with a member table separate from its record's. The extern class
// line for DatabaseTable covers only that class's members, not this free function, so it needs its
// own declaration.
extern template const MemberTable&
tableOf<Quorrel::Groundwell::Data::DatabaseTable<VerrinGamePlatform::Data::SpeciesItem>>();
extern template const MemberTable& tableOf<VerrinGamePlatform::Data::SummoningDataItem>();
extern template const MemberTable&
tableOf<Quorrel::Groundwell::Data::DatabaseTable<VerrinGamePlatform::Data::SummoningDataItem>>();
extern template const MemberTable& tableOf<VerrinGamePlatform::Data::SetDetailsItem>();
extern template const MemberTable&
tableOf<Quorrel::Groundwell::Data::DatabaseTable<VerrinGamePlatform::Data::SetDetailsItem>>();
extern template const MemberTable& tableOf<VerrinGamePlatform::Data::FlowerPercentItem>();
extern template const MemberTable&
tableOf<Quorrel::Groundwell::Data::DatabaseTable<VerrinGamePlatform::Data::FlowerPercentItem>>();
extern template const MemberTable& tableOf<VerrinGamePlatform::Data::DecorationItem>();
extern template const MemberTable&
tableOf<Quorrel::Groundwell::Data::DatabaseTable<VerrinGamePlatform::Data::DecorationItem>>();
extern template const MemberTable& tableOf<VerrinGamePlatform::Data::MissionItem>();
extern template const MemberTable&
tableOf<Quorrel::Groundwell::Data::DatabaseTable<VerrinGamePlatform::Data::MissionItem>>();
extern template const MemberTable& tableOf<VerrinGamePlatform::Data::AbilityItem>();
extern template const MemberTable&
tableOf<Quorrel::Groundwell::Data::DatabaseTable<VerrinGamePlatform::Data::AbilityItem>>();
extern template const MemberTable& tableOf<VerrinGamePlatform::Data::GoalItem>();
extern template const MemberTable&
tableOf<Quorrel::Groundwell::Data::DatabaseTable<VerrinGamePlatform::Data::GoalItem>>();
extern template const MemberTable& tableOf<VerrinGamePlatform::Data::BuffItem>();
extern template const MemberTable&
tableOf<Quorrel::Groundwell::Data::DatabaseTable<VerrinGamePlatform::Data::BuffItem>>();
extern template const MemberTable& tableOf<VerrinGamePlatform::Data::EventDetailItem>();
extern template const MemberTable&
tableOf<Quorrel::Groundwell::Data::DatabaseTable<VerrinGamePlatform::Data::EventDetailItem>>();
extern template const MemberTable& tableOf<VerrinGamePlatform::Data::CreatureDetailItem>();
extern template const MemberTable&
tableOf<Quorrel::Groundwell::Data::DatabaseTable<VerrinGamePlatform::Data::CreatureDetailItem>>();
extern template const MemberTable& tableOf<VerrinGamePlatform::Data::ShopListItem>();
extern template const MemberTable&
tableOf<Quorrel::Groundwell::Data::DatabaseTable<VerrinGamePlatform::Data::ShopListItem>>();
extern template const MemberTable& tableOf<VerrinGamePlatform::Data::HCShopListItem>();
extern template const MemberTable&
tableOf<Quorrel::Groundwell::Data::DatabaseTable<VerrinGamePlatform::Data::HCShopListItem>>();
extern template const MemberTable& tableOf<VerrinGamePlatform::Data::ShopPackItem>();
extern template const MemberTable&
tableOf<Quorrel::Groundwell::Data::DatabaseTable<VerrinGamePlatform::Data::ShopPackItem>>();
extern template const MemberTable& tableOf<VerrinGamePlatform::Data::ShopOfferItem>();
extern template const MemberTable&
tableOf<Quorrel::Groundwell::Data::DatabaseTable<VerrinGamePlatform::Data::ShopOfferItem>>();
extern template const MemberTable& tableOf<VerrinGamePlatform::Data::MiniEventSeedItem>();
extern template const MemberTable&
tableOf<Quorrel::Groundwell::Data::DatabaseTable<VerrinGamePlatform::Data::MiniEventSeedItem>>();
extern template const MemberTable& tableOf<VerrinGamePlatform::Data::MiniEventWispItem>();
extern template const MemberTable&
tableOf<Quorrel::Groundwell::Data::DatabaseTable<VerrinGamePlatform::Data::MiniEventWispItem>>();
extern template const MemberTable& tableOf<VerrinGamePlatform::Data::MiniEventMiscItem>();
extern template const MemberTable&
tableOf<Quorrel::Groundwell::Data::DatabaseTable<VerrinGamePlatform::Data::MiniEventMiscItem>>();
extern template const MemberTable& tableOf<VerrinGamePlatform::Data::MiniEventRewardItem>();
extern template const MemberTable&
tableOf<Quorrel::Groundwell::Data::DatabaseTable<VerrinGamePlatform::Data::MiniEventRewardItem>>();
extern template const MemberTable& tableOf<VerrinGamePlatform::Data::MiniEventCharacterItem>();
extern template const MemberTable&
tableOf<Quorrel::Groundwell::Data::DatabaseTable<VerrinGamePlatform::Data::MiniEventCharacterItem>>();
extern template const MemberTable& tableOf<VerrinGamePlatform::Data::MiniEventCharacterNarrativeItem>();
extern template const MemberTable& tableOf<
    Quorrel::Groundwell::Data::DatabaseTable<VerrinGamePlatform::Data::MiniEventCharacterNarrativeItem>>();
extern template const MemberTable& tableOf<VerrinGamePlatform::Data::NectarFlowerItem>();
extern template const MemberTable&
tableOf<Quorrel::Groundwell::Data::DatabaseTable<VerrinGamePlatform::Data::NectarFlowerItem>>();
extern template const MemberTable& tableOf<VerrinGamePlatform::Data::SummoningPoolItem>();
extern template const MemberTable&
tableOf<Quorrel::Groundwell::Data::DatabaseTable<VerrinGamePlatform::Data::SummoningPoolItem>>();
// The row types in this record's lists have no entries here, so a file that asks for tableOf of
// MissionGroupRewardItem directly instantiates it by itself.
extern template const MemberTable& tableOf<VerrinGamePlatform::Data::MissionExtraData>();
extern template const MemberTable&
tableOf<Quorrel::Groundwell::Data::DatabaseTable<VerrinGamePlatform::Data::MissionExtraData>>();
extern template const MemberTable& tableOf<VerrinGamePlatform::Data::LunarPhaseItem>();
extern template const MemberTable&
tableOf<Quorrel::Groundwell::Data::DatabaseTable<VerrinGamePlatform::Data::LunarPhaseItem>>();
extern template const MemberTable& tableOf<VerrinGamePlatform::Data::ZodiacPhaseItem>();
extern template const MemberTable&
tableOf<Quorrel::Groundwell::Data::DatabaseTable<VerrinGamePlatform::Data::ZodiacPhaseItem>>();
extern template const MemberTable& tableOf<VerrinGamePlatform::Data::SocialPointRewardItem>();
extern template const MemberTable&
tableOf<Quorrel::Groundwell::Data::DatabaseTable<VerrinGamePlatform::Data::SocialPointRewardItem>>();
extern template const MemberTable& tableOf<VerrinGamePlatform::Data::MiscItem>();
extern template const MemberTable&
tableOf<Quorrel::Groundwell::Data::DatabaseTable<VerrinGamePlatform::Data::MiscItem>>();
extern template const MemberTable& tableOf<VerrinGamePlatform::Data::MiscDictionaries>();
extern template const MemberTable&
tableOf<Quorrel::Groundwell::Data::DatabaseTable<VerrinGamePlatform::Data::MiscDictionaries>>();
// Both blocks name the same thirty types in the same order, ending here with PerchItem. Keeping
// that order makes a type missing from one block easy to spot by comparing them.
extern template const MemberTable& tableOf<VerrinGamePlatform::Data::PerchItem>();
extern template const MemberTable&
tableOf<Quorrel::Groundwell::Data::DatabaseTable<VerrinGamePlatform::Data::PerchItem>>();

}  // namespace eng::json::detail
