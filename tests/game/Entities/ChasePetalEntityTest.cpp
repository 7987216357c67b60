// The chase petals and fairies: the petal's four hits and their pay, its boost along the moving axes, the
// seed head's burst into 15 seeds moving outward, a seed's single pay, the drift of one with no open
// neighbour, and the ends of their lives.
#include "game/Entities/ChasePetalEntity.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/Scene/SceneObject.h"
#include "game/Entities/ChaseFairyFullEntity.h"
#include "game/Entities/ChaseFairySingleEntity.h"
#include "game/Managers/GameMarkerManager.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Managers/MessageIDs.h"
#include "platform/Managers/MessagePost.h"
#include "platform/Managers/RoomManager.h"
#include "tests/support/GameEntityFixture.h"

namespace {
namespace chase_test {

using Glissom::Entities::ChaseFairySingleEntity;
using Glissom::Entities::ChasePetalEntity;
using VerrinGamePlatform::Constants::VerrinConstants;
using VerrinGamePlatform::Managers::MessageIDs;
using VerrinGamePlatform::Managers::MessagePost;

// Uses its own room and marker managers, so that room layout, neighbours and seed creation are
// real while the other services come from the base fixture. Shares are taken of the score of 999,
// not of the balance that sc() reads, which starts at 0.
class ChasePetalEntityTest : public test::GameEntityFixture {
protected:
    ChasePetalEntityTest() {
        // Each share of 999, rounded up, is the percentage of a thousand.
        save.playerBucket.Inventory.score = 999;
        // Two rooms side by side, both open, and a third alone and open far away.
        roomManager.Init(nullptr, nullptr, nullptr, nullptr);
        // g1 and g2 are 8 apart and count as neighbours; g3, at 100, has none. That gives one room
        // where a petal has somewhere to go and one where it can only drift.
        for (const auto& [id, x] : {std::pair{"g1", 0.0f}, {"g2", 8.0f}, {"g3", 100.0f}})
            roomManager.AddRoomMarker(id, {x, 0.0f, 0.0f});
        roomManager.GenerateInitiateInfo();
        for (const char* id : {"g1", "g2", "g3"}) roomManager.OnRoomOpenedHandle(id);
        markers.Init(registry, *inventory, time, nullptr, nullptr, nullptr, nullptr);
        // A burst asks the marker manager for its seeds, and this factory answers. It injects each
        // seed as Make would and records it, but sets no position and runs no frame, so a test
        // sees the seed as the burst left it.
        markers.SetKindFactory("TYPE_CHASEFAIRYSINGLE", [this]() -> GameEntity* {
            eng::SceneObject& object = engine.createObject("ChaseFairySingle");
            ChaseFairySingleEntity::Template().build(object);
            auto& seed = *object.getComponent<ChaseFairySingleEntity>();
            Inject(seed);
            seeds.emplace_back(seed);
            return &seed;
        });
        markers.ManualStart();
        MessagePost<>::Instance().Listen(MessageIDs::Goal_ChasePetal, [this] { ++petalGoals; });
        // The two goals do not split by class: a seed's hit posts the petal goal, as a petal's
        // last hit does, while the fairy goal comes from the seed head's burst.
        MessagePost<>::Instance().Listen(MessageIDs::Goal_ChaseFairy, [this] { ++fairyGoals; });
        butterfly = &makeEntity("butterfly");
        // Parked far from all three rooms, so that frames run between hit tests bring no contact
        // by chance.
        butterfly->sceneObject().transform().setPosition({50.0f, 50.0f, 0.0f});
    }

    using GameEntity = VerrinGamePlatform::Entities::GameEntity;

    // The second argument, the marker manager, is null here. That suits petals and seeds, which
    // make no further entities in these tests.
    template <class T>
    void Inject(T& entity) {
        entity.Init(nullptr, nullptr, &roomManager, *map, registry, time, rooms, *runner, localisation,
                    toasts, bubbles, *touches, *interfaceLayer, animator, movement, reticles, rewardIcons,
                    *inventory, expansion, misc, dialogs, pollen, summons, reference, miniEvents, events,
                    decorations, abilities, effects, collection, remarkables, audio, analytics, theming);
    }

    template <class T>
    T& Make(const VerrinGamePlatform::Installers::ObjectTemplate& from, eng::Vector3 at) {
        eng::SceneObject& object = engine.createObject(from.name);
        from.build(object);
        auto& entity = *object.getComponent<T>();
        // The seed head needs the marker manager to create its seeds, so it is initialised with
        // the real one.
        if constexpr (std::is_same_v<T, ChaseFairyFullEntity>)
            entity.Init(nullptr, &markers, &roomManager, *map, registry, time, rooms, *runner, localisation,
                        toasts, bubbles, *touches, *interfaceLayer, animator, movement, reticles, rewardIcons,
                        *inventory, expansion, misc, dialogs, pollen, summons, reference, miniEvents, events,
                        decorations, abilities, effects, collection, remarkables, audio, analytics, theming);
        else
            Inject(entity);
        // The position goes into the data as well as the transform before the first tick, so the
        // entity's first frame finds the two in agreement. That tick also means a returned entity
        // has already lived 0.05 s.
        entity.data.SetPos(at.x, at.y, 0.0f);
        object.transform().setPosition(at);
        engine.tick(0.05);
        return entity;
    }

