// The entity movement: migrations to a point (straight or curved, through the rooms) and along waypoints,
// drags after a scripted finger, and how a new request, a cancel or a lifted finger changes what runs.
// Every movement steps through the frame loop on the shared runner.
#include "platform/Entities/GameEntityMovementController.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "Gatewise/Core/Services/CoroutineManager.h"
#include "Groundwell/Camera/TouchManager.h"
#include "engine/Camera/Camera.h"
#include "engine/Input/Input.h"
#include "engine/Physics2D/BoxShape2.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Display.h"
#include "platform/Effects/DragTrailTemplate.h"
#include "platform/Effects/EffectManager.h"
#include "platform/Entities/GameEntity.h"
#include "platform/Managers/IEntitySpawnManager.h"
#include "platform/Managers/IPollenManager.h"
#include "platform/Managers/MessageIDs.h"
#include "platform/Managers/MessagePost.h"
#include "platform/Managers/RoomManager.h"
#include "tests/support/EngineTest.h"

namespace {
namespace movement_test {

using VerrinGamePlatform::Entities::GameEntity;
using VerrinGamePlatform::Entities::GameEntityMovementController;
using VerrinGamePlatform::Entities::MigrationType;
using Route = GameEntityMovementController::Route;

// Records the heading and speed it is told each moving frame.
class MovingEntity : public GameEntity {
public:
    // One entry per report, with the heading left out. The tests read the last entry: 0 while a
    // drag rests on its last node, -1 once a movement has ended. An empty list means the entity
    // was not moved, so back() needs at least one moving frame first.
    std::vector<float> speeds;
    void UpdateMovingInfo(eng::Vector2, float speed) override { speeds.push_back(speed); }
};

// Trails on root objects, under a root each as the scene's template makes them.
class TrailMaker : public VerrinGamePlatform::Effects::DragTrailTemplate::Factory {
public:
    // Kept as Ref and not as plain pointers, because tests ask isMissing() after a trail has been
    // destroyed. The size also tells whether a drag request got as far as making its trail.
    std::vector<eng::Ref<VerrinGamePlatform::Effects::DragTrailTemplate>> made;
    VerrinGamePlatform::Effects::DragTrailTemplate& Create() override {
        eng::SceneObject& trailObject = eng::engine().createObject("DragTrail").createChild("Trail");
        auto& trail = trailObject.addComponent<VerrinGamePlatform::Effects::DragTrailTemplate>();
        trail.ps = trailObject.addComponent<eng::ParticleSystem>();
        made.emplace_back(trail);
        return trail;
    }
};

// One object stands in for two managers, so the fixture hands it to the controller twice, once for
// each interface.
struct CountingPickups : VerrinGamePlatform::Managers::IPollenManager,
                         VerrinGamePlatform::Managers::IEntitySpawnManager {
    // Total over all entities of the test, not a count per entity.
    int checks = 0;
    void CheckPickupWithEntity(GameEntity&) override { ++checks; }
};

// Wires a real controller to the real room, effect, touch and coroutine code; only the trail
// factory, the pickups and the entity class are replaced. Nothing moves by itself between calls:
// time passes only when a test ticks the engine, so a check placed right after a request sees what
// the request did inside the call.
class MovementTest : public test::EngineTest {
protected:
    // Seconds per frame, 50 frames to the second. Frame counts in the tests follow from it: at
    // speed 4 an entity covers about 4 * 0.02 = 0.08 units a frame, and Frames(300) gives it 6
    // seconds.
    static constexpr float dt = 0.02f;
    // A finger's world point comes back through the screen, a few thousandths off.
    static constexpr float touchError = 0.01f;

