/*
 * Exercises object pools bound in a container: filling, spawning, growing, returning and teardown.
 * Resolving a pool creates its initial items and injects them; spawn takes an idle item or grows
 * by the chosen policy, then runs the spawn hook, and despawn runs the reset hook and makes the
 * item idle again. Hooks come from Options or from a subclass, and items may be supplied by a
 * creator function. Trace, cleared around each test, records the order in which items and their
 * dependencies go away.
 */
#include "engine/Injection/Pool.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/Injection/Container.h"
#include "tests/engine/Injection/Trace.h"

namespace {

using injection_test::Trace;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

class PoolTest : public ::testing::Test {
protected:
    void SetUp() override { Trace::clear(); }
    void TearDown() override { Trace::clear(); }
};

struct Storage {};

struct GridMenuButton {
    using Inject = eng::Deps<Storage&>;
    void Init(Storage& s) { storage = &s; }
    Storage* storage = nullptr;
    std::string config;
};

using ButtonPool = eng::Pool<GridMenuButton, std::string>;

// Builds options whose hooks make reuse visible: spawning stores the given text in config and
// despawning empties it, so leftover text would show that the reset was skipped.
ButtonPool::Options buttonOptions(std::size_t initial, eng::PoolExpand expand) {
    ButtonPool::Options options;
    options.initialSize = initial;
    options.expand = expand;
    options.onSpawned = [](GridMenuButton& b, std::string config) { b.config = std::move(config); };
    options.onDespawned = [](GridMenuButton& b) { b.config.clear(); };
    return options;
}

TEST_F(PoolTest, FillsOnFirstRequestAndDoublesWhenEveryItemIsInUse) {
    eng::Container container;
    container.bind<Storage>();
    container.bindPool<ButtonPool>(buttonOptions(4, eng::PoolExpand::Double));
    container.build();

    ButtonPool& pool = container.resolve<ButtonPool>();
    // No item has been spawned yet; resolving the pool was enough to create all four.
    EXPECT_EQ(pool.size(), 4u);
    std::set<GridMenuButton*> spawned;
    for (int i = 0; i < 4; ++i) spawned.insert(&pool.spawn("b" + std::to_string(i)));
    EXPECT_EQ(pool.size(), 4u);
    EXPECT_EQ(pool.inactiveCount(), 0u);

    // With all four in use, the fifth spawn doubles the pool to 8, leaving 5 active and 3 idle.
    GridMenuButton& fifth = pool.spawn("b4");
    EXPECT_EQ(pool.size(), 8u);
    EXPECT_EQ(pool.activeCount(), 5u);
    EXPECT_EQ(pool.inactiveCount(), 3u);
    EXPECT_FALSE(spawned.count(&fifth));
    EXPECT_EQ(fifth.config, "b4");
    EXPECT_EQ(fifth.storage, &container.resolve<Storage>());  // items made later are injected too
}

TEST_F(PoolTest, GrowthPolicies) {
    struct Case {
        eng::PoolExpand expand;
        std::size_t initial;
        std::size_t sizeAfterOneMoreThanInitial;
    };
    // Doubling takes 3 to 6, but 0 must become 1, since twice nothing would leave no item to hand
    // out. OneAtATime takes 3 to 4.
    for (const Case& c : {Case{eng::PoolExpand::Double, 3, 6}, Case{eng::PoolExpand::Double, 0, 1},
                          Case{eng::PoolExpand::OneAtATime, 3, 4}}) {
        eng::Container container;
        container.bind<Storage>();
        container.bindPool<ButtonPool>(buttonOptions(c.initial, c.expand));
        ButtonPool& pool = container.resolve<ButtonPool>();
        // The inclusive bound makes one spawn more than the initial size, for example 4 spawns for
        // 3 items, so each case grows exactly once.
        for (std::size_t i = 0; i <= c.initial; ++i) pool.spawn("x");
        EXPECT_EQ(pool.size(), c.sizeAfterOneMoreThanInitial) << "initial " << c.initial;
    }
}

TEST_F(PoolTest, FixedPoolThrowsWhenExhausted) {
    eng::Container container;
    container.bind<Storage>();
    container.bindPool<ButtonPool>(buttonOptions(2, eng::PoolExpand::Fixed));
    ButtonPool& pool = container.resolve<ButtonPool>();
    GridMenuButton& a = pool.spawn("a");
    pool.spawn("b");
    EXPECT_THROW(pool.spawn("c"), eng::InjectionException);
    pool.despawn(a);
    // The refused spawn left the pool usable: once a is returned it is the only idle item, so it
    // must be the one handed out.
    EXPECT_EQ(&pool.spawn("c"), &a);
}

TEST_F(PoolTest, DespawnResetsAndTheItemIsReused) {
    eng::Container container;
    container.bind<Storage>();
    container.bindPool<ButtonPool>(buttonOptions(1, eng::PoolExpand::Double));
    ButtonPool& pool = container.resolve<ButtonPool>();
    GridMenuButton& button = pool.spawn("first");
    pool.despawn(button);
    EXPECT_EQ(button.config, "");
    // The single item is back in the pool, so it is reused instead of triggering growth, and the
    // size stays 1.
    EXPECT_EQ(&pool.spawn("second"), &button);
    EXPECT_EQ(button.config, "second");
    EXPECT_EQ(pool.size(), 1u);
}

TEST_F(PoolTest, DespawningAnItemNotInUseThrowsAndChangesNothing) {
    eng::Container container;
    container.bind<Storage>();
    container.bindPool<ButtonPool>(buttonOptions(2, eng::PoolExpand::Double));
    ButtonPool& pool = container.resolve<ButtonPool>();
    GridMenuButton& button = pool.spawn("a");
    pool.despawn(button);
    // The button is already idle. Accepting it again could list it twice and give the same object
    // to two users.
    EXPECT_THAT([&] { pool.despawn(button); }, ::testing::Throws<eng::InjectionException>());
    GridMenuButton stranger;
    // An object that the pool never made is refused in the same way.
    EXPECT_THROW(pool.despawn(stranger), eng::InjectionException);
    // Listed once: two spawns give two different items.
    EXPECT_NE(&pool.spawn("x"), &pool.spawn("y"));
    // Both spawns were served by the two initial items, so the refused calls neither lost an item
    // nor added one.
    EXPECT_EQ(pool.size(), 2u);
}

TEST_F(PoolTest, SpawnHookFailureReturnsTheItem) {
    eng::Container container;
    container.bind<Storage>();
    ButtonPool::Options options = buttonOptions(1, eng::PoolExpand::Fixed);
    options.onSpawned = [](GridMenuButton&, std::string config) {
        if (config == "bad") throw std::runtime_error("bad config");
    };
    container.bindPool<ButtonPool>(options);
    ButtonPool& pool = container.resolve<ButtonPool>();
    // The hook's own exception type reaches the caller, not an InjectionException.
    EXPECT_THROW(pool.spawn("bad"), std::runtime_error);
    EXPECT_EQ(pool.inactiveCount(), 1u);
    // The pool is Fixed at one item, so this spawn would throw if the failed one had kept the item
    // in use.
    EXPECT_NO_THROW(pool.spawn("good"));
}

// Reset hooks from a subclass instead of options.
struct Bubble {
    // Not reset on despawn, so it counts how often the same Bubble has been spawned.
    int uses = 0;
    bool shown = false;
    void dispose() { Trace::add("dispose Bubble"); }
    ~Bubble() { Trace::add("~Bubble"); }
};

class BubblePool : public eng::Pool<Bubble> {
protected:
    void onSpawned(Bubble& b) override {
        ++b.uses;
        b.shown = true;
    }
    void onDespawned(Bubble& b) override { b.shown = false; }
};

struct Holder {
    Holder() { Trace::add("+Holder"); }
    ~Holder() { Trace::add("~Holder"); }
};

struct UsesHolder {
    using Inject = eng::Deps<Holder&>;
    // Ignores the holder: the dependency is declared only to influence the order of construction
    // and teardown.
    void Init(Holder&) {}
    void dispose() { Trace::add("dispose UsesHolder"); }
};

TEST_F(PoolTest, SubclassHooksAndItemsDestroyedWithThePoolAfterTheirDispose) {
    {
        eng::Container container;
        container.bindPool<BubblePool>({.initialSize = 2});
        BubblePool& pool = container.resolve<BubblePool>();
        Bubble& bubble = pool.spawn();
        EXPECT_TRUE(bubble.shown);
        pool.despawn(bubble);
        EXPECT_FALSE(bubble.shown);
        // A count of 2 means that the Bubble just returned was handed out again, ahead of the
        // second item, which had never been used.
        EXPECT_EQ(pool.spawn().uses, 2);
    }
    // One item is in use and the other idle at this point, and both are disposed and then
    // destroyed with the pool.
    EXPECT_THAT(Trace::events(), ElementsAre("dispose Bubble", "~Bubble", "dispose Bubble", "~Bubble"));
}

TEST_F(PoolTest, ItemDependenciesOutliveAnEmptyPoolsLaterItems) {
    {
        eng::Container container;
        container.bind<Holder>();
        // Without options the pool starts empty, so its first item is made by spawn.
        container.bindPool<eng::Pool<UsesHolder>>();
        auto& pool = container.resolve<eng::Pool<UsesHolder>>();
        EXPECT_EQ(pool.size(), 0u);
        // A marker in the trace: "+Holder" standing before it proves that the dependency was built
        // with the pool and not with the first item.
        Trace::add("spawn");
        pool.spawn();  // the first item, made after the pool
    }
    // The holder was built with the pool, so it goes after the pool's items.
    EXPECT_THAT(Trace::events(), ElementsAre("+Holder", "spawn", "dispose UsesHolder", "~Holder"));
}

TEST_F(PoolTest, ItemsMayComeFromACreator) {
    // Owns the items and outlives the container, whose pool holds only raw pointers to them and
    // disposers that refer to the counter.
    std::vector<std::unique_ptr<GridMenuButton>> scene;
    int destroyed = 0;
    {
        eng::Container container;
        container.bind<Storage>();
        ButtonPool::Options options = buttonOptions(2, eng::PoolExpand::Double);
        options.create = [&](eng::Container&) -> eng::Made<GridMenuButton> {
            scene.push_back(std::make_unique<GridMenuButton>());
            return {scene.back().get(), [&] { ++destroyed; }};
        };
        container.bindPool<ButtonPool>(options);
        ButtonPool& pool = container.resolve<ButtonPool>();
        EXPECT_EQ(scene.size(), 2u);
        EXPECT_EQ(&pool.spawn("a"), scene[0].get());
        // The second item was never spawned, yet it has its Storage: injection happens when an
        // item is created.
        EXPECT_NE(scene[1]->storage, nullptr);
    }
    // Each item's disposer ran once with the container, while the objects themselves stay in the
    // scene vector.
    EXPECT_EQ(destroyed, 2);
}

}  // namespace
