// The butterfly's taps and drags, the ability and transit cases, its status panel's buttons, storing and
// its refusal while busy, the alternate form, and the take-off, landing and mission calls.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Scene/SceneObject.h"
#include "engine/UI/Button.h"
#include "game/Entities/MothEntity.h"
#include "platform/Data/SetDetailsItem.h"
#include "platform/Data/SlotDataItem.h"
#include "platform/Managers/MessageIDs.h"
#include "platform/UI/InterfaceButton.h"
#include "tests/game/Entities/MothYieldTouchFixture.h"
#include "tests/support/LogCapture.h"

namespace {
namespace moth_touch_test {

using VerrinGamePlatform::Managers::MessageIDs;

// Drives a MothEntity by calling its touch handlers and commands directly, then judges each call
// by what it leaves behind: score, panel, drag counts, dialogs, storage, saved record and a few
// private fields. The inherited fixture supplies the butterflies (moth() for a waiting one,
// readyMoth() for one with a yield to pay) and the fakes, which the steps of a test share. Scores
// are therefore compared with a snapshot taken just before the action, and counters may run on
// from one step to the next. The helpers turn a tap, a look at the panel and a button press into
// single calls.
class MothEntityTouchTest : public test::MothYieldTouchFixture {
protected:
    // A tap: the finger goes down and up on the butterfly.
    static std::pair<bool, bool> tap(MothEntity& butterfly) {
        // The first of the pair is the answer to the finger going down, the second the answer to
        // it going up. The exit is sent even when the down was refused, so a test can check both
        // answers.
        const bool down = butterfly.OnTouchDown({});
        return {down, butterfly.OnTouchExit({})};
    }
    // Which of the panel's six buttons show.
    std::vector<bool> buttonsShown() const {
        // The row keeps the panel's own order, so an index here is the same slot number that
        // press() takes.
        std::vector<bool> row;
        for (const auto& button : panelLayer->getComponent<VerrinGamePlatform::UI::EntityStatusLayerTemplate>()->interfaceButtons)
            row.push_back(button.get()->sceneObject().activeSelf());
        return row;
    }
    // Runs the click handler directly and does not look at whether the button or the panel shows,
    // so a test that cares checks that first. The slot must be a valid index into the panel's
    // buttons.
    void press(int slot) {
        auto* panel = panelLayer->getComponent<VerrinGamePlatform::UI::EntityStatusLayerTemplate>();
        panel->interfaceButtons[slot].get()->Button()->onClick();
    }
};

TEST_F(MothEntityTouchTest, ATapOnAReadyButterflyPaysAndOpensNoPanelWhileATapOnAWaitingOneOpensIt) {
    MothEntity& ready = readyMoth();
    // One snapshot serves the whole test, so the later sums are cumulative: 10 after the first
    // tap, still 10 after the waiting butterfly, 20 after the second ready one.
    const auto before = sc();
    EXPECT_EQ(tap(ready), std::make_pair(true, true));
    EXPECT_EQ(sc() - before, 10);
    EXPECT_FALSE(ready._touchesDown);
    EXPECT_FALSE(panelShows(ready)) << "only a butterfly that can fuse opens its panel on a harvest";

    MothEntity& waiting = moth();
    EXPECT_EQ(tap(waiting), std::make_pair(true, true));
    EXPECT_EQ(sc() - before, 10);
    ASSERT_TRUE(panelShows(waiting));
    // Storing is offered (a free slot, score enough), fusing as the fuse rules say, laying always; no other.
    const std::vector<bool> row = buttonsShown();
    EXPECT_TRUE(row[0]);
    // Compared with CanFuse() and not with a fixed value, so a change in the fuse rules alone
    // doesn't break this test.
    EXPECT_EQ(row[1], waiting.CanFuse());
    EXPECT_TRUE(row[2]);
    EXPECT_FALSE(row[3]);
    EXPECT_FALSE(row[4]);

    // A ready butterfly with a partner to fuse with pays and opens its panel to offer the fuse.
    MothEntity& second = readyMoth();
    EXPECT_EQ(tap(second), std::make_pair(true, true));
    EXPECT_EQ(sc() - before, 20);
    EXPECT_EQ(panelShows(second), second.CanFuse());
}

TEST_F(MothEntityTouchTest, AFusingOrLayingButterflyLetsTapsAndDragsGoByUntouched) {
    struct Case {
        const char* what;
        void (*busy)(MothEntity&);
    };
    // Each case sets just one of the three marks, which shows that any one of them is enough to
    // make the butterfly busy.
    const Case cases[] = {
        {"waiting to be fused", [](MothEntity& m) { m.disableAI = true; }},
        {"seeking a partner", [](MothEntity& m) { m._targetFuseID = "partner"; }},
        {"laying", [](MothEntity& m) { m._targetEggSlot = VerrinGamePlatform::Data::SlotDataItem{}; }},
    };
    for (const Case& c : cases) {
        // The butterfly has a yield waiting, so an unchanged score means the touch was ignored and
        // not that there was nothing to collect.
        MothEntity& butterfly = readyMoth();
        c.busy(butterfly);
        const auto before = sc();
        EXPECT_FALSE(butterfly.OnTouchDrag({})) << c.what;
        EXPECT_FALSE(butterfly.dragging) << c.what;
        // Only the exit's answer is pinned down here; what the down returns is left open.
        EXPECT_FALSE(tap(butterfly).second) << c.what;
        EXPECT_EQ(sc(), before) << c.what;
        EXPECT_EQ(drags.drags, 0) << c.what;
    }
}

TEST_F(MothEntityTouchTest, WhileACreatureOfAnotherKindIsInTransitAButterflyTakesNoTouch) {
    TestEntity& caterpillar = occupant("caterpillar", SlotType::egg, "g11");
    inventory->PlaceEntityInTransit(&caterpillar, "");
    MothEntity& butterfly = readyMoth();
    const auto before = sc();
    EXPECT_EQ(tap(butterfly), std::make_pair(false, false));
    EXPECT_EQ(sc(), before);
    EXPECT_FALSE(butterfly._touchesDown);
}

TEST_F(MothEntityTouchTest, TheFirstDragMovementStartsTheDragHarvestsAndOpensThePanelOnlyWhenTheDragIsTaken) {
    MothEntity& butterfly = readyMoth();
    // Given a value beforehand so that the check below can see the start of the drag clear it.
    butterfly._hoverRoomID = 1;
    const auto before = sc();
    ASSERT_TRUE(butterfly.OnTouchDown({}));
    EXPECT_TRUE(butterfly.OnTouchDrag({}));
    EXPECT_TRUE(butterfly.OnTouchDrag({}));
    EXPECT_EQ(drags.drags, 1) << "one drag for the whole touch";
    EXPECT_TRUE(butterfly.dragging);
    EXPECT_FALSE(butterfly._hoverRoomID.has_value());
    // Checked after two movements: 10 and not 20 shows that the second one did not harvest again.
    EXPECT_EQ(sc() - before, 10);
    EXPECT_TRUE(panelShows(butterfly));
    EXPECT_TRUE(butterfly.OnTouchExit({}));
    EXPECT_FALSE(butterfly.dragging);
    EXPECT_FALSE(butterfly._touchesDown);
    EXPECT_EQ(drags.ended, 1);

    drags.accept = false;
    MothEntity& refused = moth();
    ASSERT_TRUE(refused.OnTouchDown({}));
    // A refused drag still answers true, so the return value doesn't tell whether the drag was
    // taken; the dragging flag does.
    EXPECT_TRUE(refused.OnTouchDrag({}));
    EXPECT_FALSE(refused.dragging);
    EXPECT_FALSE(panelShows(refused));
}

TEST_F(MothEntityTouchTest, ChoosingAButterflyForTheHarvestAbilityLeavesItsYieldForTheNextHarvestOthersCollectIt) {
    struct Case {
        const char* ability;
        int paid;
    };
    // The amount paid also decides the yield check: with 0 paid the yield must still be ready,
    // with 10 paid it must be gone.
    for (const Case& c : {Case{"incHrvst1", 0}, Case{"incCllct1", 10}}) {
        TestEntity& host = occupant("bumbleBee", SlotType::egg, "");
        host.data.abilityID = c.ability;
        MothEntity& butterfly = readyMoth();
        abilityTargets = {&butterfly};
        inventory->PlaceEntityUsingAbility(&host, "");
        const auto before = sc();
        EXPECT_EQ(tap(butterfly), std::make_pair(true, true)) << c.ability;
        EXPECT_EQ(sc() - before, c.paid) << c.ability;
        EXPECT_EQ(butterfly.IsYieldReady(), c.paid == 0) << c.ability;
        // Choosing the target ends the choice, so the second case starts with no entity still
        // using its ability.
        EXPECT_EQ(inventory->entityUsingAbility(), nullptr) << c.ability;
        EXPECT_FALSE(panelShows(butterfly)) << c.ability;
    }
}

TEST_F(MothEntityTouchTest, StoringNeedsAFreeSlotAndTheScore) {
    struct Case {
        const char* maxStore;
        const char* unlockScore;
        bool offered;
    };
    save.playerBucket.Inventory.score = 20;
    // With a score of 20, an unlock score of 20 is just enough and 21 is one too many. The last
    // case meets its score of 0 but has no slot.
    for (const Case& c : {Case{"10", "20", true}, Case{"10", "21", false}, Case{"0", "0", false}}) {
        setMisc({{"maxStore", c.maxStore}, {"storageUnlckScr", c.unlockScore}});
        EXPECT_EQ(moth().CanStore(), c.offered) << c.maxStore << " " << c.unlockScore;
    }
}

TEST_F(MothEntityTouchTest, ThePanelsStoreButtonStoresOnConfirmationAndTheButterflyLeavesTheGarden) {
    MothEntity& butterfly = moth();
    // Read before storing, because the butterfly leaves the garden and its id is still needed to
    // look up the stored entry and the saved record.
    const std::string guid = butterfly.data.GUID.value();
    tap(butterfly);
    ASSERT_TRUE(panelShows(butterfly));
    press(0);
    ASSERT_EQ(dialogs.opened.size(), 1u);
    ASSERT_TRUE(dialogs.opened[0].confirm);
    dialogs.opened[0].confirm();
    ASSERT_EQ(storage.GetAllStoredEntities().size(), 1u);
    EXPECT_EQ(storage.GetAllStoredEntities()[0].GUID, guid);
    EXPECT_EQ(heard(MessageIDs::OnEntityExitForest), 1);
    EXPECT_EQ(savedRecord(guid), nullptr);
}

TEST_F(MothEntityTouchTest, StoringIsRefusedWhileFusingOrLayingAlsoWhenTheFuseBeganWhileTheDialogShowed) {
    test::LogCapture log;
    MothEntity& seeker = moth();
    seeker._targetFuseID = "partner";
    EXPECT_TRUE(seeker.IsStoringBlocked());
    EXPECT_TRUE(seeker.IsSellingBlocked());
    // A butterfly that is already busy is refused at the request itself, so no dialog opens.
    seeker.StoreEntity();
    EXPECT_TRUE(dialogs.opened.empty());

    MothEntity& partner = moth();
    partner.StoreEntity();
    ASSERT_EQ(dialogs.opened.size(), 1u);
    partner.disableAI = true;  // chosen as a fuse partner before the player confirmed
    // The block is tested again on confirmation, since the state can change while the dialog is
    // open. Without that second check a chosen fuse partner would go into storage; here its record
    // and its object both stay.
    dialogs.opened[0].confirm();
    EXPECT_TRUE(storage.GetAllStoredEntities().empty());
    EXPECT_NE(savedRecord(partner.data.GUID.value()), nullptr);
    EXPECT_FALSE(partner.sceneObject().isPendingDestroy());
    EXPECT_TRUE(log.contains("not stored"));
}

TEST_F(MothEntityTouchTest, TheFormSwitchTogglesTheSkinAndTheSavedFlagAndSendsOffAllButTheMissionButterfly) {
    MothEntity& butterfly = moth();
    // Any value other than 0 would do: being sent off shows as the state time dropping to 0, which
    // could not be seen from a start at 0.
    butterfly._stateTime = 9.0f;
    butterfly.ToggleNewForm();
    EXPECT_TRUE(butterfly.newFormActive);
    EXPECT_EQ(recorder.skins.back(), "S1b");
    EXPECT_EQ(savedRecord(butterfly.data.GUID.value())->altFormOn, 1);
    EXPECT_EQ(butterfly._stateTime, 0.0f);

    butterfly._missioning = true;
    butterfly._stateTime = 9.0f;
    // The second switch turns the form back, so skin and saved flag return to S1 and 0, while the
    // state time keeps its 9.
    butterfly.ToggleNewForm();
    EXPECT_FALSE(butterfly.newFormActive);
    EXPECT_EQ(recorder.skins.back(), "S1");
    EXPECT_EQ(savedRecord(butterfly.data.GUID.value())->altFormOn, 0);
    EXPECT_EQ(butterfly._stateTime, 9.0f) << "the mission butterfly stays on its perch";
}

TEST_F(MothEntityTouchTest, TheFormSwitchIsOfferedOnlyForTheSetsClaimedNewFormOfThisSpecies) {
    auto set = std::make_shared<VerrinGamePlatform::Data::SetDetailsItem>();
    set->setID = "SET1";
    table<VerrinGamePlatform::Data::SetDetailsItem>().items = {set};
    reference.ManualStart();
    struct Case {
        const char* reward;
        bool claimed;
        bool offered;
    };
    // Only the first case has everything: the NEWFORM_ kind, this species' S1b and a claim. The
    // next three each break one of these: not claimed, S2b of another species, a DECOR_ reward.
    for (const Case& c : {Case{"NEWFORM_S1b", true, true}, Case{"NEWFORM_S1b", false, false},
                          Case{"NEWFORM_S2b", true, false}, Case{"DECOR_S1b", true, false}, Case{"", true, false}}) {
        // The table holds the same shared item, so changing it here changes what the butterfly's
        // check finds.
        set->specialReward = c.reward;
        inventory->ModifyRegionSpecialRewardClaimData("SET1", c.claimed);
        EXPECT_EQ(moth().CanToggleForm(), c.offered) << c.reward << " " << c.claimed;
    }
}

TEST_F(MothEntityTouchTest, TakeOffLandingAndTheMissionPerchFollowTheMissionFlags) {
    MothEntity& onMission = moth();
    onMission._missioning = true;
    onMission._stateTime = 9.0f;
    // Both calls must leave a butterfly on its mission alone, so the state time stays at 9.
    onMission.ForceTakeOff();
    onMission.ForceLand();
    EXPECT_EQ(onMission._stateTime, 9.0f);
    EXPECT_FALSE(onMission.CanForceFlyToMissionPerch());
    onMission.FlyAwayFromMissionPerch();
    EXPECT_FALSE(onMission._missioning);

    MothEntity& perched = moth();
    perched._currentState = "Perching";
    perched._stateTime = 9.0f;
    // Landing does nothing to one that is already perching; only the take-off after it resets the
    // state time.
    perched.ForceLand();
    EXPECT_EQ(perched._stateTime, 9.0f);
    perched.ForceTakeOff();
    EXPECT_EQ(perched._stateTime, 0.0f);

    // A butterfly that has left the mission perch is not sent back until it is dragged again; a dropped one is.
    MothEntity& left = moth();
    left._leavingMissionSlot = true;
    left.ForceFlyToMissionPerch();
    EXPECT_FALSE(left._missioning);
    // Cleared by hand in place of a new drag, which lets the next call send the butterfly to the
    // perch.
    left._leavingMissionSlot = false;
    left.FlyToMissionPerch(true);
    EXPECT_TRUE(left._missioning);
}

TEST_F(MothEntityTouchTest, SendingAReadyButterflyToTheMissionPerchCollectsItsYieldFirst) {
    MothEntity& butterfly = readyMoth();
    const auto before = sc();
    ASSERT_TRUE(butterfly.CanForceFlyToMissionPerch());
    butterfly.ForceFlyToMissionPerch();
    EXPECT_TRUE(butterfly._missioning);
    // The mission flag is set at once, but the pay is looked for only after a short run, so the
    // test doesn't require it within the call itself.
    run(0.1);
    EXPECT_EQ(sc() - before, 10);
}

}  // namespace moth_touch_test
}  // namespace
