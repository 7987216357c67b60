/*
 * Checks how the asset database turns keys into assets through asynchronous handles. A load
 * returns a pending handle, and an engine tick hands over its result, runs its callbacks and
 * resumes its waiting tasks; waitForCompletion does this at once. Loads of one key share a record
 * and a reference count, which releases bring down. Sources are catalogue files, text added in
 * code and templates that build scene objects, and scripted delays, holds and failures let the
 * tests choose when and how a load ends.
 */
#include "engine/Content/AssetDatabase.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "engine/Content/TextAsset.h"
#include "engine/Scene/Scene.h"
#include "engine/Tasks/Awaiters.h"
#include "tests/support/ContentFolder.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

class AssetDatabaseTest : public test::EngineTest {
protected:
    eng::AssetDatabase& content = engine.content();
};

// Adds a real folder with a catalogue of two entries. Just one of the two files is written, so
// Database_Missing is listed and yet cannot be read.
class ContentFolderTest : public AssetDatabaseTest {
protected:
    ContentFolderTest() {
        write("catalogue.json", R"({"assets": [
            {"key": "Database_Species", "type": "text", "path": "Database/Species.json", "labels": ["Database"]},
            {"key": "Database_Missing", "type": "text", "path": "Database/Missing.json"}
        ]})");
        write("Database/Species.json", R"({"DataValid": true})");
    }
    void write(const std::string& name, const std::string& text) { temp.put(name, text); }

    test::TempFolder temp;
    // Refers into temp, so temp must be declared before it.
    const fs::path& folder = temp.path();
};

TEST_F(ContentFolderTest, LoadsATextAssetFromTheCatalogueAtTheNextHandOver) {
    ASSERT_TRUE(content.loadCatalogue(folder));
    auto handle = content.loadAsset<eng::TextAsset>("Database_Species");
    bool called = false;
    handle.onCompleted([&](const eng::AsyncHandle<eng::TextAsset>& done) {
        called = true;
        EXPECT_EQ(done.status(), eng::AsyncStatus::Succeeded);
    });
    // Before the hand over the handle is valid but has no status, result or callback, even though
    // the file is there to read.
    EXPECT_TRUE(handle.isValid());
    EXPECT_FALSE(handle.isDone());
    EXPECT_EQ(handle.status(), eng::AsyncStatus::None);
    EXPECT_EQ(handle.result(), nullptr);
    EXPECT_FALSE(called);

    engine.tick(0.016);
    EXPECT_TRUE(called);
    ASSERT_TRUE(handle.isDone());
    ASSERT_NE(handle.result(), nullptr);
    EXPECT_EQ(handle.result()->text(), R"({"DataValid": true})");
    EXPECT_EQ(handle.result()->name(), "Database_Species");
    // readCount counts reads of the source, not loads asked for.
    EXPECT_EQ(content.readCount("Database_Species"), 1);
}

TEST_F(ContentFolderTest, AListedFileThatIsMissingFailsWithItsPath) {
    ASSERT_TRUE(content.loadCatalogue(folder));
    auto handle = content.loadAsset<eng::TextAsset>("Database_Missing");
    // Completes the load without a tick. Failure comes back through the status and error of the
    // handle, and a failed load holds no reference.
    handle.waitForCompletion();
    EXPECT_EQ(handle.status(), eng::AsyncStatus::Failed);
    EXPECT_NE(handle.error().find("Database/Missing.json"), std::string::npos);
    EXPECT_EQ(content.referenceCount("Database_Missing"), 0);
}

TEST_F(AssetDatabaseTest, AMissingCatalogueIsReported) {
    // A missing catalogue gives false and a log entry instead of an exception.
    EXPECT_FALSE(content.loadCatalogue("/nonexistent/glissom"));
    EXPECT_TRUE(log.contains("Content catalogue not found"));
}

