/*
 * Loads bundles from memory and from disk and checks what can be taken out of them, directly or
 * asynchronously, before and after they are unloaded. The bundle tests share one four-entry file
 * in which a single entry has unreadable data, which separates a bundle refused whole from an
 * asset that fails alone. A refused bundle logs an error, an unreadable asset a warning.
 * Asynchronous requests finish when the engine ticks, so the tests look at them on both sides of a
 * tick.
 */
#include "Groundwell/AssetBundles/AssetBundle.h"

#include <gtest/gtest.h>

#include "Groundwell/AssetBundles/AssetBundleCreateRequest.h"
#include "Groundwell/AssetBundles/AssetBundleManifest.h"
#include "Groundwell/AssetBundles/AssetBundleRequest.h"
#include "engine/Content/StyleSheetAsset.h"
#include "engine/Content/TextAsset.h"
#include "tests/support/BundleFiles.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TempFolder.h"

namespace {
// The file's own names, kept apart from those of the test files compiled in one unit with it.
namespace asset_bundle_test {

using Quorrel::Groundwell::AssetBundles::AssetBundle;
using Quorrel::Groundwell::AssetBundles::AssetBundleManifest;
using Quorrel::Groundwell::AssetBundles::Hash128;

std::vector<std::uint8_t> bytesOf(const std::string& text) {
    return {text.begin(), text.end()};
}

class AssetBundleTest : public test::EngineTest {
protected:
    // The font entry is well formed as an entry, but its data is no font: the bundle loads and
    // only that asset gives nothing.
    const std::string file = test::bundleText({
        test::textEntry("Notes", "hello"),
        test::styleSheetEntry("Styles"),
        {"font", "Broken", "not a font"},
        test::manifestEntry("AssetBundleManifest", {{"creatures", "000102030405060708090a0b0c0d0e0f"}}),
    });
};

TEST_F(AssetBundleTest, ABundleWhoseCrcMatchesLoadsWholeAndOneThatDoesNotIsRefusedWithAnError) {
    EXPECT_TRUE(AssetBundle::loadFromMemory("b", bytesOf(file), test::crcOf(file)));
    EXPECT_TRUE(AssetBundle::loadFromMemory("b", bytesOf(file), 0)) << "0 asks for no check";
    EXPECT_TRUE(log.lines(eng::LogType::Error).empty());

    // Flipping the lowest bit gives a number that is certain to differ from the right CRC.
    EXPECT_FALSE(AssetBundle::loadFromMemory("b", bytesOf(file), test::crcOf(file) ^ 1u));
    // ASSERT ends the test here if nothing was logged, because the next line indexes the first
    // error.
    ASSERT_EQ(log.lines(eng::LogType::Error).size(), 1u);
    EXPECT_NE(log.lines(eng::LogType::Error)[0].find("CRC mismatch for AssetBundle 'b'"), std::string::npos);

    log.clear();
    // No CRC is passed, so the missing three bytes are noticed from the file's structure alone.
    EXPECT_FALSE(AssetBundle::loadFromMemory("cut", bytesOf(file.substr(0, file.size() - 3))));
    ASSERT_EQ(log.lines(eng::LogType::Error).size(), 1u);
    EXPECT_NE(log.lines(eng::LogType::Error)[0].find("AssetBundle 'cut' cannot be read"), std::string::npos);
}

TEST_F(AssetBundleTest, AssetsAreReadByNameAsTheirKindsAndHandedOutAsTheSameRecord) {
    auto bundle = AssetBundle::loadFromMemory("b", bytesOf(file));
    ASSERT_TRUE(bundle);
    EXPECT_EQ(bundle->getAllAssetNames(),
              (std::vector<std::string>{"Notes", "Styles", "Broken", "AssetBundleManifest"}));
    EXPECT_TRUE(bundle->contains("Notes"));
    EXPECT_FALSE(bundle->contains("notes")) << "names are exact";

    auto notes = bundle->loadAsset<eng::TextAsset>("Notes");
    ASSERT_TRUE(notes);
    EXPECT_EQ(notes->text(), "hello");
    EXPECT_EQ(notes->name(), "Notes");
    // The second load returns the record made by the first and not a copy, so assets can be
    // compared by identity.
    EXPECT_EQ(bundle->loadAsset<eng::TextAsset>("Notes"), notes);
    EXPECT_FALSE(bundle->loadAsset<eng::StyleSheetAsset>("Notes")) << "not of that kind";
    ASSERT_TRUE(bundle->loadAsset<eng::StyleSheetAsset>("Styles"));
    EXPECT_TRUE(bundle->loadAsset<eng::StyleSheetAsset>("Styles")->find("Title"));
    auto manifest = bundle->loadAsset<AssetBundleManifest>("AssetBundleManifest");
    ASSERT_TRUE(manifest);
    EXPECT_EQ(manifest->getAllAssetBundles(), std::vector<std::string>{"creatures"});
    EXPECT_EQ(manifest->getAssetBundleHash("creatures"), Hash128::parse("000102030405060708090a0b0c0d0e0f"));
    EXPECT_FALSE(bundle->loadAsset("Missing"));

    // An entry that does not read gives nothing, with one warning however often it is asked for.
    EXPECT_FALSE(bundle->loadAsset("Broken"));
    EXPECT_FALSE(bundle->loadAsset("Broken"));
    // One warning in total also means that the wrong kind and the missing name above logged none.
    EXPECT_EQ(log.lines(eng::LogType::Warning).size(), 1u);
    // Three of the four entries: the unreadable one is left out and not returned as a null.
    EXPECT_EQ(bundle->loadAllAssets().size(), 3u);
}

TEST_F(AssetBundleTest, AsynchronousReadsCompleteAtTheNextHandOverAndNothingComesOfAnUnloadedBundle) {
    auto bundle = AssetBundle::loadFromMemory("b", bytesOf(file));
    auto one = bundle->loadAssetAsync("Notes");
    auto all = bundle->loadAllAssetsAsync();
    auto late = bundle->loadAssetAsync("Notes");
    EXPECT_FALSE(one->isDone());
    EXPECT_FALSE(all->isDone());
    // The unload comes before the tick that would do the reads. The requests still finish, only
    // without assets, so a caller waiting for isDone() is not left hanging.
    bundle->unload(true);
    engine.tick(0.016);
    ASSERT_TRUE(one->isDone());
    EXPECT_FALSE(one->asset()) << "the bundle was unloaded before the read";
    EXPECT_TRUE(all->allAssets().empty());
    EXPECT_TRUE(late->isDone());
    EXPECT_TRUE(bundle->isUnloaded());
    // The argument of unload() can be read back afterwards: true here, false for the second bundle
    // below.
    EXPECT_TRUE(bundle->unloadedLoadedObjects());
    EXPECT_TRUE(bundle->getAllAssetNames().empty());

    auto other = AssetBundle::loadFromMemory("c", bytesOf(file));
    // Taken before the asynchronous load, so the comparison with front() shows that both ways hand
    // out one record. Notes comes first because assets keep the file's order.
    auto taken = other->loadAsset<eng::TextAsset>("Notes");
    auto request = other->loadAllAssetsAsync();
    engine.tick(0.016);
    EXPECT_EQ(request->allAssets().size(), 3u);
    EXPECT_EQ(request->allAssets().front(), taken);
    other->unload(false);
    EXPECT_FALSE(other->unloadedLoadedObjects());
    EXPECT_EQ(taken->text(), "hello") << "a record taken before stays with its holder";
}

TEST_F(AssetBundleTest, AFileLoadReadsOffTheMainThreadAndChecksTheCrc) {
    test::TempFolder folder;
    folder.put("creatures", file);
    // Three loads are started together: one that succeeds, one with a CRC that does not match, and
    // one whose file does not exist.
    auto good = AssetBundle::loadFromFileAsync(folder.path() / "creatures", test::crcOf(file));
    auto bad = AssetBundle::loadFromFileAsync(folder.path() / "creatures", 12345);
    auto missing = AssetBundle::loadFromFileAsync(folder.path() / "nothing");
    EXPECT_FALSE(good->isDone());
    // This one tick has to complete all three loads, although the reading is done on another
    // thread; the next line allows no further frame.
    engine.tick(0.016);
    ASSERT_TRUE(good->isDone() && bad->isDone() && missing->isDone());
    ASSERT_TRUE(good->assetBundle());
    // No name is passed to a file load, so the bundle takes the file's name.
    EXPECT_EQ(good->assetBundle()->name(), "creatures");
    EXPECT_FALSE(bad->assetBundle());
    EXPECT_FALSE(missing->assetBundle());
    // One error for the CRC and one for the missing file; the good load adds none.
    EXPECT_EQ(log.lines(eng::LogType::Error).size(), 2u);
}

TEST(AssetBundleManifestTest, ReadsNamesWithOrWithoutHashesAndRefusesABadHash) {
    std::string error;
    auto manifest = AssetBundleManifest::fromText(
        "m", R"({"bundles": [{"name": "a", "hash": "ffffffffffffffff0000000000000001"}, {"name": "b"}]})",
        error);
    ASSERT_TRUE(manifest) << error;
    EXPECT_EQ(manifest->getAllAssetBundles(), (std::vector<std::string>{"a", "b"}));
    // The low half is the hash's last 16 digits, 0000000000000001.
    EXPECT_EQ(manifest->getAssetBundleHash("a")->low, 1u);
    // A bundle listed without a hash and a name that is not listed give the same empty answer;
    // only getAllAssetBundles() tells them apart.
    EXPECT_FALSE(manifest->getAssetBundleHash("b"));
    EXPECT_FALSE(manifest->getAssetBundleHash("c"));
    // The text a manifest writes has to read back to the same text, including the entry that has
    // no hash.
    auto again = AssetBundleManifest::fromText("m", manifest->toText(), error);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->toText(), manifest->toText());

    // One bad hash refuses the whole manifest; the entry is not kept as a bundle without a hash.
    EXPECT_FALSE(AssetBundleManifest::fromText("m", R"({"bundles": [{"name": "a", "hash": "xyz"}]})", error));
    EXPECT_FALSE(AssetBundleManifest::fromText("m", "[", error));
}

}  // namespace asset_bundle_test
}  // namespace
