// The incubator's flower slots, the summon with its goal messages and analytics, the rarity roll, and the
// debug summon test and species picks.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "engine/Files/ResourceFolder.h"
#include "platform/Data/SocialPointRewardItem.h"
#include "platform/Managers/MessagePost.h"
#include "tests/support/SummonFixture.h"

namespace {

using VerrinGamePlatform::Enumerations::SummonFlowerType;
using VerrinGamePlatform::Managers::MessageIDs;
using VerrinGamePlatform::Managers::MessagePost;

// The fixture logs what the manager reports, in order of arrival, and it outlives the single steps
// of a test. A test therefore clears the vector it compares just before the step it checks, or the
// set-up would show up in the result.
class SummonManagerTest : public test::SummonFixture {
protected:
    // Placements get a plus and removals a minus in one shared vector, so a test can check the
    // order across both signals and not just within each.
    SummonManagerTest() {
        placed = summons->OnAttractionFlowerPlaced.connect(
            [this](SummonFlowerType type, const std::shared_ptr<SummonFlowerItem>&) { events.push_back("+" + Name(type)); });
        removed = summons->OnAttractionFlowerRemoved.connect([this](SummonFlowerType type) { events.push_back("-" + Name(type)); });
        // Both goals write to the same vector, so one comparison shows which message came, that it
        // came once, and that the other one did not.
        for (MessageIDs goal : {MessageIDs::Goal_AttractWithMax, MessageIDs::Goal_AttractWithNonMax})
            MessagePost<>::Instance().Listen(goal, [this, goal] { goals.push_back(goal); });
    }

    // The enum value is used directly as the index, so the array must keep the order of the
    // enumerators. A fifth slot type needs a fifth name here, or the read runs past the end.
    static std::string Name(SummonFlowerType type) {
        const char* names[] = {"Region", "Rarity", "Size", "Special"};
        return names[static_cast<int>(type)];
    }

    // Only the rarity share varies while set and size stay at 100 %. With 0.5 exactly one of the
    // three flowers is less than full.
    void PlaceTraitFlowers(float rarityPercentage) {
        summons->PlaceFlower(Flower("set", "1", "S001", 1.0f));
        summons->PlaceFlower(Flower("rarity", "1", "Common", rarityPercentage));
        summons->PlaceFlower(Flower("size", "1", "Small", 1.0f));
    }