TEST_F(AssetDatabaseTest, AKeyThatAddressesNothingFailsNamingTheTypeAndTheKey) {
    auto handle = content.loadAsset<eng::TextAsset>("Nope");
    engine.tick(0.016);
    EXPECT_TRUE(handle.isDone());
    EXPECT_EQ(handle.status(), eng::AsyncStatus::Failed);
    // The error names both type and key, since the same key may be fine for another type.
    EXPECT_NE(handle.error().find("eng::TextAsset"), std::string::npos);
    EXPECT_NE(handle.error().find("'Nope'"), std::string::npos);
    EXPECT_EQ(handle.result(), nullptr);
}

TEST_F(AssetDatabaseTest, LoadsOfOneKeyShareOneRecordThatOutlivesItsReleases) {
    content.addTextAsset("Text", "hello");
    auto first = content.loadAsset<eng::TextAsset>("Text");
    auto second = content.loadAsset<eng::TextAsset>("Text");
    engine.tick(0.016);
    // The second load joined the first while that was still pending, so there is one read, one
    // object and two references.
    ASSERT_EQ(first.result(), second.result());
    EXPECT_EQ(content.readCount("Text"), 1);
    EXPECT_EQ(content.referenceCount("Text"), 2);

    // This pointer keeps the asset alive by itself and does not add to the database's reference
    // count.
    std::shared_ptr<eng::TextAsset> held = first.result();
    first.release();
    EXPECT_FALSE(first.isValid());
    EXPECT_EQ(first.result(), nullptr);
    EXPECT_EQ(content.referenceCount("Text"), 1);
    second.release();
    EXPECT_EQ(content.referenceCount("Text"), 0);
    // Still in use by this test: the record lives on, and a new load reads the source again.
    EXPECT_EQ(held->text(), "hello");
    // Once the count has reached zero the database no longer hands out the old object, even while
    // someone holds it: the source is read a second time and a different object comes back.
    auto third = content.loadAsset<eng::TextAsset>("Text");
    third.waitForCompletion();
    EXPECT_EQ(content.readCount("Text"), 2);
    EXPECT_NE(third.result(), held);
}

TEST_F(AssetDatabaseTest, ReleaseInvalidatesEveryCopyAndASecondReleaseOnlyWarns) {
    content.addTextAsset("Text", "hello");
    auto handle = content.loadAsset<eng::TextAsset>("Text");
    // The untyped handle shares its state with the typed one, so a release through either ends
    // both.
    eng::AsyncHandle<> copy = handle;
    handle.waitForCompletion();
    copy.release();
    EXPECT_FALSE(handle.isValid());
    EXPECT_FALSE(handle.isDone());
    EXPECT_EQ(handle.status(), eng::AsyncStatus::None);
    // Cleared so that the warning found below can come only from the second release.
    log.clear();
    handle.release();
    EXPECT_TRUE(log.contains("not valid"));
    // The second release must not take the count below zero.
    EXPECT_EQ(content.referenceCount("Text"), 0);
}

TEST_F(AssetDatabaseTest, ScriptedFailuresFailWithTheirText) {
    content.addTextAsset("Text", "hello");
    content.failKey("Text", "disk on fire");
    auto handle = content.loadAsset<eng::TextAsset>("Text");
    engine.tick(0.016);
    EXPECT_EQ(handle.status(), eng::AsyncStatus::Failed);
    EXPECT_EQ(handle.error(), "disk on fire");
    // A scripted failure comes before the source is read, so the count stays at 0.
    EXPECT_EQ(content.readCount("Text"), 0);

    // The script stays with the key until it is cleared; a new load then succeeds, while the
    // failed handle is left as it is.
    content.clearScript("Text");
    auto again = content.loadAsset<eng::TextAsset>("Text");
    engine.tick(0.016);
    EXPECT_EQ(again.status(), eng::AsyncStatus::Succeeded);
}

TEST_F(AssetDatabaseTest, ASlowKeyCompletesAfterItsFrames) {
    content.addTextAsset("Slow", "s");
    content.delayKey("Slow", 3);
    auto handle = content.loadAsset<eng::TextAsset>("Slow");
    // With a delay of 3 the load is still pending after two ticks and done at the third.
    engine.tickFrames(2);
    EXPECT_FALSE(handle.isDone());
    engine.tick(0.016);
    EXPECT_TRUE(handle.isDone());
}

