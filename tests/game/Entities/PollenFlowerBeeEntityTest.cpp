/*
 * Plays the flower-working bees through hovering, flying, working, touches and the recharge of
 * their ability. Flights and animations are recorded instead of carried out: a test ends a flight
 * itself with flights.arrive and reads the played actions from motions.commands. The state name
 * follows a frame or more after the call that causes it, so checks of _currentState come after
 * frames. Bee and flower are tied by the flower's id in data.targetFlower, which keeps the bee
 * untouchable until a harvest or a failed search clears it. The cooldown tests set the time of
 * last use in the bee's data and read the time left from it.
 */
#include "game/Entities/PollenFlowerBeeEntity.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/Physics2D/BoxShape2.h"
#include "engine/Random/Rng.h"
#include "engine/Runtime/Engine.h"
#include "engine/Scene/SceneObject.h"
#include "game/Entities/BumbleBeeEntity.h"
#include "game/Entities/CarpenterBeeEntity.h"
#include "game/Entities/PollenFlowerEntity.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Data/AbilityItem.h"
#include "platform/Data/HurryTierItem.h"
#include "platform/Managers/AbilityManager.h"
#include "tests/game/Entities/MothMovementFixture.h"

namespace {
namespace pollen_flower_bee_test {

using Glissom::Entities::BumbleBeeEntity;
using Glissom::Entities::CarpenterBeeEntity;
using Glissom::Entities::PollenFlowerBeeEntity;
using Glissom::Entities::PollenFlowerEntity;
using VerrinGamePlatform::Constants::VerrinConstants;

// Bees in the butterflies' small garden, with the ability rules holding both bees' abilities (an hour's
// cooldown each). A pollen flower here is only its record, place and the base's collaborators: it is
// never started, so the tests say what its state is and play its callbacks.
class PollenFlowerBeeEntityTest : public test::MothMovementFixture {
protected:
    PollenFlowerBeeEntityTest() {
        abilityRules.Init(collection, time, localisation, *interfaceLayer, *inventory, reference, &dialogs);
        for (const char* id : {"incPol1", "incPol2"}) {
            auto record = std::make_shared<VerrinGamePlatform::Data::AbilityItem>();
            record->id = id;
            record->abilityType = "OTHER";
            record->arg1 = 2;
            record->cooldown = 3600;
            abilityRules._Abilities[id] = record;
        }
    }

    // Builds either kind through the shared base type, a bumblebee unless told otherwise. The
    // target flower is written before the first frame, so the bee starts up as one restored with a
    // flower to return to.
    template <class Kind = BumbleBeeEntity>
    PollenFlowerBeeEntity& bee(eng::Vector2 at, std::optional<std::string> targetFlower = std::nullopt) {
        eng::SceneObject& copy = engine.createObject("Bee");
        Kind::Template().build(copy);
        auto& made = *copy.getComponent<Kind>();
        made.VerrinGamePlatform::Entities::GameEntity::Init(
            garden.manager, registry, time, *roomManager, *runner, localisation, toasts, bubbles, *touches,
            *interfaceLayer, motions, flights, reticles, rewardIcons, *inventory, expansion, misc, dialogs,
            pollen, summons, reference, miniEvents, events, decorations, abilityRules, effects, collection,
            remarkables, audio, analytics, theming);
        made.InitOwn(*roomManager, &abilityRules);
        // Bees count from g600 and flowers from g650 with one shared counter, so their ids stay
        // apart for the few entities a test makes.
        made.data.GUID = "g" + std::to_string(600 + ++_made);
        made.data.entityType = VerrinConstants::entityTypes().at(
            std::is_same_v<Kind, BumbleBeeEntity> ? "TYPE_BUMBLEBEE" : "TYPE_CARPENTERBEE");
        made.data.layerID = "7";
        made.data.uniqueCreatureID = 60 + _made;
        made.data.targetFlower = std::move(targetFlower);
        made.data.SetPos(at.x, at.y, 0.0f);
        made.PlaceEntityInWorld();
        made.RegisterEntityWithEntityManager();
        // The bee is also put in the inventory's creature list, from the same data it was
        // registered with.
        inventory->AddToCreatures(made.data);
        frame();
        return made;
    }

