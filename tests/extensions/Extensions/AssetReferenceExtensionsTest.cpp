/*
 * Exercises AssetReferenceExtensions::LoadOrGetAssetAsync against an asset database whose loads
 * are scripted per key to be slow, failing or held. Each test makes an AssetReferenceT, asks for
 * its asset and, where a load has to finish, advances the engine by ticks. The load's handle lives
 * in the reference, so the tests look there, and at the database's counters, to see whether a load
 * was shared, released or started afresh.
 */
#include "extensions/Extensions/AssetReferenceExtensions.h"

#include <gtest/gtest.h>

#include "engine/Content/AssetDatabase.h"
#include "engine/Content/TextAsset.h"
#include "tests/support/EngineTest.h"

namespace {

using Quorrel::Extensions::AssetReferenceExtensions;

class AssetReferenceExtensionsTest : public test::EngineTest {
protected:
    AssetReferenceExtensionsTest() { content.addTextAsset("Text", "t"); }
    // Bound before the constructor body runs, so that body can already add the asset through it.
    // The engine comes from the base class, which is constructed earlier.
    eng::AssetDatabase& content = engine.content();
};

TEST_F(AssetReferenceExtensionsTest, RequestsWhileTheFirstLoadRunsShareIt) {
    eng::AssetReferenceT<eng::TextAsset> reference("Text");
    // The delay keeps the load unfinished while both requests are made, so the second has to join
    // the first; the read count of 1 below proves that it did.
    content.delayKey("Text", 2);
    auto first = AssetReferenceExtensions::LoadOrGetAssetAsync(reference);
    auto second = AssetReferenceExtensions::LoadOrGetAssetAsync(reference);
    engine.tickFrames(2);
    ASSERT_TRUE(first.isCompletedSuccessfully());
    ASSERT_TRUE(second.isCompletedSuccessfully());
    ASSERT_NE(first.result(), nullptr);
    EXPECT_EQ(first.result(), second.result());
    EXPECT_EQ(content.readCount("Text"), 1);
    EXPECT_EQ(content.referenceCount("Text"), 1) << "one load, held by the reference";

    auto third = AssetReferenceExtensions::LoadOrGetAssetAsync(reference);
    ASSERT_TRUE(third.isCompletedSuccessfully()) << "a finished load answers at once";
    EXPECT_EQ(third.result(), first.result());
}

TEST_F(AssetReferenceExtensionsTest, AFailedLoadIsLoggedReleasedAndTriedAgainNextTime) {
    eng::AssetReferenceT<eng::TextAsset> reference("Text");
    content.failKey("Text", "gone");
    auto failed = AssetReferenceExtensions::LoadOrGetAssetAsync(reference);
    engine.tick(0.016);
    ASSERT_TRUE(failed.isCompletedSuccessfully());
    EXPECT_EQ(failed.result(), nullptr);
    EXPECT_TRUE(log.contains("Failed to load AssetReference: gone"));
    // The failed handle must be gone from the reference, or the next request would find it instead
    // of starting a new load.
    EXPECT_FALSE(reference.operationHandle().isValid());

    content.clearScript("Text");
    auto again = AssetReferenceExtensions::LoadOrGetAssetAsync(reference);
    engine.tick(0.016);
    ASSERT_NE(again.result(), nullptr);
    EXPECT_EQ(again.result()->text(), "t");
}

TEST_F(AssetReferenceExtensionsTest, AFailedLoadKeptByTheReferenceIsReleasedAndLoadedAgain) {
    eng::AssetReferenceT<eng::TextAsset> reference("Text");
    content.failKey("Text", "gone");
    // Loads through the reference itself, so the failure stays in its handle and the extension
    // meets it later as leftover state.
    auto handle = reference.loadAssetAsync();
    handle.waitForCompletion();
    content.clearScript("Text");
    auto task = AssetReferenceExtensions::LoadOrGetAssetAsync(reference);
    // Checked before any tick: the stale handle is released inside the call, not when the new load
    // finishes.
    EXPECT_FALSE(handle.isValid());
    engine.tick(0.016);
    ASSERT_NE(task.result(), nullptr);
    EXPECT_TRUE(reference.operationHandle().isValid());
}

TEST_F(AssetReferenceExtensionsTest, AnInvalidKeyYieldsNullAtOnce) {
    eng::AssetReferenceT<eng::TextAsset> reference;
    auto task = AssetReferenceExtensions::LoadOrGetAssetAsync(reference);
    ASSERT_TRUE(task.isCompletedSuccessfully());
    EXPECT_EQ(task.result(), nullptr);
    // No load may even be queued for a reference without a key.
    EXPECT_EQ(content.pendingCount(), 0u);
}

TEST_F(AssetReferenceExtensionsTest, CancellingAWaitOnARunningLoadEndsItButKeepsTheLoad) {
    eng::AssetReferenceT<eng::TextAsset> reference("Text");
    content.holdKey("Text");
    auto first = AssetReferenceExtensions::LoadOrGetAssetAsync(reference);
    eng::CancelSource cancel;
    auto waiting = AssetReferenceExtensions::LoadOrGetAssetAsync(reference, cancel.token());
    engine.tick(0.016);
    cancel.cancel();
    // Cancelling does not complete the wait on the spot; the next tick does.
    EXPECT_FALSE(waiting.isCompleted());
    engine.tick(0.016);
    EXPECT_TRUE(waiting.isCanceled());
    EXPECT_TRUE(reference.operationHandle().isValid());
    // The first caller still gets its asset, so the cancelled wait did not release the shared
    // load.
    content.completeHeld("Text");
    engine.tick(0.016);
    ASSERT_NE(first.result(), nullptr);
}

}  // namespace
