/*
 * Covers the loader object that reports failure by exception and hands a successful handle to its
 * caller. Each load is started, the engine is ticked, and the task is then checked as faulted,
 * canceled or complete. Reference and pending counts show that failed and cancelled loads leave
 * nothing held, while a successful one stays counted until the caller releases it.
 */
#include "Groundwell/Utilities/AssetLoader.h"

#include <gtest/gtest.h>

#include "engine/Content/TextAsset.h"
#include "engine/Scene/Scene.h"
#include "tests/support/ContentTest.h"

namespace {

using Quorrel::Groundwell::Utilities::AssetLoader;
// The exception type carries the asset type, so a handler for one kind of asset does not catch a
// failed load of another.
template <class T>
using NotLoaded = AssetLoader::AssetNotLoadedException<T>;

class AssetLoaderTest : public test::ContentTest {
protected:
    AssetLoader loader;
};

TEST_F(AssetLoaderTest, NotLoadedMessagesNameTheTypeAndTheKeys) {
    struct Case {
        std::string message;
        std::string expected;
    };
    // A single string selects the singular wording with the key inline. A vector selects the
    // plural wording, with the keys joined by a comma and a space on a line of their own. The
    // underlying reason comes last in both.
    const Case cases[] = {
        {NotLoaded<eng::TextAsset>("Database_Species", "why").what(),
         "Could not load asset of type eng::TextAsset from provided key Database_Species. Please check that "
         "provided ID is correct, and that the asset is marked as addressable.\nwhy"},
        {NotLoaded<eng::TextAsset>(std::vector<std::string>{"a", "b"}, "why").what(),
         "Could not load assets of type eng::TextAsset from provided keys. Please check the provided IDs are "
         "correct, and that the assets are marked as addressable.\nKeys: a, b\nwhy"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.message, c.expected);
}

TEST_F(AssetLoaderTest, AKeyThatAddressesNothingRaisesNamingTypeAndKeyAndLeavesNoHandle) {
    auto task = loader.LoadAssetAsync<eng::TextAsset>("Database_Nope");
    engine.tick(0.016);
    ASSERT_TRUE(task.isFaulted());
    // The same failure is caught under its exact type and as InvalidOperationException, so general
    // handlers see it too. Reading the result raises again each time.
    EXPECT_THROW(task.result(), NotLoaded<eng::TextAsset>);
    EXPECT_THROW(task.result(), eng::InvalidOperationException);
    std::string message = errorText(task);
    EXPECT_NE(message.find("of type eng::TextAsset from provided key Database_Nope. "), std::string::npos);
    EXPECT_NE(message.find("'Database_Nope'"), std::string::npos) << "the load's own error follows";
    EXPECT_EQ(content.pendingCount(), 0u);
}

TEST_F(AssetLoaderTest, ASucceededHandleBelongsToTheCaller) {
    content.addTextAsset("Text", "t");
    auto task = loader.LoadAssetAsync<eng::TextAsset>("Text");
    engine.tick(0.016);
    ASSERT_TRUE(task.isCompletedSuccessfully());
    auto handle = task.result();
    EXPECT_EQ(handle.status(), eng::AsyncStatus::Succeeded);
    EXPECT_EQ(content.referenceCount("Text"), 1);
    // Nothing else gives this reference back: the count stays 1 until the caller releases the
    // handle.
    handle.release();
    EXPECT_EQ(content.referenceCount("Text"), 0);
}

TEST_F(AssetLoaderTest, ACancelledTokenDoesNotShortenTheWaitAndReleasesTheLoadedContent) {
    content.addTextAsset("Text", "t");
    // Holding the key keeps the load open for as long as the test wants, so the cancel falls
    // clearly in the middle of it.
    content.holdKey("Text");
    eng::CancelSource cancel;
    auto task = loader.LoadAssetAsync<eng::TextAsset>("Text", cancel.token());
    cancel.cancel();
    engine.tickFrames(3);
    EXPECT_FALSE(task.isCompleted());
    content.completeHeld("Text");
    engine.tick(0.016);
    EXPECT_TRUE(task.isCanceled());
    // One read and no references: the content really was loaded after the cancel, then let go.
    EXPECT_EQ(content.readCount("Text"), 1);
    EXPECT_EQ(content.referenceCount("Text"), 0);
}

TEST_F(AssetLoaderTest, AGroupLoadThatFailsNamesItsKeys) {
    auto task = loader.LoadAssetsAsync<eng::TextAsset>({"x", "y"});
    engine.tick(0.016);
    EXPECT_THROW(task.result(), NotLoaded<eng::TextAsset>);
    EXPECT_NE(errorText(task).find("Keys: x, y\n"), std::string::npos);
}

TEST_F(AssetLoaderTest, InstantiationRaisesForAMissingTemplateAndDestroysTheObjectWhenCancelled) {
    int made = 0;
    content.registerTemplate("Bee", [&made](eng::SceneObject&) { ++made; });
    auto missing = loader.InstantiateAsync("Nope", nullptr, false);
    eng::CancelSource cancel;
    // Cancelled before the first tick, but the template still runs once. The object is made first
    // and destroyed afterwards, so a template's side effects happen even for a cancelled call.
    auto cancelled = loader.InstantiateAsync("Bee", nullptr, false, cancel.token());
    cancel.cancel();
    engine.tick(0.016);
    EXPECT_THROW(missing.result(), NotLoaded<eng::SceneObject>);
    EXPECT_NE(errorText(missing).find("of type eng::SceneObject from provided key Nope."), std::string::npos);
    EXPECT_TRUE(cancelled.isCanceled());
    EXPECT_EQ(made, 1);
    EXPECT_TRUE(engine.activeScene().rootObjects().empty())
        << "destroyed at the end of the frame it was made";
}

}  // namespace
