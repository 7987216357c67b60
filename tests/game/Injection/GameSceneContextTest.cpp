// The game scene's container gives a world entity every service it asks for: the platform's managers, the
// entity movement and the summon manager under their interfaces, the set events' manager answering "none
// running" while no set event is current. The three services other work brings (decorations, the
// remarkable creatures, creatures) are faked in a child container only while the scene lacks them.
#include "game/Injection/GameSceneContext.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Gatewise/Core/Services/CoroutineManager.h"
#include "Groundwell/Analytics/AnalyticsManager.h"
#include "Groundwell/Camera/TouchManager.h"
#include "Groundwell/Core/TimeManager.h"
#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "audio/IAudioController.h"
#include "engine/Http/CurlHttpClient.h"
#include "engine/Http/HttpClient.h"
#include "engine/Injection/Container.h"
#include "engine/Runtime/Engine.h"
#include "engine/Scene/SceneDirector.h"
#include "engine/Scene/SceneObject.h"
#include "game/Injection/HeadlessGame.h"
#include "platform/Data/MiniEventType.h"
#include "platform/Data/Reference.h"
#include "platform/Effects/IReticleTemplate.h"
#include "platform/Entities/GameEntity.h"
#include "platform/Entities/GameEntityMovementController.h"
#include "platform/Entities/IGameEntityAnimator.h"
#include "platform/Managers/EntityManager.h"
#include "platform/Managers/EventManager.h"
#include "platform/Managers/IAbilityManager.h"
#include "platform/Managers/ICollectionManager.h"
#include "platform/Managers/ICreatureManager.h"
#include "platform/Managers/IDecorationManager.h"
#include "platform/Managers/IEffectManager.h"
#include "platform/Managers/IEventManager.h"
#include "platform/Managers/IExpansionManager.h"
#include "platform/Managers/IMiniEventManager.h"
#include "platform/Managers/IPollenManager.h"
#include "platform/Managers/IRemarkableManager.h"
#include "platform/Managers/IRoomManager.h"
#include "platform/Managers/ISummonManager.h"
#include "platform/Managers/MapManager.h"
#include "platform/Managers/MiniEventGardenSubmanager.h"
#include "platform/Managers/MiniEventManager.h"
#include "platform/Managers/MiscManager.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/Managers/PollenManager.h"
#include "platform/Managers/SummonManager.h"
#include "platform/UI/IDialogManager.h"
#include "platform/UI/RewardIconTemplate.h"
#include "platform/UI/SpeechBubble.h"
#include "platform/UI/StaticInterfaceLayer.h"
#include "platform/UI/ToastTemplate.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ShippedContent.h"
#include "tests/support/TempFolder.h"

namespace {
namespace scene_context_test {

namespace M = VerrinGamePlatform::Managers;
namespace En = VerrinGamePlatform::Entities;

// A plain entity that shows what it was given.
class ProbeEntity : public En::GameEntity {
public:
    // One row of the comparison. The pointers are untyped so that unrelated services fit in one
    // list, which makes equality a matter of plain addresses: both sides of a row must be of the
    // same static type, because an interface and the class behind it can have different addresses
    // within one object.
    struct Given {
        // Only a label, used to name the row in a failure's trace.
        const char* service;
        const void* got;
        const void* bound;
    };