    // The order matters: screen and camera come first because finger points are converted through
    // them, room and wall markers are added before the room data is generated, and the controller
    // is initialised last because it is given the runner, rooms, effects and touches set up above
    // it.
    MovementTest() {
        // A 1000 x 1000 screen seen by a camera 100 units in front of the world plane.
        eng::display().setSize(1000, 1000);
        // The scripted input consists of touches, so the device is set to one that is driven by
        // touch.
        eng::input().setDeviceType(eng::DeviceType::Handheld);
        cameraObject.addComponent<eng::Camera>();
        cameraObject.transform().setPosition({0, 0, -100});
        touches = &engine.createObject("TouchManager").addComponent<Quorrel::Groundwell::TouchManager>();
        runner = &engine.createObject("CoroutineManager").addComponent<Gatewise::CoroutineManager>();
        // Three rooms in a row, 8 apart (linked below 9), and a closed one out of reach.
        rooms.Init(nullptr, nullptr, nullptr, nullptr);
        // With links only below 9, g1 and g3 at 16 apart are not joined directly. A route from one
        // to the other has to pass g2, which is what gives the room tests their middle node.
        for (const auto& [id, x] : {std::pair{"g1", 0.0f}, {"g2", 8.0f}, {"g3", 16.0f}})
            rooms.AddRoomMarker(id, {x, 0.0f, 0.0f});
        // An outer wall around them, 5 units off (only tested where a test asks for walls).
        for (const auto& [id, x, y] : {std::tuple{"w1", -5.0f, -5.0f}, {"w2", 21.0f, -5.0f}, {"w3", 21.0f, 5.0f},
                                       {"w4", -5.0f, 5.0f}})
            rooms.AddOuterWallMarker(id, {x, y, 0.0f});
        // Works on the markers added so far, so a marker added below this line would be left out
        // of it.
        rooms.GenerateInitiateInfo();
        for (const char* id : {"g1", "g2", "g3"}) rooms.OnRoomOpenedHandle(id);
        // The factory is the recording one, so a trail made for a drag turns up in trails.made.
        effects.Init(trails);
        controller.Init(*runner, rooms, effects, *touches, pickups, pickups);
        // One frame passes before the test body, so start-up work that components leave to their
        // first frame is behind them when a test makes its request.
        engine.tick(dt);
    }

    // Makes an entity at z = 3 while the tests' targets have z = 0, so a movement that wrongly
    // took over the target's z would show. The 1 x 1 box matters to the wall test and to the
    // trail's trigger.
    MovingEntity& Entity(float x, float y, const std::string& type = "caterpillar") {
        eng::SceneObject& object = engine.createObject("entity");
        object.transform().setPosition({x, y, 3.0f});
        object.addComponent<eng::BoxShape2>().size = {1, 1};
        auto& entity = object.addComponent<MovingEntity>();
        // Numbers start at 101, so the first entity is "g101" and cannot be mistaken for the rooms
        // "g1" to "g3".
        entity.data.GUID = "g" + std::to_string(100 + ++made);
        entity.data.entityType = type;
        return entity;
    }
    // Needs a GUID to be set. The result refers to the string inside the entity, so a test that
    // destroys the entity must take a copy beforehand.
    static const std::string& Guid(const GameEntity& entity) { return *entity.data.GUID; }
    static eng::Vector2 At(const GameEntity& entity) {
        const eng::Vector3 p = entity.sceneObject().transform().position();
        return {p.x, p.y};
    }

    // One frame with the finger held at the world point (on the plane of the entities).
    void Finger(float x, float y) {
        eng::Camera& camera = *cameraObject.getComponent<eng::Camera>();
        // Projects from z = 3, the depth the entities stand at. With a perspective camera a point
        // projected from z = 0 would come back at a different x and y on the entities' plane.
        const eng::Vector3 screen = camera.worldToScreenPoint({x, y, 3.0f});
        eng::InputFrame frame;
        frame.touches.push_back({0, {screen.x, screen.y}, eng::TouchPhase::Moved});
        // Queues input for one frame only. A test therefore pairs each call with Frames(1), and
        // ticking without a new call means the finger has been lifted.
        eng::input().script().push(frame);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine.tick(dt);
    }
    // Ticks until the flag is set, at most the frames given; true when it was.
    bool RunUntil(const bool& flag, int frames = 2000) {
        // The flag is a reference, so a change made by a movement's callback during a tick is seen
        // here. It is tested before each tick: a flag already set costs no frame. The default
        // limit of 2000 frames is 40 seconds of game time, which keeps a movement that never ends
        // from hanging the test.
        for (int i = 0; i < frames && !flag; ++i) engine.tick(dt);
        return flag;
    }

