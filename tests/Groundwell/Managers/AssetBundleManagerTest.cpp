/*
 * Drives a bundle manager through registration, loading, failure, unloading and caching, with a
 * scripted HTTP client or files in the content folder as the source. A test registers an id with
 * an address, starts a load, then ticks the engine until the callback runs, since loads are
 * routines that advance with the frames. Results are read from three places: the manager's
 * registrations, its events and the captured log. Ids are matched without regard to case, and a
 * registration outlives the unloading of its bundle until ResetManager drops it.
 */
#include "Groundwell/Managers/AssetBundleManager.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "Groundwell/AssetBundles/AssetBundleCaching.h"
#include "Groundwell/Utilities/CoroutineUtility.h"
#include "engine/Content/TextAsset.h"
#include "engine/Files/Storage.h"
#include "engine/Http/FakeHttpClient.h"
#include "engine/Runtime/Engine.h"
#include "engine/Scene/RoutineRunner.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneDirector.h"
#include "engine/Scene/SceneObject.h"
#include "tests/Groundwell/Managers/BundleManagerFixture.h"
#include "tests/support/BundleFiles.h"

namespace {

using AssetBundleManagerTest = test::BundleManagerFixture;
using test::kBase;

using Quorrel::Extensions::Managers::AssetBundleManager;
using Quorrel::Groundwell::AssetBundles::AssetBundleCaching;
using Quorrel::Groundwell::AssetBundles::Hash128;
using Quorrel::Groundwell::Utilities::CoroutineUtility;

// The fixture has already built one manager, so the numbering starts at 1 there and the second one
// made below gets 2.
TEST_F(AssetBundleManagerTest, CreationNumbersTheManagerMakesItsRunnerAndAddsTheCacheOnce) {
    EXPECT_EQ(manager->InstanceID, 1);
    const auto folder = engine.storage().root() / "AssetBundleCache";
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    ASSERT_TRUE(AssetBundleCaching::currentCacheForWriting());
    EXPECT_EQ(AssetBundleCaching::currentCacheForWriting()->path(), folder);
    auto* runnerObject = engine.sceneDirector().findActiveObject("AssetBundleManager_CoroutineObject");
    ASSERT_TRUE(runnerObject);
    // The manager keeps its routines on a component of a named scene object. Finding that object
    // by name is also how a second manager comes to share it.
    EXPECT_EQ(manager->GetCoroutineObject(),
              runnerObject->getComponent<AssetBundleManager::CoroutineObject>());

    AssetBundleManager second;
    EXPECT_EQ(second.InstanceID, 2);
    EXPECT_EQ(AssetBundleManager::LastInstanceID(), 2);
    // Both managers use the same cache folder, so the second must not add the path again.
    EXPECT_EQ(AssetBundleCaching::getAllCachePaths().size(), 1u);
    EXPECT_EQ(second.GetCoroutineObject(), manager->GetCoroutineObject()) << "found again by name";
    EXPECT_FALSE(manager->IsUsingLocalAssets());
}

// A plain TEST rather than the fixture, because the fixture builds its manager before the test
// body runs and the blocking file has to be in place before that.
TEST(AssetBundleManagerCacheTest, ACacheFolderThatCannotBeMadeIsReportedAndNotWrittenTo) {
    eng::Engine engine(test::engineOptions());
    test::LogCapture log;
    // A file where the folder should be.
    ASSERT_TRUE(engine.storage().writeText("AssetBundleCache", "in the way"));
    // Must come after the log capture and the file: the constructor is what tries to make the
    // folder and reports the failure.
    AssetBundleManager manager;
    EXPECT_TRUE(
        log.contains("Cache path is invalid " + (engine.storage().root() / "AssetBundleCache").string()));
    EXPECT_FALSE(AssetBundleCaching::currentCacheForWriting());
}

TEST_F(AssetBundleManagerTest,
       RegistrationLowerCasesIdsRefusesDuplicatesAndRewritesAddressesUnlessHttpsIsAllowed) {
    manager->RegisterBundle("Bundle_A", std::nullopt, 0, "https://cdn.test/{0}/a", false, false, false);
    // The same id in another case. The first registration wins, so the address "elsewhere" must
    // not show up in the checks below.
    manager->RegisterBundle("bundle_a", std::nullopt, 0, "elsewhere", false, false, false);
    EXPECT_EQ(lines(eng::LogType::Warning),
              std::vector<std::string>{"Attempt to register AssetBundle (bundle_a) multiple times"});
    EXPECT_TRUE(manager->IsBundleRegistered("BUNDLE_A"));
    EXPECT_EQ(manager->FindRegistration("bundle_a")->BundleID, "bundle_a");
    EXPECT_EQ(manager->FindRegistration("bundle_a")->AssetURL, "http://cdn.test/Android/a");

    // With true the address skips both steps, so even {0} stays in the text.
    manager->RegisterBundle("B", std::nullopt, 0, "https://cdn.test/{0}/b", false, false, true);
    EXPECT_EQ(manager->FindRegistration("b")->AssetURL, "https://cdn.test/{0}/b") << "taken as given";
    EXPECT_EQ(manager->FindRegistration("b")->ReferenceCount, 0);

    // An address that is no format text (a downloaded manifest may hold anything) is refused, not thrown.
    manager->RegisterBundle("C", std::nullopt, 0, "http://cdn.test/{oops}/c", false, false, false);
    EXPECT_FALSE(manager->IsBundleRegistered("c"));
    // The message quotes the id as the caller wrote it, a capital C, although the lookup above
    // uses the lower-case form.
    EXPECT_TRUE(log.contains("AssetBundle (C) not registered"));
}

// Forward and backward slashes both separate, and trailing ones are dropped first, so "a/b/c/"
// gives "a/b" and "///" gives nothing. A path with no parent to name, such as "file" or "/file",
// comes back unchanged. The web address row matches the manifest test, where bundles are looked
// for beside the manifest.
TEST_F(AssetBundleManagerTest, ParentPathsOfManifestAddresses) {
    const std::pair<const char*, const char*> cases[] = {
        {"a/b/c/", "a/b"},  {"file", "file"},
        {"/file", "/file"}, {"http://cdn.test/Android/Android", "http://cdn.test/Android"},
        {"a\\b", "a"},      {"", ""},
        {"///", ""},
    };
    for (const auto& [path, parent] : cases)
        EXPECT_EQ(AssetBundleManager::GetParentPath(path), parent) << path;
}

TEST_F(AssetBundleManagerTest, ADownloadedBundleLoadsOnceForTwoLoadsOfOneFrameAndBothCallbacksRun) {
    registerWeb("creatures");
    std::vector<bool> downloads;
    auto connection = manager->OnDownloadAsset.connect([&](bool started) { downloads.push_back(started); });
    int calls = 0;
    // Both calls are made before any frame runs and differ only in case. The second must join the
    // load already under way, which the single HTTP request below confirms.
    manager->LoadAssetBundle("Creatures", [&] { ++calls; });
    manager->LoadAssetBundle("creatures", [&] { ++calls; });
    engine.runUntil([&] { return calls == 2; }, 10);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(http->requestCount(kBase + "creatures"), 1);
    EXPECT_TRUE(manager->IsBundleLoaded("CREATURES"));
    EXPECT_FALSE(manager->IsSceneBundleLoaded("creatures"));
    ASSERT_TRUE(manager->GetLoadedAssetBundle("creatures"));
    // One true at the start and one false at the end: the event follows the download, not the
    // number of callers.
    EXPECT_EQ(downloads, (std::vector<bool>{true, false}));
    EXPECT_TRUE(log.contains("AssetBundle loaded: creatures"));

    // Loading an id nobody registered calls back at once and says nothing.
    log.clear();
    bool called = false;
    manager->LoadAssetBundle("nobody", [&] { called = true; });
    // Checked without a tick, so the callback has to run before LoadAssetBundle returns.
    EXPECT_TRUE(called);
    EXPECT_TRUE(log.entries().empty());
}

TEST_F(AssetBundleManagerTest, ANotFoundDownloadIsLoggedAndReportedTwice) {
    // The id is registered but the fake client was given no response for it, and it answers 404.
    registerWeb("missing");
    std::vector<std::pair<std::string, std::string>> failures;
    auto connection = manager->OnDownloadFailure.connect(
        [&](const std::string& id, const std::string& what) { failures.emplace_back(id, what); });
    bool called = false;
    manager->LoadAssetBundle("missing", [&] { called = true; });
    engine.runUntil([&] { return called; }, 10);
    EXPECT_TRUE(called) << "the callback runs after a failure too";
    EXPECT_FALSE(manager->IsBundleLoaded("missing"));
    EXPECT_TRUE(log.contains("AssetBundle (missing) Response Code = 404"));
    // Two layers report in turn. The download step names the address and the HTTP error, then the
    // load step notes that no bundle came out of it. The failure event fires for each, first with
    // the address and then with the word "Bundle".
    EXPECT_EQ(lines(eng::LogType::Warning),
              (std::vector<std::string>{
                  "Unable to download Asset bundle from " + kBase +
                      "missing, because Http Error, StatusCode 404, Error HTTP/1.1 404 Not Found",
                  "Unknown failure loading AssetBundle (missing)"}));
    EXPECT_EQ(failures, (std::vector<std::pair<std::string, std::string>>{{"missing", kBase + "missing"},
                                                                          {"missing", "Bundle"}}));
}

TEST_F(AssetBundleManagerTest, ABundleWhoseCrcDoesNotMatchIsRefusedWithAnErrorAndNeverHalfLoaded) {
    // Flipping the low eight bits gives a value that can't equal the real checksum, whatever the
    // bundle's bytes are.
    registerWeb("creatures", false, test::crcOf(creatures) ^ 0xFFu);
    std::vector<std::string> failures;
    auto connection = manager->OnDownloadFailure.connect(
        [&](const std::string&, const std::string& what) { failures.push_back(what); });
    bool called = false;
    manager->LoadAssetBundle("creatures", [&] { called = true; });
    engine.runUntil([&] { return called; }, 10);
    ASSERT_EQ(lines(eng::LogType::Error).size(), 1u);
    EXPECT_NE(lines(eng::LogType::Error)[0].find("CRC mismatch for AssetBundle 'creatures'"),
              std::string::npos);
    EXPECT_FALSE(manager->IsBundleLoaded("creatures"));
    EXPECT_FALSE(manager->FindRegistration("creatures")->Bundle) << "nothing of it is kept";
    // Only one failure here, against two for a 404: the download itself succeeded, so just the
    // load step reports.
    EXPECT_EQ(failures, std::vector<std::string>{"Bundle"});
    log.clear();
    EXPECT_FALSE(manager->GetAssetFromBundle<eng::TextAsset>("creatures", "Moth"));

    // With the right checksum the same bundle loads.
    manager->ResetManager();
    registerWeb("creatures", false, test::crcOf(creatures));
    called = false;
    manager->LoadAssetBundle("creatures", [&] { called = true; });
    engine.runUntil([&] { return called; }, 10);
    EXPECT_TRUE(manager->IsBundleLoaded("creatures"));
}

TEST_F(AssetBundleManagerTest, APackagedBundleWhoseCrcDoesNotMatchIsRefusedLikeADownloadedOne) {
    content.write("StreamingAssets/creatures", creatures);
    const std::string path = (content.root() / "StreamingAssets" / "creatures").string();
    // Both ids point to the same file and differ only in the checksum, so the checksum alone
    // decides which one loads.
    manager->RegisterBundle("bad", std::nullopt, test::crcOf(creatures) + 1, path, false, false, true);
    manager->RegisterBundle("good", std::nullopt, test::crcOf(creatures), path, false, false, true);
    int calls = 0;
    manager->LoadAssetBundle("bad", [&] { ++calls; });
    manager->LoadAssetBundle("good", [&] { ++calls; });
    engine.runUntil([&] { return calls == 2; }, 10);
    EXPECT_FALSE(manager->IsBundleLoaded("bad"));
    EXPECT_TRUE(manager->IsBundleLoaded("good"));
    ASSERT_EQ(lines(eng::LogType::Error).size(), 1u);
    EXPECT_NE(lines(eng::LogType::Error)[0].find("CRC mismatch"), std::string::npos);
    EXPECT_TRUE(log.contains("Unknown failure loading AssetBundle (bad)"));
    // A path on disk must be read directly, without going through the HTTP client.
    EXPECT_TRUE(http->requests().empty());
}

TEST_F(AssetBundleManagerTest, AManifestFromAWebAddressRegistersItsBundlesAndLoadsThemWhenAsked) {
    const Hash128 version = *Hash128::parse("0000000000000000000000000000abcd");
    // The manifest lists creatures with a version hash and ui with an empty one. The extra text
    // entry checks that the manifest is picked out of a bundle that holds other assets.
    http->respond(kBase + "Android", 200,
                  test::bundleText({test::manifestEntry("AssetBundleManifest",
                                                        {{"creatures", version.toString()}, {"ui", ""}}),
                                    test::textEntry("Readme", "not a manifest")}));
    std::vector<bool> outcomes;
    // The placeholder [BUILD_TARGET] is replaced by the platform name, giving the address checked
    // below. The false asks for registration only, with no loading yet.
    runToEnd(manager->RegisterBundleManifestFromUrl(
        "http://cdn.test/[BUILD_TARGET]/Android", false, [&](bool ok) { outcomes.push_back(ok); }, true));
    EXPECT_EQ(manager->ManifestURL(), "http://cdn.test/Android/Android");
    EXPECT_TRUE(log.contains("DLC URL=http://cdn.test/Android/Android"));
    EXPECT_EQ(outcomes, std::vector<bool>{true});
    ASSERT_TRUE(manager->IsBundleRegistered("creatures"));
    const auto creaturesDef = manager->FindRegistration("creatures");
    // The bundle's address is the manifest's address with its last part swapped for the bundle id:
    // .../Android/Android leads to .../Android/creatures.
    EXPECT_EQ(creaturesDef->AssetURL, kBase + "creatures");
    EXPECT_EQ(creaturesDef->BundleHash, version);
    EXPECT_TRUE(creaturesDef->AutoLoadOnStartup);
    EXPECT_FALSE(creaturesDef->AutoUnloadAfterUse);
    // An empty hash text in the manifest becomes no hash at all, not a hash of zero.
    EXPECT_FALSE(manager->FindRegistration("ui")->BundleHash);
    // The manifest is itself registered as a bundle, under the id "manifest", and is set to unload
    // once it has been read.
    EXPECT_TRUE(manager->FindRegistration("manifest")->AutoUnloadAfterUse);
    EXPECT_FALSE(manager->IsBundleLoaded("creatures")) << "not asked to load";

    bool loaded = false;
    // Loads the registrations marked AutoLoadOnStartup, a mark the manifest gave its bundles above
    // even though loading was not asked for then.
    manager->LoadAssetBundles([&] { loaded = true; });
    engine.runUntil([&] { return loaded; }, 20);
    EXPECT_TRUE(manager->IsBundleLoaded("creatures"));
    EXPECT_TRUE(manager->IsBundleLoaded("ui"));
    EXPECT_TRUE(AssetBundleCaching::findCached("creatures", version)) << "the versioned one is cached";

    // A second manifest read keeps the first registration and says so.
    log.clear();
    // The address differs but the id "Manifest" is already taken, so the earlier entry stands.
    runToEnd(manager->RegisterBundleManifestFromUrl("http://cdn.test/other", false, {}, true));
    EXPECT_TRUE(log.contains("Attempt to register AssetBundle (Manifest) multiple times"));
}

TEST_F(AssetBundleManagerTest,
       WithAutomaticLoadingTheCallerHearsTrueOnceTheLoadsAreDoneEvenWithoutAManifest) {
    registerWeb("creatures");
    // FindRegistration gives access to the live entry, so setting the flag here changes what the
    // next automatic load picks up.
    manager->FindRegistration("creatures")->AutoLoadOnStartup = true;
    std::vector<bool> outcomes;
    // Nothing is served at this address, so the manifest fails. The bundle registered by hand is
    // still loaded, and the outcome is true because it reports the finished loads, not the
    // manifest.
    runToEnd(manager->RegisterBundleManifestFromUrl(
        kBase + "nothing-here", true, [&](bool ok) { outcomes.push_back(ok); }, true));
    EXPECT_EQ(outcomes, std::vector<bool>{true});
    EXPECT_TRUE(manager->IsBundleLoaded("creatures"));
}

TEST_F(AssetBundleManagerTest, ThePackagedManifestAndBundlesLoadFromTheStreamingAssetsFolder) {
    // The packaged manifest is a file named after the platform, directly in StreamingAssets, with
    // the bundles beside it.
    content.write("StreamingAssets/Android",
                  test::bundleText({test::manifestEntry("AssetBundleManifest", {{"creatures", ""}})}));
    content.write("StreamingAssets/creatures", creatures);
    std::vector<float> progress;
    auto connection = manager->OnDownloadAssetProgress.connect([&](float p) { progress.push_back(p); });
    std::vector<bool> outcomes;
    runToEnd(manager->RegisterBundleManifestFromStreamingAssets(
        true, [&](bool ok) { outcomes.push_back(ok); }, true));
    EXPECT_EQ(manager->ManifestURL(), "StreamingAssets");
    EXPECT_EQ(outcomes, std::vector<bool>{true});
    EXPECT_EQ(manager->FindRegistration("creatures")->AssetURL,
              (content.root() / "StreamingAssets" / "creatures").string());
    EXPECT_TRUE(manager->IsBundleLoaded("creatures"));
    EXPECT_TRUE(http->requests().empty()) << "files, not downloads";
    // Progress is sent for files too, so a listener needs no separate case for packaged bundles.
    EXPECT_FALSE(progress.empty());
    EXPECT_FALSE(log.contains("Response Code"));
}

TEST_F(AssetBundleManagerTest, AChangeOfTheActiveSceneUnloadsTheBundlesUnlessTurnedOff) {
    registerWeb("creatures");
    registerWeb("ui");
    bool done = false;
    manager->LoadAssetBundle("creatures", [&] { done = true; });
    engine.runUntil([&] { return done; }, 10);
    done = false;
    // Scene bundles are tracked apart from asset bundles, with their own load call and their own
    // loaded check, which is why one can outlast the other below.
    manager->LoadSceneBundle("ui", [&] { done = true; });
    engine.runUntil([&] { return done; }, 10);
    ASSERT_TRUE(manager->IsBundleLoaded("creatures") && manager->IsSceneBundleLoaded("ui"));
    // Keeps the bundle object alive past the unload, so that its final state can still be read
    // after the manager has let go of it.
    const auto bundle = manager->GetLoadedAssetBundle("creatures");

    int unloaded = 0;
    auto connection = manager->OnAssetBundlesUnloaded.connect([&] { ++unloaded; });
    manager->SetUnloadOnSceneChange(false);
    engine.setActiveScene(engine.createScene("Garden"));
    EXPECT_TRUE(manager->IsBundleLoaded("creatures"));
    EXPECT_EQ(unloaded, 0);

    manager->SetUnloadOnSceneChange(true);
    engine.setActiveScene(engine.createScene("Shop"));
    EXPECT_FALSE(manager->IsBundleLoaded("creatures"));
    EXPECT_TRUE(bundle->isUnloaded());
    // The scene change closes the bundle but leaves objects already loaded from it in place,
    // unlike UnloadAssetBundle called with true.
    EXPECT_FALSE(bundle->unloadedLoadedObjects());
    EXPECT_TRUE(manager->IsSceneBundleLoaded("ui")) << "scene bundles stay";
    EXPECT_EQ(unloaded, 1);
}

TEST_F(AssetBundleManagerTest, ASceneChangeDuringADownloadAbortsItThroughTheFailurePath) {
    registerWeb("creatures");
    // The client keeps the answer back until releaseHeld, so the scene change is sure to fall in
    // the middle of the download.
    http->hold(kBase + "creatures");
    bool called = false;
    manager->LoadAssetBundle("creatures", [&] { called = true; });
    engine.tickFrames(2);
    engine.setActiveScene(engine.createScene("Garden"));
    engine.tickFrames(2);
    EXPECT_TRUE(called) << "the forgotten runner's routine ran on";
    EXPECT_FALSE(manager->IsBundleLoaded("creatures"));
    // An abort counts as a network error with status 0, since no response arrived. The usual
    // failure path then runs the caller's callback.
    EXPECT_TRUE(log.contains("because Network Error, StatusCode 0, Error Request aborted"));
    EXPECT_TRUE(log.contains("Unknown failure loading AssetBundle (creatures)"));
    // The server's answer turns up after the abort and must not bring the bundle back.
    http->releaseHeld(kBase + "creatures");
    engine.tickFrames(2);
    EXPECT_FALSE(manager->IsBundleLoaded("creatures")) << "the late answer is dropped";
}

TEST_F(AssetBundleManagerTest, EveryBeginAndEndOfLoadingActivityIsHeard) {
    registerWeb("creatures");
    std::vector<bool> heard;
    auto connection = manager->OnAssetLoading.connect([&](bool complete) { heard.push_back(complete); });
    bool done = false;
    manager->LoadAssetBundle("creatures", [&] { done = true; });
    engine.runUntil([&] { return done; }, 10);
    // The flag means "complete". A single load gives three false and then one true, so listeners
    // can't expect begins and ends to come in pairs.
    EXPECT_EQ(heard, (std::vector<bool>{false, false, false, true}));
}

TEST_F(AssetBundleManagerTest, StoppingDownloadsEndsTheLoadsUnansweredAndDestroysTheRunner) {
    registerWeb("creatures");
    http->hold(kBase + "creatures");
    bool called = false;
    manager->LoadAssetBundle("creatures", [&] { called = true; });
    // One frame lets the routine start its request, so the stop hits a load that is waiting for
    // its answer.
    engine.tick(0.016);
    auto* oldRunner = manager->GetCoroutineObject();
    // The Ref turns false once its object is destroyed, which a raw pointer could not show.
    eng::Ref<AssetBundleManager::CoroutineObject> oldRef(oldRunner);
    // Unlike a scene change, which ends a load through the failure path, this drops the routine
    // outright and its callback never runs. Callers must not wait for one.
    manager->StopAllDownloads();
    http->releaseHeld(kBase + "creatures");
    engine.tickFrames(3);
    EXPECT_FALSE(called) << "a stopped routine never calls back";
    EXPECT_FALSE(oldRef) << "the runner was destroyed";
    EXPECT_FALSE(manager->IsBundleLoaded("creatures"));
    EXPECT_NE(manager->GetCoroutineObject(), nullptr) << "made anew when needed";

    // Loading works again afterwards.
    manager->LoadAssetBundle("creatures", [&] { called = true; });
    engine.runUntil([&] { return called; }, 10);
    EXPECT_TRUE(manager->IsBundleLoaded("creatures"));
}

TEST_F(AssetBundleManagerTest, AManagerThatGoesMidLoadLeavesRoutinesThatNeverTouchIt) {
    registerWeb("creatures");
    http->hold(kBase + "creatures");
    bool called = false;
    // The same load is started twice: here on the test's own runner, which outlives the manager,
    // and below on the manager's runner. Both must notice that the manager is gone.
    runner->RunCoroutine(manager->LoadAssetBundleCoroutine("creatures", [&] { called = true; }));
    manager->LoadAssetBundle("creatures", [&] { called = true; });
    engine.tick(0.016);
    // Destroys the manager while both routines wait on the held request. When the answer arrives
    // they must end without using it or calling back.
    manager.reset();
    http->releaseHeld(kBase + "creatures");
    engine.tickFrames(5);
    EXPECT_FALSE(called);
    EXPECT_EQ(engine.routines().runningCount(), 0u) << "the routine on the test's own runner ended too";
}

TEST_F(AssetBundleManagerTest, UnloadingOneAllOrEverythingLogsAndForgetsAsTold) {
    registerWeb("creatures");
    registerWeb("ui");
    bool done = false;
    manager->FindRegistration("creatures")->AutoLoadOnStartup = true;
    manager->FindRegistration("ui")->AutoLoadOnStartup = true;
    manager->LoadAssetBundles([&] { done = true; });
    engine.runUntil([&] { return done; }, 20);
    ASSERT_TRUE(manager->IsBundleLoaded("creatures") && manager->IsBundleLoaded("ui"));

    const auto ui = manager->GetLoadedAssetBundle("ui");
    // The true also unloads the objects already loaded from the bundle, which the bundle's own
    // flag confirms below.
    manager->UnloadAssetBundle("UI", true);
    EXPECT_TRUE(log.contains("Unloading Bundle ui from memory"));
    EXPECT_TRUE(ui->unloadedLoadedObjects());
    EXPECT_FALSE(manager->IsBundleLoaded("ui"));

    // Dispose unloads the bundles but keeps the registrations; only ResetManager forgets those
    // too.
    manager->Dispose();
    EXPECT_TRUE(log.contains("AssetBundleManager disposed.  Unloading AssetBundles"));
    EXPECT_TRUE(log.contains("UnloadAllAssetBundles"));
    EXPECT_FALSE(manager->IsBundleLoaded("creatures"));
    EXPECT_TRUE(manager->IsBundleRegistered("creatures"));
    manager->ResetManager();
    EXPECT_FALSE(manager->IsBundleRegistered("creatures"));

    done = false;
    manager->UnloadUnusedAssets([&] { done = true; });
    // The callback waits for the engine to advance, so it must not have run yet.
    EXPECT_FALSE(done);
    engine.tick(0.016);
    EXPECT_TRUE(done);
}

TEST_F(AssetBundleManagerTest, ClearingTheCacheDropsTheCachedVersions) {
    // A version hash is given because the cache files its entries by id and hash, and the lookups
    // below need both.
    manager->RegisterBundle("creatures", Hash128{0, 1}, 0, kBase + "creatures", false, false, true);
    bool done = false;
    manager->LoadAssetBundle("creatures", [&] { done = true; });
    engine.runUntil([&] { return done; }, 10);
    ASSERT_TRUE(AssetBundleCaching::findCached("creatures", Hash128{0, 1}));
    EXPECT_TRUE(manager->ClearCache("creatures"));
    EXPECT_FALSE(AssetBundleCaching::findCached("creatures", Hash128{0, 1}));
    // Without an id the whole cache is cleared. It reports success even though the version stored
    // by this test has already gone.
    EXPECT_TRUE(manager->ClearCache());
}

}  // namespace
