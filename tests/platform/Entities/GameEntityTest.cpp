// The entity base: its clean-up in order, registration, room tracking, creature theming, the
// interaction gates and reticles, placement helpers, and its floating feedback.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "engine/Animation/Animator.h"
#include "engine/Animation/Skeleton.h"
#include "engine/Rendering/MeshView.h"
#include "engine/Rendering/SpriteRenderer.h"
#include "engine/Runtime/Engine.h"
#include "engine/Scene/RoutineRunner.h"
#include "platform/Managers/MessagePost.h"
#include "platform/Tutorials/GuidanceTargetInScene.h"
#include "tests/support/GameEntityFixture.h"

namespace {

using VerrinGamePlatform::Effects::IReticleTemplate;
using VerrinGamePlatform::Managers::MessageIDs;
using VerrinGamePlatform::Managers::MessagePost;
using Shown = test::RecordingReticle::Shown;

// Entity tests that watch the message post: the listeners here and the entities under test write
// to the same members, so one sequence shows how broadcasts and entity callbacks interleave.
class GameEntityTest : public test::GameEntityFixture {
protected:
    // The listeners are in place before a test makes its first entity, so no broadcast is missed.
    // Both lambdas capture this and fill the members below.
    GameEntityTest() {
        MessagePost<std::string>::Instance().Listen(
            MessageIDs::OnEntityDestroyed,
            [this](const std::string& guid) { trace.push_back("destroyed:" + guid); });
        MessagePost<int>::Instance().Listen(MessageIDs::OnEntityEntersRoom,
                                            [this](const int& room) { roomsEntered.push_back(room); });
    }