    // A flower at the point in the given state, registered but never started.
    PollenFlowerEntity& flower(eng::Vector2 at, PollenFlowerEntity::FlowerState state, int level = 2) {
        eng::SceneObject& object = engine.createObject("NectarFlower");
        // Switched off before the component is added, which keeps later frames from starting the
        // flower.
        object.setActive(false);
        auto& made = object.addComponent<PollenFlowerEntity>();
        // Only the base's collaborators: the bee reads the flower's animation through the recorder.
        made.VerrinGamePlatform::Entities::GameEntity::Init(
            garden.manager, registry, time, *roomManager, *runner, localisation, toasts, bubbles, *touches,
            *interfaceLayer, motions, flights, reticles, rewardIcons, *inventory, expansion, misc, dialogs,
            pollen, summons, reference, miniEvents, events, decorations, abilityRules, effects, collection,
            remarkables, audio, analytics, theming);
        made.data.GUID = "g" + std::to_string(650 + ++_made);
        made.data.entityType = VerrinConstants::entityTypes().at("TYPE_POLLENFLOWER");
        made.data.currLevel = level;
        made.SetState(state);
        // The time left is kept in step with the state: a ready flower has nothing to wait for,
        // any other has ten minutes to go.
        made.timeLeft = state == PollenFlowerEntity::FlowerState::READY ? 0 : 600;
        object.transform().setPosition({at.x, at.y, 0.0f});
        // Bees know a flower by its id, so it has to be in the registry before a bee is sent to
        // it.
        registry.AddEntityToEntityList(made);
        return made;
    }

    // The id is optional in the data and is read here without a check, so this suits only entities
    // that have one, as those made by bee() and flower() do.
    static std::string guid(const VerrinGamePlatform::Entities::GameEntity& entity) {
        return *entity.data.GUID;
    }
    bool touchable(PollenFlowerBeeEntity& made) { return made.hitBox.get()->enabled(); }
    // Take the size of motions.commands before an action and pass it here afterwards to get just
    // the names that the action added, in order.
    std::vector<std::string> actionsSince(std::size_t from) const {
        std::vector<std::string> names;
        for (std::size_t i = from; i < motions.commands.size(); ++i)
            names.push_back(motions.commands[i]._actionName);
        return names;
    }
    // The ability's time left once the last use was `ago` seconds back.
    void usedAgo(PollenFlowerBeeEntity& made, std::int64_t ago) {
        made.data.abilityInUse = true;
        made.data.abilityTimeStamp = now() - ago;
    }

