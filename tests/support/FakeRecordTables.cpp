/*
 * Holds the one compiled copy of the fake table for each record type, so that the test sources
 * sharing the header need not each generate the same virtual methods. It has no logic of its own;
 * the list mirrors the extern declarations in the header, in the same order.
 */
#include "tests/support/FakeRecordTables.h"

namespace test {

// An explicit instantiation must stand in a namespace that encloses the template, hence the test
// namespace around the list. Each line compiles every member of the table, used or not, so a
// record type that breaks any one of them fails here.
template class FakeDatabaseTable<VerrinGamePlatform::Data::SpeciesItem>;
template class FakeDatabaseTable<VerrinGamePlatform::Data::SummoningDataItem>;
template class FakeDatabaseTable<VerrinGamePlatform::Data::SetDetailsItem>;
template class FakeDatabaseTable<VerrinGamePlatform::Data::FlowerPercentItem>;
template class FakeDatabaseTable<VerrinGamePlatform::Data::DecorationItem>;
template class FakeDatabaseTable<VerrinGamePlatform::Data::MissionItem>;
template class FakeDatabaseTable<VerrinGamePlatform::Data::AbilityItem>;
template class FakeDatabaseTable<VerrinGamePlatform::Data::GoalItem>;
template class FakeDatabaseTable<VerrinGamePlatform::Data::BuffItem>;
template class FakeDatabaseTable<VerrinGamePlatform::Data::EventDetailItem>;
template class FakeDatabaseTable<VerrinGamePlatform::Data::CreatureDetailItem>;
template class FakeDatabaseTable<VerrinGamePlatform::Data::ShopListItem>;
template class FakeDatabaseTable<VerrinGamePlatform::Data::HCShopListItem>;
template class FakeDatabaseTable<VerrinGamePlatform::Data::ShopPackItem>;
template class FakeDatabaseTable<VerrinGamePlatform::Data::ShopOfferItem>;
template class FakeDatabaseTable<VerrinGamePlatform::Data::MiniEventSeedItem>;
template class FakeDatabaseTable<VerrinGamePlatform::Data::MiniEventWispItem>;
template class FakeDatabaseTable<VerrinGamePlatform::Data::MiniEventMiscItem>;
template class FakeDatabaseTable<VerrinGamePlatform::Data::MiniEventRewardItem>;
template class FakeDatabaseTable<VerrinGamePlatform::Data::MiniEventCharacterItem>;
template class FakeDatabaseTable<VerrinGamePlatform::Data::MiniEventCharacterNarrativeItem>;
template class FakeDatabaseTable<VerrinGamePlatform::Data::NectarFlowerItem>;
template class FakeDatabaseTable<VerrinGamePlatform::Data::SummoningPoolItem>;
template class FakeDatabaseTable<VerrinGamePlatform::Data::MissionExtraData>;
template class FakeDatabaseTable<VerrinGamePlatform::Data::LunarPhaseItem>;
template class FakeDatabaseTable<VerrinGamePlatform::Data::ZodiacPhaseItem>;
template class FakeDatabaseTable<VerrinGamePlatform::Data::SocialPointRewardItem>;
template class FakeDatabaseTable<VerrinGamePlatform::Data::MiscItem>;
template class FakeDatabaseTable<VerrinGamePlatform::Data::MiscDictionaries>;
// To add a record type, include its header in FakeRecordTables.h, declare it extern there and
// instantiate it here. With the extern line alone, a test that makes such a table fails at link
// time.
template class FakeDatabaseTable<VerrinGamePlatform::Data::PerchItem>;

}  // namespace test