TEST_F(AssetDatabaseTest, AHeldKeyCompletesAtTheHandOverAfterTheCommand) {
    content.addTextAsset("Held", "h");
    content.holdKey("Held");
    auto handle = content.loadAsset<eng::TextAsset>("Held");
    engine.tickFrames(10);
    EXPECT_FALSE(handle.isDone());
    // The command just lets the key go. Completion still waits for the next hand over, so nothing
    // changes inside this call.
    content.completeHeld("Held");
    EXPECT_FALSE(handle.isDone());
    engine.tick(0.016);
    EXPECT_EQ(handle.status(), eng::AsyncStatus::Succeeded);
    EXPECT_EQ(content.pendingCount(), 0u);
}

TEST_F(AssetDatabaseTest, WaitForCompletionCompletesAtOnceAndCallsBackThere) {
    content.addTextAsset("Held", "h");
    // The key is held and nobody lets it go, so the wait has to override the hold.
    content.holdKey("Held");
    auto handle = content.loadAsset<eng::TextAsset>("Held");
    int calls = 0;
    handle.onCompleted([&](const auto&) { ++calls; });
    auto asset = handle.waitForCompletion();
    ASSERT_NE(asset, nullptr);
    EXPECT_EQ(asset->text(), "h");
    EXPECT_EQ(calls, 1);
    // The callback ran inside the wait; later hand overs must not run it again.
    engine.tickFrames(2);
    EXPECT_EQ(calls, 1);
}

TEST_F(AssetDatabaseTest, ACallbackAddedWhenDoneRunsAtTheNextHandOverNotInTheCall) {
    content.addTextAsset("Text", "t");
    auto handle = content.loadAsset<eng::TextAsset>("Text");
    handle.waitForCompletion();
    bool called = false;
    // Putting the call off to the hand over means that a callback does not run while its caller is
    // still registering it, whether or not the load is done.
    handle.onCompleted([&](const auto&) { called = true; });
    EXPECT_FALSE(called);
    engine.tick(0.016);
    EXPECT_TRUE(called);
}

TEST_F(AssetDatabaseTest, AnAwaitingTaskResumesWhenTheLoadIsDone) {
    content.addTextAsset("Text", "t");
    content.delayKey("Text", 2);
    auto handle = content.loadAsset<eng::TextAsset>("Text");
    // The handle is a parameter by value, so the coroutine keeps its own copy across the
    // suspension.
    auto body = [](eng::AsyncHandle<eng::TextAsset> h) -> eng::Task<std::string> {
        co_await h.task();
        co_return h.result()->text();
    };
    auto task = body(handle);
    // The key takes two frames: the task is still suspended after this tick and runs to its end
    // within the next.
    engine.tick(0.016);
    EXPECT_FALSE(task.isCompleted());
    engine.tick(0.016);
    ASSERT_TRUE(task.isCompletedSuccessfully());
    EXPECT_EQ(task.result(), "t");
}

TEST_F(AssetDatabaseTest, AReleaseBeforeCompletionTakesNoReferenceAndCallsNobody) {
    content.addTextAsset("Text", "t");
    auto handle = content.loadAsset<eng::TextAsset>("Text");
    bool called = false;
    handle.onCompleted([&](const auto&) { called = true; });
    // A task taken before the release still completes, so a coroutine awaiting it is not left
    // hanging. The callback, in contrast, is dropped.
    auto waiting = handle.task();
    handle.release();
    engine.tick(0.016);
    EXPECT_TRUE(waiting.isCompleted());
    EXPECT_FALSE(called);
    EXPECT_EQ(content.referenceCount("Text"), 0);
}

