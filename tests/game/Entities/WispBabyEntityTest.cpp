// The wisp in the garden of a running capture event, over the real wisp rules (the wisp tests' tables,
// a wisp points buff of x1.5) and mini-event manager: hover rooms from the game's configuration (three
// rooms, two open), flying in and growing in, the info line, the four captures and what a capture pays,
// once, in the frame it starts. The tests script the capture pools' next outcomes.
#include "game/Entities/WispBabyEntity.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/Scene/SceneObject.h"
#include "engine/UI/WorldText.h"
#include "platform/Configuration/VGPGameConfiguration.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Data/BuffItem.h"
#include "platform/Data/CustomItemValue.h"
#include "platform/Data/VerrinGameSaveData.h"
#include "platform/Managers/BuffManager.h"
#include "platform/Managers/MessageIDs.h"
#include "platform/Managers/MessagePost.h"
#include "platform/Managers/MiniEventWispSubmanager.h"
#include "platform/Managers/RoomManager.h"
#include "tests/support/MiniEventEntityFixture.h"
#include "tests/support/RecordingAnimator.h"

namespace {

using Glissom::Entities::WispBabyEntity;
using VerrinGamePlatform::Constants::VerrinConstants;
using VerrinGamePlatform::Managers::MessageIDs;
using VerrinGamePlatform::Managers::MessagePost;

// Follows wisps from their making to capture, escape or destruction and checks that counts,
// points, nets and HC move together. MakeWisp raises the rules' count before it builds the entity,
// so the count a test starts from is the number of wisps it made. Where the outcome matters, Next
// fills the kind's pool before the tap that draws from it. No frame runs between a capture call
// and the checks right after it, so what they see happened at once. The price here is what one HC
// capture takes from the balance.
constexpr int CaptureCost = 5;

// Adds to the mini event fixture what a wisp needs: a capture price, hover rooms and a points
// buff. The member rules is another name for the fixture's wispRules, so a change through either
// is seen through both.
class WispBabyEntityTest : public test::MiniEventEntityFixture {
protected:
    WispBabyEntityTest() {
        VerrinGamePlatform::Data::CustomItemValue price;
        // Uses the entity's own key constant, so the test and the wisp look up the same entry.
        price.key = WispBabyEntity::CaptureCostKey;
        price.value = CaptureCost;
        misc.miscDict->customItemValues.push_back(price);
        hoverRooms.Init(nullptr, nullptr, nullptr, nullptr);
        hoverRooms.AddRoomMarker("g65", {0.0f, 0.0f, 0.0f});
        hoverRooms.AddRoomMarker("g71", {20.0f, 0.0f, 0.0f});
        hoverRooms.AddRoomMarker("g77", {40.0f, 0.0f, 0.0f});
        // Opens 65 and 71 and leaves 77 closed. The room manager knows rooms by ids such as g65,
        // while the configuration lists the bare number 65.
        hoverRooms.OnRoomOpenedHandle("g65");
        hoverRooms.OnRoomOpenedHandle("g71");
        configuration.SetWispHoverRoomIDs({65, 71, 77});
        auto buff = std::make_shared<VerrinGamePlatform::Data::BuffItem>();
        buff->id = "B_MINIEVENT_POINTS_WISP";
        buff->multipliers = "multMiniEventPoints:1.5";
        // Called by hand because the item is built here and not loaded; the multipliers text has
        // to be set first.
        buff->OnAfterDeserialize();
        reference.BuffData.push_back(buff);
        // Same id as the reference item, with a time a day past T0, far beyond the seconds a test
        // runs.
        save.buffBucket.buffs["B_MINIEVENT_POINTS_WISP"] = T0 + DaySeconds;
        buffs.Init(time, reference, inventory.get(), build, settings);
        buffs.ManualStart();
        // The fixture's wisp rules take the buff.
        wispRules.Init(*manager, misc, reference, *inventory, time, &dialogs, &texts, &buffs, registry, root,
                       &videos, &audio, random);
        StartEvent(10, MiniEventType::Capture);
        // The HC balance: 20 before a capture and 15 after one.
        save.playerBucket.Inventory.fb = 20;
    }
    ~WispBabyEntityTest() override {
        // A wisp that escaped or was destroyed in its test has an empty reference and is skipped.
        // The frame at the end runs while the rooms, configuration and buffs the wisps point to
        // still exist, as members go after this body.
        for (const eng::Ref<WispBabyEntity>& wisp : wisps)
            if (WispBabyEntity* still = wisp.get()) still->sceneObject().destroy();
        Frame();
    }

