/*
 * Exercises factories bound in a container, from resolving one to tearing down what it made.
 * Create builds a product, injects it through its Inject list and Init, and leaves it tied to the
 * container that the factory came from. Products either come from their own constructor or from a
 * maker function given to bindFactory, which returns ownership or a pointer with a disposer.
 * Several products write to the shared Trace, which the fixture clears around each test, so the
 * order of events is checked as well as the values.
 */
#include "engine/Injection/Factory.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Injection/Container.h"
#include "engine/Runtime/Engine.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/SceneObject.h"
#include "tests/engine/Injection/Trace.h"
#include "tests/support/EngineTest.h"

namespace {

using injection_test::Trace;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

class FactoryTest : public ::testing::Test {
protected:
    void SetUp() override { Trace::clear(); }
    void TearDown() override { Trace::clear(); }
};

struct Inventory {
    int coins = 10;
};

// A product with a nested factory type, as the game's classes declare them.
struct SummoningPool {
    // Nesting the factory gives it a type of its own, so it can be bound, resolved and listed in
    // another type's Deps.
    class Factory : public eng::Factory<SummoningPool> {};
    using Inject = eng::Deps<Inventory&>;
    SummoningPool() { Trace::add("+SummoningPool"); }
    ~SummoningPool() { Trace::add("~SummoningPool"); }
    void dispose() { Trace::add("dispose SummoningPool"); }
    void Init(Inventory& i) { inventory = &i; }
    Inventory* inventory = nullptr;
};

struct SummonManager {
    using Inject = eng::Deps<SummoningPool::Factory&>;
    // Create runs here while the manager is itself being injected, so a factory must be usable
    // inside another object's Init. Only a plain pointer is kept, because the container tears the
    // product down.
    void Init(SummoningPool::Factory& factory) { pool = &factory.Create(); }
    SummoningPool* pool = nullptr;
};

TEST_F(FactoryTest, EachCreateMakesANewInjectedProduct) {
    eng::Container container;
    container.bind<Inventory>();
    container.bindFactory<SummoningPool::Factory>();
    container.bind<SummonManager>();

    SummoningPool::Factory& factory = container.resolve<SummoningPool::Factory>();
    EXPECT_EQ(&factory, &container.resolve<SummoningPool::Factory>());  // the factory is a single
    SummoningPool& first = factory.Create();
    // The call operator makes a product just as Create does, so this is a second object and not a
    // lookup of the first.
    SummoningPool& second = factory();
    EXPECT_NE(&first, &second);
    EXPECT_EQ(first.inventory, &container.resolve<Inventory>());
    EXPECT_EQ(second.inventory, first.inventory);

    // The manager's Init called Create on the same factory, which makes this a third product,
    // sharing the one Inventory.
    SummoningPool* managed = container.resolve<SummonManager>().pool;
    ASSERT_NE(managed, nullptr);
    EXPECT_NE(managed, &first);
    EXPECT_EQ(managed->inventory, first.inventory);
}

TEST_F(FactoryTest, ProductsAreTornDownWithTheContainerNewestFirst) {
    {
        eng::Container container;
        container.bind<Inventory>();
        container.bindFactory<SummoningPool::Factory>();
        auto& factory = container.resolve<SummoningPool::Factory>();
        // Writing through inventory relies on Create having run Init before it returned; otherwise
        // the pointer would still be null.
        factory.Create().inventory->coins = 1;
        factory.Create();
        // Drops the two "+SummoningPool" entries so that only teardown events remain to compare.
        Trace::clear();
    }
    // Each dispose is directly followed by its own destructor. Disposing both products first and
    // destroying them afterwards would give a different list.
    EXPECT_THAT(Trace::events(), ElementsAre("dispose SummoningPool", "~SummoningPool",
                                             "dispose SummoningPool", "~SummoningPool"));
}

struct ToolTip {
    using Inject = eng::Deps<Inventory&>;
    ToolTip(std::string t, int x) : text(std::move(t)), offset(x) {}
    void Init(Inventory& i) { inventory = &i; }
    std::string text;
    int offset;
    Inventory* inventory = nullptr;
};

TEST_F(FactoryTest, RuntimeArgumentsReachTheProductsConstructor) {
    eng::Container container;
    container.bind<Inventory>();
    // No subclass is needed: the template arguments after the product type become the parameters
    // of Create. They go to the constructor, while Inventory still arrives through Init.
    container.bindFactory<eng::Factory<ToolTip, std::string, int>>();
    auto& factory = container.resolve<eng::Factory<ToolTip, std::string, int>>();
    ToolTip& tip = factory.Create("Tap again", 3);
    EXPECT_EQ(tip.text, "Tap again");
    EXPECT_EQ(tip.offset, 3);
    EXPECT_NE(tip.inventory, nullptr);
}

// Stands in for a scene: the maker puts products somewhere else that owns them.
struct Scene {
    // Holding pointers keeps each ToolTip at a fixed address when the vector grows, so the raw
    // pointer handed to the container stays valid.
    std::vector<std::unique_ptr<ToolTip>> objects;
};

TEST_F(FactoryTest, MakerMayHandBackProductsOwnedElsewhereWithADisposer) {
    // The scene and the counter are declared outside the inner block because the maker and its
    // disposer capture them by reference, and the disposer runs when the container is destroyed.
    Scene scene;
    int disposed = 0;
    {
        eng::Container container;
        container.bind<Inventory>();
        container.bindFactory<eng::Factory<ToolTip, std::string>>(
            [&](eng::Container&, std::string text) -> eng::Made<ToolTip> {
                scene.objects.push_back(std::make_unique<ToolTip>(std::move(text), 0));
                return {scene.objects.back().get(), [&] { ++disposed; }};
            });
        ToolTip& tip = container.resolve<eng::Factory<ToolTip, std::string>>().Create("copy");
        ASSERT_EQ(scene.objects.size(), 1u);
        EXPECT_EQ(&tip, scene.objects[0].get());
        EXPECT_NE(tip.inventory, nullptr);  // injected though made elsewhere
    }
    // The disposer only counts, so one product gives 1 and the object stays in the scene.
    EXPECT_EQ(disposed, 1);
    EXPECT_EQ(scene.objects.size(), 1u);  // the scene still owns the object itself
}

TEST_F(FactoryTest, PlainFunctionMakerReturningOwnership) {
    eng::Container container;
    container.bind<Inventory>();
    container.bindFactory<eng::Factory<ToolTip>>(
        [](eng::Container& c) { return std::make_unique<ToolTip>("coins", c.resolve<Inventory>().coins); });
    // The maker asks the container for Inventory, whose coins start at 10, and passes that number
    // on as the offset.
    EXPECT_EQ(container.resolve<eng::Factory<ToolTip>>().Create().offset, 10);
}

// A nested factory that sets its product up after the base made it.
struct GridButton {
    class Factory : public eng::Factory<GridButton, int> {
    public:
        GridButton& Create(int slot) override {
            // The qualified name selects the base version; a plain Create(slot) would call this
            // override again without end. The label is set after the base returns, so the
            // constructor cannot see it yet.
            GridButton& button = eng::Factory<GridButton, int>::Create(slot);
            button.label = "slot " + std::to_string(slot);
            return button;
        }
    };
    explicit GridButton(int s) : slot(s) {}
    int slot;
    std::string label;
};

TEST_F(FactoryTest, NestedFactoryMayOverrideCreate) {
    eng::Container container;
    container.bindFactory<GridButton::Factory>();
    // Calling through a base reference shows that the override is reached by virtual dispatch:
    // slot 4 gives "slot 4".
    eng::Factory<GridButton, int>& asBase = container.resolve<GridButton::Factory>();
    EXPECT_EQ(asBase.Create(4).label, "slot 4");
}

TEST_F(FactoryTest, ProductWithMissingDependencyFailsAtCreateNamingIt) {
    eng::Container container;
    // Inventory is deliberately left unbound, so the failure has to come from the product and not
    // from its factory.
    container.bindFactory<SummoningPool::Factory>();
    auto& factory = container.resolve<SummoningPool::Factory>();  // the factory itself needs nothing
    try {
        factory.Create();
        // FAIL records the failure and returns from the test; it throws nothing, so the handler
        // below sees only the container's exception.
        FAIL() << "expected a throw";
    } catch (const eng::InjectionException& error) {
        EXPECT_THAT(error.what(),
                    HasSubstr("Unable to resolve (anonymous namespace)::Inventory while building "
                              "(anonymous namespace)::SummoningPool"));
    }
    // An empty trace shows that the dependency was looked up before the product's constructor ran,
    // since a half-built pool would have left "+SummoningPool".
    EXPECT_TRUE(Trace::events().empty());
}

TEST_F(FactoryTest, FactoryNotMadeByAContainerThrowsOnCreate) {
    // Constructed directly, this factory has no container to build from, and Create reports that
    // as an InjectionException.
    SummoningPool::Factory loose;
    EXPECT_THROW(loose.Create(), eng::InjectionException);
}

// A component made by a factory, with a dispose hook of its own.
struct ShopShelf : eng::Component {
    class Factory : public eng::Factory<ShopShelf> {};
    // Reads the name of the scene object, so it must run while that object is still alive. The
    // capitalised spelling is honoured like the lower-case dispose of SummoningPool.
    void Dispose() { Trace::add("dispose " + sceneObject().name()); }
};

// A component product freed before the container goes (its owner destroyed it) is not disposed then: its
// object is gone. The one still alive is disposed before its object is destroyed.
TEST_F(FactoryTest, TeardownDisposesOnlyTheComponentProductsStillAlive) {
    // Declared before the container so that it outlives it: the disposers still reach scene
    // objects during the container's teardown.
    eng::Engine engine(test::engineOptions());
    {
        eng::Container container;
        container.bindFactory<ShopShelf::Factory>([](eng::Container&) {
            eng::SceneObject& object =
                eng::engine().createObject("Shelf" + std::to_string(Trace::events().size()));
            Trace::add("made " + object.name());
            // The disposer keeps a copy of this Ref instead of a raw pointer. get() gives null
            // once the object is gone, so an object that was already destroyed is not destroyed
            // twice.
            const eng::Ref<eng::SceneObject> made(object);
            return eng::Made<ShopShelf>(&object.addComponent<ShopShelf>(), [made] {
                if (eng::SceneObject* still = made.get()) still->destroy();
            });
        });
        container.build();
        ShopShelf& gone = container.resolve<ShopShelf::Factory>().Create();
        container.resolve<ShopShelf::Factory>().Create();
        gone.sceneObject().destroy();
        // Runs a frame after destroy(), so the first shelf is gone by the time the container is
        // torn down.
        engine.tick(0.02);
    }
    EXPECT_THAT(Trace::events(), ElementsAre("made Shelf0", "made Shelf1", "dispose Shelf1"));
}

}  // namespace
