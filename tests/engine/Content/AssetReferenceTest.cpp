/*
 * Exercises a typed reference that pairs an asset's key with at most one load of it. The fixture
 * puts one text, "t", under the key "Text" in the test engine's database, and each test starts a
 * load through a reference. The database's reference count then shows whether the load was let go,
 * by an explicit release or by assignment.
 */
#include "engine/Content/AssetReferenceT.h"

#include <gtest/gtest.h>

#include "engine/Content/TextAsset.h"
#include "tests/support/EngineTest.h"

namespace {

class AssetReferenceTest : public test::EngineTest {
protected:
    AssetReferenceTest() { content.addTextAsset("Text", "t"); }
    eng::AssetDatabase& content = engine.content();
};

TEST_F(AssetReferenceTest, KeepsOneLoadAtATime) {
    eng::AssetReferenceT<eng::TextAsset> reference("Text");
    auto handle = reference.loadAssetAsync();
    // The first handle is still held here, so the second request gets an invalid handle and a log
    // line, not another load.
    EXPECT_FALSE(reference.loadAssetAsync().isValid());
    EXPECT_TRUE(log.contains("Attempting to load AssetReference that has already been loaded"));
    handle.waitForCompletion();
    ASSERT_NE(reference.asset(), nullptr);
    EXPECT_EQ(reference.asset()->text(), "t");
    reference.releaseAsset();
    EXPECT_FALSE(handle.isValid());
    EXPECT_EQ(reference.asset(), nullptr);
    EXPECT_EQ(content.referenceCount("Text"), 0);
}

TEST_F(AssetReferenceTest, CopiesStartWithoutALoadAndAssignmentReleasesTheOverwrittenOne) {
    eng::AssetReferenceT<eng::TextAsset> original("Text");
    original.loadAssetAsync().waitForCompletion();
    eng::AssetReferenceT<eng::TextAsset> copy = original;
    EXPECT_EQ(copy.runtimeKey(), "Text");
    EXPECT_FALSE(copy.isValid());
    EXPECT_TRUE(original.isValid());

    // "Other" is never loaded; assigning it must still drop the finished load of "Text", or the
    // count below would stay above zero.
    original = eng::AssetReferenceT<eng::TextAsset>("Other");
    EXPECT_FALSE(original.isValid());
    EXPECT_EQ(content.referenceCount("Text"), 0);
}

}  // namespace
