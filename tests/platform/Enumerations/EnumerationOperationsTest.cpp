// The words and steps of the trait, rarity and summon enumerations, and their fixed failure messages.
#include <gtest/gtest.h>

#include <string>

#include "engine/Text/ArgumentException.h"
#include "platform/Enumerations/RarityOperations.h"
#include "platform/Enumerations/SummonTraitOperations.h"
#include "platform/Enumerations/SummonTypeOperations.h"
#include "platform/Enumerations/TraitOperations.h"

namespace {

using namespace VerrinGamePlatform::Enumerations;

// Runs a callable and turns its outcome into text, so the tests here can check a failure message
// with the same EXPECT_EQ they use for ordinary results. Each test pairs look-ups that succeed
// with look-ups that throw, and fixes the exact wording of the message. The catch names
// ArgumentException alone, so an exception outside that type passes through and gtest fails the
// test.
template <class F>
std::string failure(F&& f) {
    try {
        f();
    } catch (const eng::ArgumentException& e) {
        return e.what();
    }
    // A callable that returns normally gives this marker. None of the expected messages equals it,
    // so a missing throw shows up as a readable mismatch.
    return "(no failure)";
}

TEST(RarityOperationsTest, ParsesThreeSpellingsOnly) {
    EXPECT_EQ(RarityOperations::Parse("Rare"), Rarity::Rare);
    EXPECT_EQ(RarityOperations::Parse("rare"), Rarity::Rare);
    EXPECT_EQ(RarityOperations::Parse("LEGENDARY"), Rarity::Legendary);
    // Mixed case is refused, although the declared, all-lower and all-upper spellings pass. The
    // message repeats the input untrimmed, which is why the next expectation has two spaces: one
    // from the message and one from " rare".
    EXPECT_EQ(failure([] { RarityOperations::Parse("rARE"); }), "Unable to parse rarity rARE");
    EXPECT_EQ(failure([] { RarityOperations::Parse(" rare"); }), "Unable to parse rarity  rare");
    EXPECT_EQ(failure([] { RarityOperations::Parse(""); }), "Unable to parse rarity ");
}

TEST(RarityOperationsTest, StepsStopAtTheEnds) {
    EXPECT_EQ(RarityOperations::Upgrade(Rarity::Common), Rarity::Uncommon);
    EXPECT_EQ(RarityOperations::Upgrade(Rarity::Epic), Rarity::Legendary);
    EXPECT_EQ(RarityOperations::Upgrade(Rarity::Legendary), Rarity::Legendary);
    // A number cast to the enumeration does not throw here: 0 gives Legendary, the same answer as
    // the top step.
    EXPECT_EQ(RarityOperations::Upgrade(static_cast<Rarity>(0)), Rarity::Legendary);
    EXPECT_EQ(RarityOperations::Downgrade(Rarity::Legendary), Rarity::Epic);
    EXPECT_EQ(RarityOperations::Downgrade(Rarity::Uncommon), Rarity::Common);
    EXPECT_EQ(RarityOperations::Downgrade(Rarity::Common), Rarity::Common);
    EXPECT_EQ(RarityOperations::GetValueForRarity(Rarity::Epic), 20);
    // Likewise 6 is answered with a value of 0, not with an exception.
    EXPECT_EQ(RarityOperations::GetValueForRarity(static_cast<Rarity>(6)), 0);
}

TEST(SummonTraitOperationsTest, WordsBothWays) {
    EXPECT_EQ(SummonTraitOperations::StringToTrait("setEgg"), SummonTrait::SetEgg);
    EXPECT_EQ(failure([] { SummonTraitOperations::StringToTrait("setegg"); }),
              "Couldn't find SummonTrait entry for string setegg");
    EXPECT_EQ(SummonTraitOperations::TraitToString(SummonTrait::Region), "region");
    // The value has no name to print, so the message ends in its number. SummonType::None below
    // does have a name, and its message ends in "None".
    EXPECT_EQ(failure([] { SummonTraitOperations::TraitToString(static_cast<SummonTrait>(9)); }),
              "Couldn't find string entry for SummonTrait 9");
}

TEST(SummonTypeOperationsTest, NoneHasNoWord) {
    EXPECT_EQ(SummonTypeOperations::StringToType("dupe"), SummonType::Duplicate);
    EXPECT_EQ(SummonTypeOperations::TypeToString(SummonType::NewSpecies), "new");
    EXPECT_EQ(failure([] { SummonTypeOperations::TypeToString(SummonType::None); }),
              "Couldn't find string entry for SummonType None");
    EXPECT_EQ(failure([] { SummonTypeOperations::StringToType("Basic"); }),
              "Couldn't find SummonType entry for string Basic");
}

TEST(TraitOperationsTest, SetTypesNamesAndOrders) {
    EXPECT_EQ(TraitOperations::GetTrait(SetType::NORMAL), Trait::None);
    EXPECT_EQ(TraitOperations::GetTrait(SetType::MINI_EVENT_REWARD), Trait::MiniEventReward);
    // Values just outside the two ends tried above, 0 and 10, must both throw and not fall back to
    // Trait::None.
    EXPECT_EQ(failure([] { TraitOperations::GetTrait(static_cast<SetType>(0)); }), "unhandled SetType: 0");
    EXPECT_EQ(failure([] { TraitOperations::GetTrait(static_cast<SetType>(10)); }), "unhandled SetType: 10");
    EXPECT_EQ(TraitOperations::StringToTrait("SpecialChange"), Trait::SpecialChange);
    EXPECT_EQ(failure([] { TraitOperations::StringToTrait("america"); }),
              "Couldn't find Trait entry for string america");
    EXPECT_EQ(TraitOperations::TraitToString(Trait::Oceania), "Oceania");
    EXPECT_EQ(failure([] { TraitOperations::TraitToString(static_cast<Trait>(25)); }),
              "Couldn't find string entry for SummonTrait 25");
    // Vectors compare element by element, so this fixes the sequence Small, Medium, Large as well
    // as the members.
    EXPECT_EQ(TraitOperations::TraitOrders().at(SummonTrait::Size),
              (std::vector<Trait>{Trait::Small, Trait::Medium, Trait::Large}));
    // Egg has no order at all, not an empty one, so code that reads this map must allow for a
    // missing key; at() would throw for it.
    EXPECT_EQ(TraitOperations::TraitOrders().count(SummonTrait::Egg), 0u);
}

}  // namespace
