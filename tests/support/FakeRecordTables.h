/*
 * Brings the record types and the fake table together, then declares each table as instantiated
 * elsewhere. A test source that includes this can create and fill the tables as usual, while their
 * virtual tables and out-of-line members come from FakeRecordTables.cpp, which must therefore be
 * linked into the program. The record headers are included in full because bodies such as the
 * item->ID() lookup need the complete type wherever the compiler instantiates them.
 */
#pragma once
// Fake tables of the game's record types, compiled once for the test programs (FakeRecordTables.cpp).
// Include this header, rather than FakeDatabaseTable.h, in a test that makes fakes of those types.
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
#include "tests/support/FakeDatabaseTable.h"

namespace test {

// An extern template line is a promise that some other source holds the definition. The compiler
// may still expand a member here to inline it, but it relies on the other source for the rest. A
// type missing from this list still works with FakeDatabaseTable; it is just instantiated again in
// every source that uses it.
extern template class FakeDatabaseTable<VerrinGamePlatform::Data::SpeciesItem>;
extern template class FakeDatabaseTable<VerrinGamePlatform::Data::SummoningDataItem>;
extern template class FakeDatabaseTable<VerrinGamePlatform::Data::SetDetailsItem>;
extern template class FakeDatabaseTable<VerrinGamePlatform::Data::FlowerPercentItem>;
extern template class FakeDatabaseTable<VerrinGamePlatform::Data::DecorationItem>;
extern template class FakeDatabaseTable<VerrinGamePlatform::Data::MissionItem>;
extern template class FakeDatabaseTable<VerrinGamePlatform::Data::AbilityItem>;
extern template class FakeDatabaseTable<VerrinGamePlatform::Data::GoalItem>;
extern template class FakeDatabaseTable<VerrinGamePlatform::Data::BuffItem>;
extern template class FakeDatabaseTable<VerrinGamePlatform::Data::EventDetailItem>;
extern template class FakeDatabaseTable<VerrinGamePlatform::Data::CreatureDetailItem>;
extern template class FakeDatabaseTable<VerrinGamePlatform::Data::ShopListItem>;
extern template class FakeDatabaseTable<VerrinGamePlatform::Data::HCShopListItem>;
extern template class FakeDatabaseTable<VerrinGamePlatform::Data::ShopPackItem>;
extern template class FakeDatabaseTable<VerrinGamePlatform::Data::ShopOfferItem>;
extern template class FakeDatabaseTable<VerrinGamePlatform::Data::MiniEventSeedItem>;
extern template class FakeDatabaseTable<VerrinGamePlatform::Data::MiniEventWispItem>;
extern template class FakeDatabaseTable<VerrinGamePlatform::Data::MiniEventMiscItem>;
extern template class FakeDatabaseTable<VerrinGamePlatform::Data::MiniEventRewardItem>;
extern template class FakeDatabaseTable<VerrinGamePlatform::Data::MiniEventCharacterItem>;
extern template class FakeDatabaseTable<VerrinGamePlatform::Data::MiniEventCharacterNarrativeItem>;
extern template class FakeDatabaseTable<VerrinGamePlatform::Data::NectarFlowerItem>;
extern template class FakeDatabaseTable<VerrinGamePlatform::Data::SummoningPoolItem>;
// This type and MiscDictionaries go through the same template as the others, so they too must
// offer ID(): the explicit instantiation compiles GetItemSynchronous even if no test looks up a
// record by ID.
extern template class FakeDatabaseTable<VerrinGamePlatform::Data::MissionExtraData>;
extern template class FakeDatabaseTable<VerrinGamePlatform::Data::LunarPhaseItem>;
extern template class FakeDatabaseTable<VerrinGamePlatform::Data::ZodiacPhaseItem>;
extern template class FakeDatabaseTable<VerrinGamePlatform::Data::SocialPointRewardItem>;
extern template class FakeDatabaseTable<VerrinGamePlatform::Data::MiscItem>;
extern template class FakeDatabaseTable<VerrinGamePlatform::Data::MiscDictionaries>;
// Keep this list equal to the one in FakeRecordTables.cpp: a line removed there but left here
// shows up only when a program using that table is linked.
extern template class FakeDatabaseTable<VerrinGamePlatform::Data::PerchItem>;

}  // namespace test