TEST_F(AssetDatabaseTest, LoadsOfSeveralKeysUniteTheirAssetsAndReleaseThemTogether) {
    content.addTextAsset("A", "a", {"group"});
    content.addTextAsset("B", "b", {"group"});
    content.addTextAsset("C", "c");
    // The label group resolves to A and B, then come C and A again. The union keeps the first
    // place of an asset and drops the repeat, giving a, b, c with a single reference to A.
    auto handle = content.loadAssets<eng::TextAsset>({"group", "C", "A"}, eng::MergeMode::Union);
    engine.tick(0.016);
    ASSERT_EQ(handle.status(), eng::AsyncStatus::Succeeded);
    auto assets = handle.result();
    ASSERT_EQ(assets.size(), 3u);
    EXPECT_EQ(assets[0]->text(), "a");
    EXPECT_EQ(assets[1]->text(), "b");
    EXPECT_EQ(assets[2]->text(), "c");
    EXPECT_EQ(content.referenceCount("A"), 1);
    // One release gives back the references of all parts.
    handle.release();
    EXPECT_EQ(content.referenceCount("A"), 0);
    EXPECT_EQ(content.referenceCount("C"), 0);
}

TEST_F(AssetDatabaseTest, ASeveralKeyLoadFailsWhenNothingResolvesOrAPartFails) {
    content.addTextAsset("A", "a", {"group"});
    // This entry carries the label but its file does not exist, so one part of the group succeeds
    // and the other fails.
    content.catalogue().add({"Broken", eng::AssetType::Text, "nowhere/broken.json", {"group"}, {}});
    auto partly = content.loadAssets<eng::TextAsset>({"group"}, eng::MergeMode::Union);
    auto nothing = content.loadAssets<eng::TextAsset>({"x", "y"}, eng::MergeMode::Union);
    engine.tick(0.016);
    EXPECT_EQ(partly.status(), eng::AsyncStatus::Failed);
    EXPECT_TRUE(partly.result().empty());
    // A part that did load does not stay referenced when the whole fails.
    EXPECT_EQ(content.referenceCount("A"), 0);
    EXPECT_EQ(nothing.status(), eng::AsyncStatus::Failed);
    // When nothing resolves, the error lists the keys asked for, joined by commas.
    EXPECT_NE(nothing.error().find("x, y"), std::string::npos);
}

TEST_F(AssetDatabaseTest, LocationsResolveAsynchronouslyToo) {
    content.addTextAsset("A", "a", {"group"});
    content.addTextAsset("B", "b", {"group"});
    EXPECT_TRUE(content.resolves("group"));
    // A type narrows the lookup: the label is known, but no sprite carries it.
    EXPECT_FALSE(content.resolves("group", eng::AssetType::Sprite));
    auto handle = content.loadLocations({"group"}, eng::MergeMode::Union, eng::AssetType::Text);
    // resolves answers at once, whereas loadLocations fills its result at the hand over, like a
    // load.
    EXPECT_TRUE(handle.result().empty());
    engine.tick(0.016);
    ASSERT_EQ(handle.result().size(), 2u);
    EXPECT_EQ(handle.result()[1].primaryKey, "B");
}

TEST_F(AssetDatabaseTest, ATemplateKeyIsNotATextAsset) {
    content.registerTemplate("Bee", [](eng::SceneObject&) {});
    // The key is registered, but as a template; a load must match the type as well as the key.
    auto handle = content.loadAsset<eng::TextAsset>("Bee");
    handle.waitForCompletion();
    EXPECT_EQ(handle.status(), eng::AsyncStatus::Failed);
}

TEST_F(AssetDatabaseTest, InstantiatesATemplateUnderItsParentAndTheInstanceReleaseDestroysIt) {
    content.registerTemplate("Bee", [](eng::SceneObject& root) { root.createChild("Wings"); });
    eng::SceneObject& garden = engine.createObject("Garden");
    auto handle = content.instantiate("Bee", &garden);
    // The builder runs at the hand over and not in the call, so the parent has no child yet.
    EXPECT_EQ(garden.childCount(), 0u);
    engine.tick(0.016);
    ASSERT_EQ(handle.status(), eng::AsyncStatus::Succeeded);
    eng::Ref<eng::SceneObject> bee = handle.result();
    ASSERT_TRUE(bee);
    EXPECT_EQ(bee->parent(), &garden);
    EXPECT_EQ(bee->name(), "Bee");
    EXPECT_NE(bee->findChild("Wings"), nullptr);

    // Releasing the instance asks for the destruction of its object as well. The Ref stays true
    // until the frame ends and then turns false by itself, so it can be tested where a raw pointer
    // could not.
    EXPECT_TRUE(handle.releaseInstance());
    EXPECT_TRUE(bee);  // destroyed at the end of the frame
    engine.tick(0.016);
    EXPECT_FALSE(bee);
    EXPECT_FALSE(handle.isValid());
}