    std::vector<std::string> events;
    std::vector<MessageIDs> goals;
    // Kept as members so the connections last for the whole test and not just for the constructor.
    eng::Connection placed, removed;
};

TEST_F(SummonManagerTest, AnEggFlowerEmptiesAllFourSlotsBeforeItIsPlaced) {
    PlaceTraitFlowers(1.0f);
    // Drops the three plus entries of the set-up, so the list below holds only what the egg flower
    // causes.
    events.clear();
    summons->PlaceFlower(Flower("egg", "003", "003", 1.0f));
    // Special is reported as removed although no flower lay in it, so a removal event does not
    // prove that the slot was filled. The placement must come last, or a listener would clear the
    // flower it was just told of.
    EXPECT_EQ(events, (std::vector<std::string>{"-Special", "-Region", "-Rarity", "-Size", "+Special"}));
    EXPECT_EQ(summons->PlacedFlowerCount(), 1);
    // The saved text joins type, index and the share as three digits: egg, 003 and 1.0 give
    // egg_003_100. An emptied slot is saved as an empty text.
    EXPECT_EQ(save.summonBucket.traitSpecial, "egg_003_100");
    EXPECT_EQ(save.summonBucket.traitRarity, "");
    // A trait flower over it clears the special slot.
    events.clear();
    // The egg flower had already emptied the trait slots, and a trait flower clears only the
    // special slot, so a single removal comes before the placement.
    summons->PlaceFlower(Flower("rarity", "2", "Uncommon", 0.1f));
    EXPECT_EQ(events, (std::vector<std::string>{"-Special", "+Rarity"}));
}

// The number of flowers matters as well as their shares: two full trait flowers send no goal at
// all, while a single full egg flower counts as the maximum. Three trait flowers with one of them
// at 50 % send the other message.
TEST_F(SummonManagerTest, TheGoalMessageTellsWhetherEveryTraitFlowerWasFull) {
    struct Case {
        const char* name;
        std::function<void()> place;
        std::vector<MessageIDs> goals;
    };
    // The placements are lambdas so that they run inside the loop, after the slots have been
    // emptied, and not while the table is being built.
    const Case cases[] = {
        {"three at 100 %", [this] { PlaceTraitFlowers(1.0f); }, {MessageIDs::Goal_AttractWithMax}},
        {"one at 50 %", [this] { PlaceTraitFlowers(0.5f); }, {MessageIDs::Goal_AttractWithNonMax}},
        {"two flowers",
         [this] {
             summons->PlaceFlower(Flower("set", "1", "S001", 1.0f));
             summons->PlaceFlower(Flower("size", "1", "Small", 1.0f));
         },
         {}},
        {"a full egg flower", [this] { summons->PlaceFlower(Flower("egg", "003", "003", 1.0f)); },
         {MessageIDs::Goal_AttractWithMax}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Flowers and messages of the previous case would otherwise carry over; the two-flower
        // case, for one, would still have its rarity slot filled.
        summons->RemoveAllFlowers();
        goals.clear();
        c.place();
        ASSERT_TRUE(summons->RollForSummon(false).has_value());
        EXPECT_EQ(goals, c.goals);
    }
}

TEST_F(SummonManagerTest, ASummonConsumesThePlacedFlowersAndARandomOneCountsAndIsReported) {
    // With the stock emptied first, the two added eggs are all there is, and one summon must leave
    // 2 - 1 = 1.
    save.summonBucket.flowerInvntry.clear();
    inventory->ModifyFlowerInventory("egg_003_100", 2);
    summons->PlaceFlower(Flower("egg", "003", "003", 1.0f));
    EXPECT_EQ(summons->RollForSummon(false), "003");
    EXPECT_EQ(inventory->GetFlowerInventory().at("egg_003_100"), 1);
    EXPECT_EQ(EventCount("ItemSummonSuccess"), 1);
    // With the slots empty the same call becomes a random summon, which is reported under another
    // event name. The counter stands at 1 after two summons, so the egg summon was not counted as
    // random.
    summons->RemoveAllFlowers();
    EXPECT_EQ(summons->RollForSummon(false), "002");
    EXPECT_EQ(inventory->GetNumberRandomSummons(), 1);
    EXPECT_EQ(EventCount("RandomSummon"), 1);
}

TEST_F(SummonManagerTest, AFlowerFindsItsSetByTheSetsTraitIndexNotByItsRecordID) {
    // Shipped sets carry record ids such as "set_S001"; a flower names its set by the trait index.
    auto special = MakeSet("S009", 9, 8);
    // The new set has to be in the list before the loop below, so that its record id is rewritten
    // too.
    reference.SetData.push_back(special);
    // Record ids now read set_S001 while the flower still says S001. A lookup by record id would
    // find nothing, so the first expectation can pass only through the trait index.
    for (auto& set : reference.SetData) set->id = "set_" + set->setID;
    EXPECT_TRUE(summons->CheckFlowerValidForCurrentSummon(*Flower("set", "1", "S001", 0.1f)));
    EXPECT_FALSE(summons->CheckFlowerValidForCurrentSummon(*Flower("set", "7", "S007", 0.1f))) << "no such set";
    EXPECT_FALSE(summons->CheckFlowerValidForCurrentSummon(*Flower("setEgg", "9", "S009", 0.1f)))
        << "a socially locked set stays shut";
    // The list holds the same shared object, so changing the type here takes effect at once,
    // without a reload. Nothing but the type differs from the refused call before it.
    special->setType = 4;
    EXPECT_TRUE(summons->CheckFlowerValidForCurrentSummon(*Flower("setEgg", "9", "S009", 0.1f)));
}

// Weights Common 45 and Legendary 3: the first group wins for r from 0 to its weight inclusive.
TEST_F(SummonManagerTest, TheRarityRollTakesTheFirstGroupUpToItsWeight) {
    const std::vector<std::shared_ptr<SpeciesItem>> list = {Species("001", "S001", "Common"),
                                                            Species("005", "S001", "Legendary")};
    // The weights add up to 48, so r runs from 0 to 47. Because the bound is inclusive, Common
    // takes the 46 values 0 to 45 and Legendary the two values 46 and 47.
    for (int r = 0; r < 48; ++r) {
        SCOPED_TRACE(r);
        // Each pass scripts two numbers: the rarity roll, then the pick within the winning group.
        // Each group has one species, so 0 is the only index that fits.
        rng.queueInts({r, 0});
        EXPECT_EQ(summons->DoRarityRollOnSpeciesList(list)->rarity, r <= 45 ? "Common" : "Legendary");
    }
}

}  // namespace

namespace {

TEST_F(SummonManagerTest, ASavedSlotThatDoesNotReadStaysEmptyAndKeepsItsSavedText) {
    // One readable and one unreadable text side by side show that a bad slot does not stop the
    // others from being restored.
    save.summonBucket.traitRarity = "rarity_1_050";
    save.summonBucket.traitSize = "nonsense";
    events.clear();
    // The start reads the slots from the save and announces a restored flower with the same event
    // as a fresh placement.
    summons->ManualStart();
    EXPECT_EQ(events, std::vector<std::string>{"+Rarity"});
    EXPECT_FALSE(summons->IsFlowerPlaced(SummonFlowerType::Size));
    // The text that could not be read is not overwritten with an empty one, so a start loses
    // nothing from the save.
    EXPECT_EQ(save.summonBucket.traitSize, "nonsense");
    EXPECT_TRUE(capture.contains("the saved flower nonsense does not read"));
}

}  // namespace

namespace {

TEST_F(SummonManagerTest, TheSummonTestLogsItsFirstRandomSummonThenItsPassesAndEnds) {
    // No slot draws a flower in any pass, so every pass is a plain random summon.
    for (int draw = 0; draw < 3 * 1000; ++draw) rng.queueFloat(0.0f);
    // The task runs inside this call up to its first wait, which is why the first log line can be
    // checked before the engine has made a step.
    eng::Task<> run = summons->SummonTestAsync();
    EXPECT_TRUE(capture.contains("SummonManager: test species summoned 002, first fully random test"));
    EXPECT_FALSE(run.isCompleted()) << "it waits between passes";
    ASSERT_TRUE(engine.runUntil([&] { return run.isCompleted(); }, 1000000, 600.0));
    EXPECT_FALSE(run.isFaulted());
    EXPECT_TRUE(capture.contains("SummonManager: test species summoned 002, test count 0"));
    // All 3 times 1000 = 3000 queued floats must be used up. Some would be left if the run ended
    // early or skipped a roll.
    EXPECT_EQ(rng.scriptedFloatsLeft(), 0u);
    EXPECT_EQ(summons->PlacedFlowerCount(), 0);
}

TEST_F(SummonManagerTest, TheDebugSpeciesAreThePupaFoldersOfTheContentOrElseOneToNine) {
    // There are no Pupa folders yet, so the fallback answers: index 0 gives 001 and index 8 gives
    // 009, the two ends of the range.
    rng.queueInts({0, 8});
    EXPECT_EQ(summons->GetRandomDebugSpecies(), "001");
    EXPECT_EQ(summons->GetRandomDebugSpecies(), "009");
    // Only folders count, not the files beside them.
    const auto pupae = engine.resources().root() / "Assets/Glissom/Sprites/AnimationAssets/Pupa";
    // The folders appear after two picks have been made and are still found, so the list must not
    // be fixed at the first call.
    std::filesystem::create_directories(pupae / "101");
    std::filesystem::create_directories(pupae / "102");
    // If files counted, 101.meta would sort between the two folders and index 1 would return it in
    // place of 102.
    std::ofstream(pupae / "101.meta") << "meta";
    rng.queueInts({0, 1});
    EXPECT_EQ(summons->GetRandomDebugSpecies(), "101");
    EXPECT_EQ(summons->GetRandomDebugSpecies(), "102");
}

TEST_F(SummonManagerTest, ARandomDebugSpeciesIsNeverTheFirstRow) {
    std::set<std::string> drawn;
    // The draws are not scripted. Two hundred of them make it practically certain that both
    // allowed species turn up, and a single draw of the first row would fail the comparison.
    for (int draw = 0; draw < 200; ++draw) drawn.insert(summons->GetRandomSpeciesID());
    EXPECT_EQ(drawn, (std::set<std::string>{"002", "003"}));
}

}  // namespace

namespace {
namespace social_summons {

using VerrinGamePlatform::Data::SocialPointRewardItem;
using VerrinGamePlatform::Enumerations::SetType;

// A locked social set of two species, opened by social levels 1 and 2.
class SocialSummonTest : public SummonManagerTest {
protected:
    // The rows must be in their tables before the reference data starts, since the start is what
    // takes them in.
    SocialSummonTest() {
        table<SetDetailsItem>().items.push_back(MakeSet("S008", 8, static_cast<int>(SetType::LOCKED_SOCIAL)));
        table<SpeciesItem>().items.push_back(Species("101", "S008"));
        table<SpeciesItem>().items.push_back(Species("102", "S008"));
        // The position in this array equals the level that opens the species. The first row gives
        // nothing and belongs to level 0, so level 1 opens 101 and level 2 opens 102.
        const char* rewards[] = {"", "butterfly_101", "butterfly_102"};
        for (int index = 0; index < 3; ++index) {
            auto row = std::make_shared<SocialPointRewardItem>();
            row->id = std::to_string(index + 1);
            row->xpNeeded = "5";
            row->RewardItems = {rewards[index], 1};
            table<SocialPointRewardItem>().items.push_back(row);
        }
        reference.ManualStart();
        social = &container.resolve<VerrinGamePlatform::Managers::SocialPointsManager>();
    }

