// The set-up of databases fed by downloaded content: its log lines, the queued updates run in order once
// the download manifest is loaded, the completion event (a late handler called at once), the mock form,
// and the set-up routine on the asset-bundle manager's runner.
#include "platform/Data/DatabaseManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Groundwell/DLC/DLCDataManager.h"
#include "Groundwell/DLC/EncryptionProvider.h"
#include "Groundwell/Managers/AssetBundleManager.h"
#include "engine/Signals/Delegate.h"
#include "tests/support/DlcFolder.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LogCapture.h"

namespace {

using Quorrel::Groundwell::DLC::DLCDataManager;
using VerrinGamePlatform::Data::DatabaseManager;

// Fixture for the database set-up. Handlers, updates and callbacks all write a word into one
// shared list, so a test can compare the exact order in which they ran. The downloads start
// without a manifest, and a test that needs one calls loadManifest() first.
class DatabaseManagerTest : public ::testing::Test {
protected:
    eng::Engine engine{test::engineOptions()};
    test::LogCapture log;
    test::DlcFolder folder;
    DLCDataManager downloads{Quorrel::Groundwell::DLC::EncryptionProvider(test::TestKey)};
    Quorrel::Extensions::Managers::AssetBundleManager bundles;
    std::vector<std::string> calls;

    void loadManifest() {
        // The manifest lists no content; that it loads at all is what opens the way for the
        // updates. ASSERT in a helper leaves only the helper, so the calling test would still go
        // on after a failure.
        folder.storeEnciphered(DLCDataManager::MANIFEST_ASSET_NAME, folder.manifest({}));
        ASSERT_TRUE(downloads.LoadDLCManifest());
    }
};

TEST_F(DatabaseManagerTest, LogLinesAndTextForm) {
    // Lines are kept in the log from one manager to the next, so each check looks for a text that
    // only its own constructor call can have added.
    DatabaseManager withDownloads(&bundles, &downloads);
    EXPECT_TRUE(log.contains("DatabaseManager.ResetManager() with  DLC DataManager=Valid"));
    DatabaseManager without(&bundles, nullptr);
    EXPECT_TRUE(log.contains("DatabaseManager.ResetManager() with  DLC DataManager=NULL"));
    DatabaseManager mock(true);
    EXPECT_TRUE(log.contains("Building mock Database =True"));
    EXPECT_EQ(mock.ToString(), "DatabaseManager(Mock=True)");
    EXPECT_EQ(withDownloads.ToString(), "DatabaseManager(Mock=False)");
}

TEST_F(DatabaseManagerTest, SetupRunsTheQueuedUpdatesThenCompletesOnce) {
    loadManifest();
    DatabaseManager manager(&bundles, &downloads);
    manager.EnqueueDLCUpdate([&] { calls.push_back("species"); });
    manager.EnqueueDLCUpdate([&] { calls.push_back("sets"); });
    // The delegates are named because removal has to be given the same delegate that was added; a
    // second lambda with the same body would be a different handler.
    const eng::Delegate<> early([&] { calls.push_back("early handler"); });
    const eng::Delegate<> removed([&] { calls.push_back("removed handler"); });
    manager.add_OnSetupComplete(early);
    manager.add_OnSetupComplete(removed);
    manager.remove_OnSetupComplete(removed);
    EXPECT_FALSE(manager.SetupComplete());

    manager.SetupDatabase([&] { calls.push_back("done"); });  // its one step runs at once, on the runner
    // Updates run in the order they were queued, then the callback of the call, then the
    // subscribed handlers. The removed handler leaves no trace.
    EXPECT_EQ(calls, (std::vector<std::string>{"species", "sets", "done", "early handler"}));
    EXPECT_TRUE(manager.SetupComplete());
    ASSERT_NE(bundles.GetCoroutineObject(), nullptr);

    calls.clear();
    // Set-up is already complete, so this handler runs while it is being added and comes first in
    // the list.
    manager.add_OnSetupComplete(eng::Delegate<>([&] { calls.push_back("late handler"); }));
    manager.EnqueueDLCUpdate([&] { calls.push_back("later update"); });
    manager.SetupDatabase([&] { calls.push_back("done again"); });
    // A second set-up calls its callback but leaves the newly queued update waiting and does not
    // call the handlers again.
    EXPECT_EQ(calls, (std::vector<std::string>{"late handler", "done again"})) << "loaded once";
    // An explicit call is what runs an update queued after set-up.
    manager.UpdateDBsFromDLC();
    EXPECT_EQ(calls.back(), "later update");
}

TEST_F(DatabaseManagerTest, UpdatesWaitForTheManifest) {
    DatabaseManager manager(&bundles, &downloads);
    manager.EnqueueDLCUpdate([&] { calls.push_back("update"); });
    // Too early: nothing runs, a line is logged, and the update stays in the queue, as the same
    // call after the manifest shows.
    manager.UpdateDBsFromDLC();
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(log.contains("Attempt to update Databases from DLC before DLCDataManager has been loaded"));
    loadManifest();
    manager.UpdateDBsFromDLC();
    EXPECT_EQ(calls, std::vector<std::string>{"update"});
    // Running an update takes it off the queue, so the count stays at one.
    manager.UpdateDBsFromDLC();
    EXPECT_EQ(calls.size(), 1u) << "each update runs once";

    // With no download manager the queued update is never run, yet set-up still completes, so a
    // game without downloads is not held up.
    DatabaseManager noDownloads(&bundles, nullptr);
    noDownloads.EnqueueDLCUpdate([&] { calls.push_back("never"); });
    noDownloads.SetupDatabase();
    EXPECT_EQ(calls.size(), 1u);
    EXPECT_TRUE(noDownloads.SetupComplete());
}

TEST_F(DatabaseManagerTest, AMockDatabaseOnlyCallsBack) {
    DatabaseManager mock(true);
    mock.add_OnSetupComplete(eng::Delegate<>([&] { calls.push_back("handler"); }));
    mock.SetupDatabase([&] { calls.push_back("done"); });
    // Only the callback given to the call runs. The handler stays silent and SetupComplete() stays
    // false, so code that waits for the event would wait for ever on a mock.
    EXPECT_EQ(calls, std::vector<std::string>{"done"});
    EXPECT_FALSE(mock.SetupComplete());
}

}  // namespace
