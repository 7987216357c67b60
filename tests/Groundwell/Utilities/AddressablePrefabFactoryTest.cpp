/*
 * Checks a factory that makes an object from a content template, injects its components and ties
 * the content handle to the object's life through a handler component. The fixture wires the
 * factory through a container, as a program would, and registers a template with one component on
 * the root and another on a child. One further test drives the handler alone with a plain asset
 * handle. Validity of the handle, the log lines and the reference count show when a release
 * happened.
 */
#include "Groundwell/Utilities/AddressablePrefabFactory.h"

#include <gtest/gtest.h>

#include "engine/Content/TextAsset.h"
#include "engine/Injection/Container.h"
#include "engine/Injection/ObjectInjector.h"
#include "engine/Scene/Scene.h"
#include "tests/support/ContentTest.h"

namespace {

using namespace Quorrel::Groundwell::Utilities;

// Both note the object they were injected on.
struct Injections {
    // Names in the order of injection, so a test sees both who was reached and when.
    std::vector<std::string> objects;
};
struct Wings : eng::Component {
    using Inject = eng::Deps<Injections&>;
    void Init(Injections& injections) { injections.objects.push_back(sceneObject().name()); }
};
struct Knee : eng::Component {
    using Inject = eng::Deps<Injections&>;
    void Init(Injections& injections) { injections.objects.push_back(sceneObject().name()); }
};
// Not part of the "Bee" template, so a factory asking for it finds nothing.
struct Stinger : eng::Component {};

class AddressablePrefabFactoryTest : public test::ContentTest {
protected:
    AddressablePrefabFactoryTest() {
        content.registerTemplate("Bee", [](eng::SceneObject& root) {
            root.addComponent<Wings>();
            root.createChild("Leg").addComponent<Knee>();
        });
    }

    // Runs as the initialiser of the last member, before the constructor body registers the
    // template. That works because the template is needed only once an instance is requested.
    AddressablePrefabFactory<Wings>& install() {
        container.bindInstance<AssetLoader>(loader);
        container.bindInstance<Injections>(injected);
        container.bind<eng::ObjectInjector>().fromFactory(
            [](eng::Container& owner) { return std::make_unique<eng::ObjectInjector>(owner); });
        container.bind<AddressablePrefabFactory<Wings>>();
        container.build();
        // The injector comes out of the container, so its component types can be added only after
        // the build.
        auto& injector = container.resolve<eng::ObjectInjector>();
        injector.add<Wings>();
        injector.add<Knee>();
        return container.resolve<AddressablePrefabFactory<Wings>>();
    }

