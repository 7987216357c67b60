// Reading assets out of the manager's bundles, the preserve count, and the bulk loader.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>

#include "Groundwell/Managers/AssetBundleBulkLoader.h"
#include "Groundwell/Managers/AssetBundleManager.h"
#include "engine/Content/StyleSheetAsset.h"
#include "engine/Content/TextAsset.h"
#include "tests/Groundwell/Managers/BundleManagerFixture.h"

namespace {

using Quorrel::Extensions::Managers::AssetBundleBulkLoader;
using test::kBase;

class AssetBundleManagerAssetsTest : public test::BundleManagerFixture {
protected:
    // Ticks the engine until the bundle's callback comes or the limit of 10 is reached. A failed
    // ASSERT in a helper leaves only the helper, so the calling test goes on and reports its own
    // failures too.
    void load(const std::string& id) {
        bool done = false;
        manager->LoadAssetBundle(id, [&] { done = true; });
        engine.runUntil([&] { return done; }, 10);
        ASSERT_TRUE(manager->IsBundleLoaded(id)) << id;
    }
};

TEST_F(AssetBundleManagerAssetsTest, TakingAnAssetAtOnceWarnsAsToldAndAlwaysWhenTheBundleIsNotLoaded) {
    registerWeb("creatures");
    // The last argument asks for silence, but it covers only names not found in a loaded bundle; a
    // bundle that is not loaded is reported all the same. The id is matched without regard to case
    // and logged in lower case.
    EXPECT_FALSE(manager->GetAssetFromBundle<eng::TextAsset>("Creatures", "Moth", true));
    EXPECT_EQ(lines(eng::LogType::Warning),
              std::vector<std::string>{
                  "Attempt to access Asset \"Moth\" from BundleID creatures, but bundle wasn't loaded"});

    load("creatures");
    log.clear();
    auto moth = manager->GetAssetFromBundle<eng::TextAsset>("creatures", "Moth");
    ASSERT_TRUE(moth);
    EXPECT_EQ(moth->text(), "moth");
    EXPECT_FALSE(manager->GetAssetFromBundle<eng::TextAsset>("creatures", "Wasp", true));
    // Moth exists in the bundle but as a text, so asking for it as a style sheet gives nothing.
    // This case has its own warning, different from that for an unknown name.
    EXPECT_FALSE(manager->GetAssetFromBundle<eng::StyleSheetAsset>("creatures", "Moth", true));
    EXPECT_TRUE(log.entries().empty()) << "silent when told not to warn";
    EXPECT_FALSE(manager->GetAssetFromBundle<eng::TextAsset>("creatures", "Wasp"));
    EXPECT_FALSE(manager->GetAssetFromBundle<eng::StyleSheetAsset>("creatures", "Moth"));
    EXPECT_EQ(lines(eng::LogType::Warning),
              (std::vector<std::string>{"Asset \"Wasp\" not found in BundleID creatures",
                                        "Unable to find asset named Moth with type = eng::StyleSheetAsset"}));
    EXPECT_TRUE(manager->IsBundleLoaded("creatures")) << "not marked to unload after use";
}

TEST_F(AssetBundleManagerAssetsTest, ABundleMarkedToUnloadAfterUseStaysLoadedWhileItsReferenceCountHolds) {
    // The second argument marks the bundle to unload after use, so a single read is enough to
    // unload it.
    registerWeb("creatures", true);
    load("creatures");
    EXPECT_TRUE(manager->GetAssetFromBundle<eng::TextAsset>("creatures", "Moth"));
    EXPECT_FALSE(manager->IsBundleLoaded("creatures")) << "unloaded after use";

    load("creatures");
    // Both spellings reach the same registration, so the count becomes 2. Preserving also switches
    // AutoUnloadAfterUse off, which is why the two reads below leave the bundle loaded.
    manager->PreserveAssetBundle("Creatures");
    manager->PreserveAssetBundle("creatures");
    const auto definition = manager->FindRegistration("creatures");
    EXPECT_EQ(definition->ReferenceCount, 2);
    EXPECT_FALSE(definition->AutoUnloadAfterUse);
    auto moth = manager->GetAssetFromBundle<eng::TextAsset>("creatures", "Moth");
    EXPECT_TRUE(manager->GetAssetFromBundle<eng::TextAsset>("creatures", "Bee"));
    EXPECT_TRUE(manager->IsBundleLoaded("creatures"));

    // The count goes from 2 to 1 and the bundle stays; the next release takes it to 0, which
    // unloads the bundle and switches AutoUnloadAfterUse on again.
    manager->ReleaseAssetBundle("creatures");
    EXPECT_TRUE(manager->IsBundleLoaded("creatures")) << "one preserve still holds";
    manager->ReleaseAssetBundle("creatures");
    EXPECT_FALSE(manager->IsBundleLoaded("creatures")) << "the last release unloads";
    EXPECT_TRUE(definition->AutoUnloadAfterUse);
    // The asset is held by its own shared pointer and does not depend on the bundle staying
    // loaded.
    EXPECT_EQ(moth->text(), "moth") << "what was taken stays";
    manager->ReleaseAssetBundle("creatures");
    // The count does not stop at zero: a release without a matching preserve takes it to -1, so
    // callers have to pair the two.
    EXPECT_EQ(definition->ReferenceCount, -1);

    log.clear();
    manager->PreserveAssetBundle("Nobody");
    manager->ReleaseAssetBundle("Nobody");
    EXPECT_EQ(lines(eng::LogType::Warning),
              (std::vector<std::string>{"marking asset nobody to not unload, but it doesn't exist",
                                        "marking asset nobody to unload, but it doesn't exist"}));
}

TEST_F(AssetBundleManagerAssetsTest, AnAsynchronousReadLoadsTheBundleFirstAndCallsBackOnce) {
    registerWeb("creatures", true);
    std::vector<std::shared_ptr<eng::TextAsset>> got;
    // The bundle is registered but not loaded. The read downloads it, calls back in a later frame,
    // and then unloads it because of its mark.
    manager->GetAssetFromBundleAsync<eng::TextAsset>("Creatures", "Bee",
                                                     [&](auto asset) { got.push_back(asset); });
    EXPECT_TRUE(got.empty());
    engine.tickFrames(10);
    ASSERT_EQ(got.size(), 1u);
    ASSERT_TRUE(got[0]);
    EXPECT_EQ(got[0]->text(), "bee");
    EXPECT_FALSE(manager->IsBundleLoaded("creatures")) << "unloaded after use";
    EXPECT_EQ(http->requestCount(kBase + "creatures"), 1);

    // Failures call back once with nothing: an unregistered bundle, a missing name, a failed download.
    registerWeb("broken");
    got.clear();
    log.clear();
    manager->GetAssetFromBundleAsync<eng::TextAsset>("nobody", "Bee",
                                                     [&](auto asset) { got.push_back(asset); });
    // The bundle was unloaded by the read above, so this one loads it again before it finds that
    // the name is missing. The final argument silences the warning for that name.
    manager->GetAssetFromBundleAsync<eng::TextAsset>(
        "creatures", "Wasp", [&](auto asset) { got.push_back(asset); }, true);
    manager->GetAssetFromBundleAsync<eng::TextAsset>("broken", "Bee",
                                                     [&](auto asset) { got.push_back(asset); });
    engine.tickFrames(10);
    ASSERT_EQ(got.size(), 3u);
    for (const auto& asset : got) EXPECT_FALSE(asset);
    EXPECT_TRUE(
        log.contains("Attempt to access Asset \"Bee\" from BundleID nobody, but bundle wasn't loaded"));
    EXPECT_TRUE(
        log.contains("Attempt to access Asset \"Bee\" from BundleID broken, but bundle wasn't loaded"));
    EXPECT_FALSE(log.contains("Wasp")) << "told not to warn";
}

TEST_F(AssetBundleManagerAssetsTest, AsynchronousReadsWaitForAManifestBeingRead) {
    // Held before the answer is set, so the manifest request stays open until releaseHeld and the
    // read below starts while it is still under way.
    http->hold(kBase + "Android");
    http->respond(kBase + "Android", 200,
                  test::bundleText({test::manifestEntry("AssetBundleManifest", {{"creatures", ""}})}));
    runner->RunCoroutine(manager->RegisterBundleManifestFromUrl(kBase + "Android", false, {}, true));
    std::vector<std::shared_ptr<eng::TextAsset>> got;
    // Nothing but the manifest registers "creatures" in this test. A read that did not wait would
    // find no such bundle and call back with nothing.
    runner->RunCoroutine(manager->GetAssetFromBundleCoroutine<eng::TextAsset>(
        "creatures", "Moth", [&](auto asset) { got.push_back(asset); }));
    engine.tickFrames(3);
    EXPECT_TRUE(got.empty()) << "waiting for the manifest";
    http->releaseHeld(kBase + "Android");
    engine.tickFrames(10);
    ASSERT_EQ(got.size(), 1u);
    ASSERT_TRUE(got[0]) << "the bundle the manifest registered was loaded for the read";
    EXPECT_EQ(got[0]->text(), "moth");
}

TEST_F(AssetBundleManagerAssetsTest, EveryAssetOfATypeAndTheAssetNamesComeInTheBundlesOrder) {
    registerWeb("creatures");
    std::map<std::string, std::vector<std::shared_ptr<eng::TextAsset>>> lists;
    manager->GetAllAssetsFromBundleAsync<eng::TextAsset>("creatures",
                                                         [&](auto list) { lists["creatures"] = list; });
    manager->GetAllAssetsFromBundleAsync<eng::TextAsset>("nobody",
                                                         [&](auto list) { lists["nobody"] = list; });
    EXPECT_TRUE(lists.contains("nobody")) << "nothing to load: the answer comes at once";
    engine.tickFrames(10);
    ASSERT_EQ(lists.size(), 2u);
    ASSERT_EQ(lists["creatures"].size(), 2u) << "the style sheet is not a text";
    EXPECT_EQ(lists["creatures"][0]->text(), "moth");
    EXPECT_EQ(lists["creatures"][1]->text(), "bee");
    EXPECT_TRUE(lists["nobody"].empty());
    // With no single asset asked for, the warning puts the bundle id in the asset's place.
    EXPECT_TRUE(
        log.contains("Attempt to access Asset \"nobody\" from BundleID nobody, but bundle wasn't loaded"));

    log.clear();
    // This form needs the bundle loaded already, which the read above has done. For a bundle that
    // is not loaded it returns an empty list and logs an error rather than a warning.
    EXPECT_EQ(manager->GetAllAssetNamesFromBundle("Creatures"),
              (std::vector<std::string>{"Moth", "Bee", "Styles"}));
    EXPECT_TRUE(log.contains("Found asset Bee"));
    EXPECT_TRUE(manager->GetAllAssetNamesFromBundle("ui").empty());
    EXPECT_EQ(lines(eng::LogType::Error),
              std::vector<std::string>{"Attempt to access BundleID ui, but bundle wasn't loaded"});

    registerWeb("ui");
    std::vector<std::vector<std::string>> names;
    // Asked first but answered second: "ui" has to be downloaded, while "creatures" is loaded and
    // answers within the call. That is why names[1] holds the single entry of "ui".
    manager->GetAllAssetNamesFromBundleAsync("ui", [&](auto list) { names.push_back(list); });
    manager->GetAllAssetNamesFromBundleAsync("creatures", [&](auto list) { names.push_back(list); });
    ASSERT_EQ(names.size(), 1u) << "a loaded bundle answers at once";
    engine.tickFrames(10);
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(names[1], std::vector<std::string>{"Labels"});
}

TEST_F(AssetBundleManagerAssetsTest, TheBulkLoaderHandsOutItsItemsInOrderAndCompletesOnceAfterTheLast) {
    registerWeb("creatures");
    registerWeb("ui", true);
    AssetBundleBulkLoader<eng::TextAsset> loader(*manager);
    std::vector<std::string> heard;
    // An item that fails still reaches its callback, with a null asset, so the order in heard also
    // shows where the failure fell.
    auto record = [&](auto asset) { heard.push_back(asset ? asset->text() : "(none)"); };
    // Each AddItem replaces the completion given before it, so only the one passed with the last
    // item is called.
    loader.AddItem("ui", "Labels", record, [&] { heard.push_back("first completion"); });
    loader.AddItem("creatures", "Moth", record, [&] { heard.push_back("second completion"); });
    loader.AddItem("creatures", "Wasp", record, [&] { heard.push_back("complete"); });
    loader.LoadAllItems();
    engine.tickFrames(30);
    EXPECT_EQ(heard, (std::vector<std::string>{"ok", "moth", "(none)", "complete"}));

    // The queue is empty now but the completion is kept, so it is called again within this call
    // and heard grows from four entries to five.
    loader.LoadAllItems();
    EXPECT_EQ(heard.back(), "complete");
    EXPECT_EQ(heard.size(), 5u) << "an emptied queue completes again at once";
}

TEST_F(AssetBundleManagerAssetsTest, ALongRunOfItemsThatFailAtOnceIsHandedOutWithoutGrowingTheStack) {
    registerWeb("creatures");
    // With the bundle loaded beforehand, each missing name fails at once, without a frame in
    // between. This is the case where a loader that starts the next item from inside the callback
    // would nest ever deeper.
    load("creatures");
    constexpr int missing = 2000;
    AssetBundleBulkLoader<eng::TextAsset> loader(*manager);
    std::vector<std::uintptr_t> frames;
    int nulls = 0;
    int completions = 0;
    for (int i = 0; i < missing; ++i) {
        loader.AddItem(
            "creatures", "Missing" + std::to_string(i),
            [&](auto asset) {
                nulls += asset ? 0 : 1;
                // Records the address of the callback's own stack frame. If the items are handed
                // out from a loop, the addresses stay close together; if the calls nest, each lies
                // further along the stack than the one before.
                frames.push_back(reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0)));
            },
            [&] { ++completions; });
    }
    // The one item that exists ends the run. It adds nothing to nulls, so the count must equal the
    // number of missing names.
    loader.AddItem("creatures", "Moth", [&](auto asset) { nulls += asset ? 0 : 1; }, [&] { ++completions; });
    loader.LoadAllItems();
    engine.runUntil([&] { return completions > 0; }, 30);
    EXPECT_EQ(nulls, missing);
    EXPECT_EQ(completions, 1);
    ASSERT_EQ(frames.size(), static_cast<std::size_t>(missing));
    // A call per item nested in the one before would take hundreds of bytes each, a megabyte in all.
    const auto [low, high] = std::minmax_element(frames.begin(), frames.end());
    // 64 KiB over 2000 items leaves about 32 bytes per item, less than a chain of nested calls
    // could fit in.
    EXPECT_LT(*high - *low, 64u * 1024u);
}