    // One call yields at most one species, so the open ones are gathered over 40 rolls, enough to
    // meet both of two. A closed set yields no species, and the result stays empty.
    std::set<std::string> Summoned() {
        std::set<std::string> found;
        for (int roll = 0; roll < 40; ++roll)
            if (auto species = summons->GetCurrentSpecialSummonForSetType(SetType::LOCKED_SOCIAL))
                found.insert(species->id);
        return found;
    }

    VerrinGamePlatform::Managers::SocialPointsManager* social = nullptr;
};

TEST_F(SocialSummonTest, ALockedSocialSetEggOffersOnlyTheSpeciesTheSocialLevelOpened) {
    const auto flower = Flower("setEgg", "8", "S008", 1.0f);
    struct Case {
        int level;
        bool valid;
        std::set<std::string> summoned;
    };
    // Levels add up: level 2 still offers 101 along with 102. At level 0 the flower is refused and
    // the direct summon gives nothing either, so both ways in agree.
    const Case cases[] = {{0, false, {}}, {1, true, {"101"}}, {2, true, {"101", "102"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        social->Start(c.level, 0, nullptr);
        EXPECT_EQ(summons->CheckFlowerValidForCurrentSummon(*flower), c.valid);
        EXPECT_EQ(Summoned(), c.summoned);
    }
    // A migrated player's override opens the whole set.
    social->Start(0, 0, nullptr);
    // The level is back at 0, which opened nothing in the table above, so it is the override alone
    // that opens both species.
    social->SetMigrationFunctions([] { return true; }, [](int) { return std::pair<std::string, int>{}; });
    EXPECT_TRUE(summons->CheckFlowerValidForCurrentSummon(*flower));
    EXPECT_EQ(Summoned(), (std::set<std::string>{"101", "102"}));
}

}  // namespace social_summons
}  // namespace