    // The order matters: install() uses the three members above the factory, and since members are
    // destroyed in reverse, the container goes before the loader and the record it was bound to.
    AssetLoader loader;
    Injections injected;
    eng::Container container;
    AddressablePrefabFactory<Wings>& factory = install();
};

TEST_F(AddressablePrefabFactoryTest, InjectsTheHierarchyAndReleasesTheInstanceOnceWhenDestroyed) {
    eng::SceneObject& garden = engine.createObject("Garden");
    auto task = factory.InstantiateAsync("Bee", &garden, false);
    engine.tick(0.016);
    ASSERT_TRUE(task.isCompletedSuccessfully());
    eng::Ref<Wings> wings = task.result();
    ASSERT_TRUE(wings);
    // The root comes first, then its child, so the whole hierarchy is injected and not just the
    // requested component.
    EXPECT_EQ(injected.objects, (std::vector<std::string>{"Bee", "Leg"}));
    // The template has no handler, so the factory added this one.
    auto* handler = wings->sceneObject().getComponent<AsyncOperationLifetimeHandler>();
    ASSERT_NE(handler, nullptr);
    EXPECT_EQ(handler->_lifetime, AsyncOperationHandleLifetime::OnDestroy);
    // Kept as a separate copy, so that validity can still be asked after the object and its
    // handler are gone.
    eng::AsyncHandle<> handle = handler->Handle();
    EXPECT_TRUE(handle.isValid());

    wings->sceneObject().destroy();
    engine.tick(0.016);
    EXPECT_FALSE(wings);
    EXPECT_FALSE(handle.isValid());
    // Counted, because a plain search in the log would not notice a second release.
    int releaseLines = 0;
    for (const auto& line : log.lines(eng::LogType::Log))
        if (line == "Releasing AsyncOperationHandle for object: Bee - handle is valid: True") ++releaseLines;
    EXPECT_EQ(releaseLines, 1);
    EXPECT_FALSE(log.contains("not valid"));
}

TEST_F(AddressablePrefabFactoryTest, AnObjectWithoutTheComponentRaisesAndStays) {
    // Without an injector bound, made objects are taken as they are.
    eng::Container plain;
    plain.bindInstance<AssetLoader>(loader);
    plain.bind<AddressablePrefabFactory<Stinger>>();
    plain.build();
    auto& stingers = plain.resolve<AddressablePrefabFactory<Stinger>>();
    auto task = stingers.InstantiateAsync("Bee", nullptr, false);
    engine.tick(0.016);
    ASSERT_TRUE(task.isFaulted());
    EXPECT_EQ(errorText(task), "No component of type: " + eng::typeFullName<Stinger>() + " on object: Bee");
    // Another frame, so that a destruction put off to the end of a frame would show. The error
    // comes after the object was made, and the object is left to the caller's scene.
    engine.tick(0.016);
    eng::SceneObject* bee = engine.activeScene().findRoot("Bee");
    ASSERT_NE(bee, nullptr);
    EXPECT_FALSE(bee->isPendingDestroy());
}

TEST_F(AddressablePrefabFactoryTest, AnExistingHandlerKeepsItsLifetime) {
    content.registerTemplate("ManualBee", [](eng::SceneObject& root) {
        root.addComponent<Wings>();
        // Set in the template, so the handler is there before the factory looks for one; a handler
        // added by the factory would have OnDestroy.
        root.addComponent<AsyncOperationLifetimeHandler>()._lifetime = AsyncOperationHandleLifetime::Manual;
    });
    auto task = factory.InstantiateAsync("ManualBee", nullptr, false);
    engine.tick(0.016);
    ASSERT_TRUE(task.isCompletedSuccessfully());
    auto& object = task.result()->sceneObject();
    auto* handler = object.getComponent<AsyncOperationLifetimeHandler>();
    EXPECT_EQ(handler->_lifetime, AsyncOperationHandleLifetime::Manual);
    object.setActive(false);
    // Disabling does not release under Manual; the handle waits for the explicit call below.
    EXPECT_TRUE(handler->Handle().isValid());
    handler->Release();
    EXPECT_FALSE(handler->Handle().isValid());
    EXPECT_TRUE(object.isPendingDestroy()) << "an instance release destroys the object";
}

class AsyncOperationLifetimeHandlerTest : public test::ContentTest {};

TEST_F(AsyncOperationLifetimeHandlerTest, OnDisableReleasesAtEveryDisable) {
    content.addTextAsset("Text", "t");
    auto handle = content.loadAsset<eng::TextAsset>("Text");
    handle.waitForCompletion();
    eng::SceneObject& holder = engine.createObject("Holder");
    holder.addComponent<AsyncOperationLifetimeHandler>().SetHandle(
        handle, AsyncOperationHandleLifetime::OnDisable, AddressableReleaseType::Asset);
    holder.setActive(false);
    EXPECT_FALSE(handle.isValid());
    // The handle held the only reference, so its release brings the count to zero.
    EXPECT_EQ(content.referenceCount("Text"), 0);
    EXPECT_TRUE(log.contains("Releasing AsyncOperationHandle for object: Holder - handle is valid: True"));
    // The handle is already released, yet the second disable goes through the release again and
    // logs it, now with "False".
    holder.setActive(true);
    holder.setActive(false);
    EXPECT_TRUE(log.contains("Releasing AsyncOperationHandle for object: Holder - handle is valid: False"));
}

}  // namespace