    // Created by its initialiser, before the constructor body runs, so the body can add the camera
    // to it straight away.
    eng::SceneObject& cameraObject = engine.createObject("Main Camera");
    // This pointer and the runner point at components that belong to the engine's scene; the
    // fixture does not delete them.
    Quorrel::Groundwell::TouchManager* touches = nullptr;
    Gatewise::CoroutineManager* runner = nullptr;
    VerrinGamePlatform::Managers::RoomManager rooms;
    TrailMaker trails;
    VerrinGamePlatform::Effects::EffectManager effects;
    CountingPickups pickups;
    // Declared after the rooms, effects and pickups it is given. Members are destroyed in reverse
    // order, so the controller goes before the objects it was handed.
    GameEntityMovementController controller;
    int made = 0;
};

// ---- Migrations ----

TEST_F(MovementTest, AMigrationToTheEntitysOwnPointFinishesAtOnceWithoutMoving) {
    for (const MigrationType type : {MigrationType::BASIC, MigrationType::CURVE}) {
        MovingEntity& entity = Entity(2, 1);
        int finished = 0;
        // The target's z is 0 and the entity's is 3, yet this counts as the entity's own point:
        // only x and y decide. The callback runs inside this call, which is why the count is
        // checked with no frame in between.
        controller.MigrateEntity(Guid(entity), entity, 4, true, {2, 1, 0}, [&] { ++finished; }, type);
        EXPECT_EQ(finished, 1) << static_cast<int>(type);
        EXPECT_FALSE(controller.EntityInOrAwaitingMovement(Guid(entity)));
        Frames(3);
        EXPECT_TRUE(entity.speeds.empty()) << "never moved";
    }
}

TEST_F(MovementTest, ASingleNodeRouteIsOnItsEndAtOnceAndFinishesAfterTwoOverSpeedSeconds) {
    // Two speeds show that the time depends on speed and not on the 0.3 units travelled. A single
    // node has no next segment, so its lerp speed is half the speed: at speed 4 that is 2 per
    // second, or 0.5 seconds, and at speed 8 it is 0.25 seconds.
    for (const float speed : {4.0f, 8.0f}) {
        MovingEntity& entity = Entity(1, 0);
        bool finished = false;
        double finishedAt = 0;
        const double startedAt = engine.time().time;
        controller.MigrateEntity(Guid(entity), entity, speed, true, {1.3f, 0, 0}, std::nullopt,
                                 [&] {
                                     finished = true;
                                     finishedAt = engine.time().time;
                                 },
                                 false);
        EXPECT_EQ(controller.EntityRouteNodes(Guid(entity)), 1);
        // No frame has been ticked yet, so the movement's first step has already run inside the
        // request.
        EXPECT_NEAR(At(entity).x, 1.3f, 1e-5f) << "on the end point in the first frame";
        ASSERT_TRUE(RunUntil(finished));
        // An end can only fall on a frame, so the time may be off by part of one. At speed 8 the
        // 0.25 seconds are 12.5 frames, which no whole number of frames meets exactly.
        EXPECT_NEAR(finishedAt - startedAt, 2.0 / speed, 1.5 * dt) << speed;
        EXPECT_EQ(entity.speeds.back(), -1.0f);
    }
}

TEST_F(MovementTest, MigrationsThroughTheRoomsEndOnTheTarget) {
    struct Row {
        MigrationType type;
        // A lower bound: the exact number of nodes is left to the route building, while too few
        // would mean the rooms or the curve samples were skipped.
        std::size_t leastNodes;
    };
    // Straight: the start, the middle room, the target. Curved: one sample per unit of the route.
    for (const Row& row : {Row{MigrationType::BASIC, 3}, Row{MigrationType::CURVE, 16}}) {
        MovingEntity& entity = Entity(0, 0.5f);
        bool finished = false;
        controller.MigrateEntity(Guid(entity), entity, 4, true, {16, -0.5f, 0}, [&] { finished = true; }, row.type);
        EXPECT_GE(static_cast<std::size_t>(controller.EntityRouteNodes(Guid(entity))), row.leastNodes);
        ASSERT_TRUE(RunUntil(finished)) << static_cast<int>(row.type);
        EXPECT_NEAR(At(entity).x, 16.0f, 1e-3f);
        EXPECT_NEAR(At(entity).y, -0.5f, 1e-3f);
        // Compared exactly, since z should be carried over untouched; any blending towards the
        // target's 0 would change it.
        EXPECT_EQ(entity.sceneObject().transform().position().z, 3.0f) << "z kept";
        EXPECT_FALSE(controller.EntityInOrAwaitingMovement(Guid(entity)));
    }
}

TEST_F(MovementTest, GuidedMigrationsFollowTheirWaypoints) {
    MovingEntity& entity = Entity(0, 0);
    const GameEntityMovementController::Points waypoints = {{0, 0, 0}, {4, 0, 0}, {4, 4, 0}};
    controller.MigrateEntity(Guid(entity), entity, 4, true, waypoints, {}, MigrationType::GUIDED_BASIC);
    EXPECT_EQ(controller.EntityRouteNodes(Guid(entity)), 3);
    bool cornered = false;
    // Two segments of 4 units at speed 4 take about 100 frames, so 400 leaves ample room. The loop
    // stops as soon as the movement ends.
    for (int i = 0; i < 400 && controller.EntityAlreadyInMovement(Guid(entity)); ++i) {
        Frames(1);
        // A frame covers about 0.08 units, so being within 0.01 of the corner means a frame landed
        // on the node or right beside it. A path that rounded the corner off would miss this
        // window.
        if (std::fabs(At(entity).x - 4.0f) < 1e-2f && std::fabs(At(entity).y) < 1e-2f) cornered = true;
    }
    EXPECT_TRUE(cornered) << "passes through the corner";
    EXPECT_NEAR(At(entity).y, 4.0f, 1e-4f);
    // Waypoints with a plain room kind, or none at all, build nothing and finish at once.
    for (const auto& [points, type] : {std::pair{waypoints, MigrationType::BASIC},
                                       std::pair{GameEntityMovementController::Points{}, MigrationType::GUIDED_CURVE}}) {
        int finished = 0;
        // The callback is still owed when no route can be built, and it runs inside the call; a
        // caller waiting for the end of the movement would otherwise wait forever.
        controller.MigrateEntity(Guid(entity), entity, 4, true, points, [&] { ++finished; }, type);
        EXPECT_EQ(finished, 1);
    }
}

TEST_F(MovementTest, AReplacedMigrationNeverRunsItsCallbackAndTheNewOneStartsOnTheNextFrame) {
    MovingEntity& entity = Entity(0, 0);
    std::vector<std::string> finished;
    controller.MigrateEntity(Guid(entity), entity, 4, true, {16, 0, 0}, [&] { finished.push_back("first"); },
                             MigrationType::BASIC);
    // Lets the first migration get properly under way, so the second request replaces a running
    // movement and not one that has just been asked for.
    Frames(5);
    controller.MigrateEntity(Guid(entity), entity, 4, true, {0, 0.2f, 0}, [&] { finished.push_back("second"); },
                             MigrationType::BASIC);
    // Between the request and the next frame the entity has no current movement but does have a
    // waiting one. Code that needs to know whether an entity is busy must therefore use the "in or
    // awaiting" query, as this one alone answers no.
    EXPECT_FALSE(controller.EntityAlreadyInMovement(Guid(entity))) << "the first is removed at once";
    EXPECT_TRUE(controller.EntityInOrAwaitingMovement(Guid(entity))) << "the second waits";
    Frames(1);
    EXPECT_TRUE(controller.EntityAlreadyInMovement(Guid(entity))) << "and takes over on the next frame";
    Frames(300);
    // Comparing the whole list catches a late callback of the first migration as well as a second
    // call of the new one.
    EXPECT_EQ(finished, std::vector<std::string>{"second"});
    EXPECT_NEAR(At(entity).y, 0.2f, 1e-4f);
}

TEST_F(MovementTest, ARequestWhileAMovementThatMayNotBeInterruptedRunsIsDropped) {
    MovingEntity& entity = Entity(0, 0);
    bool first = false;
    int second = 0;
    // The false is what forbids interruption. It belongs to the running movement, so the true
    // passed by the two requests below does not help them.
    controller.MigrateEntity(Guid(entity), entity, 4, false, {8, 0, 0}, [&] { first = true; }, MigrationType::BASIC);
    controller.MigrateEntity(Guid(entity), entity, 4, true, {0, 0, 0}, [&] { ++second; }, MigrationType::BASIC);
    controller.DragEntity(Guid(entity), entity, 8, true, [&] { ++second; });
    // A drag makes its trail even when there is no touch, as a later test shows. An empty list
    // here therefore means the request was turned away before that point, not that it failed for
    // want of a finger.
    EXPECT_TRUE(trails.made.empty()) << "nothing computed";
    ASSERT_TRUE(RunUntil(first));
    EXPECT_EQ(second, 0) << "no callback for the dropped requests";
    EXPECT_NEAR(At(entity).x, 8.0f, 1e-4f);
}

TEST_F(MovementTest, AForcedCancelStopsOnTheNextFrameWithoutTheCallback) {
    MovingEntity& entity = Entity(0, 0);
    bool finished = false;
    controller.MigrateEntity(Guid(entity), entity, 4, true, {16, 0, 0}, [&] { finished = true; },
                             MigrationType::CURVE);
    Frames(10);
    // Only asks for the stop: the routine notices on its next frame, and until then the entity
    // still counts as in or awaiting movement.
    controller.ForceCancelMovement(entity);
    EXPECT_TRUE(controller.EntityInOrAwaitingMovement(Guid(entity))) << "until the routine's next frame";
    // Taken after the cancel but before the frame in which the routine ends, so the exact
    // comparison at the end also proves that this last frame moves nothing.
    const eng::Vector2 stoppedAt = At(entity);
    Frames(1);
    EXPECT_FALSE(controller.EntityInOrAwaitingMovement(Guid(entity)));
    Frames(200);
    EXPECT_FALSE(finished);
    EXPECT_EQ(At(entity), stoppedAt);
}

TEST_F(MovementTest, AMovementWhoseEntityGoesEndsWithoutItsCallback) {
    MovingEntity& entity = Entity(0, 0);
    // A copy and not a reference, because the string inside the entity goes away with it and the
    // GUID is still needed for the last check.
    const std::string guid = Guid(entity);
    bool finished = false;
    controller.MigrateEntity(guid, entity, 4, true, {8, 0, 0}, [&] { finished = true; }, MigrationType::BASIC);
    entity.sceneObject().destroy();
    Frames(300);
    EXPECT_FALSE(finished);
    // The bookkeeping under the GUID has to be cleared even though the entity can no longer be
    // asked for it.
    EXPECT_FALSE(controller.EntityInOrAwaitingMovement(guid));
}

// What the frame reads through an entity's handle is what its GUID finds, through each change of its
// current movement: started, replaced (gone at once, the new one current a frame later), cancelled,
// finished, and a drag whose route grows.
TEST_F(MovementTest, AnEntitysRouteReadByItsHandleFollowsEveryChangeOfItsMovement) {
    MovingEntity& entity = Entity(0, 0.5f);
    const std::string& guid = Guid(entity);
    const GameEntityMovementController::Points waypoints = {{0, 0, 0}, {4, 0, 0}, {4, 4, 0}};
    const auto migrate = [&](eng::Vector3 target, float speed) {
        controller.MigrateEntity(guid, entity, speed, true, target, {}, MigrationType::BASIC);
    };
    // Moves the finger one unit a frame, starting at x = 1. Each step is longer than the least
    // travel, so each one adds a node.
    const auto drag = [&](float toX) {
        for (float x = 1; x <= toX; ++x) {
            Finger(x, 0.5f);
            Frames(1);
        }
    };
    struct Step {
        const char* what;
        std::function<void()> act;
        // Where the room route decides the count, -1 asks only for a route that is not empty.
        int nodes;  // -1: some
    };
    // The steps form one sequence: each starts from the movement the one before left behind, so
    // they cannot be reordered or run singly.
    const std::vector<Step> steps = {
        {"nothing yet", [] {}, 0},
        {"a migration", [&] { migrate({16, -0.5f, 0}, 4); }, -1},
        {"replaced: the first leaves at once",
         [&] { controller.MigrateEntity(guid, entity, 4, true, waypoints, {}, MigrationType::GUIDED_BASIC); },
         0},
        {"the waiting one takes over", [&] { Frames(1); }, 3},
        {"cancelled", [&] { controller.ForceCancelMovement(entity); }, 0},
        {"the placeholder ends", [&] { Frames(1); }, 0},
        {"a short migration", [&] { migrate({1, 0.5f, 0}, 8); }, -1},
        {"finished", [&] { Frames(60); }, 0},
        {"a drag",
         [&] {
             // A drag reads the touch of the current frame, so the finger has to be down and a
             // frame ticked before the request.
             Finger(0, 0.5f);
             Frames(1);
             // The finger's position at the request is the first node. The next step takes the
             // finger to x = 1, 2 and 3, which makes 1 + 3 = 4 nodes.
             controller.DragEntity(entity, 2, true, {});
         },
         1},
        {"its route grows", [&] { drag(3); }, 4},
    };
    for (const Step& step : steps) {
        step.act();
        const int byGuid = controller.EntityRouteNodes(guid);
        // Checked for the steps marked -1 too: even where the number is not fixed, both ways of
        // reading must agree.
        EXPECT_EQ(controller.OwnRouteNodes(entity), byGuid) << step.what;
        if (step.nodes >= 0) {
            EXPECT_EQ(byGuid, step.nodes) << step.what;
        } else {
            EXPECT_GT(byGuid, 0) << step.what;
        }
    }
}

// An entity freed while it moves leaves its slot behind; a new entity given the freed handle index reads
// none of the old one's route, then its own.
TEST_F(MovementTest, ANewEntityOnAFreedEntitysHandleIndexReadsOnlyItsOwnRoute) {
    // The new entity goes on an object made beforehand, so it takes the index freed last: the old one's.
    eng::SceneObject& spare = engine.createObject("spare");
    // Called for its effect, with the result dropped: the spare object has its handle before the
    // old entity exists, so it will not use up the freed index later.
    spare.handle();
    MovingEntity& old = Entity(0, 0);
    const std::string oldGuid = Guid(old);
    // Index and GUID are both noted while the entity is still alive; they cannot be read from it
    // after the destroy.
    const std::uint32_t index = old.handle().index;
    controller.MigrateEntity(oldGuid, old, 4, true, {16, 0, 0}, {}, MigrationType::BASIC);
    ASSERT_GT(controller.OwnRouteNodes(old), 0);
    old.sceneObject().destroy();
    Frames(1);
    auto& reused = spare.addComponent<MovingEntity>();
    reused.data.GUID = "reused";
    // An assertion that stops the test, because without the same index the checks below would pass
    // without testing anything.
    ASSERT_EQ(reused.handle().index, index);
    EXPECT_EQ(controller.OwnRouteNodes(reused), 0);
    // At 0.3 units away this gives a route of one node, and 25 frames at speed 4 finish it, so the
    // 300 below are plenty.
    controller.MigrateEntity("reused", reused, 4, true, {0.3f, 0, 0}, {}, MigrationType::BASIC);
    EXPECT_EQ(controller.OwnRouteNodes(reused), 1);
    Frames(300);
    EXPECT_EQ(controller.OwnRouteNodes(reused), 0);
    EXPECT_FALSE(controller.EntityInOrAwaitingMovement(oldGuid));
}

// Entities made one after another sit side by side in the handle table: one's movement ending or being
// cancelled leaves its neighbours' routes as they were, and a neighbour that never moved reads none.
TEST_F(MovementTest, NeighboursInTheHandleTableKeepTheirOwnRoutes) {
    std::vector<MovingEntity*> entities;
    for (int i = 0; i < 4; ++i) entities.push_back(&Entity(0, static_cast<float>(i)));
    // Dividing by 64 gives the word an index falls in: 0 to 63 share word 0, and 64 begins word 1.
    // If the four entities straddled such a border, a mistake that clears a whole word could go
    // unnoticed.
    ASSERT_EQ(entities[3]->handle().index / 64, entities[0]->handle().index / 64)
        << "the case needs neighbours within one word of marks";
    const auto routeOf = [&](int i) { return controller.OwnRouteNodes(*entities[i]); };
    controller.MigrateEntity(Guid(*entities[0]), *entities[0], 8, true, {1, 0, 0}, {}, MigrationType::BASIC);
    controller.MigrateEntity(Guid(*entities[1]), *entities[1], 4, true, {16, 1, 0}, {}, MigrationType::BASIC);
    controller.MigrateEntity(Guid(*entities[2]), *entities[2], 4, true, {16, 2, 0}, {}, MigrationType::BASIC);
    ASSERT_GT(routeOf(0), 0);
    const int second = routeOf(1);
    ASSERT_GT(second, 0);
    EXPECT_EQ(routeOf(3), 0) << "never moved";
    // 30 frames are 0.6 seconds: enough for one unit at speed 8, but far from the 4 seconds that
    // 16 units at speed 4 need, so the other two are still moving.
    Frames(30);
    EXPECT_EQ(routeOf(0), 0) << "the short one finished";
    EXPECT_EQ(routeOf(1), second) << "a neighbour's end leaves this route";
    controller.ForceCancelMovement(*entities[1]);
    EXPECT_EQ(routeOf(1), 0);
    EXPECT_EQ(routeOf(2), controller.EntityRouteNodes(Guid(*entities[2])));
    EXPECT_GT(routeOf(2), 0) << "a neighbour's cancel leaves this route";
}

// ---- Drags ----

TEST_F(MovementTest, AStillFingerAddsNoNodeAndTheEntityRestsOnTheLastOneAtSpeedZero) {
    MovingEntity& entity = Entity(0, 0);
    Finger(1, 0);
    Frames(1);
    controller.DragEntity(entity, 8, true, {});
    ASSERT_EQ(trails.made.size(), 1u);
    EXPECT_EQ(trails.made[0]->ps->trigger.getCollider(0), entity.sceneObject().getComponent<eng::BoxShape2>())
        << "the trail tests against the entity's shape";
    for (int i = 0; i < 20; ++i) {
        Finger(1.2f, 0);  // within the least travel of the first point
        Frames(1);
    }
    EXPECT_EQ(controller.EntityRouteNodes(Guid(entity)), 1);
    // The entity stops at the node at x = 1 and not under the finger at 1.2: it follows the
    // route's nodes, not the finger itself.
    EXPECT_NEAR(At(entity).x, 1.0f, touchError);
    // 0 means resting with the drag still open; the end of a movement would report -1.
    EXPECT_EQ(entity.speeds.back(), 0.0f);
    EXPECT_TRUE(controller.EntityAlreadyInMovement(Guid(entity))) << "a drag waits while the finger stays";
    Finger(2, 0);
    Frames(1);
    EXPECT_EQ(controller.EntityRouteNodes(Guid(entity)), 2) << "a move past the least travel adds a node";
}

TEST_F(MovementTest, ALiftedFingerLetsTheEntityFinishTheRouteAndEndsTheTrail) {
    MovingEntity& entity = Entity(0, 0);
    Finger(0, 0);
    Frames(1);
    bool finished = false;
    // The speed is kept low on purpose: the six frames below give about 6 * 0.02 * 2 = 0.24 units
    // of travel, so nearly the whole route is still ahead when the finger lifts.
    controller.DragEntity(entity, 2, true, [&] { finished = true; });
    for (float x = 1; x <= 6; ++x) {
        Finger(x, 0);
        Frames(1);
    }
    // No touch from here on: the entity is still well short of the last node.
    EXPECT_LT(At(entity).x, 1.0f);
    ASSERT_TRUE(RunUntil(finished));
    EXPECT_NEAR(At(entity).x, 6.0f, touchError);
    EXPECT_EQ(entity.speeds.back(), -1.0f);
    EXPECT_GT(pickups.checks, 0) << "the dragged entity collects what it passes";
    // Read while the trail still exists, as the movement has only just ended; after the frames
    // below the reference is missing.
    const float lifetime = trails.made[0]->ps->main.startLifetime.multiplier();
    // The cast cuts off a part of a frame, so two more are added to get past the end of the
    // lifetime.
    Frames(static_cast<int>(lifetime / dt) + 2);
    EXPECT_TRUE(trails.made[0].isMissing()) << "the trail goes once its particles have lived";
}

TEST_F(MovementTest, ADraggedButterflyReportsTwoYardsForTwentyUnitsInTwoBroadcasts) {
    std::vector<int> reports;
    const VerrinGamePlatform::Managers::MessagePost<int>::Handler listener = [&](int yards) {
        reports.push_back(yards);
    };
    VerrinGamePlatform::Managers::MessagePost<int>::Instance().Listen(
        VerrinGamePlatform::Managers::MessageIDs::Goal_ButterflyTravel, listener);
    MovingEntity& butterfly = Entity(0, 0, "butterfly");
    Finger(0, 0);
    Frames(1);
    bool finished = false;
    controller.DragEntity(butterfly, 40, true, [&] { finished = true; });
    // A node every unit, well past the least travel.
    for (float x = 1.0f; x <= 20.0f; x += 1.0f) {
        Finger(x, 0);
        Frames(1);
    }
    ASSERT_TRUE(RunUntil(finished));
    EXPECT_NEAR(At(butterfly).x, 20.0f, touchError);
    // Twenty units make two yards, sent as two messages of 1 as the distance builds up, not as a
    // single message of 2 at the end.
    EXPECT_EQ(reports, (std::vector<int>{1, 1}));
    // What has been reported is taken off the running total, so only a small remainder is left and
    // the same distance is not reported twice.
    EXPECT_LT(controller.TotalDistance(), 1.0f);
}

TEST_F(MovementTest, ADragWithoutATouchEndsItsTrailAndStartsNothing) {
    MovingEntity& entity = Entity(0, 0);
    int finished = 0;
    // No finger was scripted, so there is no first node to go to. The trail is made before that is
    // found out, which is why it has to be ended again here, and the callback is not run.
    controller.DragEntity(entity, 8, true, [&] { ++finished; });
    EXPECT_FALSE(controller.EntityInOrAwaitingMovement(Guid(entity)));
    EXPECT_EQ(finished, 0);
    ASSERT_EQ(trails.made.size(), 1u);
    Frames(static_cast<int>(trails.made[0]->ps->main.startLifetime.multiplier() / dt) + 2);
    EXPECT_TRUE(trails.made[0].isMissing());
}

TEST_F(MovementTest, ADragReplacingAMigrationStartsOnTheNextFrameWithoutTheMigrationsCallback) {
    MovingEntity& entity = Entity(0, 0);
    bool migrated = false;
    controller.MigrateEntity(Guid(entity), entity, 4, true, {16, 0, 0}, [&] { migrated = true; },
                             MigrationType::BASIC);
    Frames(3);
    Finger(0, 2);
    // The touch arrives while the migration is still running, so the drag requested next has a
    // finger to start from and a movement to replace.
    Frames(1);
    bool dragged = false;
    controller.DragEntity(entity, 8, true, [&] { dragged = true; });
    EXPECT_FALSE(controller.EntityAlreadyInMovement(Guid(entity)));
    // The waiting drag starts in this frame, so the finger must still be down in it.
    Finger(0, 2);
    Frames(1);
    EXPECT_TRUE(controller.EntityAlreadyInMovement(Guid(entity)));
    // The finger stays until the entity is under it, then lifts.
    for (int i = 0; i < 30; ++i) {
        Finger(0, 2);
        Frames(1);
    }
    ASSERT_TRUE(RunUntil(dragged));
    EXPECT_FALSE(migrated);
    EXPECT_NEAR(At(entity).y, 2.0f, touchError);
}

TEST_F(MovementTest, WithWallsADragKeepsItsNodesInsideTheGarden) {
    // Turns the wall tests on for this test's own controller; the other tests build theirs anew
    // and do not see the change.
    controller.ignoreWallsAndCollisions = false;
    MovingEntity& entity = Entity(0, 0);
    Finger(0, 0);
    Frames(1);
    bool finished = false;
    controller.DragEntity(entity, 20, true, [&] { finished = true; });
    Finger(30, 0);  // beyond the outer wall
    Frames(1);
    // x = 30 lies past the wall at 21, so the point is refused and the route keeps just the node
    // it began with. The drag itself goes on, as the next finger point shows.
    EXPECT_EQ(controller.EntityRouteNodes(Guid(entity)), 1) << "no node outside the garden";
    Finger(10, 0);
    Frames(1);
    EXPECT_EQ(controller.EntityRouteNodes(Guid(entity)), 2);
    // Inside, but the entity's box would cross the wall; with no locked expansion the test reports no
    // box size, so no pushed-back node fits either.
    Finger(20.8f, 0);
    Frames(1);
    // At x = 20.8 the finger is inside the wall at 21, but half of the 1 unit wide box reaches
    // 20.8 + 0.5 = 21.3, so the entity would stick out.
    EXPECT_EQ(controller.EntityRouteNodes(Guid(entity)), 2);
    // With no more finger frames the drag counts as lifted and runs out its route.
    ASSERT_TRUE(RunUntil(finished));
    EXPECT_NEAR(At(entity).x, 10.0f, touchError) << "ends on the last node inside";
}

// ---- Route arithmetic ----

TEST(MovementRoutesTest, WeightsRiseAtSharpTurnsCloseInAngleToOthers) {
    struct Row {
        const char* name;
        Route nodes;
        std::vector<float> weights;
    };
    const Row rows[] = {
        {"straight", {{0, 0}, {1, 0}, {2, 0}, {3, 0}}, {1, 1, 1, 1}},
        {"one turn", {{0, 0}, {1, 0}, {1, 1}}, {1, 1, 1}},
        {"three right angles", {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 2}}, {5.5f, 11, 31, 11, 5.5f}},
        {"two nodes", {{0, 0}, {1, 0}}, {1, 1}},
    };
    for (const Row& row : rows)
        EXPECT_EQ(GameEntityMovementController::ComputeBezierWeights(row.nodes), row.weights) << row.name;
}

// The lerp speed is the share of a segment covered per second: speed 4 over a segment of 4 units
// gives 1, over one of 2 units gives 2. The last node, and the only node of a route of one, has no
// next segment and gets 4 / 2 = 2, which is where the "two over speed" seconds of a single-node
// movement come from.
TEST(MovementRoutesTest, LerpSpeedIsSpeedOverTheNextSegmentOrHalfTheSpeedWithoutOne) {
    struct Row {
        Route route;
        // The node the segment starts from, so index 1 of three nodes means the stretch from the
        // second to the third.
        int index;
        float lerpSpeed;
    };
    const Row rows[] = {
        {{{0, 0}, {4, 0}}, 0, 1.0f},
        {{{0, 0}, {4, 0}, {4, 2}}, 1, 2.0f},
        {{{0, 0}, {4, 0}}, 1, 2.0f},
        {{{5, 5}}, 0, 2.0f},
    };
    for (const Row& row : rows)
        EXPECT_FLOAT_EQ(GameEntityMovementController::ComputeLerpSpeed(4.0f, row.index, row.route), row.lerpSpeed);
}

}  // namespace movement_test
}  // namespace