TEST_F(AssetDatabaseTest, InstantiationFailsForAnUnknownTemplateAGoneParentOrAThrowingBuilder) {
    content.registerTemplate("Bad", [](eng::SceneObject&) { throw std::runtime_error("no wings"); });
    content.registerTemplate("Bee", [](eng::SceneObject&) {});
    eng::SceneObject& doomed = engine.createObject("Doomed");
    auto unknown = content.instantiate("Nope");
    auto bad = content.instantiate("Bad");
    auto orphan = content.instantiate("Bee", &doomed);
    // The parent was alive when the instance was asked for and is gone by the time it is due, so
    // this load has to fail instead of attaching a child to it.
    doomed.destroy();
    engine.tick(0.016);
    engine.tick(0.016);
    EXPECT_EQ(unknown.status(), eng::AsyncStatus::Failed);
    // An exception from a builder does not leave the tick; it ends in the handle, with its text as
    // part of the error.
    EXPECT_EQ(bad.status(), eng::AsyncStatus::Failed);
    EXPECT_NE(bad.error().find("no wings"), std::string::npos);
    EXPECT_EQ(orphan.status(), eng::AsyncStatus::Failed);
    // The root was made before the builder threw, and it must not stay behind in the scene.
    EXPECT_EQ(engine.activeScene().findRoot("Bad"), nullptr);
}

TEST(AssetDatabaseLifetimeTest, ATaskAwaitingALoadThatCanNeverCompleteGoesWithTheEngine) {
    bool reachedTheEnd = false;
    // Declared outside the block so that it outlives the engine and can still be asked for its
    // state afterwards.
    eng::Task<> task;
    {
        eng::Engine engine(test::engineOptions());
        engine.content().addTextAsset("Held", "h");
        // The key is held and not let go, so the load is still pending when the engine is
        // destroyed at the end of the block.
        engine.content().holdKey("Held");
        auto body = [&]() -> eng::Task<> {
            auto handle = eng::content().loadAsset<eng::TextAsset>("Held");
            co_await handle.task();
            reachedTheEnd = true;
        };
        task = body();
        engine.tick(0.016);
    }
    // Taking the engine down neither resumes the coroutine nor marks its task as completed.
    EXPECT_FALSE(reachedTheEnd);
    EXPECT_FALSE(task.isCompleted());
}

TEST(EngineContentTest, TheEngineServesTheCatalogueOfItsContentFolderOrStartsEmpty) {
    test::ContentFolder folder;
    folder.write(
        "catalogue.json",
        R"({"assets": [{"key": "Database_Species", "type": "text", "path": "Database/Species.json"}]})");
    folder.write("Database/Species.json", R"({"DataValid": true})");
    auto options = test::engineOptions();
    options.contentFolder = folder.root();
    {
        eng::Engine engine(options);
        auto handle = eng::content().loadAsset<eng::TextAsset>("Database_Species");
        // The first load needs no loadCatalogue call: the engine has read the catalogue from its
        // content folder while being constructed.
        ASSERT_NE(handle.waitForCompletion(), nullptr);
        EXPECT_EQ(handle.result()->text(), R"({"DataValid": true})");
        handle.release();
    }

    // A content folder without a catalogue, and no content folder at all, give an empty database.
    test::ContentFolder bare;
    // The empty path stands for no content folder. Neither case may throw; the catalogue has size
    // 0 and keys do not resolve.
    for (const auto& contentFolder : {bare.root(), std::filesystem::path()}) {
        options.contentFolder = contentFolder;
        eng::Engine engine(options);
        EXPECT_EQ(engine.content().catalogue().size(), 0u);
        EXPECT_FALSE(engine.content().resolves("Database_Species"));
    }
}

}  // namespace
