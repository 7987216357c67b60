// The garden event's controller of the event entity and the free-pack countdown on its status panel, on
// the manual clock: which buttons the panel offers, the claim, the video hurry through the real
// rewarded-video manager (a reward told twice, a video closed without one) and the countdown's end.
#include "platform/Entities/MiniEventEntityGardenController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Data/MiniEventTarsuBucket.h"
#include "platform/Enumerations/MiniEventSeedPackTypes.h"
#include "platform/Managers/MessageIDs.h"
#include "platform/Managers/MessagePost.h"
#include "tests/support/MiniEventEntityFixture.h"

namespace {

using VerrinGamePlatform::Enumerations::MiniEventSeedPackTypes;
using VerrinGamePlatform::Managers::MessageIDs;
using VerrinGamePlatform::Managers::MessagePost;

// These index the panel's buttons in row order, so an expected row lists video before garden
// before claim.
constexpr int VIDEO = 0, GARDEN = 1, CLAIM = 2;

class MiniEventEntityGardenControllerTest : public test::MiniEventEntityFixture {
protected:
    MiniEventEntityGardenControllerTest() {
        // The listener is in place before a test makes its entity, so the opening caused by the
        // first tap is recorded too. A test that counts later openings clears the list first.
        opened =
            eng::Delegate<const std::string&>([this](const std::string& name) { openings.push_back(name); });
        MessagePost<std::string>::Instance().Listen(MessageIDs::OnEntityStatusOpen, opened);
    }

    // A running garden event with the entity ready and the free pack claimed `ago` seconds ago.
    MiniEventEntity& ReadyEntity(std::int64_t claimedAgo) {
        StartEvent();
        // The claim is dated before the entity is made, so the entity's first two frames already
        // run with the cooldown the test asked for.
        ClaimedAgo(claimedAgo);
        MiniEventEntity& entity = MakeEntity();
        Frame(2);
        return entity;
    }
    // Asks the rules and not the entity, so a test can hold the entity's own timeLeft against it.
    int FreePackLeft() const { return gardenRules.GetFreePackLeftSec(); }
    // Starts the video and no more: what becomes of it is decided by the service callbacks the
    // test fires afterwards, in the order displayed, rewarded, hidden.
    void PressVideo() {
        Slot(VIDEO).GoOnline();
        Slot(VIDEO).Button()->invoke();
    }
    std::vector<std::string> ShownRow() const {
        std::vector<std::string> row;
        for (int slot : {VIDEO, GARDEN, CLAIM})
            if (Shown(slot)) row.push_back(slot == VIDEO ? "video" : slot == GARDEN ? "garden" : "claim");
        return row;
    }

