/*
 * Exercises the static helpers that load content by address: single assets, whole groups, and
 * sprites put on a renderer or image. A test starts a load, ticks the engine so the task can
 * finish, and only then reads its result. The content's reference count is the main evidence of
 * ownership: 1 after a load that keeps its handle, 0 after one that gives it back. The true or
 * false passed after the key decides which of the two a single load does.
 */
#include "Groundwell/Utilities/AddressableUtility.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/Content/TextAsset.h"
#include "engine/Rendering/SpriteRenderer.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Sprites/Sprite.h"
#include "engine/Sprites/Texture.h"
#include "engine/UI/Image.h"
#include "tests/support/ContentTest.h"

namespace {

// Fills in just a name and a 1 by 1 rectangle, enough to build a sprite over a 1 by 1 texture
// without any loaded content.
eng::SpriteDefinition named(const std::string& name) {
    eng::SpriteDefinition definition;
    definition.name = name;
    definition.rect = {0, 0, 1, 1};
    return definition;
}

using Quorrel::Groundwell::Utilities::AddressableUtility;

using AddressableUtilityTest = test::ContentTest;

// A missing key is an ordinary outcome here: the task completes successfully with null, so a
// caller has to test the result and not the task's state.
TEST_F(AddressableUtilityTest, AMissingKeyYieldsNullWithoutRaisingOrLogging) {
    auto task = AddressableUtility::GetAssetAsync<eng::TextAsset>("Nope", true, {});
    engine.tick(0.016);
    ASSERT_TRUE(task.isCompletedSuccessfully());
    EXPECT_EQ(task.result(), nullptr);
    EXPECT_TRUE(log.entries().empty());
}

TEST_F(AddressableUtilityTest, ReleaseDecidesWhetherTheLoadKeepsItsReference) {
    content.addTextAsset("Text", "t");
    // With true the handle is given back during the load, so the count is already 0 when the text
    // is read. The returned asset stays usable without that reference.
    auto released = AddressableUtility::GetAssetAsync<eng::TextAsset>("Text", true, {});
    engine.tick(0.016);
    ASSERT_NE(released.result(), nullptr);
    EXPECT_EQ(released.result()->text(), "t");
    EXPECT_EQ(content.referenceCount("Text"), 0);

    // With false the same load leaves its reference counted, and the content stays at 1 after the
    // task has ended.
    auto kept = AddressableUtility::GetAssetAsync<eng::TextAsset>("Text", false, {});
    engine.tick(0.016);
    ASSERT_NE(kept.result(), nullptr);
    EXPECT_EQ(content.referenceCount("Text"), 1);
}

TEST_F(AddressableUtilityTest, ACancelledLoadReleasesItsHandleAndRaisesUnlessAskedNotTo) {
    content.addTextAsset("Text", "t");
    eng::CancelSource cancel;
    // Cancelled before either load starts, yet both still wait for the content and notice the
    // token only afterwards.
    cancel.cancel();
    auto loud = AddressableUtility::GetAssetAsync<eng::TextAsset>("Text", false, cancel.token());
    // The trailing true turns the cancellation into a successful null, where the call above ends
    // as canceled.
    auto quiet = AddressableUtility::GetAssetAsync<eng::TextAsset>("Text", false, cancel.token(), true);
    EXPECT_FALSE(loud.isCompleted()) << "the wait does not watch the token";
    engine.tick(0.016);
    EXPECT_TRUE(loud.isCanceled());
    EXPECT_EQ(errorText(loud), "Cancellation requested during asset load.");
    ASSERT_TRUE(quiet.isCompletedSuccessfully());
    EXPECT_EQ(quiet.result(), nullptr);
    // Both calls passed false for release, and the count is still 0: a cancelled load gives its
    // handle back whatever that flag says.
    EXPECT_EQ(content.referenceCount("Text"), 0);
}

TEST_F(AddressableUtilityTest, TheReferenceFormLeavesTheReferencesOwnHandleAlone) {
    content.addTextAsset("Text", "t");
    eng::AssetReferenceT<eng::TextAsset> reference("Text");
    auto task = AddressableUtility::GetAssetAsync(reference, false, {});
    engine.tick(0.016);
    ASSERT_NE(task.result(), nullptr);
    // Even with release off, the kept handle is the load's own. The reference never receives it,
    // so releasing through the reference would not undo this load.
    EXPECT_FALSE(reference.operationHandle().isValid());
}

TEST_F(AddressableUtilityTest, BulkLoadsKeepEveryHandleByPrimaryKeyFailedOnesToo) {
    content.addTextAsset("A", "a", {"group"});
    content.addTextAsset("B", "b", {"group"});
    content.addTextAsset("C", "c", {"group"});
    content.failKey("B", "broken");
    // A finishes normally, B fails and C needs extra frames. Three frames leave the task open and
    // the fourth completes it, so the bulk load waits for its slowest key and is not ended early
    // by the failure.
    content.delayKey("C", 3);
    auto task = AddressableUtility::BulkAssetLoad<eng::TextAsset>({"group"});
    engine.tickFrames(3);
    EXPECT_FALSE(task.isCompleted());
    engine.tick(0.016);
    ASSERT_TRUE(task.isCompletedSuccessfully());
    const auto& operations = task.result();
    ASSERT_EQ(operations.Count(), 3u);
    EXPECT_EQ(operations.Find("A")->status(), eng::AsyncStatus::Succeeded);
    EXPECT_EQ(operations.Find("B")->status(), eng::AsyncStatus::Failed);
    EXPECT_EQ(operations.Find("C")->result()->text(), "c");
    EXPECT_EQ(content.referenceCount("A"), 1);

    // Releasing acts on the handles and leaves the entries in place: the count of operations stays
    // 3 while A and C drop to 0. An entry found afterwards therefore no longer means that its
    // asset is held.
    AddressableUtility::ReleaseBulkLoadedAssets(operations);
    EXPECT_EQ(operations.Count(), 3u);
    EXPECT_EQ(content.referenceCount("A"), 0);
    EXPECT_EQ(content.referenceCount("C"), 0);
}

// Keys that match nothing give a successful task with no entries, not a failure.
TEST_F(AddressableUtilityTest, ABulkLoadOfKeysThatResolveToNothingIsEmpty) {
    auto task = AddressableUtility::BulkAssetLoad<eng::TextAsset>({"nothing", "here"});
    engine.tickFrames(2);
    ASSERT_TRUE(task.isCompletedSuccessfully());
    EXPECT_EQ(task.result().Count(), 0u);
}

TEST_F(AddressableUtilityTest, SetSpriteAsyncPutsTheSpriteOnItsTargetAndAMissingOneClearsIt) {
    content.addAsset("Sprite_Bee", eng::AssetType::Sprite,
                     R"({"texture": {"width": 4, "height": 4, "fill": [255, 200, 0, 255]}})");
    eng::SceneObject& object = engine.createObject("bee");
    auto& renderer = object.addComponent<eng::SpriteRenderer>();
    auto& image = object.addComponent<eng::Image>();
    auto placeholder =
        std::make_shared<eng::Sprite>(named("Old"), std::make_shared<eng::Texture>("Tex", 1, 1));
    // The image starts with a sprite so that finding null later proves the missing key cleared it.
    // An image that began empty would pass either way.
    image.sprite = placeholder;

    auto set = AddressableUtility::SetSpriteAsync(eng::Ref<eng::SpriteRenderer>(renderer), "Sprite_Bee", {});
    auto cleared = AddressableUtility::SetSpriteAsync(eng::Ref<eng::Image>(image), "Sprite_Missing", {});
    engine.tickFrames(2);
    ASSERT_TRUE(set.isCompletedSuccessfully());
    ASSERT_NE(renderer.sprite, nullptr);
    EXPECT_EQ(renderer.sprite->name(), "Sprite_Bee");
    EXPECT_EQ(content.referenceCount("Sprite_Bee"), 0) << "released by default, the sprite lives on";
    ASSERT_TRUE(cleared.isCompletedSuccessfully());
    EXPECT_EQ(image.sprite, nullptr);

    // Kept referenced when asked; a target freed meanwhile is left alone.
    auto kept = AddressableUtility::SetSpriteAsync(eng::Ref<eng::Image>(image), "Sprite_Bee", {}, false);
    engine.tickFrames(2);
    EXPECT_EQ(content.referenceCount("Sprite_Bee"), 1);
    // The target is destroyed while this load is under way. The task must still complete
    // successfully instead of failing for want of somewhere to put the sprite.
    auto late = AddressableUtility::SetSpriteAsync(eng::Ref<eng::Image>(image), "Sprite_Bee", {});
    object.destroy();
    engine.tickFrames(2);
    EXPECT_TRUE(late.isCompletedSuccessfully());

    eng::AssetReferenceT<eng::Sprite> reference("Sprite_Bee");
    auto byReference = AddressableUtility::GetSpriteAsync(reference, true, {});
    engine.tickFrames(2);
    ASSERT_NE(byReference.result(), nullptr);
    EXPECT_FALSE(reference.isValid()) << "the reference's own handle is not touched";
}

}  // namespace
