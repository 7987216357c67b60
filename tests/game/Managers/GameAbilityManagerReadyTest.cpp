// The readies and resets in the headless game's garden: what each check offers (an egg already maturing
// is not, a pollen flower with no time left is not, carpenter bees never are), the free maturing they
// fire, the blast that readies the butterflies within its radius in the frame of its use, and the daily
// resets of friend gifts and shop deals.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game/Entities/MothEntity.h"
#include "game/Entities/PollenFlowerBeeEntity.h"
#include "game/Managers/GameAbilityManager.h"
#include "game/Managers/GameMarkerManager.h"
#include "platform/Data/EntityDataItem.h"
#include "platform/Data/PlayerBucket.h"
#include "platform/Data/SendGiftItemData.h"
#include "platform/Data/ShopBucket.h"
#include "platform/Entities/GameEntity.h"
#include "platform/Enumerations/MissionStates.h"
#include "platform/Managers/AbilityManager.h"
#include "platform/Managers/MissionManager.h"
#include "platform/Managers/PlayerInventory.h"
#include "tests/game/Managers/AbilityGardenFixture.h"

namespace {

using GameEntity = VerrinGamePlatform::Entities::GameEntity;

// Adds nothing to the fixture. The tests put entities into the state they need by writing fields
// such as timeLeft and abilityInUse directly, and then ask the check before any frame can work
// them out anew.
class GameAbilityManagerReadyTest : public test::AbilityGardenFixture {};

TEST_F(GameAbilityManagerReadyTest, AWaitingEggIsOfferedAndMaturedFreeAndAMaturingOrReadyOneIsNot) {
    Record("rdyEgg1", 0);
    auto& markers = Markers();
    GameEntity* waiting = markers.CreateNewEgg({0, 0, 0}, "A01");
    GameEntity* maturing = markers.CreateNewEgg({1, 0, 0}, "A01");
    GameEntity* ready = markers.CreateNewEgg({2, 0, 0}, "A01");
    ASSERT_TRUE(waiting != nullptr && maturing != nullptr && ready != nullptr);
    Frames(0.2);
    // Both eggs get the same time left, so the maturing mark is the one thing that can tell them
    // apart in the check.
    for (GameEntity* egg : {waiting, maturing}) egg->timeLeft = 600;
    maturing->maturing = true;
    ready->timeLeft = 0;

    const auto check = Abilities().ReadyEggCheck(*waiting);
    EXPECT_TRUE(check._showButton);
    EXPECT_TRUE(Lists(check, waiting));
    EXPECT_FALSE(Lists(check, maturing)) << "already maturing, though time is left";
    EXPECT_FALSE(Lists(check, ready));

    // Read before the use, to show below that the maturing is not paid for.
    const std::int64_t hc = Inventory().GetHC();
    Abilities().ReadyEgg(*waiting);
    EXPECT_TRUE(waiting->maturing);
    // The wait ends at the last time stamp plus the wait time. With a wait of 600 at time 1000,
    // the stamp has to be 400 or earlier.
    EXPECT_LE(waiting->data.lastTimeStamp + waiting->waitTime, Now()) << "its wait ends at the next tick";
    const auto* saved = Saved(waiting->data.GUID.value_or(""));
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->lastTimeStamp, waiting->data.lastTimeStamp)
        << "the save holds it in the frame of the use";
    EXPECT_EQ(Inventory().GetHC(), hc);
    EXPECT_FALSE(HasFlag(*waiting, "rdyEgg1")) << "a ready is one use: its flag goes again";
}

// The flower is asked about twice with only its time left changed, 0 and then 30, so the time
// alone decides whether it is offered.
TEST_F(GameAbilityManagerReadyTest, APollenFlowerWithNoTimeLeftIsNeverOfferedAndOnlyBumblebeesAre) {
    auto& markers = Markers();
    GameEntity* flower = markers.CreateNewPollenFlower({0, 0, 5}, "FlowerSpot");
    GameEntity* bumblebee = markers.CreateNewBumbleBee({1, 0, 0}, "B01");
    GameEntity* carpenter = markers.CreateNewCarpenterBee({2, 0, 0}, "C01");
    ASSERT_TRUE(flower != nullptr && bumblebee != nullptr && carpenter != nullptr);
    Frames(0.2);

    flower->timeLeft = 0;
    EXPECT_FALSE(Lists(Abilities().ReadyPollenFlowerCheck(*flower), flower));
    flower->timeLeft = 30;
    EXPECT_TRUE(Lists(Abilities().ReadyPollenFlowerCheck(*flower), flower));

    // Both bees recharge their own ability: only the bumblebee may be made ready.
    for (GameEntity* bee : {bumblebee, carpenter}) bee->data.abilityInUse = true;
    // The flower is merely the host that the check is asked for; the bees listed come from the
    // garden around it.
    const auto bees = Abilities().ReadyBeeCheck(*flower);
    EXPECT_TRUE(Lists(bees, bumblebee));
    EXPECT_FALSE(Lists(bees, carpenter));
    EXPECT_EQ(bees._errorText, "");
    // The carpenter bee is left recharging, so the hidden button also shows that it does not count
    // when it is the only one waiting.
    bumblebee->data.abilityInUse = false;
    EXPECT_FALSE(Abilities().ReadyBeeCheck(*flower)._showButton)
        << "a bee whose ability is ready is not offered";
}

