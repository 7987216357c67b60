// The mini event's points particle: gone at once without an event, a rise and "+ N" in a Capture event,
// a fade-in where it was made in any other, an order item that never shows its label and tells its slot
// 0.5 s into its flight, the landing on the event's displays or, without the event's entity, the origin.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/Scene/SceneObject.h"
#include "platform/Entities/IMiniEventEntity.h"
#include "platform/Managers/IMiniEventWispSubmanager.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Entities/GameEntity.h"
#include "platform/Managers/IMiniEventManager.h"
#include "tests/support/GameEffectsFixture.h"

namespace {
namespace event_points_test {

using namespace Glissom::Effects;
using VerrinGamePlatform::Data::MiniEventType;

// Flies event points particles against a scripted mini event, so that a test chooses whether an
// event runs, its type and whether its entity exists. The fixture binds the two scripted managers
// before a particle is made, and the entity, when added, supplies the landing positions and
// records what it is told. Most checks follow a particle frame by frame until its object is gone,
// then compare its last position and the time spent.
class ScriptedEvents : public VerrinGamePlatform::Managers::IMiniEventManager {
public:
    // A test changes this and the type before it makes its particle; the defaults give a running
    // event that is not a Capture one.
    bool active = true;
    MiniEventType type = MiniEventType::Customer;

    bool IsCurrentMiniEventSet(const std::string&) const override { return false; }
    bool IsNextMiniEventSet(const std::string&) const override { return false; }
    bool AnyEventActive() const override { return active; }
    MiniEventType ActiveType() const override { return type; }
    std::string GetEventPointsSpriteName() const override { return "Points_Customer"; }
};

// Returns fixed counts that differ from one another, so a mix-up would show: tier 2 gives 12 held,
// while a capture gives 3.
class ScriptedWisps : public VerrinGamePlatform::Managers::IMiniEventWispSubmanager {
public:
    int GetCountOfOrderItem(int tier) const override { return 10 + tier; }
    int GetOrderItemCountOnCapture() const override { return 3; }
};

// Stands in for the event on the scene. The points display and the order slots lie at different
// places, and the slot's x grows with its index, so a landing position shows which target was
// chosen.
class EventEntity : public VerrinGamePlatform::Entities::GameEntity,
                    public VerrinGamePlatform::Entities::IMiniEventEntity {
public:
    // One report from a particle, with the engine time at which it came.
    struct Told {
        int index, count, held;
        bool fade;
        double at;
    };
    std::vector<Told> told;

    eng::Vector3 PointsCanvasPosition() const override { return {20, 10, 0}; }
    eng::Vector3 GetPositionOfOrderItemSlot(int index) const override {
        return {30.0f + static_cast<float>(index), 5, 0};
    }
    // Reports are appended, not overwritten, so a test can also see that only one was made.
    void HandleEventPointObjectReachSlot(int index, int count, int held, bool fade) override {
        told.push_back({index, count, held, fade, eng::engine().time().time});
    }
};

class EventPointsParticleTest : public test::GameEffectsFixture {
protected:
    EventPointsParticleTest() {
        // The sprite names in these atlases are the ones the tests later expect on the icon.
        addAtlas(address("miniEventAtlasPath"), {"Points_Customer"});
        addAtlas(address("miniEventWispPath"), {"rare_orderItem"});
        // Binds the fixture's own members, so a test can still change events afterwards and the
        // particle sees the change.
        container.bindInstance<VerrinGamePlatform::Managers::IMiniEventManager, ScriptedEvents>(events);
        container.bindInstance<VerrinGamePlatform::Managers::IMiniEventWispSubmanager, ScriptedWisps>(wisps);
    }

