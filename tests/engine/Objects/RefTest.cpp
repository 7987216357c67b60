/*
 * Checks that a Ref never leads to the wrong object: not after its slot is reused, not inside
 * another engine, and not once the engine is gone. A Ref finds its object through a handle of
 * index and generation in the engine's object table. Destruction takes effect at the next tick, so
 * the tests tick before they expect a Ref to read as missing.
 */
#include "engine/Objects/Ref.h"

#include <gtest/gtest.h>

#include "engine/Content/TextAsset.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneObject.h"
#include "tests/support/EngineTest.h"

namespace {

using test::EngineTest;

class Plain : public eng::Component {};

TEST_F(EngineTest, ARefToAFreedSlotReadsMissingOnceANewObjectReusesIt) {
    auto& first = engine.createObject("first");
    eng::Ref<eng::SceneObject> firstRef = first;
    // Copied by value, since the object and its handle are gone after the tick.
    const eng::ObjectHandle old = first.handle();
    first.destroy();
    engine.tick(0.1);
    ASSERT_TRUE(firstRef.isMissing());

    auto& second = engine.createObject("second");
    eng::Ref<eng::SceneObject> secondRef = second;
    ASSERT_EQ(second.handle().index, old.index) << "the freed slot is the one taken next";
    // The index is the same, so the generation is all that tells the old Ref from the new object.
    EXPECT_NE(second.handle().generation, old.generation);
    EXPECT_TRUE(firstRef.isMissing());
    EXPECT_EQ(firstRef.get(), nullptr);
    EXPECT_EQ(secondRef.get(), &second);
    EXPECT_FALSE(firstRef == secondRef);
    EXPECT_TRUE(firstRef == eng::Ref<eng::SceneObject>()) << "all missing Refs are equal";
}

TEST_F(EngineTest, RefsAreTakenOnFirstNeedAndGiveTheirSlotsBack) {
    const std::size_t before = engine.objects().liveCount();
    auto& object = engine.createObject("o");
    auto& component = object.addComponent<Plain>();
    EXPECT_EQ(engine.objects().liveCount(), before) << "nothing is taken until a Ref is made";
    eng::Ref<Plain> a = component;
    eng::Ref<Plain> b(&component);
    // Two Refs to one component share a slot: the count rises by one, not two.
    EXPECT_EQ(engine.objects().liveCount(), before + 1);
    EXPECT_TRUE(a == b);
    EXPECT_EQ(&*a, &component);
    EXPECT_EQ(a->sceneObject().name(), "o");
    component.destroy();
    engine.tick(0.1);
    EXPECT_FALSE(a);
    // The slot returns when the component is freed, even though a and b still exist.
    EXPECT_EQ(engine.objects().liveCount(), before);
    EXPECT_FALSE(eng::Ref<Plain>(nullptr));
}

TEST(RefTest, ARefReadsOnlyInTheEngineItWasMadeIn) {
    eng::Engine outer(test::engineOptions());
    auto& object = outer.createObject("outer");
    eng::Ref<eng::SceneObject> ref = object;
    {
        eng::Engine inner(test::engineOptions());
        inner.createObject("inner");
        // Being the first object referenced in a fresh engine, it can land on the index that ref
        // holds in the outer one.
        eng::Ref<eng::SceneObject> innerRef = inner.activeScene().rootObjects()[0].get();
        EXPECT_TRUE(innerRef);
        EXPECT_TRUE(ref.isMissing()) << "the same index in another table is not this object";
    }
    // With the inner engine gone, the outer one is current again and the untouched Ref resolves
    // once more.
    EXPECT_EQ(ref.get(), &object);
}

TEST(RefTest, AnObjectThatOutlivesItsEngineFreesSafely) {
    std::shared_ptr<eng::TextAsset> asset;
    // Declared outside the block, like the asset, so that both outlive the engine.
    eng::Ref<eng::TextAsset> ref;
    {
        eng::Engine engine(test::engineOptions());
        asset = std::make_shared<eng::TextAsset>("kept", "text");
        ref = asset.get();
        EXPECT_TRUE(ref);
    }
    EXPECT_TRUE(ref.isMissing());
    EXPECT_FALSE(asset->handle().index) << "the table went first; the asset no longer has a slot";
    asset.reset();  // must not reach the freed table
}

}  // namespace
