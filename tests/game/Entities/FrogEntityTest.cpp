/*
 * Runs a frog through its cage, shop, touches, feeding, theming and saves, and checks the frog
 * against the inventory behind it. The inventory's cage counts are the lasting record; the frog
 * reads them as it starts, shows part of them as food entities and keeps the rest as a reserve.
 * Tests therefore fill the cage before making the frog, then call it directly or through the
 * message post and let frames pass. Rewards are granted at once and shown later, so many checks
 * come in pairs, one before time runs and one after.
 */
#include "game/Entities/FrogEntity.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Scene/SceneObject.h"
#include "game/Entities/FrogFoodEntity.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Data/PremFrogRollTier.h"
#include "platform/Data/VerrinGameSaveData.h"
#include "platform/Managers/MessageIDs.h"
#include "platform/Managers/MessagePost.h"
#include "platform/Managers/PlayerInventory.h"
#include "tests/game/Entities/FrogFixture.h"
#include "tests/support/LogCapture.h"

namespace {
namespace frog_entity_test {

using Glissom::Entities::FrogEntity;
using Glissom::Entities::FrogFoodEntity;
using FrogState = FrogEntity::FrogState;
using VerrinGamePlatform::Constants::VerrinConstants;
using VerrinGamePlatform::Managers::MessageIDs;
using VerrinGamePlatform::Managers::MessagePost;
using VerrinGamePlatform::Managers::SpawnsListType;

class FrogEntityTest : public test::FrogFixture {
protected:
    // Sets the count in the inventory, not in a frog; used before frog(), so that the new frog
    // reads it.
    void cage(const std::string& id, int n) {
        inventory->SetFlowersInWorldOrInCage(SpawnsListType::InCage, id, n);
    }
    // What the save counts as caged, with the reserve included; shown() counts the food entities
    // that stand in the cage. The two differ once a food is past its maximum.
    int caged(const std::string& id) { return count(SpawnsListType::InCage, id); }
    int shown(const FrogEntity& made, const std::string& id) const {
        const auto caged = made.CagedFood();
        return static_cast<int>(std::count_if(caged.begin(), caged.end(),
                                              [&](const FrogFoodEntity* f) { return f->FoodID() == id; }));
    }
    FrogEntity& frog(bool unlocked = true) { return makeFrog(unlocked); }
};

TEST_F(FrogEntityTest, TheCageShowsUpToItsMaximumOfEachFoodAndKeepsTheRestInReserve) {
    struct Case {
        int treats, delicacies;
        int shownTreats, treatReserve, shownDelicacies;
        bool full;
    };
    // The cage shows at most 6 treats and 2 delicacies. Of 9 treats 6 are shown and 3 wait; of 14,
    // 8 wait. It is full when both kinds are at their maximum, so the last case, with 5 delicacies
    // but just 3 treats, is not.
    for (const Case& c :
         {Case{9, 0, 6, 3, 0, false}, Case{14, 2, 6, 8, 2, true}, Case{3, 5, 3, 0, 2, false}}) {
        SCOPED_TRACE(std::to_string(c.treats) + " treats, " + std::to_string(c.delicacies) + " delicacies");
        cage("FROGFOOD_B", c.treats);
        cage("FROGFOOD_A", c.delicacies);
        int full = 0, notFull = 0;
        // Both listeners are on before the frog is made, because it reports its cage while
        // starting.
        MessagePost<std::string>::Instance().Listen(MessageIDs::OnFrogCageFull,
                                                    [&](const std::string&) { ++full; });
        MessagePost<std::string>::Instance().Listen(MessageIDs::OnFrogCageNotFull,
                                                    [&](const std::string&) { ++notFull; });
        FrogEntity& made = frog();
        EXPECT_EQ(shown(made, "FROGFOOD_B"), c.shownTreats);
        EXPECT_EQ(shown(made, "FROGFOOD_A"), c.shownDelicacies);
        // The food map holds the whole count, shown and waiting together; the reserve map holds
        // the part above the maximum.
        EXPECT_EQ(made.food["FROGFOOD_B"], c.treats);
        EXPECT_EQ(made.foodReserves["FROGFOOD_B"], c.treatReserve);
        EXPECT_EQ(made.IsCageFull(), c.full);
        EXPECT_EQ(full, c.full ? 1 : 0);
        EXPECT_EQ(notFull, c.full ? 0 : 1);
        // The listeners hold references to this pass's counters, so they are cleared before those
        // go out of scope.
        MessagePost<std::string>::Instance().ClearListen(MessageIDs::OnFrogCageFull);
        MessagePost<std::string>::Instance().ClearListen(MessageIDs::OnFrogCageNotFull);
        made.sceneObject().destroy();
        // The foods are entities of their own, so each is cleaned up as well, or the next case
        // could find them.
        for (FrogFoodEntity* food : made.CagedFood()) food->Cleanup();
        frame();
    }
}

TEST_F(FrogEntityTest, ASavedNegativeCountReadsAsAnEmptyCageLoggedAndPutRight) {
    // Capturing starts before the frog is made, since the bad count is found and logged while it
    // starts.
    test::LogCapture log;
    cage("FROGFOOD_B", 2);
    (*inventory->GetFlowersInWorldOrInCage(SpawnsListType::InCage))["FROGFOOD_A"] = -3;
    FrogEntity& made = frog();
    EXPECT_EQ(made.food["FROGFOOD_A"], 0);
    // The negative count adds nothing: 2 + 0, not 2 - 3.
    EXPECT_EQ(made.GetFoodCount(), 2);
    // The inventory is corrected too, not just the frog's own copy, so the next save no longer
    // holds the -3.
    EXPECT_EQ(caged("FROGFOOD_A"), 0);
    EXPECT_TRUE(log.contains("-3 of FROGFOOD_A"));
}

TEST_F(FrogEntityTest, TheBookkeepingFillsTheCageFromTheReserveAndNeverPastItsMaximum) {
    cage("FROGFOOD_B", 6);
    cage("FROGFOOD_A", 1);
    FrogEntity& made = frog();
    // A seventh treat goes to the reserve; five delicacies at once fill the one free place.
    made.AddFrogFoodInCage("FROGFOOD_B");
    // This change goes through the inventory and not the frog, which has to pick it up by itself.
    // 1 + 5 makes 6 delicacies: 2 shown and 4 in reserve.
    inventory->ModifyFlowersInWorldOrInCage(SpawnsListType::InCage, "FROGFOOD_A", 5);
    frame();
    EXPECT_EQ(shown(made, "FROGFOOD_B"), 6);
    EXPECT_EQ(made.food["FROGFOOD_B"], 7);
    EXPECT_EQ(made.foodReserves["FROGFOOD_B"], 1);
    EXPECT_EQ(shown(made, "FROGFOOD_A"), 2);
    EXPECT_EQ(made.foodReserves["FROGFOOD_A"], 4);
    // A treat eaten while one waits in reserve brings a new one into the cage.
    FrogFoodEntity* eaten = made.CagedFood().front();
    // The first food in the cage may be a delicacy, so the loop looks for a treat.
    for (FrogFoodEntity* food : made.CagedFood())
        if (food->FoodID() == "FROGFOOD_B") eaten = food;
    // Feeding does the counting, and the eaten entity is cleaned up separately afterwards. Of the
    // 7 treats 6 are left; the one in reserve moves into the cage, so 6 are still shown and the
    // reserve is empty.
    made.OnFeedSuccess(*eaten);
    eaten->Cleanup();
    frame();
    EXPECT_EQ(shown(made, "FROGFOOD_B"), 6);
    EXPECT_EQ(made.foodReserves["FROGFOOD_B"], 0);
    EXPECT_EQ(caged("FROGFOOD_B"), 6);
}

TEST_F(FrogEntityTest, BuyingFoodTakesThePriceAndFillsTheCageInOneStepOrAsksForHardCurrency) {
    FrogEntity& made = frog();
    inventory->ModifyHC(6, "seed", 1);
    made.PurchaseFoodAction("FROGFOOD_B");
    // A treat costs 5, so 6 leaves 1. Price and treat change hands within the call, with no frame
    // in which one is done without the other.
    EXPECT_EQ(hc(), 1);
    EXPECT_EQ(caged("FROGFOOD_B"), 1);
    EXPECT_EQ(made.food["FROGFOOD_B"], 1);
    // Too little for another: the dialog, and nothing changes.
    made.PurchaseFoodAction("FROGFOOD_B");
    // 1 does not pay 5: the dialog opens, and neither the currency nor the cage moves.
    EXPECT_EQ(dialogs.buyHC, 1);
    EXPECT_EQ(hc(), 1);
    EXPECT_EQ(caged("FROGFOOD_B"), 1);
    // A food the misc data does not price is not sold.
    test::LogCapture log;
    made.PurchaseFoodAction("FROGFOOD_EVENT_B");
    EXPECT_EQ(caged("FROGFOOD_EVENT_B"), 0);
    // Takes the first price out of the misc data; the log below shows that it was FROGFOOD_A's.
    // The panel has to open without it and hide that purchase.
    misc.miscDict->customItemValues.erase(misc.miscDict->customItemValues.begin());
    made.OpenStatusPanel();
    EXPECT_TRUE(log.contains("\"FROGFOOD_A\": its purchase is hidden"));
}

TEST_F(FrogEntityTest, TheStateMachineRefusesReadyWhileWorkingAndReturnsToIdle) {
    cage("FROGFOOD_B", 1);
    FrogEntity& made = frog();
    EXPECT_TRUE(made.Idling());
    made.GetReady();
    EXPECT_EQ(made.GetState(), FrogState::READY);
    made.GetUnReady();
    EXPECT_TRUE(made.Idling());
    run(1.1);
    made.FeedFrog("FROGFOOD_B", 1);
    EXPECT_TRUE(made.Working());
    // A frog made READY in the middle of a meal would lose track of the reward it still has to
    // show.
    made.GetReady();
    EXPECT_TRUE(made.Working()) << "a WORKING frog refuses READY";
    // Touches are refused as well while it works, so a tap can't start anything that cuts across
    // the feed.
    EXPECT_FALSE(made.OnTouchDown({}));
    EXPECT_FALSE(made.OnTouchUp({}));
    // Read before any time runs: the flower is in the inventory at once, and the animation that
    // follows shows it without granting it.
    EXPECT_EQ(held("rarity_3_010"), 1) << "granted as the food left the cage";
    run(4.0);
    EXPECT_TRUE(made.Idling());
    ASSERT_EQ(shows.size(), 1u);
    // A single feed plays at full timing, where a bulk feed shortens all but its last show.
    EXPECT_FLOAT_EQ(shows[0].second, 1.0f);
}

TEST_F(FrogEntityTest, ALockedFrogIgnoresTouchesUntilItsAreaOpensAndAReadyOneOnlyCroaks) {
    FrogEntity& made = frog(false);
    EXPECT_FALSE(made.IsUnlocked());
    EXPECT_FALSE(made.OnTouchDown({}));
    EXPECT_FALSE(made.OnTouchUp({}));
    // The corner's first opening keeps the tutorial step and gives a first treat, once.
    MessagePost<std::string>::Instance().Broadcast(MessageIDs::OnFrogUnlocked, std::string("g113"));
    EXPECT_TRUE(made.IsUnlocked());
    EXPECT_TRUE(inventory->IsTutorialStepComplete("unlockFrog"));
    EXPECT_EQ(caged("FROGFOOD_B"), 1);
    MessagePost<std::string>::Instance().Broadcast(MessageIDs::OnFrogUnlocked, std::string("g113"));
    EXPECT_EQ(caged("FROGFOOD_B"), 1);
    made.GetReady();
    // Earlier sounds are cleared, so that the list holds what the tap alone played.
    audio.played.clear();
    // The touch is taken, hence true, but it plays the croak and leaves the state at READY.
    EXPECT_TRUE(made.OnTouchUp({}));
    EXPECT_EQ(audio.played, std::vector<std::string>{"Frog/Frog_Tap"});
    EXPECT_EQ(made.GetState(), FrogState::READY);
}

// A theming event for the frog: its skin, and a bubble that opens with the day's line stays 10 s whatever
// the caller asked. The event's end brings the default skin back.
TEST_F(FrogEntityTest, AThemingEventDressesTheFrogAndHoldsItsBubbleOpenForTenSeconds) {
    FrogEntity& made = frog();
    EXPECT_EQ(made.selectedSkin, "Frog");
    localisation.texts["FROG_DAY_LINE"] = "Lanterns tonight";
    // Skin and text are in place before the message, because the frog dresses while handling it;
    // selectedSkin is read straight after.
    frogTheming.skin = "Frog_Halloween";
    MessagePost<std::string>::Instance().Broadcast(MessageIDs::OnCreatureThemingEventStarted,
                                                   std::string("flowerFrog"));
    EXPECT_EQ(made.selectedSkin, "Frog_Halloween");
    made.RefreshSpeechBubble(true, {}, {}, 5.0f);
    frame();
    ASSERT_NE(made.speechBubble.get(), nullptr);
    EXPECT_TRUE(made.speechBubble.get()->_isVisable);
    run(5.5);
    EXPECT_TRUE(made.speechBubble.get()->_isVisable) << "open past the 5 s asked";
    // 5.5 + 4.6 = 10.1 s, just past the ten the event gives the bubble.
    run(4.6);
    EXPECT_FALSE(made.speechBubble.get()->_isVisable) << "closed after the event's 10 s";
    MessagePost<std::string>::Instance().Broadcast(MessageIDs::OnCreatureThemingEventEnded,
                                                   std::string("flowerFrog"));
    EXPECT_EQ(made.selectedSkin, "Frog");
}

// Three treats and a delicacy: four flowers granted in the frame the cage empties, shown one each 0.6 s,
// the first three at a tenth of the timings, and the frog IDLE after the last.
TEST_F(FrogEntityTest, ABulkFeedRewardsEveryFoodInOneWorkingPhaseAndEndsIdle) {
    for (const bool withoutFlower : {false, true}) {
        SCOPED_TRACE(withoutFlower ? "the delicacy has no flower" : "every food has a flower");
        // Names the foods for which no flower can be drawn; in the second pass the delicacy gives
        // nothing.
        if (withoutFlower) empty = {"FROGFOOD_A"};
        shows.clear();
        cage("FROGFOOD_B", 3);
        cage("FROGFOOD_A", 1);
        // The inventory keeps the first pass's flowers, so the grant is measured as a difference.
        const int before = held("rarity_3_010") + held("rarity_3_100");
        FrogEntity& made = frog();
        test::LogCapture log;
        made.BulkFeedFrog();
        // No frame has passed since the call: the cage is already empty and the flowers are
        // already held, though none has been shown.
        EXPECT_EQ(caged("FROGFOOD_A") + caged("FROGFOOD_B"), 0);
        EXPECT_EQ(held("rarity_3_010") + held("rarity_3_100") - before, withoutFlower ? 3 : 4);
        EXPECT_EQ(log.contains("WARNING FROG CANT GET ANY FLOWERS!"), withoutFlower);
        EXPECT_TRUE(made.Working());
        run(3.1);
        ASSERT_FALSE(shows.empty());
        // One show each 0.6 s, for up to four, and a little over.
        run(0.6 * 4 + 0.1);
        EXPECT_TRUE(made.Idling());
        // The count of shows under way has to return to 0 and the bulk mark has to come off, or
        // the frog would not be ready for an ordinary feed.
        EXPECT_EQ(made._rewardAnimCount, 0);
        EXPECT_FALSE(made.bulkFeed);
        std::vector<float> multipliers;
        for (const auto& [flower, wm] : shows) multipliers.push_back(wm);
        // The last show has the full timing and the ones before it a tenth. A food without a
        // flower gets no show, so the second pass has three entries and its third is the full one.
        const std::vector<float> expected =
            withoutFlower ? std::vector<float>{0.1f, 0.1f, 1.0f} : std::vector<float>{0.1f, 0.1f, 0.1f, 1.0f};
        EXPECT_EQ(multipliers, expected);
        made.sceneObject().destroy();
        frame();
    }
}

// A save written at any frame of a bulk feed of four, read back, holds each food in the cage or its flower
// in the inventory, exactly once.
TEST_F(FrogEntityTest, ASaveAtEveryFrameOfABulkFeedHoldsEachFoodOrItsFlowerOnce) {
    cage("FROGFOOD_B", 3);
    cage("FROGFOOD_A", 1);
    FrogEntity& made = frog();
    // Adds the flowers of one kind to the foods of one kind still caged. A feed moves one from the
    // second number to the first, so the sum holds only if both change together. An entry missing
    // from either place counts as 0.
    const auto inSave = [](const VerrinGamePlatform::Data::VerrinGameSaveData& saved, const std::string& food,
                           const std::string& flower) {
        std::int64_t total = 0;
        for (const auto& entry : saved.summonBucket.flowerInvntry)
            if (entry.id == flower) total = entry.tag;
        const auto found = saved.summonBucket.spawnsInCage.find(food);
        return total + (found == saved.summonBucket.spawnsInCage.end() ? 0 : found->second);
    };
    made.BulkFeedFrog();
    // The first save is read before any frame, so the exchange must be complete when BulkFeedFrog
    // returns. For treats the sum goes from 0 + 3 to 3 + 0.
    for (int step = 0; step < 290; ++step) {
        VerrinGamePlatform::Data::VerrinGameSaveData reloaded(true);
        // Read into a fresh object each time, so nothing from the step before can hide a missing
        // entry.
        reloaded.FromJsonOverwrite(save.ToJson());
        ASSERT_EQ(inSave(reloaded, "FROGFOOD_B", "rarity_3_010"), 3) << "frame " << step;
        ASSERT_EQ(inSave(reloaded, "FROGFOOD_A", "rarity_3_100"), 1) << "frame " << step;
        frame();
    }
    EXPECT_TRUE(made.Idling());
}

TEST_F(FrogEntityTest, ThePremiumRollSplitsTheDrawsByTheRunningChances) {
    const auto tier = [](int chance, int from, int to) {
        VerrinGamePlatform::Data::PremFrogRollTier t;
        t.chance = chance;
        t.startHC = from;
        t.endHC = to;
        return t;
    };
    const std::vector halves{tier(50, 20, 39), tier(50, 40, 79)};
    const std::vector thirty{tier(10, 1, 3), tier(20, 4, 8)};
    const std::vector zeroFirst{tier(0, 5, 6), tier(100, 7, 9)};
    struct Case {
        // Points at the lists above, which outlive the cases.
        const std::vector<VerrinGamePlatform::Data::PremFrogRollTier>* tiers;
        int r;
        std::pair<int, int> range;
    };
    // A draw belongs to the first tier whose running total it does not exceed. In halves the
    // totals are 50 and 100, so 50 is still the first tier and 51 the second. In thirty they are
    // 10 and 30: 30 takes the second tier, and 31 is past them both and falls back to 20 to 39.
    for (const Case& c :
         {Case{&halves, 0, {20, 39}}, Case{&halves, 50, {20, 39}}, Case{&halves, 51, {40, 79}},
          Case{&halves, 99, {40, 79}}, Case{&thirty, 30, {4, 8}}, Case{&thirty, 31, {20, 39}},
          Case{&thirty, 99, {20, 39}}, Case{&zeroFirst, 0, {5, 6}}, Case{&zeroFirst, 1, {7, 9}}}) {
        EXPECT_EQ(FrogEntity::PremiumRollRange(*c.tiers, c.r), c.range) << "draw " << c.r;
    }
    // With no tiers at all the same fallback of 20 to 39 applies.
    EXPECT_EQ(FrogEntity::PremiumRollRange({}, 0), (std::pair<int, int>{20, 39}));
    for (const auto& [percentage, sound] :
         std::vector<std::pair<float, const char*>>{{0.1f, "Frog/Frog_Flower_Okay"},
                                                    {0.2f, "Frog/Frog_Flower_Good"},
                                                    {0.25f, "Frog/Frog_Flower_Great"},
                                                    {1.0f, "Frog/Frog_Flower_Amazing"}})
        EXPECT_STREQ(FrogEntity::FlowerSound(percentage), sound) << percentage;
    // A share above 1 has no sound; the result is a null pointer, not an empty name.
    EXPECT_EQ(FrogEntity::FlowerSound(1.5f), nullptr);
}

}  // namespace frog_entity_test
}  // namespace