    // Called only by tests that want a landing target; without it the particle has no entity to
    // find.
    EventEntity& eventEntity() {
        eng::SceneObject& object = engine.createObject("MiniEvent");
        auto& entity = object.addComponent<EventEntity>();
        // The type is set before the entity is added to the list, so it is already marked as a
        // mini event when listed.
        entity.data.entityType =
            VerrinGamePlatform::Constants::VerrinConstants::entityTypes().at("TYPE_MINIEVENT");
        entities.AddEntityToEntityList(entity);
        return entity;
    }
    // The shared particle starts at (1, 1, 0) with 5 points. Only its kind and slot vary, and the
    // slot index matters just for order items.
    EventPointsParticle& points(bool orderItem, int index = 2) {
        return particles().CreateEventPointsParticle({1, 1, 0}, 5, 0.45f, std::nullopt, {-0.1f, 0, 0}, 8.0f,
                                                     index, orderItem);
    }
    // Follows the particle to its end: its last world position and how long it lived.
    struct Flight {
        eng::Vector3 landed;
        double seconds = -1.0;
    };
    // Ticks until the object is gone, for at most 500 frames. A particle still there at the end
    // leaves seconds at -1, so a check for more than 0 also proves that it ended.
    Flight follow(EventPointsParticle& particle) {
        const eng::Ref<eng::SceneObject> held(particle.sceneObject());
        const double born = engine.time().time;
        Flight flight;
        for (int frame = 0; frame < 500 && !held.isMissing(); ++frame) {
            // Read before each tick, because the object can't be asked once it is gone; the last
            // value kept is where it landed.
            flight.landed = held->transform().position();
            engine.tick(dt);
        }
        if (held.isMissing()) flight.seconds = engine.time().time - born;
        return flight;
    }
    // Compares x and y only; depth is left unchecked.
    static void ExpectAt(eng::Vector3 actual, eng::Vector3 expected, const char* what) {
        EXPECT_NEAR(actual.x, expected.x, 1e-3) << what;
        EXPECT_NEAR(actual.y, expected.y, 1e-3) << what;
    }