    VerrinGamePlatform::Managers::AbilityManager abilityRules;

private:
    int _made = 0;
};

// The draws 50 and 51 pin the border between staying and flying off, and 1 and 99 lie far out on
// either side.
TEST_F(PollenFlowerBeeEntityTest, AHoverThatRunsOutStaysForADrawOfFiftyAndFliesOffAboveIt) {
    struct Case {
        int draw;
        bool flies;
    };
    for (const Case& c : {Case{50, false}, Case{51, true}, Case{1, false}, Case{99, true}}) {
        PollenFlowerBeeEntity& made = bee({0.0f, 0.0f});
        frame();
        ASSERT_EQ(made._currentState, "Hover");
        EXPECT_GE(made._stateTime, 9.9f);
        EXPECT_LT(made._stateTime, 19.1f);
        // The hover time is drawn at random, so its range is checked first and the time then set
        // to zero, which spares the test up to 19 seconds of frames.
        made._stateTime = 0.0f;
        eng::Rng::shared().queueInts({c.draw});
        frame();
        eng::Rng::shared().clearScript();
        // The draw shows at once in targetLocation, but the state name changes a frame later,
        // hence the frame before the next checks.
        EXPECT_EQ(made.targetLocation.has_value(), c.flies) << c.draw;
        frame();
        if (!c.flies) {
            EXPECT_EQ(made._currentState, "None") << c.draw;
            frame();
            EXPECT_EQ(made._currentState, "Hover") << "back with a new hover time";
            EXPECT_GE(made._stateTime, 9.9f);
            continue;
        }
        ASSERT_EQ(made._currentState, "FlyToLocation") << c.draw;
        const auto* flight = flights.last(guid(made));
        ASSERT_NE(flight, nullptr);
        EXPECT_EQ(flight->speed, VerrinConstants::speedMothMigration);
        EXPECT_TRUE(made.IsFlying());
        // The recorder moves nothing, so without this call the bee would stay in FlyToLocation.
        flights.arrive(guid(made));
        frame();
        EXPECT_EQ(made._currentState, "None") << "landed";
        // The bee that flew is removed, and the frame lets that take effect before the next case
        // makes its own.
        made.Cleanup();
        frame();
    }
}

// No flower g999 exists. The first look fails at start-up, the second about a second later raises
// workChecks to 1, and the one after that gives up, clears the target and resets the count. Until
// then the bee keeps its target and cannot be touched.
TEST_F(PollenFlowerBeeEntityTest, ALostTargetFlowerIsSoughtOnceMoreAfterASecondThenGivenUp) {
    PollenFlowerBeeEntity& made = bee({0.0f, 0.0f}, "g999");
    EXPECT_FALSE(touchable(made));
    EXPECT_FALSE(made.StateInteractable());
    run(0.98);
    EXPECT_EQ(made.workChecks, 0);
    run(0.04);
    EXPECT_EQ(made.workChecks, 1) << "looked again after a second";
    EXPECT_EQ(made.data.targetFlower, "g999");
    run(1.1);
    EXPECT_EQ(made.workChecks, 0) << "reset once it gave up";
    EXPECT_FALSE(made.data.targetFlower.has_value());
    EXPECT_TRUE(touchable(made));
    EXPECT_TRUE(made.StateInteractable());
    frame();
    EXPECT_EQ(made._currentState, "Hover");
}

TEST_F(PollenFlowerBeeEntityTest, ABeeWorksAWorkingFlowerAndAHarvestFreesIt) {
    PollenFlowerEntity& working = flower({20.0f, 0.0f}, PollenFlowerEntity::FlowerState::WORKING, 2);
    PollenFlowerBeeEntity& made = bee({0.0f, 0.0f});
    // The target is set and touch is switched off at once, before the flight begins, so the bee
    // cannot be grabbed in the tenth of a second between.
    made.StartWorkSeek(guid(working));
    EXPECT_EQ(made.data.targetFlower, guid(working));
    EXPECT_FALSE(touchable(made));
    EXPECT_EQ(flights.last(guid(made)), nullptr) << "the flight starts a tenth of a second later";
    run(0.12);
    const auto* flight = flights.last(guid(made));
    ASSERT_NE(flight, nullptr);
    // The work offset rises 0.2 a level above 1.75, the approach 1.3 above that.
    EXPECT_NEAR(flight->target.x, 20.0f, 1e-4f);
    // For level 2 this gives 3.45: the work place at 1.75 + 0.4 = 2.15 and the approach 1.3 above
    // it. After landing the bee settles to the 2.15 checked further down.
    EXPECT_NEAR(flight->target.y, 1.75f + 0.4f + 1.3f, 1e-4f);
    EXPECT_EQ(made._currentState, "FlyToLocation");
    const std::size_t before = motions.commands.size();
    flights.arrive(guid(made));
    frame();
    EXPECT_EQ(made._currentState, "Working");
    EXPECT_EQ(made.sceneObject().transform().localPosition().z, PollenFlowerBeeEntity::WORKING_Z_POS);
    EXPECT_EQ(actionsSince(before),
              (std::vector<std::string>{"HoverToCharge_hoverToCharge", "Charge_charge"}));
    run(1.1);
    // The margin of 0.51 leaves room for a bob of about half a unit around the work place.
    EXPECT_NEAR(made.sceneObject().transform().position().y, 2.15f, 0.51f) << "settled on the flower";
    EXPECT_TRUE(made._workRoutine.valid()) << "bobbing with the flower";

    // The harvest clears the target and allows touch at once, while the state needs two frames,
    // through None and back to Hover.
    made.OnFlowerHarvest();
    EXPECT_EQ(audio.played.back(), "Bumblebee/Bumble_Harvest");
    EXPECT_FALSE(made.data.targetFlower.has_value());
    EXPECT_TRUE(touchable(made));
    frame();
    EXPECT_EQ(made._currentState, "None");
    frame();
    EXPECT_EQ(made._currentState, "Hover") << "free to wander again";
}

// A ready flower has no work left, so the bee goes from charge to ready instead of from hover to
// charge, and no bobbing routine starts.
TEST_F(PollenFlowerBeeEntityTest, ABeeSentToAReadyFlowerShowsReadyAndDoesNotBob) {
    PollenFlowerEntity& ready = flower({20.0f, 0.0f}, PollenFlowerEntity::FlowerState::READY, 1);
    PollenFlowerBeeEntity& made = bee({0.0f, 0.0f});
    made.StartWorkSeek(guid(ready));
    run(0.12);
    const std::size_t before = motions.commands.size();
    flights.arrive(guid(made));
    frame();
    EXPECT_EQ(made._currentState, "Working");
    EXPECT_EQ(actionsSince(before), (std::vector<std::string>{"ChargeToReady_chargeToReady", "Ready_ready"}));
    run(1.1);
    EXPECT_FALSE(made._workRoutine.valid());

    // Freed from the ready loop, the bee rises with the fly-up before it bobs.
    made.OnFlowerHarvest();
    const float y = made.sceneObject().transform().localPosition().y;
    run(0.06);
    const std::size_t rising = motions.commands.size();
    run(0.6);
    EXPECT_EQ(made._currentState, "Hover");
    // The four fly-up actions are all recorded within the first 0.06 seconds, so they are the four
    // just before `rising`. Since the list runs to the end, the exact match also proves that the
    // 0.6 seconds after them added no further action.
    std::vector<std::string> flyUp = actionsSince(rising - 4);
    EXPECT_EQ(flyUp, (std::vector<std::string>{"ReadyToFly_readyToFly", "Fly_fly", "FlyToHover_flyToHover",
                                               "Hover_hover"}));
    EXPECT_GT(made.sceneObject().transform().localPosition().y, y + 1.0f);
}

// The wait of 0.12 seconds passes the tenth of a second before take-off, so there is a flight to
// cancel. It must be cancelled under the bee's own id, and the next frame drops the state to None.
TEST_F(PollenFlowerBeeEntityTest, HarvestingTheFlowerMidFlightCancelsTheFlight) {
    PollenFlowerEntity& working = flower({20.0f, 0.0f}, PollenFlowerEntity::FlowerState::WORKING);
    PollenFlowerBeeEntity& made = bee({0.0f, 0.0f});
    made.StartWorkSeek(guid(working));
    run(0.12);
    made.OnFlowerHarvest();
    EXPECT_EQ(flights.cancelled.back(), guid(made));
    frame();
    EXPECT_EQ(made._currentState, "None");
}

TEST_F(PollenFlowerBeeEntityTest, ATapOpensThePanelSmilesAndADragClearsTheTarget) {
    PollenFlowerBeeEntity& made = bee({0.0f, 0.0f});
    frame();
    ASSERT_EQ(made._currentState, "Hover");
    const std::size_t before = motions.commands.size();
    // Down and exit with no frame between them make a tap. The same two calls with a frame between
    // them, further down, become a drag, which then runs out through ConsumingWaypoints to None.
    EXPECT_TRUE(made.OnTouchDown({}));
    EXPECT_TRUE(made.OnTouchExit({}));
    EXPECT_EQ(audio.played.back(), "Bumblebee/Bumble_Tap");
    const std::vector<std::string> smile = actionsSince(before);
    ASSERT_EQ(smile.size(), 4u);
    EXPECT_EQ(smile.back(), "Hover_hover") << "the smile ends in the hover loop";

    EXPECT_TRUE(made.OnTouchDown({}));
    frame();
    EXPECT_EQ(made._currentState, "Dragging");
    EXPECT_TRUE(made.OnTouchExit({}));
    frame();
    EXPECT_EQ(made._currentState, "ConsumingWaypoints");
    frame();
    EXPECT_EQ(made._currentState, "None");
}

TEST_F(PollenFlowerBeeEntityTest, TurningBackFlipsTheBeeAndStraightUpOrDownNever) {
    PollenFlowerBeeEntity& made = bee({0.0f, 0.0f});
    const auto scale = [&] { return made.animationNode.get()->transform().localScale().x; };
    struct Case {
        float heading;
        float scaleAfter;
    };
    // One bee goes through the cases in order, so each starts from the side the last one left. The
    // second 180 shows that the same heading does not flip it back, and 90 and -90 keep the side
    // it had. The heading 270 is straight down again, this time kept while facing right.
    for (const Case& c : {Case{180.0f, -1.0f}, Case{180.0f, -1.0f}, Case{90.0f, -1.0f}, Case{-90.0f, -1.0f},
                          Case{0.0f, 1.0f}, Case{270.0f, 1.0f}, Case{135.0f, -1.0f}}) {
        made.SwitchDisplayForMovementVector(c.heading);
        EXPECT_EQ(scale(), c.scaleAfter) << c.heading;
    }
    made.UpdateMovingInfo({-1.0f, 0.0f}, 0.0f);
    EXPECT_EQ(scale(), -1.0f) << "no turn at speed 0";
    // The bee still faces left from the heading of 135, so a move to the right at speed 4 has to
    // turn it, and it plays the roaming action.
    made.UpdateMovingInfo({1.0f, 0.0f}, 4.0f);
    EXPECT_EQ(scale(), 1.0f);
    EXPECT_EQ(motions.commands.back()._actionName, "Roam_roam");
}

TEST_F(PollenFlowerBeeEntityTest, AVideoTakesHalfAnHourOffTheCooldown) {
    struct Case {
        std::int64_t left;
        std::int64_t leftAfter;
        bool recharging;
    };
    // A video is worth 1800 seconds: 2000 left becomes 200 and still recharges, while 1000 becomes
    // -800, as the time left is not cut off at zero. Exactly 1800 becomes 0, which already counts
    // as recharged.
    for (const Case& c : {Case{2000, 200, true}, Case{1000, -800, false}, Case{1800, 0, false}}) {
        PollenFlowerBeeEntity& made = bee({0.0f, 0.0f});
        usedAgo(made, 3600 - c.left);
        // The use was written straight into the data, so the bee has to be told to read it again;
        // the glow then goes out because the cooldown is running.
        made.RefreshAbilityInUse();
        made.RefreshAbilityGlow();
        EXPECT_FALSE(made.abilityGlow.get()->activeSelf());
        made.VideoHurryButton();
        EXPECT_EQ(made.AbilityTimeLeft(), c.leftAfter) << c.left;
        EXPECT_EQ(made.IsRecharging(), c.recharging) << c.left;
        EXPECT_EQ(made.abilityGlow.get()->activeSelf(), !c.recharging) << c.left;
        made.Cleanup();
        frame();
    }
}

// Goes through the three outcomes in turn: nothing left to pay for, too little currency, and a
// paid recharge behind a confirmation.
TEST_F(PollenFlowerBeeEntityTest, AHardCurrencyRechargeIsPaidOnceAndOnlyWhenItCosts) {
    // One HC for every started minute.
    VerrinGamePlatform::Data::HurryTierItem tier;
    tier.numIterations = 1000;
    tier.seconds = 60;
    misc.miscDict->hurryTiers = {tier};
    PollenFlowerBeeEntity& made = bee({0.0f, 0.0f});
    // Nothing left: free, no dialog, and a cooldown long over is not moved forward into a new one.
    usedAgo(made, 4000);
    const std::int64_t stamp = made.data.abilityTimeStamp;
    made.RechargeAbilityWithHC({}, false);
    EXPECT_TRUE(dialogs.opened.empty());
    EXPECT_FALSE(made.IsRecharging());
    EXPECT_EQ(made.data.abilityTimeStamp, stamp);

    usedAgo(made, 600);
    // A use 600 seconds ago leaves 3000 of the 3600 seconds, which is 50 minutes and so 50 HC.
    const int cost = inventory->CalcHCForSeconds(3000);
    ASSERT_EQ(cost, 50);
    EXPECT_EQ(hc(), 0);
    // With a balance of 0 the bee asks to buy currency instead of asking to confirm, and the
    // cooldown goes on.
    made.RechargeAbilityWithHC({}, false);
    EXPECT_EQ(dialogs.buyHC, 1) << "too little hard currency";
    EXPECT_TRUE(made.IsRecharging());

    inventory->ModifyHC(cost + 5, "test", 1);
    int completed = 0;
    made.RechargeAbilityWithHC([&] { ++completed; }, false);
    // Exactly one confirmation in all, so neither the free call nor the one without enough
    // currency opened one.
    ASSERT_EQ(dialogs.opened.size(), 1u);
    // The same dialog is confirmed twice. The first takes 50 of the 55 HC, ends the cooldown and
    // reports completion; the second must neither charge nor report again.
    dialogs.opened.back().confirm();
    dialogs.opened.back().confirm();
    EXPECT_EQ(hc(), 5) << "a second confirmation spends nothing";
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(made.IsRecharging());
    EXPECT_TRUE(made.abilityGlow.get()->activeSelf());
}

// The two kinds differ here in their animation name and ability id, which their templates give
// them, and both reach Hover through the same frames.
TEST_F(PollenFlowerBeeEntityTest, BothKindsShareTheBehaviourAndTheBumblebeesName) {
    localisation.texts["bumbleBee"] = "Bumblebee";
    PollenFlowerBeeEntity& carpenter = bee<CarpenterBeeEntity>({0.0f, 0.0f});
    EXPECT_EQ(carpenter._animationName, "CarpenterBee");
    EXPECT_EQ(carpenter.data.abilityID, "incPol2");
    PollenFlowerBeeEntity& bumble = bee({0.0f, 0.0f});
    EXPECT_EQ(bumble.data.abilityID, "incPol1");
    frame();
    EXPECT_EQ(carpenter._currentState, "Hover");
    EXPECT_EQ(bumble._currentState, "Hover");
}

}  // namespace pollen_flower_bee_test
}  // namespace