    // A wisp of the kind counted in the garden, made from its template as the rules make it, injected,
    // registered and started.
    WispBabyEntity& MakeWisp(int kind, bool born = false, bool video = false,
                             eng::Vector3 at = {0.0f, 30.0f, -75.0f}) {
        // The entity does not count itself, so without this a capture would have no wisp to take
        // out of the saved counts.
        rules.ModifyWisps(kind, video, 1);
        eng::SceneObject& object = engine.createObject("WispBaby");
        WispBabyEntity::Template().build(object);
        WispBabyEntity& wisp = *object.getComponent<WispBabyEntity>();
        wisp.data.speciesIdentifier = rules.WispIDs[static_cast<std::size_t>(kind)];
        wisp.data.entityType = "wispBaby";
        wisp.data.fuseLevel = video ? 1 : 0;
        // The list never shrinks, even when wisps are destroyed, so no id is used twice in a test.
        wisp.data.GUID = "wisp" + std::to_string(wisps.size());
        // Chooses between flying in as a newborn and growing in place as a restored wisp, so it is
        // set before the frame that starts the wisp.
        wisp.maturing = born;
        object.transform().setLocalPosition(at);
        wisp.Init(nullptr, &rules, &videos, nullptr, &hoverRooms, &configuration, *map, registry, time, rooms,
                  runner, texts, toasts, bubbles, *touches, *root, wispAnimator, movement, reticles,
                  rewardIcons, *inventory, expansion, misc, dialogs, pollen, summons, reference, *manager,
                  events, decorations, abilities, effects, collection, remarkables, audio, analytics,
                  creatures);
        wisp.RegisterEntityWithEntityManager();
        wisps.emplace_back(wisp);
        Frame();
        return wisp;
    }

    int Count(int kind) const { return rules.GetWispNum(kind); }
    // The kind's next tap outcomes, first first.
    void Next(int kind, std::vector<std::int32_t> outcomes) {
        // The pool is drawn from its back, so {1, 0} is stored as {0, 1} and the 1 comes out
        // first. An outcome of 1 is a capture and 0 an escape.
        std::reverse(outcomes.begin(), outcomes.end());
        rules.SetCustomCaptureChanceSpawnPool(outcomes, kind);
    }
    int Harvests(int kind) {
        const auto& harvests = bucket().harvestData.harvestsByRarity;
        // The list may not reach as far as this kind yet, which means none harvested.
        return kind < static_cast<int>(harvests.size()) ? harvests[static_cast<std::size_t>(kind)] : 0;
    }
    int Points() const { return manager->GetPoints(false); }
    int Nets() { return inventory->MiniEventGetWispNets(); }
    float DistanceFrom(const WispBabyEntity& wisp, eng::Vector3 centre) const {
        // Measures from the chosen spot, not from where the wisp floats now, and leaves z out
        // because the wisp keeps its own.
        const eng::Vector3 at = wisp.HoverPosition();
        return std::hypot(at.x - centre.x, at.y - centre.y);
    }