    eng::Delegate<const std::string&> opened;
    // One entry for each opening, repeats kept, so a panel opened twice differs from one opened
    // once.
    std::vector<std::string> openings;
};

TEST_F(MiniEventEntityGardenControllerTest,
       ThePanelOffersTheClaimWhileThePackIsReadyAndOtherwiseTheGardenAndVideo) {
    // A negative claimedAgo stands for no claim at all. A claim made FreePackCooldown - 1200
    // seconds ago leaves 1200 s, the 20 minutes of the names.
    struct Case {
        const char* name;
        std::int64_t claimedAgo;
        bool tutorial;
        std::vector<std::string> row;
    };
    const Case cases[] = {
        {"the pack ready", FreePackCooldown, false, {"claim"}},
        {"the pack never claimed", -1, false, {"claim"}},
        {"20 minutes left", FreePackCooldown - 1200, false, {"video", "garden"}},
        {"20 minutes left in the tutorial", FreePackCooldown - 1200, true, {"garden"}},
    };
    // One entity serves the whole table; the claim age of 0 given here is replaced by each case's
    // own.
    MiniEventEntity& entity = ReadyEntity(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The stamp of the case before has to go first, because the never-claimed case writes none
        // and would otherwise inherit it.
        bucket().seedData.freePackClaimStamp.reset();
        if (c.claimedAgo >= 0) ClaimedAgo(c.claimedAgo);
        manager->ToggleTutorialStatus(c.tutorial);
        EXPECT_TRUE(entity.OnTouchUp({0, 0}));
        // The row is already right when the tap returns, before any frame has passed; the wait
        // below is for the panel to finish showing, so that the next case taps over a settled one.
        EXPECT_EQ(ShownRow(), c.row);
        EXPECT_EQ(panel->title.get()->text, manager->GetCharacterName());
        ASSERT_TRUE(FramesUntil([&] { return PanelShowing(); }));
        EXPECT_TRUE(root->CheckPanelOwner(entity));
    }
}

TEST_F(MiniEventEntityGardenControllerTest, TheClaimButtonClaimsOnlyAReadyPackAndOnlyOnce) {
    MiniEventEntity& entity = ReadyEntity(FreePackCooldown);
    ASSERT_TRUE(entity.OnTouchUp({0, 0}));
    ASSERT_TRUE(FramesUntil([&] { return PanelShowing(); }));
    ASSERT_TRUE(Shown(CLAIM));
    // Fetched while the pack is ready and kept, so that it can be called again after the claim,
    // when the controller no longer hands it out.
    const auto claimAction = controller.GetSeedClaimAction();
    ASSERT_TRUE(claimAction);
    Slot(CLAIM).Button()->invoke();
    EXPECT_EQ(gardenRules.GetOwnedSeedPackNum(MiniEventSeedPackTypes::seedPackA), 1);
    EXPECT_FALSE(gardenRules.AnyFreePackAvailable());
    // The same claim again, from a panel that stayed on screen: the pack is no longer ready.
    claimAction();
    // The second route to a repeated claim, the button itself. The owned count must stay at 1
    // after both.
    Slot(CLAIM).Button()->invoke();
    EXPECT_EQ(gardenRules.GetOwnedSeedPackNum(MiniEventSeedPackTypes::seedPackA), 1);
    // With the pack gone the controller swaps the offer: no claim action, but a garden action.
    EXPECT_FALSE(controller.GetSeedClaimAction());
    EXPECT_TRUE(controller.GetGardenAction());
}

TEST_F(MiniEventEntityGardenControllerTest,
       AVideoHurryWithTwentyMinutesLeftMakesThePackReadyAndReopensThePanelWithTheClaim) {
    // The 1200 s left are fewer than the 1800 s a video takes off, so the wait must stop at 0 and
    // not go below it.
    MiniEventEntity& entity = ReadyEntity(FreePackCooldown - 1200);
    ASSERT_TRUE(entity.OnTouchUp({0, 0}));
    ASSERT_TRUE(FramesUntil([&] { return PanelShowing(); }));
    ASSERT_EQ(ShownRow(), (std::vector<std::string>{"video", "garden"}));
    // Drops the opening made by the tap, which leaves the list to the reopening that follows the
    // reward.
    openings.clear();
    PressVideo();
    service.callbacks().displayed("unit");
    service.callbacks().rewarded("unit");
    service.callbacks().hidden("unit");
    EXPECT_EQ(FreePackLeft(), 0);
    EXPECT_TRUE(gardenRules.AnyFreePackAvailable());
    EXPECT_EQ(openings, std::vector<std::string>{"EntityStatusMiniEventGarden"}) << "opened again, once";
    EXPECT_EQ(ShownRow(), std::vector<std::string>{"claim"});
    EXPECT_EQ(EventCount("MiniEventSeedsVideoHurry"), 1);
    // The entity's own countdown must have followed the hurry as well, not just the rules.
    EXPECT_EQ(entity.timeLeft, 0);
}

// Two hours are left, more than two hurries could use up, so a second one would show: one reward
// and 4 s give 7200 - 1800 - 4 = 5396, two would give 3596.
TEST_F(MiniEventEntityGardenControllerTest, ARewardReportedTwiceHurriesTheFreePackOnce) {
    MiniEventEntity& entity = ReadyEntity(FreePackCooldown - 7200);
    ASSERT_TRUE(entity.OnTouchUp({0, 0}));
    ASSERT_TRUE(FramesUntil([&] { return PanelShowing(); }));
    PressVideo();
    service.callbacks().displayed("unit");
    service.callbacks().rewarded("unit");
    service.callbacks().rewarded("unit");
    service.callbacks().hidden("unit");
    // Letting the clock run after the video shows that the shortened countdown still ticks.
    Seconds(4.0);
    EXPECT_EQ(FreePackLeft(), 7200 - 1800 - 4);
    EXPECT_EQ(EventCount("MiniEventSeedsVideoHurry"), 1);
    EXPECT_EQ(entity.timeLeft, FreePackLeft());
}

TEST_F(MiniEventEntityGardenControllerTest, AVideoClosedWithoutItsRewardLeavesTheCountdown) {
    MiniEventEntity& entity = ReadyEntity(FreePackCooldown - 7200);
    ASSERT_TRUE(entity.OnTouchUp({0, 0}));
    ASSERT_TRUE(FramesUntil([&] { return PanelShowing(); }));
    // A copy taken before the video, to prove that the claim's date has not moved. The time left
    // then drops by just the 4 s waited, to 7196.
    const std::int64_t stamp = *bucket().seedData.freePackClaimStamp;
    PressVideo();
    service.callbacks().displayed("unit");
    service.callbacks().hidden("unit");
    Seconds(4.0);
    EXPECT_EQ(*bucket().seedData.freePackClaimStamp, stamp);
    EXPECT_EQ(FreePackLeft(), 7200 - 4);
    EXPECT_EQ(EventCount("MiniEventSeedsVideoHurry"), 0);
    // No hurry was spent, so the video is still on offer.
    EXPECT_TRUE(Shown(VIDEO));
}

TEST_F(MiniEventEntityGardenControllerTest, TheCountdownShowsTheTimeLeftAndReachingZeroReopensThePanelOnce) {
    MiniEventEntity& entity = ReadyEntity(FreePackCooldown - 3);
    ASSERT_TRUE(entity.OnTouchUp({0, 0}));
    ASSERT_TRUE(FramesUntil([&] { return PanelShowing(); }));
    EXPECT_EQ(freePack->descriptionLabel.get()->text, "Next free pack");
    EXPECT_EQ(freePack->timeLabel.get()->text, "00:00:03");
    EXPECT_FLOAT_EQ(freePack->slider.get()->maxValue(), static_cast<float>(FreePackCooldown));
    // The slider fills up as the wait passes: it holds the seconds gone, here the cooldown less 3,
    // and stands at its maximum when the pack is ready.
    EXPECT_FLOAT_EQ(freePack->slider.get()->value(), static_cast<float>(FreePackCooldown - 3));
    openings.clear();
    Seconds(2.0);
    EXPECT_EQ(freePack->timeLabel.get()->text, "00:00:01");
    // One second is still left, so nothing may have reopened yet.
    EXPECT_TRUE(openings.empty());
    Seconds(1.0);
    ASSERT_TRUE(FramesUntil([&] { return PanelShowing(); }));
    // Three more seconds past zero, in which a countdown that kept announcing its end would add
    // further openings.
    Seconds(3.0);
    EXPECT_EQ(openings, std::vector<std::string>{"EntityStatusMiniEventGarden"});
    EXPECT_EQ(ShownRow(), std::vector<std::string>{"claim"});
    EXPECT_EQ(freePack->descriptionLabel.get()->text, "Free pack ready");
    EXPECT_EQ(freePack->timeLabel.get()->text, "Ready!");
    EXPECT_FLOAT_EQ(freePack->slider.get()->value(), static_cast<float>(FreePackCooldown));
}

// The day part appears when a full day is left: 90061 s are 86400 + 3600 + 60 + 1, written
// 1.01:01:01, while 7200 s have no day in front.
TEST_F(MiniEventEntityGardenControllerTest, TheCountdownWritesDaysInFrontFromADayOn) {
    struct Case {
        std::int64_t left;
        const char* text;
    };
    StartEvent();
    for (const Case& c : {Case{7200, "02:00:00"}, Case{59, "00:00:59"}, Case{90061, "1.01:01:01"}}) {
        SCOPED_TRACE(c.text);
        ClaimedAgo(FreePackCooldown - c.left);
        // Switching the panel off and on makes it take up the new claim date. The text is read
        // with no frame in between, so it must be written on the switch itself.
        panel->sceneObject().setActive(false);
        panel->sceneObject().setActive(true);
        EXPECT_EQ(freePack->timeLabel.get()->text, c.text);
    }
    panel->sceneObject().setActive(false);
}

}  // namespace