TEST_F(GameAbilityManagerReadyTest, TheBlastReadiesTheWaitingButterfliesWithinItsRadiusInTheFrameOfItsUse) {
    // arg1 40: a radius of 40 x 0.05 = 2 in x and y; depth does not count.
    Record("rdyBlast1", 40);
    // Seen from the host at the origin, this one is about 1.41 away, the next 1 in x and y though
    // 40 deep, and the last 3. With a radius of 2 the first two are in and the third is out.
    MothEntity& nearby = Moth(false, {1.0f, 1.0f, 0.0f});
    MothEntity& deeper = Moth(false, {0.0f, 1.0f, 40.0f});
    MothEntity& far = Moth(false, {3.0f, 0.0f, 0.0f});
    GameEntity* host = Markers().CreateNewEgg({0, 0, 0}, "A01");
    ASSERT_NE(host, nullptr);
    engine.tick(0.02);

    const auto check = Abilities().ReadyRadiusCheck(*host);
    EXPECT_TRUE(check._showButton);
    EXPECT_TRUE(Lists(check, &nearby));
    EXPECT_TRUE(Lists(check, &deeper));
    EXPECT_FALSE(Lists(check, &far));
    // The line is about the far butterfly, and confirms both the radius worked out from arg1 and
    // the distance it was held against.
    EXPECT_TRUE(log.contains("DISTANCE:  3 and radius 2")) << log.tail(10);

    Abilities().ReadyRadius(*host);
    EXPECT_FALSE(HasFlag(*host, "rdyBlast1"));
    // Ready in the save in the frame of the use, though the effect shows it a little later.
    for (MothEntity* butterfly : {&nearby, &deeper}) {
        const auto* saved = Saved(butterfly->data.GUID.value_or(""));
        ASSERT_NE(saved, nullptr);
        // The saved record gives the time stamp and the live butterfly the wait, so this tells
        // whether a game loaded from this save would find the wait over.
        EXPECT_LE(saved->lastTimeStamp + butterfly->waitTime, Now());
    }
    // Gives the effect time to play out. The time left is then worked out again from the data, so
    // the check does not hang on when the butterfly last did so itself.
    Frames(3.0);
    for (MothEntity* butterfly : {&nearby, &deeper}) {
        butterfly->UpdateTimeLeft();
        EXPECT_EQ(butterfly->timeLeft, 0) << butterfly->data.GUID.value_or("");
    }
    far.UpdateTimeLeft();
    // The blast must leave this one alone, and its wait is long enough not to end within the three
    // seconds run above.
    EXPECT_GT(far.timeLeft, 0);
}

// The same gift check is asked three times, before a gift, after it and after the reset, so its
// answer has to follow the gifts recorded and cannot be a fixed one.
TEST_F(GameAbilityManagerReadyTest,
       TheGiftResetShowsOnlyWithAGiftSentTodayAndTheDealResetClearsTodaysPurchases) {
    GameEntity* host = Markers().CreateNewEgg({0, 0, 0}, "A01");
    ASSERT_NE(host, nullptr);
    EXPECT_FALSE(Abilities().ResetBasicGiftsCheck(*host)._showButton) << "no gift sent today";

    VerrinGamePlatform::Data::SendGiftItemData sent;
    sent.recipientUserGameID = "friend";
    sent.timestamp = Now() - 60;
    Inventory().AddToSentGifts(sent);
    EXPECT_TRUE(Abilities().ResetBasicGiftsCheck(*host)._showButton);
    Abilities().ResetBasicGifts(*host);
    EXPECT_EQ(Inventory().GetSentGiftsNumberToday(), 0);
    EXPECT_FALSE(Abilities().ResetBasicGiftsCheck(*host)._showButton);

    auto* shop = Inventory().ShopBucketData();
    ASSERT_NE(shop, nullptr);
    // The index adds the entry if the shop has none, so the test does not need a pack of that name
    // in the content.
    shop->itemDataDict["PACK_A"].numPurchasedToday = 3;
    EXPECT_TRUE(Abilities().EmptyFuncCheck(*host)._showButton);
    Abilities().ResetDailyDeal(*host);
    EXPECT_EQ(shop->itemDataDict["PACK_A"].numPurchasedToday, 0);
}

// Goes from locked missions to open ones with a mission picked but not begun. In that last state
// it can be swapped for another but not finished, so the two checks must give opposite answers.
TEST_F(GameAbilityManagerReadyTest, TheMissionAbilitiesShowOnlyOnceMissionsAreOpenAndThenByTheMissionsState) {
    auto& missions = Scene().resolve<VerrinGamePlatform::Managers::MissionManager>();
    GameEntity* host = Markers().CreateNewEgg({0, 0, 0}, "A01");
    ASSERT_NE(host, nullptr);
    ASSERT_FALSE(missions.IsMissionUnlocked()) << "a new garden has no missions yet";
    const auto ready = Abilities().ReadyMissionCheck(*host);
    EXPECT_FALSE(ready._showButton);
    // The ready check also says why it hides its button, so the text must not be empty.
    EXPECT_FALSE(ready._errorText.empty());
    EXPECT_FALSE(Abilities().RefreshMissionCheck(*host)._showButton);

    // Missions open with the player's score; a million is meant to be well past the point, and the
    // next line makes sure of it.
    Inventory().SetPlayerScore(1'000'000);
    ASSERT_TRUE(missions.IsMissionUnlocked());
    Record("rfrshMssn", 0, 0, VerrinGamePlatform::Managers::AbilityManager::SelfType);
    // With no mission chosen yet, a refresh picks the first one, which the state checks below
    // need.
    Abilities().RefreshMission(*host);
    ASSERT_TRUE(missions.CurrentMissionID().has_value()) << "a mission is picked";
    ASSERT_EQ(missions.CurrentMissionState(), VerrinGamePlatform::Enumerations::MissionStates::NotStarted);
    EXPECT_TRUE(Abilities().RefreshMissionCheck(*host)._showButton);
    EXPECT_FALSE(Abilities().ReadyMissionCheck(*host)._showButton) << "nothing runs to finish";
}

}  // namespace