TEST_F(AssetBundleManagerAssetsTest, AStartedBulkLoadOutlivesItsLoaderButNotTheManager) {
    registerWeb("creatures");
    std::vector<std::string> heard;
    {
        AssetBundleBulkLoader<eng::TextAsset> loader(*manager);
        loader.AddItem(
            "creatures", "Moth", [&](auto asset) { heard.push_back(asset->text()); },
            [&] { heard.push_back("complete"); });
        // The loader is destroyed at the end of this block, before a single tick. Both callbacks
        // still arrive, so a started run must not depend on the loader object.
        loader.LoadAllItems();
    }
    engine.tickFrames(10);
    EXPECT_EQ(heard, (std::vector<std::string>{"moth", "complete"}));

    heard.clear();
    AssetBundleBulkLoader<eng::TextAsset> loader(*manager);
    loader.AddItem(
        "creatures", "Bee", [&](auto) { heard.push_back("bee"); }, [&] { heard.push_back("complete"); });
    http->hold(kBase + "creatures");
    // Drops the bundle loaded in the first half, so that the next read has to download it again
    // and meets the held request.
    manager->UnloadAllAssetBundles(false);
    loader.LoadAllItems();
    engine.tick(0.016);
    // The tick above gets the load under way. The manager is then destroyed while the download is
    // open, and the answer released afterwards must reach neither the item's callback nor the
    // completion.
    manager.reset();
    http->releaseHeld(kBase + "creatures");
    engine.tickFrames(10);
    EXPECT_TRUE(heard.empty()) << "the manager's routines ended with it";
}

}  // namespace