    ScriptedEvents events;
    ScriptedWisps wisps;
};

TEST_F(EventPointsParticleTest, WithoutARunningEventItGoesAtOnce) {
    events.active = false;
    // One frame is the shortest life that can be measured here, as the particle goes in its first
    // tick.
    ExpectAbout(follow(points(false)).seconds, dt, "its first frame");
}

TEST_F(EventPointsParticleTest, InACaptureEventItRisesAndShowsItsPointsThenFlies) {
    // The type has to be Capture before the particle is made, as this is what selects the rise.
    events.type = MiniEventType::Capture;
    eventEntity();
    EventPointsParticle& particle = points(false);
    const eng::Ref<eng::WorldText> label = particle.label;
    const double born = engine.time().time;
    engine.tick(dt);
    // Adds the frame already ticked, as the wait starts counting after it.
    ExpectAbout(until([&] { return label->enabled(); }) + dt, 0.625, "the label shows");
    EXPECT_EQ(label->text, "+ 5");
    run(0.6);
    EXPECT_NEAR(particle.sceneObject().transform().localPosition().y, 2.4f, 0.01f) << "risen";
    const Flight flight = follow(particle);
    EXPECT_GT(flight.seconds, 0.0);
    // The steps add up to 2.6 s from birth. It is taken from born because follow counts only from
    // where it was called.
    ExpectAbout(engine.time().time - born, 1.2 + 0.6 + 0.2 + 0.6, "it waits, fades its label and flies", 4);
    ExpectAt(flight.landed, {20, 10, 0}, "on the points display");
}

TEST_F(EventPointsParticleTest, InAnyOtherEventItFadesInWhereItWasMade) {
    eventEntity();
    EventPointsParticle& particle = points(false);
    const eng::Ref<eng::WorldText> label = particle.label;
    // Waits for the icon's sprite to arrive, since reading its name before that would go through
    // null.
    ASSERT_GE(until([&] { return particle.icon->sprite != nullptr; }), 0.0);
    EXPECT_EQ(particle.icon->sprite->name(), "Points_Customer");
    EXPECT_LT(particle.icon->color.a, 1.0f) << "fading in";
    // Here the text is set from the beginning and only its alpha changes, unlike the Capture case,
    // where the label is switched on later.
    EXPECT_EQ(label->text, "+ 5");
    run(1.0);
    EXPECT_EQ(particle.icon->color.a, 1.0f);
    EXPECT_EQ(label->color.a, 1.0f);
    // Still exactly where it was made after more than 1 s, so an exact comparison is possible.
    EXPECT_EQ(particle.sceneObject().transform().localPosition(), (eng::Vector3{1, 1, 0}))
        << "it does not rise";
    const Flight flight = follow(particle);
    EXPECT_GT(flight.seconds, 0.0);
    ExpectAt(flight.landed, {20, 10, 0}, "on the points display");
}

TEST_F(EventPointsParticleTest, AnOrderItemNeverShowsItsLabelAndTellsItsSlotBeforeLanding) {
    EventEntity& entity = eventEntity();
    EventPointsParticle& particle = points(true, 2);
    const eng::Ref<eng::WorldText> label = particle.label;
    const double born = engine.time().time;
    ASSERT_GE(until([&] { return particle.icon->sprite != nullptr; }), 0.0);
    EXPECT_EQ(particle.icon->sprite->name(), "rare_orderItem");
    EXPECT_EQ(particle.orderItemIndex, 2);
    float brightest = 0.0f;
    const eng::Ref<eng::SceneObject> held(particle.sceneObject());
    eng::Vector3 landed;
    // The limit of 5 s keeps the loop from hanging if the particle never ends; the timing check
    // below would then fail.
    while (!held.isMissing() && engine.time().time - born < 5.0) {
        // Keeps the highest alpha seen, so even a single frame with a visible label fails the
        // test.
        brightest = std::max(brightest, label->color.a);
        EXPECT_NE(label->text, "+ 5");
        landed = held->transform().position();
        engine.tick(dt);
    }
    EXPECT_EQ(brightest, 0.0f) << "the label is never seen";
    // Slot 2 lies at x 30 + 2 = 32, away from the points display at 20.
    ExpectAt(landed, {32, 5, 0}, "on its slot");
    // Exactly one report is required, and it must exist before the next line reads it.
    ASSERT_EQ(entity.told.size(), 1u);
    const EventEntity::Told& told = entity.told[0];
    EXPECT_EQ(told.index, 2);
    EXPECT_EQ(told.count, 3);
    // The count held for tier 2, which is 10 + 2, so the particle asked with its own index.
    EXPECT_EQ(told.held, 12);
    EXPECT_TRUE(told.fade);
    // The flight begins at 1.2 s, so the report comes at 1.7 s and the landing at 2.0 s.
    ExpectAbout(told.at - born, 1.2 + 0.5, "0.5 s after its flight began");
    ExpectAbout(engine.time().time - born, 1.2 + 0.8, "0.3 s before it lands", 3);
}

TEST_F(EventPointsParticleTest, WithoutTheEventsEntityItFliesToTheOrigin) {
    // No entity is added here, so neither a slot nor a points display can be found, yet the flight
    // must still finish.
    EventPointsParticle& particle = points(true, 1);
    const Flight flight = follow(particle);
    EXPECT_GT(flight.seconds, 0.0);
    ExpectAt(flight.landed, {0, 0, 0}, "the world origin");
}

TEST_F(EventPointsParticleTest, OnTheInterfaceLayerItsIconAndLabelDrawAboveTheWorld) {
    EventPointsParticle& particle = points(false);
    particle.SetToInterfaceLayer(11);
    // The icon and the label draw separately, so both need the layer and the order; a label left
    // behind would be hidden or misplaced.
    for (const auto& [layerName, order] :
         {std::pair{particle.icon->sortingLayerName, particle.icon->sortingOrder},
          std::pair{particle.label->sortingLayerName, particle.label->sortingOrder}}) {
        EXPECT_EQ(layerName, "InterfaceLayer");
        EXPECT_EQ(order, 11);
    }
}

}  // namespace event_points_test
}  // namespace