    // Each service the entity holds beside the one the scene's container resolves for it.
    std::vector<Given> Compare(eng::Container& c) const {
        // Building the list resolves every service at once, so the container passed in must be
        // able to provide them all, including the three the scene may lack; the test therefore
        // passes the child and not the scene. The entity's members are read directly, which is why
        // the probe derives from GameEntity. A service left out of this list is not compared at
        // all.
        return {
            {"MapManager", _mapManager, &c.resolve<M::MapManager>()},
            {"EntityManager", _entityManager, &c.resolve<M::EntityManager>()},
            {"TimeManager", _timeManager, &c.resolve<TimeManager>()},
            {"IRoomManager", _roomManager, &c.resolve<M::IRoomManager>()},
            {"CoroutineManager", _coroutineManager.get(), &c.resolve<Gatewise::CoroutineManager>()},
            {"ILocalisationProvider", _localisationProvider, &c.resolve<ILocalisationProvider>()},
            {"ToastTemplate::Factory", _toastFactory, &c.resolve<VerrinGamePlatform::UI::ToastTemplate::Factory>()},
            {"SpeechBubble::Factory", _speechBubbleFactory,
             &c.resolve<VerrinGamePlatform::UI::SpeechBubble::Factory>()},
            {"TouchManager", _touchManager, &c.resolve<TouchManager>()},
            {"StaticInterfaceLayer", _staticInterfaceLayer,
             &c.resolve<VerrinGamePlatform::UI::StaticInterfaceLayer>()},
            {"IGameEntityAnimator", _gameEntityAnimator, &c.resolve<En::IGameEntityAnimator>()},
            {"IGameEntityMovementController", _movementController,
             &c.resolve<En::IGameEntityMovementController>()},
            {"IReticleTemplate::Factory", _reticleFactory,
             &c.resolve<VerrinGamePlatform::Effects::IReticleTemplate::Factory>()},
            {"RewardIconTemplate::Factory", _rewardIconFactory,
             &c.resolve<VerrinGamePlatform::UI::RewardIconTemplate::Factory>()},
            {"PlayerInventory", _playerInventory, &c.resolve<M::PlayerInventory>()},
            {"IExpansionManager", _expansionManager, &c.resolve<M::IExpansionManager>()},
            {"MiscManager", _miscManager, &c.resolve<M::MiscManager>()},
            {"IDialogManager", _dialogManager, &c.resolve<VerrinGamePlatform::UI::IDialogManager>()},
            {"IPollenManager", _pollenManager, &c.resolve<M::IPollenManager>()},
            {"ISummonManager", _summonManager, &c.resolve<M::ISummonManager>()},
            {"Reference", _reference, &c.resolve<VerrinGamePlatform::Data::Reference>()},
            {"IMiniEventManager", _miniEventManager, &c.resolve<M::IMiniEventManager>()},
            {"IEventManager", _eventManager, &c.resolve<M::IEventManager>()},
            {"IDecorationManager", _decorationManager, &c.resolve<M::IDecorationManager>()},
            {"IAbilityManager", _abilityManager, &c.resolve<M::IAbilityManager>()},
            {"IEffectManager", _effectManager, &c.resolve<M::IEffectManager>()},
            {"ICollectionManager", _collectionManager, &c.resolve<M::ICollectionManager>()},
            {"IRemarkableManager", _remarkableManager, &c.resolve<M::IRemarkableManager>()},
            {"IAudioController", _audioController, &c.resolve<IAudioController>()},
            {"AnalyticsManager", _analyticsManager, &c.resolve<AnalyticsManager>()},
            {"ICreatureManager", _creatureManager, &c.resolve<M::ICreatureManager>()},
        };
    }

    // These four accessors dereference the injected members without a check, so they may be called
    // only after the container has injected the entity.
    M::IPollenManager& Pollen() const { return *_pollenManager; }
    M::IEventManager& Events() const { return *_eventManager; }
    M::IMiniEventManager& MiniEvents() const { return *_miniEventManager; }
    En::IGameEntityMovementController& Movement() const { return *_movementController; }
};

// Answers as a garden that owns no decoration: no set for whatever id is asked, nothing owned and
// no reward waiting.
class FakeDecorations : public M::IDecorationManager {
public:
    std::optional<std::string> GetDecorSetByID(const std::string&) const override { return std::nullopt; }
    bool GetIsDecorOwned(const std::string&) const override { return false; }
    int GetUnclaimedDecorationRewardCount() const override { return 0; }
};

// Nothing needs overriding here; the object only has to exist, so that the entity can be given its
// address and the comparison can find it again.
class FakeRemarkables : public M::IRemarkableManager {};

// Creatures added are dropped, so the unclaimed count stays 0 whatever was added before, and no
// event has a skin or a narrative key.
class FakeCreatures : public M::ICreatureManager {
public:
    void AddCreatures(const std::string&, int, std::int64_t) override {}
    void AddCreature(const std::string&, std::int64_t) override {}
    int GetUnclaimedPediaCreatureCount() const override { return 0; }
    std::optional<std::string> GetCreatureSkinForEvent(const std::string&) const override { return std::nullopt; }
    std::optional<std::string> GetNarrativeKeyForDayOfEvent(const std::string&) const override {
        return std::nullopt;
    }
};

class GameSceneContextTest : public ::testing::Test {
protected:
    // Declared before the engine because the engine's options read its path while the members are
    // being initialised; it is also destroyed after the engine for the same reason of order.
    test::TempFolder data;
    // The lambda is called on the spot, since the data folder must be set in the options before
    // the engine is constructed from them. It captures the fixture but may touch only members
    // declared above this one.
    eng::Engine engine{[this] {
        eng::Engine::Options options = test::shippedContentOptions();
        options.dataFolder = data.path() / "game";
        return options;
    }()};
    test::LogCapture log;
    // The fakes belong to the fixture and are bound by reference, so they outlive the child
    // container, which is a local of the test's body.
    FakeDecorations decorations;
    FakeRemarkables remarkables;
    FakeCreatures creatures;