    // Shared by the destroyed listener, by an entity whose trace pointer is set to it, and by
    // handlers a test adds. Entries stand in the order things happened.
    std::vector<std::string> trace;
    // The room of each OnEntityEntersRoom broadcast, repeats included, so a room announced twice
    // shows up as two entries.
    std::vector<int> roomsEntered;
};

// Fixes the order inside Cleanup: the destroyed broadcast goes out first, the registry entry is
// dropped next, and the OnCleanup handlers run last.
TEST_F(GameEntityTest, CleanupLeavesEverythingInOrderAndDestroysTheObject) {
    auto& entity = makeEntity();
    entity.trace = &trace;
    entity.SubscribeToCreatureThemingEvents();
    entity.StartCurrentRoomUpdate();
    entity.RegisterEntityWithEntityManager();
    ASSERT_TRUE(registry.IsEntityGUIDInUse("g7"));
    // The handler asks the registry at the moment it runs, so its entry tells whether
    // unregistering came before or after the handlers.
    entity.OnCleanup.add([this] {
        trace.push_back(registry.IsEntityGUIDInUse("g7") ? "cleanup:registered" : "cleanup:unregistered");
    });
    // Both are taken before the clean-up: the reference can report a freed object without touching
    // it, and the handle is a copy that can be looked up after the entity has gone.
    const eng::Ref<test::TestEntity> ref(entity);
    const eng::RoutineHandle tracking = entity.currentRoomUpdateRoutine;

    entity.Cleanup();
    EXPECT_EQ(trace, (std::vector<std::string>{"destroyed:g7", "cleanup:unregistered"}));
    EXPECT_FALSE(engine.routines().isRunning(tracking));
    // "butterfly" is the type this entity reacts to when subscribed, so an unchanged trace can
    // only mean that the clean-up ended the subscription.
    MessagePost<std::string>::Instance().Broadcast(MessageIDs::OnCreatureThemingEventStarted, "butterfly");
    EXPECT_EQ(trace.size(), 2u) << "no longer listening to the theming messages";
    // A frame runs before the check, so the object only has to be gone by the end of the next
    // tick, not on return from Cleanup.
    engine.tick(0.1);
    EXPECT_TRUE(ref.isMissing());
}

// A record tied to an entity's life leaves the player's creature list only at the entity's own end
// (a hatch, a sale, storing); the registry's clean-up as the scene goes leaves every record for the save
// written after the teardown, and lets the creators' clean-up tell the two apart.
TEST_F(GameEntityTest, ATiedRecordLeavesTheCreatureListOnlyAtTheEntitysOwnEnd) {
    auto& creatures = save.creatureBucket.creatures;
    std::vector<std::string> endings;
    // Builds an entity in the order a tied creature needs: its record goes into the list first, is
    // tied to the entity's life next, and the entity is registered last so that CleanupManager
    // reaches it.
    auto make = [&](const std::string& guid) -> test::TestEntity& {
        auto& entity = makeEntity(guid);
        entity.data.GUID = guid;
        inventory->AddToCreatures(entity.data);
        entity.TieRecordToLife();
        entity.RegisterEntityWithEntityManager();
        // guid is captured by value because the parameter ends when make returns, long before the
        // handler runs. IsEndingWithScene is read inside the handler, where creators would ask it.
        entity.OnCleanup.add([&endings, &entity, guid] {
            endings.push_back(guid + (entity.IsEndingWithScene() ? ":scene" : ":own"));
        });
        return entity;
    };
    make("g1");
    make("g2");
    ASSERT_EQ(creatures.size(), 2u);

    // Ends both registered entities through the registry, the path on which IsEndingWithScene
    // reads true and the tied records stay.
    registry.CleanupManager();
    EXPECT_EQ(creatures.size(), 2u) << "the scene's teardown keeps every creature's record";
    // Compared as multisets, so the order in which the registry ends its entities is left open,
    // while a handler that ran twice or not at all would still fail.
    EXPECT_EQ(std::multiset<std::string>(endings.begin(), endings.end()),
              (std::multiset<std::string>{"g1:scene", "g2:scene"}));

    // The record is the one it had when tied: a later change on the entity does not hide it.
    auto& hatched = make("g3");
    // After this the entity's data differs from the list's copy in its species. A removal that
    // compared the whole current record would find no match and leave g3 behind.
    hatched.data.speciesIdentifier = "S2";
    // The records of g1 and g2 outlived the teardown above, so g3 is the third.
    ASSERT_EQ(creatures.size(), 3u);
    hatched.Cleanup();
    EXPECT_EQ(endings.back(), "g3:own");
    ASSERT_EQ(creatures.size(), 2u) << "the entity's own end forgets its creature";
    // The count alone would also be right if a wrong record had gone, so the remaining GUIDs are
    // checked too.
    for (const auto& record : creatures) EXPECT_NE(record.GUID, "g3");
}

// The creature list holds its own copy of each record, and that copy is what the save writes: refreshing
// an entity's record (as the pre-save does for every entity) replaces the list's copy of the same creature,
// and never adds a record the list no longer holds (a stored or hatched creature stays gone).
TEST_F(GameEntityTest, RefreshingTheRecordCarriesTheEntitysStateIntoTheCreatureListOnly) {
    // A reference to the saved list itself, so the checks below read what a save would write and
    // not the entities' own data.
    auto& creatures = save.creatureBucket.creatures;
    auto& kept = makeEntity("g1");
    kept.data.GUID = "g1";
    inventory->AddToCreatures(kept.data);
    // Never added to the list, so it stands for a creature that was stored or has hatched while
    // its entity still exists.
    auto& gone = makeEntity("g2");
    gone.data.GUID = "g2";

    // Changed after AddToCreatures took its copy, so the list still holds the old values until
    // UpdateData runs.
    kept.data.currLevel = 3;
    // A stamp of 0 is a value like any other here: the refresh has to carry it over and not treat
    // it as unset.
    kept.data.lastTimeStamp = 0;
    // Only the transform is moved, not the record. The position found in the list later proves
    // that UpdateData reads the object first and then copies the record.
    kept.sceneObject().transform().setLocalPosition({5, 6, 7});
    gone.data.currLevel = 2;
    kept.UpdateData(false);
    gone.UpdateData(false);

    ASSERT_EQ(creatures.size(), 1u) << "a creature the list lacks is not brought back";
    EXPECT_EQ(creatures[0].GUID, "g1");
    EXPECT_EQ(creatures[0].currLevel, 3);
    EXPECT_EQ(creatures[0].lastTimeStamp, 0);
    EXPECT_EQ(creatures[0].GetPos(), (std::array<float, 3>{5, 6, 7}));
}

// Registration checks the object's state: once destroy has been called it logs an error and leaves
// the GUID free.
TEST_F(GameEntityTest, AnEntityWhoseObjectIsGoingIsNotRegistered) {
    auto& entity = makeEntity();
    // No tick follows, so the object is marked as going but the entity can still be called.
    entity.sceneObject().destroy();
    entity.RegisterEntityWithEntityManager();
    EXPECT_FALSE(registry.IsEntityGUIDInUse("g7"));
    EXPECT_TRUE(log.contains("<color=red> entity is missing data </color>"));
}

// The tracker compares the room under the entity with currentRoom and broadcasts only when they
// differ.
TEST_F(GameEntityTest, RoomTrackingBroadcastsOnlyAChangeOnceWithinATenthOfASecond) {
    auto& entity = makeEntity();
    // In the fixture's layout x = 2 lies in room 1 and x = 12 in room 2.
    entity.sceneObject().transform().setLocalPosition({2, 0, 0});
    entity.StartCurrentRoomUpdate();
    // Holds before any tick, so the start call itself fills currentRoom. It does so silently, as
    // roomsEntered stays empty during the second that follows.
    EXPECT_EQ(entity.currentRoom, 1);
    engine.tickSeconds(1.0, 0.02);
    EXPECT_TRUE(roomsEntered.empty()) << "standing still broadcasts nothing";

    entity.sceneObject().transform().setLocalPosition({12, 0, 0});
    // Six frames of 0.02 s, just over the tenth of a second within which a move has to be noticed.
    engine.tickSeconds(0.12, 0.02);
    EXPECT_EQ(roomsEntered, std::vector<int>{2});
    engine.tickSeconds(1.0, 0.02);
    EXPECT_EQ(roomsEntered, std::vector<int>{2}) << "once";

    // Moving back to room 1 after the stop would add a 1 to the list if the tracker were still
    // running.
    entity.StopCurrentRoomUpdate();
    entity.sceneObject().transform().setLocalPosition({2, 0, 0});
    engine.tickSeconds(0.5, 0.02);
    EXPECT_EQ(roomsEntered, std::vector<int>{2});
}

// The routine lives on the engine's runner and not on the object, so destroying the object has to
// end it there. Here that happens without StopCurrentRoomUpdate or Cleanup.
TEST_F(GameEntityTest, RoomTrackingOnTheSharedRunnerEndsWithTheEntity) {
    auto& entity = makeEntity();
    entity.StartCurrentRoomUpdate();
    // Copied out first, since the entity's own field cannot be read once the object has been
    // freed.
    const eng::RoutineHandle tracking = entity.currentRoomUpdateRoutine;
    entity.sceneObject().destroy();
    engine.tickSeconds(0.5, 0.02);
    EXPECT_FALSE(engine.routines().isRunning(tracking));
}

// The rows run in order on one entity, so each starts from the state the row before it left.
TEST_F(GameEntityTest, ThemingMessagesReachOnlyTheirOwnEntityType) {
    struct Case {
        MessageIDs message;
        const char* type;
        bool active;
        // The whole trace so far, not just what this row adds. The "pupa" row therefore still
        // lists the earlier start, and shows that another type's end message neither ends the
        // theming nor adds an entry.
        std::vector<std::string> trace;
    };
    const Case cases[] = {
        {MessageIDs::OnCreatureThemingEventStarted, "caterpillar", false, {}},
        {MessageIDs::OnCreatureThemingEventStarted, "butterfly", true, {"themingStarted"}},
        {MessageIDs::OnCreatureThemingEventEnded, "pupa", true, {"themingStarted"}},
        {MessageIDs::OnCreatureThemingEventEnded, "butterfly", false, {"themingStarted", "themingEnded"}},
    };
    auto& entity = makeEntity();
    entity.trace = &trace;
    entity.SubscribeToCreatureThemingEvents();
    entity.SubscribeToCreatureThemingEvents();  // listened to once however often asked
    for (const auto& c : cases) {
        MessagePost<std::string>::Instance().Broadcast(c.message, c.type);
        EXPECT_EQ(entity.themingActive(), c.active) << c.type;
        EXPECT_EQ(trace, c.trace) << c.type;
    }
    theming.skin = "Spooky";
    theming.narrativeKey = "NARR_DAY_2";
    localisation.texts["NARR_DAY_2"] = "Day two";
    EXPECT_EQ(entity.GetCreatureThemingEventSkin(), "Spooky");
    EXPECT_EQ(entity.GetCreatureThemingEventTodayDialogue(), "Day two");
    // Without a narrative key the dialogue is nullopt, so a caller can tell "nothing today" from a
    // text that is empty.
    theming.narrativeKey.reset();
    EXPECT_EQ(entity.GetCreatureThemingEventTodayDialogue(), std::nullopt);
}

// The rows agree with two rules. Interactable needs the manual switch, and during a transit or an
// ability also needs the entity to be a target of it. Draggable needs the manual switch and
// neither a transit nor an ability under way, so a valid target can be tapped but not dragged.
TEST_F(GameEntityTest, InteractionGatesFollowTransitAbilityAndTheEntitysOwnSwitch) {
    struct Case {
        bool inTransit, transitTarget, usingAbility, abilityTarget, manual;
        bool interactable, draggable;
    };
    const Case cases[] = {
        {false, false, false, false, true, true, true},  {false, false, false, false, false, false, false},
        {true, false, false, false, true, false, false}, {true, true, false, false, true, true, false},
        {false, false, true, false, true, false, false}, {false, false, true, true, true, true, false},
        {true, true, true, true, false, false, false},
    };
    auto& entity = makeEntity();
    // Plays the entity in transit or using its ability, so the gates are tested on a bystander and
    // not on the one that is acting.
    auto& other = makeEntity("other");
    for (const auto& c : cases) {
        // Passing null clears what the previous row set. All five inputs are written anew in each
        // row, so the rows do not depend on their order.
        inventory->set_entityInTransit(c.inTransit ? &other : nullptr);
        inventory->set_entityUsingAbility(c.usingAbility ? &other : nullptr);
        entity.transitTarget = c.transitTarget;
        abilities.targets.clear();
        if (c.abilityTarget) abilities.targets.insert(&entity);
        entity.manualInteractable = c.manual;
        EXPECT_EQ(entity.GameEntityInteractable(), c.interactable)
            << c.inTransit << c.transitTarget << c.usingAbility << c.abilityTarget << c.manual;
        EXPECT_EQ(entity.GameEntityDraggable(), c.draggable)
            << c.inTransit << c.transitTarget << c.usingAbility << c.abilityTarget << c.manual;
    }
    // Starts with a value so that the refused call has to clear it: a null host gives false and
    // leaves no old ID behind.
    std::optional<std::string> abilityID = "stale";
    EXPECT_FALSE(entity.CanBeAbilityTarget(nullptr, abilityID));
    EXPECT_EQ(abilityID, std::nullopt);
    EXPECT_TRUE(entity.CanBeAbilityTarget(&other, abilityID));
    EXPECT_EQ(abilityID, "HOST_ABILITY");
}

// Covers how long a reticle lives: made on the first show for a valid target, then kept, with each
// later show or hide sent to the same one.
TEST_F(GameEntityTest, ATargetMakesItsReticleOnceAndShowsAndHidesItWhilePlaced) {
    auto& entity = makeEntity();
    auto& host = makeEntity("host");
    // The two differ only in their first value, so a hide has to pass the same remaining settings
    // as a show.
    const Shown show{true, false, 1.0f, 1.0f, 0.25f, 1.0f, 0.0f, 1.0f, 1.5f};
    const Shown hide{false, false, 1.0f, 1.0f, 0.25f, 1.0f, 0.0f, 1.0f, 1.5f};

    // A hide before any reticle exists must not make one just to hide it.
    entity.CheckIfShouldLightUpAbility(false, &host, std::nullopt);
    entity.CheckIfShouldLightUpAbility(true, &host, "ABILITY");
    EXPECT_TRUE(reticles.made.empty()) << "not a target, no reticle";

    abilities.targets.insert(&entity);
    entity.CheckIfShouldLightUpAbility(true, &host, "ABILITY");
    ASSERT_EQ(reticles.made.size(), 1u);
    auto* reticle = reticles.made[0].get();
    EXPECT_EQ(reticle->mode, IReticleTemplate::ReticleMode::Select);
    EXPECT_EQ(reticle->parent, &entity.sceneObject());
    EXPECT_EQ(reticle->offset, eng::Vector3{});
    // From here the entity is no target. The next show is ignored, but the hide after it still
    // gets through, so a reticle cannot stay lit because its entity stopped being a target. That
    // gives show, hide, show from four calls.
    abilities.targets.clear();
    entity.CheckIfShouldLightUpAbility(true, &host, "ABILITY");  // no longer a target: left as it is
    entity.CheckIfShouldLightUpAbility(false, &host, std::nullopt);
    abilities.targets.insert(&entity);
    entity.CheckIfShouldLightUpAbility(true, &host, "ABILITY");
    EXPECT_EQ(reticles.made.size(), 1u) << "made once, then reused";
    EXPECT_EQ(reticle->shown, (std::vector<Shown>{show, hide, show}));

    entity.transitTarget = true;
    entity.CheckIfShouldLightUpTransit(true, &host, "MOVE");
    ASSERT_EQ(reticles.made.size(), 2u) << "the transit reticle is its own";
    EXPECT_EQ(reticles.made[1]->shown, std::vector<Shown>{show});
    // Still three entries, so showing the transit reticle sent nothing to the ability one.
    EXPECT_EQ(reticle->shown.size(), 3u);
}

TEST_F(GameEntityTest, PlacementHelpersReadAndWriteTheObject) {
    auto& entity = makeEntity();
    auto& object = entity.sceneObject();
    object.transform().setLocalPosition({12, 3, 4});
    // The negative x scale is how a mirrored entity is stored, so the record has to keep the sign
    // and not just the size.
    object.transform().setLocalScale({-1, 2, 1});
    entity.UpdateData(true);
    EXPECT_EQ(entity.data.GetPos(), (std::array<float, 3>{12, 3, 4}));
    EXPECT_EQ(entity.data.scaleX, -1);
    EXPECT_EQ(entity.data.scaleY, 2);
    EXPECT_EQ(entity.data.homeRoomID, "g2");

    // The entity has no sprite renderer yet, so the offset can only come back from the entity's
    // own field.
    entity.spriteOffset = {7, 7, 7};
    entity.SetSpriteOffset();
    EXPECT_EQ(entity.GetSpriteOffset(), (eng::Vector3{7, 7, 7})) << "kept without a sprite renderer";

    // The renderers sit at two depths, the deeper one on an inactive object, so the order has to
    // reach the whole tree below the entity.
    auto& child = object.createChild("part");
    auto& hidden = child.createChild("hidden");
    hidden.setActive(false);
    auto& childSprite = child.addComponent<eng::SpriteRenderer>();
    auto& hiddenSprite = hidden.addComponent<eng::SpriteRenderer>();
    entity.SetGameLayerOrder(42);
    EXPECT_EQ(childSprite.sortingOrder, 42);
    EXPECT_EQ(hiddenSprite.sortingOrder, 42) << "inactive renderers too";
    // Setting the node narrows the next call to its subtree. The sprite on "part" lies above it
    // and keeps 42.
    entity.animationNode = hidden;
    entity.SetGameLayerOrder(5);
    EXPECT_EQ(hiddenSprite.sortingOrder, 5);
    EXPECT_EQ(childSprite.sortingOrder, 42) << "with an animation node, only under it";

    // The marker hangs under the inactive "hidden", so the search for guidance targets has to
    // include inactive objects.
    auto& marker = hidden.createChild("guide");
    marker.addComponent<VerrinGamePlatform::Tutorials::GuidanceTargetInScene>();
    entity.SetGuidanceTarget(false);
    EXPECT_FALSE(marker.activeSelf());
    // The marker is now switched off itself and must still be found to come back on. activeSelf is
    // checked because its parent stays inactive throughout.
    entity.SetGuidanceTarget(true);
    EXPECT_TRUE(marker.activeSelf());
}

// SetupAnimator looks for a direct child by name, under the container if one is given and
// otherwise under the entity, then picks the back end from the components on the node it found.
TEST_F(GameEntityTest, TheAnimationNodeIsFoundByNameAndItsBackEndByItsComponents) {
    using VerrinGamePlatform::Entities::AnimatorType;
    auto& entity = makeEntity();
    auto& object = entity.sceneObject();
    auto& plain = object.createChild("Plain");
    auto& skeletal = object.createChild("Skeletal");
    skeletal.addComponent<eng::Skeleton>();
    skeletal.addComponent<eng::Animator>();  // the skeletal player wins over an animator beside it
    auto& part = skeletal.createChild("part");
    auto& mesh = part.addComponent<eng::MeshView>();
    auto& partSprite = part.addComponent<eng::SpriteRenderer>();
    auto& holder = object.createChild("holder");
    auto& animated = holder.createChild("Animated");
    auto& animator = animated.addComponent<eng::Animator>();
    auto& deep = plain.createChild("Skeletal");  // not a direct child of the entity: never found
    deep.addComponent<eng::Skeleton>();

    struct Case {
        const char* name;
        eng::SceneObject* container;
        eng::SceneObject* node;
        AnimatorType type;
    };
    // The rows build on each other: "Missing" gives null while there is no node yet, but leaves
    // "Skeletal" in place once it has been found. "Animated" is a child of holder, so it is found
    // only because holder is passed as the container.
    const Case cases[] = {
        {"Missing", nullptr, nullptr, AnimatorType::NONE},
        {"Plain", nullptr, &plain, AnimatorType::NONE},
        {"Skeletal", nullptr, &skeletal, AnimatorType::SKELETAL},
        {"Missing", nullptr, &skeletal, AnimatorType::SKELETAL},  // an earlier node stays
        {"Animated", &holder, &animated, AnimatorType::ENGINE},
    };
    for (const auto& c : cases) {
        entity.SetupAnimator(c.name, c.container);
        EXPECT_EQ(entity.animationNode.get(), c.node) << c.name;
        EXPECT_EQ(entity.AnimatorType, c.type) << c.name;
    }
    // The last row chose the engine back end, so the entity now holds the animator found on that
    // node.
    EXPECT_EQ(entity.Animator.get(), &animator);

    // Switches back from the engine back end, which shows that a node that is found replaces the
    // earlier one.
    entity.SetupAnimator("Skeletal");
    entity.SetGameLayerOrder(9);
    EXPECT_EQ(mesh.sortingOrder, 9) << "the skeletal back end orders its meshes";
    // The sprite beside the mesh keeps its 0: with the skeletal back end the order goes to meshes
    // and not to sprite renderers.
    EXPECT_EQ(partSprite.sortingOrder, 0);
}

TEST_F(GameEntityTest, ParameterHashesAreLookedUpOncePerEntityAndName) {
    auto& entity = makeEntity();
    auto& animator = entity.sceneObject().createChild("Animated").addComponent<eng::Animator>();
    animator.addParameter("Speed");
    animator.addParameter("Jump", eng::AnimatorControllerParameterType::Trigger);
    // Starts at 0 so that the -1 written on a miss can be seen.
    int hash = 0;
    EXPECT_FALSE(entity.TryGetParameterHash("speed", animator, hash)) << "names compare exactly";
    EXPECT_EQ(hash, -1);
    EXPECT_TRUE(entity.TryGetParameterHash("Jump", animator, hash));
    EXPECT_EQ(hash, eng::Animator::stringToHash("Jump"));

    // With the parameters gone the animator can no longer confirm "Jump", so a hit after this has
    // to come from the entity's cache.
    animator.parameters.clear();
    hash = 0;
    EXPECT_TRUE(entity.TryGetParameterHash("Jump", animator, hash)) << "cached by the entity";
    EXPECT_EQ(hash, eng::Animator::stringToHash("Jump"));
    EXPECT_FALSE(entity.TryGetParameterHash("speed", animator, hash)) << "a miss was not cached";
    // Asks the same animator for the same name, so a cache kept per animator or shared between
    // entities would wrongly answer true.
    auto& other = makeEntity("other");
    EXPECT_FALSE(other.TryGetParameterHash("Jump", animator, hash)) << "each entity has its own cache";
}

TEST_F(GameEntityTest, NectarCountsTowardsTheGoalsAndNotifiesTheOneClaimedHandler) {
    std::vector<int> collected;
    MessagePost<int>::Instance().Listen(MessageIDs::Goal_CollectPollen,
                                        [&](const int& n) { collected.push_back(n); });
    auto& entity = makeEntity();
    // Only the first argument reaches the goal message; the 10 does not appear in it.
    entity.NectarCollected(4, 10);
    EXPECT_EQ(collected, std::vector<int>{4});

    std::string notified;
    // Added first so that the claim has something to replace: if both handlers ran, the text would
    // be "ab".
    entity.OnNectarUpdated.add([&] { notified += "a"; });
    entity.ClaimUpdateHandler([&] { notified += "b"; });
    entity.NotifyNectarUpdated();
    EXPECT_EQ(notified, "b") << "claiming replaces the handlers";
    entity.DeregisterNectarUpdateHandler();
    // Notifying with no handler left must do nothing, so the text stays as it was.
    entity.NotifyNectarUpdated();
    EXPECT_EQ(notified, "b");
}

// Follows each icon from creation to its end. The label stands c to the left and the sprite c to
// the right, where c starts at 0.5 and grows by 0.075 for each digit after the first: a cost of 10
// has two digits, so 0.575.
TEST_F(GameEntityTest, TheSpendLabelSitsApartByTheCostsDigitsAndTheIconGoesWithItsFade) {
    struct Case {
        int cost;
        float c;
    };
    // The costs come in pairs on either side of each change in the number of digits: 9 and 10,
    // then 99 and 100.
    const Case cases[] = {{1, 0.5f}, {9, 0.5f}, {10, 0.575f}, {99, 0.575f}, {100, 0.65f}, {999, 0.65f}};
    auto& entity = makeEntity();
    entity.setSpendIconPoint({1, 2, 0});
    for (const auto& c : cases) {
        entity.AnnounceHCSpent(c.cost);
        auto* icon = rewardIcons.made.back().get();
        ASSERT_NE(icon, nullptr);
        // The icon does not hang directly on the entity: a root between them carries the spend
        // point, which leaves the icon's own transform free for its scale.
        const eng::SceneObject* root = icon->sceneObject().parent();
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(root->parent(), &entity.sceneObject());
        EXPECT_EQ(root->transform().localPosition(), (eng::Vector3{1, 2, 0}));
        EXPECT_FLOAT_EQ(icon->sceneObject().transform().localScale().x, 0.7f);
        EXPECT_EQ(icon->label->text, "-" + std::to_string(c.cost));
        engine.tick(0.1);
        // The 2-wide "HC" sprite at size 0.75, placed at its start; both move straight down.
        ASSERT_NE(icon->icon->sprite, nullptr);
        EXPECT_EQ(icon->icon->sprite->name(), "HC");
        // Scale is size over sprite width: 0.75 / 2 = 0.375.
        EXPECT_FLOAT_EQ(icon->icon->sceneObject().transform().localScale().x, 0.375f);
        // Brings the icon's age to about 0.6 s, past the fade-in and before the fade-out has
        // begun.
        engine.tickSeconds(0.5, 0.1);
        const eng::Vector3 label = icon->label->sceneObject().transform().localPosition();
        const eng::Vector3 image = icon->icon->sceneObject().transform().localPosition();
        EXPECT_FLOAT_EQ(label.x, -c.c) << c.cost;
        EXPECT_FLOAT_EQ(image.x, c.c) << c.cost;
        // The label is still moving at this age, so its height is only held between two bounds and
        // not to an exact value.
        EXPECT_LT(label.y, -0.875f);
        EXPECT_GT(label.y, -2.625f);
        EXPECT_EQ(image.z, -1.0f);
        EXPECT_FLOAT_EQ(icon->label->color.a, 1.0f) << "faded in after 0.1 s";
        // Taken while the icon still exists, so that its end can be seen without touching a freed
        // object.
        const eng::Ref<VerrinGamePlatform::UI::RewardIconTemplate> ref(*icon);
        engine.tickSeconds(1.0, 0.1);
        EXPECT_TRUE(ref.isMissing()) << "the fade's end takes the icon away";
    }
    entity.AnnounceHCSpent(0);
    EXPECT_EQ(rewardIcons.made.size(), std::size(cases)) << "nothing for a cost of 0";
}

TEST_F(GameEntityTest, TheAbilityAnnouncementMirrorsForAnEntityFacingAwayAndSparklesHalfway) {
    auto& entity = makeEntity();
    // A negative x scale on the entity would mirror its children. The icon takes -1 as well, so
    // the two cancel and the text reads the right way round.
    entity.sceneObject().transform().setLocalScale({-1, 1, 1});
    entity.sceneObject().transform().setPosition({5, 6, 0});
    std::vector<eng::Vector3> sparkles;
    std::vector<eng::Vector3> iconThen;
    // Records both the point handed to the callback and the icon's position at that moment, so the
    // two can be compared after the icon has moved on.
    entity.AnnounceAbilityUsed("Grow", [&](eng::Vector3 at) {
        sparkles.push_back(at);
        iconThen.push_back(rewardIcons.made.back()->icon->sceneObject().transform().position());
    });
    auto* icon = rewardIcons.made.back().get();
    EXPECT_EQ(icon->sceneObject().transform().localScale().x, -1.0f);
    EXPECT_EQ(icon->label->text, "Grow");
    engine.tick(0.25);
    ASSERT_NE(icon->icon->sprite, nullptr);
    EXPECT_EQ(icon->icon->sprite->name(), "Ability");
    EXPECT_FLOAT_EQ(icon->icon->sceneObject().transform().localScale().x, 0.5f) << "size 1 over 2 wide";
    EXPECT_TRUE(icon->label->sceneObject().activeSelf()) << "both parts shown at once";
    EXPECT_EQ(icon->label->color.a, 1.0f);
    // At 0.75 s there is no sparkle yet, and by 1.25 s there is exactly one, so the callback falls
    // between those times.
    engine.tickSeconds(0.5, 0.25);
    EXPECT_TRUE(sparkles.empty());
    engine.tickSeconds(0.5, 0.25);
    ASSERT_EQ(sparkles.size(), 1u);
    EXPECT_EQ(sparkles[0], iconThen[0]) << "where the icon was at the time";
    // The entity stands at y = 6, so anything above that shows the icon has already risen.
    EXPECT_GT(sparkles[0].y, 6.0f) << "on its way up";
    engine.tickSeconds(2.0, 0.25);
    EXPECT_EQ(sparkles.size(), 1u);

    // An empty callback is allowed. The other two arguments replace the default sprite and size:
    // 2.5 over a width of 2 gives 1.25.
    entity.AnnounceAbilityUsed("Shine", {}, "HC", 2.5f);
    engine.tick(0.25);
    auto* shine = rewardIcons.made.back().get();
    EXPECT_EQ(shine->icon->sprite->name(), "HC");
    EXPECT_FLOAT_EQ(shine->icon->sceneObject().transform().localScale().x, 1.25f);
}

TEST_F(GameEntityTest, ScaleSequenceDoublesAndReturns) {
    auto& entity = makeEntity();
    entity.ScaleSequence(0.5f, {});
    std::vector<float> scales;
    // Eight frames of 0.125 s make one second, which covers both halves of the sequence.
    for (int frame = 0; frame < 8; ++frame) {
        engine.tick(0.125);
        const eng::Vector3 scale = entity.sceneObject().transform().localScale();
        EXPECT_EQ(scale.x, scale.z);
        // Equal neighbours are dropped. Frame three ends at 1.75, and frame four reaches 2 and
        // steps back to 1.75, so 1.75 is listed once and 2 is never seen. The last frame stays at
        // 1 and adds nothing.
        if (scales.empty() || scales.back() != scale.x) scales.push_back(scale.x);
    }
    // The way back starts, and takes its first step, in the frame the way up reaches twice the size.
    EXPECT_EQ(scales, (std::vector<float>{1.25f, 1.5f, 1.75f, 1.5f, 1.25f, 1.0f}))
        << "up over half a second, then back over another";
}

}  // namespace