    VerrinGamePlatform::Managers::RoomManager hoverRooms;
    VerrinGamePlatform::Configuration::VGPGameConfiguration configuration;
    VerrinGamePlatform::Managers::BuffManager buffs;
    VerrinGamePlatform::Managers::MiniEventWispSubmanager& rules = wispRules;
    test::RecordingAnimator wispAnimator;
    std::vector<eng::Ref<WispBabyEntity>> wisps;
};

TEST_F(WispBabyEntityTest, WispsTakeDistinctOpenRoomsWhileTheyLastThenShareThem) {
    // A spot may lie up to a fifth of the room's radius from its centre; the small addition allows
    // for float rounding.
    const float spread = 0.2f * VerrinConstants::roomRadius() + 1e-4f;
    for (int round = 0; round < 4; ++round) {
        WispBabyEntity& first = MakeWisp(0);
        WispBabyEntity& second = MakeWisp(1);
        // In a set, two wisps in the same room would collapse to one entry and fail the
        // comparison, while the order of the rooms does not matter.
        const std::set<std::string> homes{*first.data.homeRoomID, *second.data.homeRoomID};
        EXPECT_EQ(homes, (std::set<std::string>{"g65", "g71"})) << "the closed room 77 is never taken";
        WispBabyEntity& third = MakeWisp(2);
        ASSERT_TRUE(third.data.homeRoomID.has_value());
        EXPECT_TRUE(homes.count(*third.data.homeRoomID)) << "with every open room taken, rooms are shared";
        for (const WispBabyEntity* wisp : {&first, &second, &third}) {
            const eng::Vector3 centre =
                hoverRooms.GetRoom(wisp->data.homeRoomID == "g65" ? 65 : 71)->Position3D;
            EXPECT_LE(DistanceFrom(*wisp, centre), spread);
            EXPECT_EQ(wisp->HoverPosition().z, -75.0f) << "z stays the wisp's own";
        }
        // Frees both rooms, so the next round starts as the first one did.
        for (WispBabyEntity* wisp : {&first, &second, &third}) wisp->sceneObject().destroy();
        Frame();
    }
}

TEST_F(WispBabyEntityTest, WithNoListedRoomOpenAWispHoversByTheEventsCharacterWithAWarning) {
    // Two ways for a listed room to be of no use: 77 exists but is closed, and 99 has no marker at
    // all.
    configuration.SetWispHoverRoomIDs({77, 99});
    // Made before the wisp, which needs the character's position when it picks its spot.
    MiniEventEntity& event = MakeEntity({6.0f, -3.0f, 0.0f});
    WispBabyEntity& wisp = MakeWisp(0);
    EXPECT_FALSE(wisp.data.homeRoomID.has_value());
    EXPECT_LE(DistanceFrom(wisp, event.sceneObject().transform().position()),
              0.2f * VerrinConstants::roomRadius() + 1e-4f);
    EXPECT_TRUE(log.contains("None of the wisps' hover rooms is open"));
}

TEST_F(WispBabyEntityTest, ABornWispFliesInToItsSpotAndARestoredOneGrowsThere) {
    WispBabyEntity& born = MakeWisp(0, true);
    EXPECT_EQ(wispAnimator.Actions(born).front(), "Birth_birth");
    EXPECT_FALSE(born.Floating());
    // By 2.2 s the wisp is at its spot and full size; the change to idle is done by 3.4 s, when it
    // counts as floating.
    Seconds(2.2);
    const eng::Vector3 at = born.sceneObject().transform().position();
    EXPECT_NEAR(at.x, born.HoverPosition().x, 0.05f);
    EXPECT_NEAR(at.y, born.HoverPosition().y, 0.05f);
    EXPECT_FLOAT_EQ(born.sceneObject().transform().localScale().x, 1.0f);
    Seconds(1.2);
    EXPECT_TRUE(born.Floating());
    const std::vector<std::string> played = wispAnimator.Actions(born);
    EXPECT_TRUE(std::find(played.begin(), played.end(), "BirthToIdle_birthtoidle") != played.end());
    EXPECT_EQ(played.back(), "Idle_idle");

    WispBabyEntity& restored = MakeWisp(1);
    // A restored wisp is at its spot from the first frame and just its scale grows, reaching 1
    // within 0.3 s. Other tests wait those 0.3 s before they tap.
    EXPECT_LT(restored.sceneObject().transform().localScale().x, 1.0f);
    EXPECT_NEAR(restored.sceneObject().transform().position().x, restored.HoverPosition().x, 0.01f);
    Seconds(0.3);
    EXPECT_FLOAT_EQ(restored.sceneObject().transform().localScale().x, 1.0f);
    EXPECT_TRUE(restored.Floating());
    // Floating stays within reach of the spot.
    for (int i = 0; i < 10; ++i) {
        // Ten looks half a second apart cover 5 s of floating, with at most 0.75 of drift on
        // either axis.
        Seconds(0.5);
        const eng::Vector3 now = restored.sceneObject().transform().position();
        EXPECT_LE(std::abs(now.x - restored.HoverPosition().x), 0.75f + 1e-3f);
        EXPECT_LE(std::abs(now.y - restored.HoverPosition().y), 0.75f + 1e-3f);
    }
}

TEST_F(WispBabyEntityTest, ATapShowsTheChanceAndTheBuffedPointsForFiveSeconds) {
    WispBabyEntity& wisp = MakeWisp(0);
    Seconds(0.3);
    EXPECT_EQ(wisp.ChanceText(), "60%");
    EXPECT_EQ(wisp.PointsText(), "+15") << "10 points at x1.5";
    EXPECT_TRUE(wisp.OnTouchDown({}));
    EXPECT_TRUE(wisp.OnTouchUp({}));
    EXPECT_EQ(audio.played.back(), "Wispbaby/Wisp_Tap");
    ASSERT_TRUE(wisp._wispInfoContainer.get()->activeSelf());
    EXPECT_EQ(wisp._chanceLabel.get()->text, "60%");
    EXPECT_EQ(wisp._pointsLabel.get()->text, "+15");
    Seconds(1.0);
    EXPECT_FLOAT_EQ(wisp._chanceLabel.get()->color.a, 1.0f);
    // 6.2 s after the tap, which leaves 1.2 s beyond the five for the line to fade.
    Seconds(5.2);
    EXPECT_FALSE(wisp._wispInfoContainer.get()->activeSelf());
}

TEST_F(WispBabyEntityTest, AVideoWispsIconFollowsTheVideosWithinASecond) {
    ASSERT_TRUE(videos.AreVideosEnabled());
    WispBabyEntity& video = MakeWisp(2, false, true);
    // Same kind as the other, so the video flag is the one difference that can explain the icon.
    WispBabyEntity& plain = MakeWisp(2);
    Seconds(1.2);
    const auto shown = [](const WispBabyEntity& wisp) {
        return wisp._videoIcon.get()->sceneObject().activeSelf();
    };
    EXPECT_TRUE(shown(video));
    EXPECT_FLOAT_EQ(video._videoIcon.get()->color.a, 1.0f) << "faded in over a second";
    EXPECT_FALSE(shown(plain));
    service.setReady("unit", false);
    // Slightly more than the second within which the icon has to follow a change.
    Seconds(1.05);
    EXPECT_FALSE(shown(video));
    service.setReady("unit", true);
    Seconds(1.05);
    EXPECT_TRUE(shown(video));
}

// The tap opens the wisp's panel with its title, chance, points, capture price and goal; the panel's tap
// button captures it, and the capture disables the panel's buttons.
TEST_F(WispBabyEntityTest, ATapOpensTheWispsPanelWhoseTapButtonCapturesIt) {
    // The title is put together from two texts: the rarity's name goes into {0}, giving "Rare
    // wisp".
    texts.texts["Rare"] = "Rare";
    texts.texts["WISP_TITLE_RARITY"] = "{0} wisp";
    // The panel's layer has to be on the root before the tap that opens it.
    Panel& wispPanel = test::AddStatusLayer(*root, "EntityStatusWispBaby", root->_entityStatusWispBaby, time,
                                            userData, texts);
    WispBabyEntity& wisp = MakeWisp(2);
    Seconds(0.3);
    ASSERT_TRUE(wisp.OnTouchUp({}));
    // Waits for the change of layer to end as well, so the labels and buttons are not read halfway
    // through opening.
    ASSERT_TRUE(FramesUntil(
        [&] { return root->CurrentLayer() == &wispPanel.sceneObject() && !root->ChangingLayer(); }));
    EXPECT_EQ(wispPanel.title.get()->text, "Rare wisp");
    EXPECT_EQ(wispPanel.catchChanceLabel.get()->text, "30%");
    EXPECT_EQ(wispPanel.xpGainAmountLabel.get()->text, "+60") << "40 points at x1.5";
    // The target is read from the save, so the check holds whatever goal the event was given.
    EXPECT_EQ(wispPanel.progressLabel.get()->text,
              "0/" + std::to_string(*bucket().wispData.captureGoals->at(2).target) + " CAPTURES_TEXT");
    // Scripts a success before the press; 40 points at x1.5 then pay 60.
    Next(2, {1});
    Button& tap = *wispPanel.interfaceButtons[0].get();
    ASSERT_TRUE(tap.Interactable());
    tap.Button()->invoke();
    EXPECT_TRUE(wisp.InTransition());
    EXPECT_EQ(Points(), 60);
    EXPECT_FALSE(tap.Interactable()) << "a capture under way takes no second press";
}

TEST_F(WispBabyEntityTest, AFailedCaptureLeavesTheCountsAtOnceAndTheWispEscapes) {
    WispBabyEntity& wisp = MakeWisp(0);
    Seconds(0.3);
    int fails = 0;
    const eng::Delegate<> onFail([&fails] { ++fails; });
    MessagePost<>::Instance().Listen(MessageIDs::OnWispCaptureFail, onFail);
    Next(0, {0});
    wisp.TryCapture();
    // The count does not wait for the escape animation, so a save made during it no longer holds
    // the wisp.
    EXPECT_EQ(Count(0), 0) << "in the same frame";
    EXPECT_EQ(fails, 1);
    EXPECT_TRUE(wisp.InTransition());
    // The plain reference dangles once the escaped wisp is destroyed; this one turns empty and can
    // still be tested.
    const eng::Ref<WispBabyEntity> held(wisp);
    Seconds(7.0);
    EXPECT_FALSE(held) << "escaped and cleaned up";
    EXPECT_EQ(Points(), 0);
    MessagePost<>::Instance().Unlisten(MessageIDs::OnWispCaptureFail, onFail);
}

// A second press of the tap button, or a second touch, while the first capture runs draws no second
// outcome from the capture pool, removes nothing more and pays nothing more.
TEST_F(WispBabyEntityTest, ASecondTapMidCaptureStartsNoSecondCaptureOrReward) {
    // A second wisp of the kind keeps the count above zero, so a double removal would show as 0
    // instead of 1.
    MakeWisp(0);
    WispBabyEntity& wisp = MakeWisp(0);
    Seconds(0.3);
    // Two successes are ready, so a second draw would empty the pool and pay 30 points instead of
    // 15.
    Next(0, {1, 1});
    // Presses come twice in the same frame, then as a touch, then a frame later, since a guard set
    // late might stop just some of them.
    wisp.TryCapture();
    wisp.TryCapture();
    EXPECT_FALSE(wisp.OnTouchUp({}));
    Frame();
    wisp.TryCapture();
    Seconds(1.0);
    EXPECT_EQ(rules.GetWispCaptureChancePool(0), std::vector<std::int32_t>{1}) << "one outcome drawn";
    EXPECT_EQ(Count(0), 1) << "the other wisp stays counted";
    EXPECT_EQ(Points(), 15);
    EXPECT_EQ(Harvests(0), 1);
    EXPECT_EQ(bucket().wispData.captureGoals->at(0).progress, 1);
}

// Fault mended: the net and HC captures check the transition before they spend.
TEST_F(WispBabyEntityTest, ADyingWispCannotBePaidFor) {
    // Nets are in stock, so a refused capture cannot be put down to having none.
    inventory->MiniEventModifyWispNets(3);
    struct Case {
        const char* name;
        void (WispBabyEntity::*capture)();
    };
    // Three ways to capture, tried on a dying and on an escaping wisp, make six wisps. All of them
    // are video wisps, so that the video capture has a fitting target too.
    for (const Case c :
         {Case{"net", &WispBabyEntity::CaptureWithNet}, Case{"HC", &WispBabyEntity::CaptureWithHC},
          Case{"video", &WispBabyEntity::CaptureWithVideo}}) {
        for (const bool dying : {true, false}) {
            WispBabyEntity& wisp = MakeWisp(2, false, true);
            Seconds(0.3);
            if (dying)
                wisp.StartDeath(nullptr, 0);
            else {
                Next(2, {0});
                wisp.TryCapture();  // escaping
            }
            // Taken after the wisp began to leave, because a failed tap has already lowered the
            // count by one.
            const int counted = Count(2);
            const std::int64_t heldHC = hc();
            (wisp.*c.capture)();
            EXPECT_EQ(Nets(), 3) << c.name;
            EXPECT_EQ(hc(), heldHC) << c.name;
            EXPECT_EQ(Count(2), counted) << c.name;
            EXPECT_EQ(Points(), 0) << c.name;
        }
    }
    // A live wisp is caught by each, paid in the frame.
    WispBabyEntity& netted = MakeWisp(2);
    netted.CaptureWithNet();
    EXPECT_EQ(Nets(), 2);
    EXPECT_EQ(Points(), 60);
    WispBabyEntity& watched = MakeWisp(2, false, true);
    watched.CaptureWithVideo();
    EXPECT_EQ(Points(), 120);
    // Eight wisps of the kind were made; the three escapes and two captures took five off, which
    // leaves 3.
    EXPECT_EQ(Count(2), 3) << "the three dying wisps stay counted until the rules' clean-up";
}

// The HC capture spends, removes the wisp from the saved counts and pays its points in one frame; a save
// taken at any frame (a kill there loads it) holds all of them or none, also while the ledger's server
// does not answer, and the wisp destroyed mid-animation changes nothing more.
TEST_F(WispBabyEntityTest, AnHCCaptureKilledOrFaultedKeepsLedgerAndSaveAgreeing) {
    // The ledger gives no answer during the whole run, so everything checked below has to be
    // settled without one.
    ledger.holdAnswers = true;
    WispBabyEntity& wisp = MakeWisp(2);
    Seconds(0.3);
    std::vector<std::string> saves;
    for (int frame = 0; frame < 60; ++frame) {
        // Saved before the frame's own action: the save at frame 20 is still untouched, and the
        // one at frame 21 is the first to show the capture.
        saves.push_back(save.ToJson());
        if (frame == 20) wisp.CaptureWithHC();
        // A second press while the first capture runs must neither spend again nor pay again.
        if (frame == 21) wisp.CaptureWithHC();
        if (frame == 40) wisp.sceneObject().destroy();
        Frame();
    }
    saves.push_back(save.ToJson());
    EXPECT_EQ(hc(), 20 - CaptureCost);
    EXPECT_EQ(Count(2), 0);
    EXPECT_EQ(Points(), 60);
    bool sawBefore = false, sawAfter = false;
    for (const std::string& json : saves) {
        VerrinGamePlatform::Data::VerrinGameSaveData loaded;
        loaded.FromJsonOverwrite(json);
        // Absent values read as 0, so saves from before the first payment can be compared like the
        // rest.
        const std::int64_t heldHC = loaded.playerBucket.Inventory.fb.value_or(0);
        const auto& counts = loaded.miniEventTarsuBucket.wispData.WispsInForest;
        const int count = counts.size() > 2 ? counts[2] : 0;
        const int points = loaded.miniEventTarsuBucket.rewardData.playerPoints.value_or(0);
        const std::size_t outbox = loaded.playerBucket.hcOutbox ? loaded.playerBucket.hcOutbox->size() : 0;
        // The two states allowed are 20 HC, one wisp, no points and an empty outbox, or 15 HC, no
        // wisp, 60 points and one spend in the outbox. Any mixture, such as 15 HC with the wisp
        // still counted, fails.
        const bool before = heldHC == 20 && count == 1 && points == 0 && outbox == 0;
        const bool after = heldHC == 20 - CaptureCost && count == 0 && points == 60 && outbox == 1;
        ASSERT_TRUE(before || after) << heldHC << " " << count << " " << points << " " << outbox;
        (before ? sawBefore : sawAfter) = true;
    }
    // Without this the loop would also pass if the capture never reached a save.
    EXPECT_TRUE(sawBefore && sawAfter);
    // Released after the last save was taken, so the spend is still waiting in the outbox of those
    // made after the capture.
    ledger.answerHeld();
    int spends = 0;
    for (const auto& call : ledgerCalls()) spends += call.kind == "spend" && call.text == "CaptureWisp__03";
    // Two presses were made, but one spend reached the ledger.
    EXPECT_EQ(spends, 1);

    // Short of HC: the buy-HC dialog, nothing changes.
    save.playerBucket.Inventory.fb = CaptureCost - 1;
    WispBabyEntity& poor = MakeWisp(2);
    poor.CaptureWithHC();
    EXPECT_EQ(dialogs.buyHC, 1);
    EXPECT_EQ(hc(), CaptureCost - 1);
    // The earlier capture had brought the count to 0, so this 1 is the poor wisp, still there and
    // free to be tapped again.
    EXPECT_EQ(Count(2), 1);
    EXPECT_FALSE(poor.InTransition());
}

}  // namespace