    // A child of the scene's container that fakes only what the scene does not bind.
    std::unique_ptr<eng::Container> ChildWithFakes(eng::Container& scene) {
        // The child has the scene's container as its parent: what it does not bind itself is
        // resolved from the scene, so the entity still gets the scene's real services through it.
        auto child = std::make_unique<eng::Container>(scene);
        // Each fake is bound only if the scene has no binding of its own, because a binding in the
        // child would hide the scene's. If the scene bound decorations and creatures, for example,
        // only the remarkable creatures would be faked.
        if (!scene.isBound<M::IDecorationManager>()) child->bindInstance<M::IDecorationManager>(decorations);
        if (!scene.isBound<M::IRemarkableManager>()) child->bindInstance<M::IRemarkableManager>(remarkables);
        if (!scene.isBound<M::ICreatureManager>()) child->bindInstance<M::ICreatureManager>(creatures);
        // Comes after the last binding and before anyone resolves from the child.
        child->build();
        return child;
    }
};

// The parts build on each other: the game is run to its scene, the probe is injected and compared
// with the container, and only then are the injected services questioned and used to move it. The
// early steps are assertions that end the test, since the later ones would have nothing to work
// on.
TEST_F(GameSceneContextTest, AWorldEntityInTheGameSceneGetsEveryServiceAndTheStandInAnswersNoneRunning) {
    // Set before the game is built, because its start-up reaches the local server over HTTP.
    eng::setHttpClient(std::make_unique<eng::CurlHttpClient>());
    Glissom::Injection::HeadlessGame game({{}, {}, nullptr, false});
    ASSERT_TRUE(game.Build());
    ASSERT_TRUE(game.RunToGameScene(60.0));
    auto* context = engine.sceneDirector().findFirstActiveComponent<Glissom::Injection::GameSceneContext>();
    ASSERT_NE(context, nullptr);
    eng::Container& scene = *context->SceneContainer();

    // Of what an entity asks for, the scene leaves out at most the services other work brings.
    EXPECT_TRUE(scene.isBound<M::IPollenManager>());
    // These checks ask the scene itself and not the child, so a fake could never make them pass.
    EXPECT_TRUE(scene.isBound<M::IEventManager>());
    EXPECT_TRUE(scene.isBound<M::IMiniEventManager>());
    EXPECT_TRUE(scene.isBound<M::ISummonManager>());
    EXPECT_TRUE(scene.isBound<En::IGameEntityMovementController>());
    // Held until the end of the test, so the container that injected the entity is still there
    // while its services are used.
    auto child = ChildWithFakes(scene);
    auto& entity = engine.createObject("ProbeEntity").addComponent<ProbeEntity>();
    // Adding the component does not involve the child container; this call hands the services
    // over. If it throws, the test ends here, before the accessors dereference members that were
    // never set.
    ASSERT_NO_THROW(child->inject(entity));
    // The same child that injected the entity is compared against, so a faked service matches as
    // well as one from the scene.
    for (const ProbeEntity::Given& given : entity.Compare(*child)) {
        SCOPED_TRACE(given.service);
        // A null service would fail the equality too, as the bound side is the address of a real
        // object; the separate check tells a service that was never given from one that is a
        // different instance.
        EXPECT_NE(given.got, nullptr);
        EXPECT_EQ(given.got, given.bound);
    }
    // The summon and pollen managers the interfaces reach are the scene's own, as are the set events'
    // manager and the mini-event manager.
    EXPECT_EQ(&scene.resolve<M::ISummonManager>(),
              static_cast<M::ISummonManager*>(&scene.resolve<M::SummonManager>()));
    // The cast turns the concrete manager's address into that of its interface, so equal addresses
    // mean one shared object. Two instances would each keep their own state, and the entity would
    // see a different one from the rest of the scene.
    EXPECT_EQ(&entity.Pollen(), static_cast<M::IPollenManager*>(&scene.resolve<M::PollenManager>()));
    EXPECT_EQ(&entity.Events(), static_cast<M::IEventManager*>(&scene.resolve<M::EventManager>()));
    EXPECT_EQ(&entity.MiniEvents(), static_cast<M::IMiniEventManager*>(&scene.resolve<M::MiniEventManager>()));

    // No event or pollen: every question gets the answer of a garden with none running, also through the
    // game database, which asks the same services; the local server's garden mini event runs, and no set
    // is named by a mini event yet.
    const M::IMiniEventManager& miniEvents = entity.MiniEvents();
    // An empty name and names in several spellings must all be refused, both as the current set
    // and as the next one.
    for (const char* set : {"", "set01", "MiniEventSet01", "EventSet01"}) {
        SCOPED_TRACE(set);
        EXPECT_FALSE(miniEvents.IsCurrentMiniEventSet(set));
        EXPECT_FALSE(miniEvents.IsNextMiniEventSet(set));
        EXPECT_EQ(entity.Events().GetEventTypeForSetID(set), std::nullopt);
    }
    // This does not contradict the loop above: a mini event is running, of the garden type, but it
    // names no set, so it counts as active while every question about a set is answered no.
    EXPECT_TRUE(miniEvents.AnyEventActive());
    EXPECT_EQ(miniEvents.ActiveType(), VerrinGamePlatform::Data::MiniEventType::Garden);
    EXPECT_EQ(miniEvents.GetEventPointsSpriteName(), "EventPointsGarden");
    // It runs the garden's rules, which the reminders reach through their interface.
    auto& garden = scene.resolve<M::MiniEventGardenSubmanager>();
    EXPECT_TRUE(garden.Active);
    EXPECT_EQ(garden.PlantViewDataList().size(), 5u);
    // The interface and the class must lead to one object, otherwise a caller using the interface
    // would miss the state checked just above.
    EXPECT_EQ(&scene.resolve<M::IMiniEventGardenSubmanager>(), static_cast<M::IMiniEventGardenSubmanager*>(&garden));
    // The answer is no value at all, which is different from an empty list of flowers; the game
    // database must pass it on unchanged in the next check.
    EXPECT_EQ(entity.Events().GetEventSetFlowerIDs(), std::nullopt);
    EXPECT_EQ(scene.resolve<VerrinGamePlatform::Data::Reference>().GetAllPossibleEventFlowers(), std::nullopt);
    entity.data.GUID = "g900";
    // A value other than 0 makes any change visible, whether the pickup added nectar or reset it.
    entity.data.currNectar = 7;
    entity.Pollen().CheckPickupWithEntity(entity);
    EXPECT_EQ(entity.data.currNectar, 7) << "no pollen to collect";

    // The entity moves through the scene's movement controller along a guided route, to its end.
    bool arrived = false;
    // The callback writes to a local by reference, which works because frames are ticked only
    // while this test's body is running. The route has three points, and the callback is expected
    // once the last, (2, 1, 0), is reached.
    entity.Movement().MigrateEntity("g900", entity, 20.0f, false,
                                    std::vector<eng::Vector3>{{0, 0, 0}, {1, 0, 0}, {2, 1, 0}},
                                    [&arrived] { arrived = true; }, En::MigrationType::GUIDED_BASIC);
    // At most 200 frames of 0.02 s, so 4 s of game time. A route that never ends makes the check
    // below fail and does not hang the test.
    for (int frame = 0; frame < 200 && !arrived; ++frame) engine.tick(0.02);
    EXPECT_TRUE(arrived);
    // The callback alone would not prove where the entity is, so its position is compared with the
    // route's last point. Stopping at the middle point, (1, 0, 0), would fail both checks, as each
    // is 1 away and only 0.05 is allowed.
    EXPECT_NEAR(entity.sceneObject().transform().position().x, 2.0f, 0.05f);
    EXPECT_NEAR(entity.sceneObject().transform().position().y, 1.0f, 0.05f);
}

}  // namespace scene_context_test
}  // namespace
