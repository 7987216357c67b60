#include "Groundwell/Utilities/AddressableUtility.h"

#include <gtest/gtest.h>

#include "engine/Content/TextAsset.h"
#include "tests/support/ContentTest.h"

namespace {

using Quorrel::Groundwell::Utilities::AddressableUtility;

using AddressableUtilityTest = test::ContentTest;

TEST_F(AddressableUtilityTest, AMissingKeyYieldsNullWithoutRaisingOrLogging) {
    auto task = AddressableUtility::GetAssetAsync<eng::TextAsset>("Nope", true, {});
    engine.tick(0.016);
    ASSERT_TRUE(task.isCompletedSuccessfully());
    EXPECT_EQ(task.result(), nullptr);
    EXPECT_TRUE(log.entries().empty());
}

TEST_F(AddressableUtilityTest, ReleaseDecidesWhetherTheLoadKeepsItsReference) {
    content.addTextAsset("Text", "t");
    auto released = AddressableUtility::GetAssetAsync<eng::TextAsset>("Text", true, {});
    engine.tick(0.016);
    ASSERT_NE(released.result(), nullptr);
    EXPECT_EQ(released.result()->text(), "t");
    EXPECT_EQ(content.referenceCount("Text"), 0);

    auto kept = AddressableUtility::GetAssetAsync<eng::TextAsset>("Text", false, {});
    engine.tick(0.016);
    ASSERT_NE(kept.result(), nullptr);
    EXPECT_EQ(content.referenceCount("Text"), 1);
}

TEST_F(AddressableUtilityTest, ACancelledLoadReleasesItsHandleAndRaisesUnlessAskedNotTo) {
    content.addTextAsset("Text", "t");
    eng::CancelSource cancel;
    cancel.cancel();
    auto loud = AddressableUtility::GetAssetAsync<eng::TextAsset>("Text", false, cancel.token());
    auto quiet = AddressableUtility::GetAssetAsync<eng::TextAsset>("Text", false, cancel.token(), true);
    EXPECT_FALSE(loud.isCompleted()) << "the wait does not watch the token";
    engine.tick(0.016);
    EXPECT_TRUE(loud.isCanceled());
    EXPECT_EQ(errorText(loud), "Cancellation requested during asset load.");
    ASSERT_TRUE(quiet.isCompletedSuccessfully());
    EXPECT_EQ(quiet.result(), nullptr);
    EXPECT_EQ(content.referenceCount("Text"), 0);
}

TEST_F(AddressableUtilityTest, TheReferenceFormLeavesTheReferencesOwnHandleAlone) {
    content.addTextAsset("Text", "t");
    eng::AssetReferenceT<eng::TextAsset> reference("Text");
    auto task = AddressableUtility::GetAssetAsync(reference, false, {});
    engine.tick(0.016);
    ASSERT_NE(task.result(), nullptr);
    EXPECT_FALSE(reference.operationHandle().isValid());
}

TEST_F(AddressableUtilityTest, BulkLoadsKeepEveryHandleByPrimaryKeyFailedOnesToo) {
    content.addTextAsset("A", "a", {"group"});
    content.addTextAsset("B", "b", {"group"});
    content.addTextAsset("C", "c", {"group"});
    content.failKey("B", "broken");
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

    AddressableUtility::ReleaseBulkLoadedAssets(operations);
    EXPECT_EQ(operations.Count(), 3u);
    EXPECT_EQ(content.referenceCount("A"), 0);
    EXPECT_EQ(content.referenceCount("C"), 0);
}

TEST_F(AddressableUtilityTest, ABulkLoadOfKeysThatResolveToNothingIsEmpty) {
    auto task = AddressableUtility::BulkAssetLoad<eng::TextAsset>({"nothing", "here"});
    engine.tickFrames(2);
    ASSERT_TRUE(task.isCompletedSuccessfully());
    EXPECT_EQ(task.result().Count(), 0u);
}

}  // namespace