    // The butterfly dragged onto the point for one hit test.
    bool DragOver(const GameEntity& target) {
        butterfly->sceneObject().transform().setPosition(target.sceneObject().transform().position());
        const bool contact = target.CheckCollision(butterfly);
        butterfly->sceneObject().transform().setPosition({50.0f, 50.0f, 0.0f});
        return contact;
    }
    void Run(double seconds) {
        // The small margin absorbs rounding in the summed steps: Run(0.5) is meant to be ten
        // ticks, and a sum falling just short of 0.5 would otherwise add an eleventh.
        for (double t = 0; t < seconds - 1e-9; t += 0.05) engine.tick(0.05);
    }

    VerrinGamePlatform::Managers::RoomManager roomManager;
    Glissom::Managers::GameMarkerManager markers;
    // Weak handles in order of creation, because seeds can be destroyed while the list still names
    // them.
    std::vector<eng::Ref<ChaseFairySingleEntity>> seeds;
    test::TestEntity* butterfly = nullptr;
    int petalGoals = 0;
    int fairyGoals = 0;
};

TEST_F(ChasePetalEntityTest, APetalPaysThreeThreeAndAHalfAndFourPercentThenOneHCAndGoes) {
    const eng::Ref<ChasePetalEntity> petal(
        &Make<ChasePetalEntity>(ChasePetalEntity::Template(), {1.0f, 1.0f, 0.0f}));
    EXPECT_TRUE(DragOver(*petal)) << "the contact is told while it fades in";
    EXPECT_EQ(sc(), 0) << "but pays nothing before it is ready";
    Run(0.5);
    // Of 999, 3 percent is 29.97, 3.5 percent 34.965 and 4 percent 39.96, which round up to 30, 35
    // and 40.
    const std::int64_t paid[] = {30, 35, 40};
    for (std::int64_t pay : paid) {
        const std::int64_t before = sc();
        ASSERT_TRUE(petal);
        EXPECT_TRUE(DragOver(*petal));
        EXPECT_EQ(sc() - before, pay);
        DragOver(*petal);
        Run(1.9);
        DragOver(*petal);
        EXPECT_EQ(sc() - before, pay) << "touches in the 2 s after a hit are ignored";
        // Now 2.05 s after the paying hit. The next round pays only if the ignored touches, the
        // last at 1.9 s, did not start the wait again.
        Run(0.15);
    }
    const std::int64_t hcBefore = hc();
    DragOver(*petal);
    EXPECT_EQ(hc() - hcBefore, 1);
    EXPECT_EQ(petalGoals, 1);
    // The petal is gone only after a further frame, so it is checked after this tick and not
    // straight after the hit.
    Run(0.05);
    EXPECT_FALSE(petal) << "the fourth hit ends it";
}

TEST_F(ChasePetalEntityTest, ABoostLeavesAnAxisAtRestAndSendsTheOtherAtItsBoostSpeed) {
    struct Case {
        float vx, vy;
        float boostedX, boostedY;
    };
    // The boost sets the size of the speed and keeps its sign: -1.2 becomes -3.5 and 2.0 becomes
    // 3.5, while 0 stays 0.
    for (const Case& c : {Case{0.0f, -1.2f, 0.0f, -3.5f}, Case{2.0f, 0.0f, 3.5f, 0.0f}}) {
        ChasePetalEntity& petal = Make<ChasePetalEntity>(ChasePetalEntity::Template(), {1.0f, 1.0f, 0.0f});
        Run(0.5);
        // Overwrites whatever course the petal chose for itself. No frame runs between this and
        // the hit, so the boost starts from exactly these speeds.
        petal._speedX = c.vx;
        petal._speedY = c.vy;
        DragOver(petal);
        EXPECT_FLOAT_EQ(petal._speedX, c.boostedX);
        EXPECT_FLOAT_EQ(petal._speedY, c.boostedY);
        EXPECT_FLOAT_EQ(petal._lifeTimer, 40.0f);
    }
}

TEST_F(ChasePetalEntityTest, ABurstMakesFifteenSeedsInHalfASecondEachOutwardAtSpeedFive) {
    const eng::Ref<ChaseFairyFullEntity> fairy(
        &Make<ChaseFairyFullEntity>(ChaseFairyFullEntity::Template(), {4.0f, 1.0f, 0.0f}));
    Run(0.5);
    const eng::Vector3 head = fairy->sceneObject().transform().position();
    // The target is the seed part's own position, not the root that DragOver would use, and the
    // butterfly stays there so that the second check meets the same contact.
    butterfly->sceneObject().transform().setPosition(fairy->_seeds->sceneObject().transform().position());
    EXPECT_TRUE(fairy->CheckCollision(butterfly));
    EXPECT_FALSE(fairy->CheckCollision(butterfly)) << "one burst";
    EXPECT_EQ(fairyGoals, 1);
    // Each seed as it comes out, before its first own frame: at speed 5, away from the head.
    std::size_t checked = 0;
    // The index lives outside the lambda, so each call looks only at seeds added since the last
    // one. It must run after every tick, before the new seeds have moved.
    const auto checkNew = [&] {
        for (; checked < seeds.size(); ++checked) {
            const ChaseFairySingleEntity& seed = *seeds[checked];
            EXPECT_NEAR(std::hypot(seed._speedX, seed._speedY), 5.0f, 1e-4);
            const auto pos = seed.data.GetPos();
            const eng::Vector3 at{pos[0], pos[1], pos[2]};
            // A positive dot product of offset and velocity means moving away: a seed at offset
            // (1, 0) with speed (5, 0) gives 5, one heading back gives -5.
            EXPECT_GT((at.x - head.x) * seed._speedX + (at.y - head.y) * seed._speedY, 0.0f) << "outward";
        }
    };
    checkNew();
    for (int frame = 0; frame < 10; ++frame) {
        engine.tick(0.05);
        checkNew();
    }
    EXPECT_EQ(seeds.size(), 15u) << "all 15 within half a second";
    Run(5.0);
    EXPECT_FALSE(fairy) << "gone once its stem has faded";
}

TEST_F(ChasePetalEntityTest, ASeedPaysAboutFivePercentOnceAndNothingBeforeItIsReady) {
    ChaseFairySingleEntity& seed =
        Make<ChaseFairySingleEntity>(ChaseFairySingleEntity::Template(), {1.0f, 1.0f, 0.0f});
    EXPECT_FALSE(DragOver(seed)) << "not ready: no contact";
    Run(1.0);
    const eng::Ref<ChaseFairySingleEntity> held(&seed);
    EXPECT_TRUE(DragOver(seed));
    // Five percent of 999 is about 50, and the payment may fall up to 5 on either side, so a range
    // is checked.
    EXPECT_GE(sc(), 45);
    EXPECT_LE(sc(), 55);
    EXPECT_EQ(hc(), 0);
    EXPECT_EQ(petalGoals, 1);
    Run(0.05);
    EXPECT_FALSE(held);
}

TEST_F(ChasePetalEntityTest, APetalHeadsForTheOpenNeighbourOrDriftsInARoomWithNone) {
    ChasePetalEntity& paired = Make<ChasePetalEntity>(ChasePetalEntity::Template(), {0.5f, 0.0f, 0.0f});
    EXPECT_FLOAT_EQ(paired._targetX, 8.0f) << "the neighbour's centre";
    ChasePetalEntity& alone = Make<ChasePetalEntity>(ChasePetalEntity::Template(), {100.5f, 0.0f, 0.0f});
    for (int i = 0; i < 200; ++i) {
        engine.tick(0.1);
        const eng::Vector3 at = alone.sceneObject().transform().position();
        ASSERT_LT(std::abs(at.x - 100.0f), 4.5f) << "it stays about its own room";
        ASSERT_LT(std::abs(at.y), 4.5f);
        // The life timer is compared with the petal's age. Stopping with under a second left keeps
        // the loop from using the reference after the petal has gone.
        if (alone._lifeTimer < static_cast<float>(alone.Age()) + 1.0f) break;
    }
}

TEST_F(ChasePetalEntityTest, UnhitTheyGoAtTheEndOfTheirLivesFlashingBefore) {
    const eng::Ref<ChasePetalEntity> petal(
        &Make<ChasePetalEntity>(ChasePetalEntity::Template(), {1.0f, 1.0f, 0.0f}));
    const eng::Ref<ChaseFairyFullEntity> fairy(
        &Make<ChaseFairyFullEntity>(ChaseFairyFullEntity::Template(), {4.0f, 1.0f, 0.0f}));
    // This moment lies between the two warnings: the seed head already flashes and the petal does
    // not yet.
    Run(25.5);
    EXPECT_FALSE(petal->_flashing);
    EXPECT_TRUE(fairy->_flashing) << "the seed head flashes in its last 6 s";
    Run(1.5);
    EXPECT_TRUE(petal->_flashing) << "the petal in its last 4 s";
    // A petal that began flashing between ages 25.6 and 27.1 with 4 s to go ends by 31.1, and this
    // wait reaches about 31.6.
    Run(4.5);
    EXPECT_FALSE(petal);
    EXPECT_FALSE(fairy);
    // Running out of life posts no goal; only hits do.
    EXPECT_EQ(petalGoals + fairyGoals, 0);
}

}  // namespace chase_test
}  // namespace
