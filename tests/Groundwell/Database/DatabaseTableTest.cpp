/*
 * Tests tables of records read from JSON, found by ID, position or filter. Asynchronous calls
 * start one shared load through the asset loader and finish as the engine ticks; synchronous ones
 * read at once, and only when asked. The tests hold, cancel and count loads through the fixture's
 * content, checking that each handle is released. Later fixtures cover records laid over a loaded
 * table and tables replaced by downloaded data, where an enciphered file and its manifest must be
 * in place before the update.
 */
#include "Groundwell/Database/DatabaseTable.h"

#include <gtest/gtest.h>

#include "Groundwell/Database/DatabaseConfiguration.h"
#include "Groundwell/Database/OverridableDatabaseTable.h"
#include "engine/Json/Json.h"
#include "engine/Random/Rng.h"
#include "tests/support/ContentTest.h"
#include "tests/support/DlcFolder.h"

namespace {

using namespace Quorrel::Groundwell::Data;
using Quorrel::Groundwell::Utilities::AssetLoader;

// The JSON names differ from the members: "ID" fills id and "Rarity" fills rarity. A record
// without "Rarity" keeps 0.
struct Species : IDatabaseRecord {
    std::string id;
    int rarity = 0;
    const std::string& ID() const override { return id; }
    static void describe(eng::json::Members<Species>& m) {
        m.member("ID", &Species::id).member("Rarity", &Species::rarity);
    }
};

const std::string key = "Database_Species";
// The ID "a" stands twice, with rarity 1 and 3, so tests can tell which record a look-up picks and
// in what order a filter answers.
const std::string valid =
    R"({"DataValid": true, "_items": [{"ID": "a", "Rarity": 1}, {"ID": "b", "Rarity": 2},
                                                            {"ID": "a", "Rarity": 3}]})";

class DatabaseTableTest : public test::ContentTest {
protected:
    // Declared before the table, which is given it on creation; members are built in this order
    // and destroyed in reverse.
    AssetLoader loader;
    // The null pointer stands where the download tests pass their manager, so this table works
    // from packaged content alone.
    DatabaseTable<Species> table{nullptr, loader, key};
};

TEST_F(DatabaseTableTest, TwoLookupsStartedInOneFrameLoadTheTextOnce) {
    content.addTextAsset(key, valid);
    auto first = table.GetItem("b");
    // Called before any tick, so the first call's load is still running and this one has to join
    // it.
    auto second = table.GetItem("a");
    EXPECT_TRUE(table.LoadingStarted());
    engine.tickFrames(3);
    ASSERT_TRUE(first.isCompletedSuccessfully());
    ASSERT_TRUE(second.isCompletedSuccessfully());
    EXPECT_EQ(first.result()->rarity, 2);
    EXPECT_EQ(second.result()->rarity, 1) << "the first record with the id";
    EXPECT_EQ(content.readCount(key), 1);
    EXPECT_TRUE(table.IsLoaded());
    EXPECT_FALSE(table.LoadingStarted());
    EXPECT_EQ(content.referenceCount(key), 0) << "the handle is released once the text is read";
    // Counted rather than searched for, because a search would succeed just as well if the line
    // stood there twice.
    int loadingLines = 0;
    for (const auto& line : log.lines(eng::LogType::Log))
        if (line == "Loading database Addressable Database_Species") ++loadingLines;
    EXPECT_EQ(loadingLines, 1);

    // No tick comes between the call and the check, so the answer can't depend on another frame.
    auto later = table.GetCount();
    ASSERT_TRUE(later.isCompletedSuccessfully()) << "a loaded table answers at once";
    EXPECT_EQ(later.result(), 3);
}

TEST_F(DatabaseTableTest, ATableWithoutDataValidStaysUnloadedWithItsErrorLine) {
    // "DataValid" is absent, and the table treats that like false.
    content.addTextAsset(key, R"({"_items": [{"ID": "a"}]})");
    auto task = table.GetAllItems();
    engine.tick(0.016);
    ASSERT_TRUE(task.isCompletedSuccessfully());
    EXPECT_EQ(task.result().size(), 1u) << "its records are still answered";
    EXPECT_FALSE(table.IsLoaded());
    EXPECT_FALSE(table.DataValid);
    EXPECT_EQ(log.lines(eng::LogType::Error),
              std::vector<std::string>{"Database invalid at Database_Species"});
    // The call has the same records to answer with, but a table that isn't loaded goes back to the
    // content, so the read count rises to 2.
    auto again = table.GetAllItems();
    engine.tick(0.016);
    EXPECT_EQ(content.readCount(key), 2) << "not loaded: the next call loads again";
}

TEST_F(DatabaseTableTest, AMissingAddressRaisesNamingTypeAndKeyAndIsTriedAgain) {
    // Nothing was added under the key, so the load itself fails. The error stays in the task and
    // is raised when result() is called.
    auto task = table.GetAllItems();
    engine.tick(0.016);
    ASSERT_TRUE(task.isFaulted());
    EXPECT_THROW(task.result(), AssetLoader::AssetNotLoadedException<eng::TextAsset>);
    EXPECT_NE(errorText(task).find(
                  "Could not load asset of type eng::TextAsset from provided key Database_Species."),
              std::string::npos);
    EXPECT_FALSE(table.IsLoaded());
    // The mark of a running load must be cleared on failure too, or the retry below would wait for
    // a load that has ended.
    EXPECT_FALSE(table.LoadingStarted());

    content.addTextAsset(key, valid);
    auto retry = table.GetAllItems();
    engine.tick(0.016);
    ASSERT_TRUE(retry.isCompletedSuccessfully());
    EXPECT_EQ(retry.result().size(), 3u);
}

TEST_F(DatabaseTableTest, TextThatDoesNotReadIsLoggedAndLeavesTheTableUnloaded) {
    // The ID is a number where a string is expected. The text is loaded, so this is a failure to
    // read and not a missing asset.
    content.addTextAsset(key, R"({"DataValid": true, "_items": [{"ID": 5}]})");
    auto task = table.PreloadData();
    engine.tick(0.016);
    // The task ends normally; the log line and IsLoaded are what tell the caller that the read
    // failed.
    EXPECT_TRUE(task.isCompletedSuccessfully());
    EXPECT_FALSE(table.IsLoaded());
    auto errors = log.lines(eng::LogType::Error);
    ASSERT_EQ(errors.size(), 1u);
    // rfind with position 0 tests whether the message starts with this text. The path of the bad
    // member follows further on.
    EXPECT_EQ(errors[0].rfind("Unable to load DB Table Database_Species\n", 0), 0u);
    EXPECT_NE(errors[0].find("_items[0].ID"), std::string::npos);
}

TEST_F(DatabaseTableTest, TextThatDoesNotReadRaisesFromTheSynchronousLoad) {
    content.addTextAsset(key, R"({"DataValid": true, "_items": [{"ID": 5}]})");
    try {
        // With no task to carry the error, the same text raises directly to the caller.
        table.GetAllItemsSynchronous(true);
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("_items[0].ID"), std::string::npos) << e.what();
    }
    // The handle must be given back on the way out of the exception as well.
    EXPECT_EQ(content.referenceCount(key), 0);
}

TEST_F(DatabaseTableTest, PositionsPastTheEndAreNullAndNegativeOnesRaise) {
    content.addTextAsset(key, valid);
    // The table has 3 records, so 2 is the last position, 3 gives null and -1 raises. The three
    // calls are made before the tick and share its load.
    auto last = table.GetItemNumber(2);
    auto past = table.GetItemNumber(3);
    auto negative = table.GetItemNumber(-1);
    engine.tick(0.016);
    EXPECT_EQ(last.result()->rarity, 3);
    EXPECT_EQ(past.result(), nullptr);
    EXPECT_THROW(negative.result(), std::out_of_range);
}

TEST_F(DatabaseTableTest, FiltersKeepTableOrder) {
    content.addTextAsset(key, valid);
    auto task = table.GetItemsWhere([](const Species& s) { return s.id == "a"; });
    engine.tick(0.016);
    ASSERT_EQ(task.result().size(), 2u);
    EXPECT_EQ(task.result()[1]->rarity, 3);
    // Rarities 2 and 3 pass the filter. The table is loaded by now, so the synchronous form has
    // records to look through.
    EXPECT_EQ(table.GetItemsWhereSynchronous([](const Species& s) { return s.rarity > 1; }).size(), 2u);
}

TEST_F(DatabaseTableTest, SynchronousReadsLoadNothingUnlessAskedAndThenEveryTime) {
    content.addTextAsset(key, R"({"_items": [{"ID": "a"}]})");
    // No load has run, so the answer is null or an empty list, and no request is left pending
    // either.
    EXPECT_EQ(table.GetItemSynchronous("a"), nullptr);
    EXPECT_TRUE(table.GetAllItemsSynchronous(false).empty());
    EXPECT_EQ(content.pendingCount(), 0u);
    EXPECT_EQ(table.GetAllItemsSynchronous(true).size(), 1u);
    // Asks again with true and reads again, which brings the count to 2; the synchronous load
    // keeps no memory of the first.
    EXPECT_EQ(table.GetAllItemsSynchronous(true).size(), 1u);
    EXPECT_NE(table.GetItemSynchronous("a"), nullptr);
    EXPECT_EQ(content.readCount(key), 2);
    EXPECT_EQ(content.referenceCount(key), 0);
    EXPECT_FALSE(table.IsLoaded()) << "the synchronous load neither reads nor sets the loaded state";
    DatabaseTable<Species> missing(nullptr, loader, "Database_Nope");
    EXPECT_THROW(missing.GetAllItemsSynchronous(true), AssetLoader::AssetNotLoadedException<eng::TextAsset>);
}

TEST_F(DatabaseTableTest, RecordsFoundStayValidWhenTheListIsReplaced) {
    content.addTextAsset(key, valid);
    // Copies the pointer out of the returned list. The next call replaces the table's records, and
    // this copy must keep its own alive.
    auto found = table.GetAllItemsSynchronous(true)[1];
    table.GetAllItemsSynchronous(true);
    EXPECT_EQ(found->id, "b");
}

TEST_F(DatabaseTableTest, CancellingTheLoadingCallEndsItAfterTheLoadAndResetsTheTable) {
    content.addTextAsset(key, valid);
    // Holding the key keeps the load open, so the cancellation arrives while it is under way.
    content.holdKey(key);
    eng::CancelSource cancel;
    auto task = table.GetAllItems(cancel.token());
    cancel.cancel();
    engine.tick(0.016);
    // The call that started the load can't leave before it ends: it still has the handle to
    // release. It turns into cancelled once the held asset arrives.
    EXPECT_FALSE(task.isCompleted());
    content.completeHeld(key);
    engine.tick(0.016);
    EXPECT_TRUE(task.isCanceled());
    EXPECT_FALSE(table.IsLoaded());
    EXPECT_FALSE(table.LoadingStarted());
    EXPECT_EQ(content.referenceCount(key), 0);
}

TEST_F(DatabaseTableTest, CancellingAWaitingCallEndsItAtTheNextFrame) {
    content.addTextAsset(key, valid);
    content.holdKey(key);
    // This call starts the load and the next one only waits for it, so the two react differently
    // to cancellation.
    auto loading = table.GetAllItems();
    eng::CancelSource cancel;
    auto waiting = table.GetItem("a", cancel.token());
    engine.tick(0.016);
    cancel.cancel();
    engine.tick(0.016);
    EXPECT_TRUE(waiting.isCanceled());
    // The cancelled waiter clears the mark although the first call's load is still running; that
    // load completes below and delivers its records.
    EXPECT_FALSE(table.LoadingStarted());
    content.completeHeld(key);
    engine.tick(0.016);
    ASSERT_TRUE(loading.isCompletedSuccessfully()) << "the load itself goes on";
    EXPECT_EQ(loading.result().size(), 3u);
}

TEST_F(DatabaseTableTest, TheOtherTwoFormsOfCreation) {
    // Created without a source, the table counts as loaded and valid with no records, so calls
    // answer at once.
    DatabaseTable<Species> empty;
    EXPECT_TRUE(empty.IsLoaded());
    EXPECT_TRUE(empty.DataValid);
    EXPECT_EQ(empty.Count(), 0);
    auto count = empty.GetCount();
    ASSERT_TRUE(count.isCompletedSuccessfully());
    EXPECT_EQ(count.result(), 0);

    test::DlcFolder folder;
    folder.write(folder.root / "Species.json", valid);
    folder.write(folder.root / "Invalid.json", R"({"_items": []})");
    // The path form reads the file during creation, so no tick or load call is needed.
    DatabaseTable<Species> fromFile(folder.root / "Species.json");
    EXPECT_TRUE(fromFile.IsLoaded());
    EXPECT_EQ(fromFile.Count(), 3);
    DatabaseTable<Species> invalid(folder.root / "Invalid.json");
    EXPECT_FALSE(invalid.IsLoaded());
    EXPECT_TRUE(log.contains("Database invalid at " + (folder.root / "Invalid.json").string()));
    // An unloaded table would normally start a load here, but one made from a path has no loader,
    // so the call ends at once.
    auto task = invalid.GetAllItems();
    EXPECT_TRUE(task.isCompletedSuccessfully()) << "nothing to load from";
    // A missing file doesn't raise from the constructor; the table is simply not loaded.
    DatabaseTable<Species> missing(folder.root / "Missing.json");
    EXPECT_FALSE(missing.IsLoaded());
}

TEST_F(DatabaseTableTest, ATableFilledFromTextByTheFieldFormFindsItsRecordsByID) {
    // As a downloaded table is read before its records move over.
    DatabaseTable<Species> read;
    // The JSON reader fills the table directly, without any of its load calls. Look-ups by ID must
    // still see the new records.
    ASSERT_TRUE(eng::json::fromJsonFieldOverwrite(valid, read).ok());
    ASSERT_NE(read.GetItemSynchronous("a"), nullptr);
    EXPECT_EQ(read.GetItemSynchronous("a")->rarity, 1) << "the first record with the ID";
    ASSERT_NE(read.GetItemSynchronous("b"), nullptr);
}

TEST_F(DatabaseTableTest, RandomItemsComeFromTheRecords) {
    // An empty table gives null and doesn't raise.
    EXPECT_EQ(table.GetRandomItem(), nullptr);
    content.addTextAsset(key, valid);
    table.GetAllItemsSynchronous(true);
    // Fixes the next number drawn: position 2 is the third record, the one with rarity 3.
    engine.random().queueInt(2);
    EXPECT_EQ(table.GetRandomItem()->rarity, 3) << "the position comes from the engine's shared generator";
}

TEST(DatabaseConfigurationTest, AddressKeysAndFileNamesComeFromTheTableName) {
    DatabaseConfiguration configuration;
    configuration.DatabaseTables.push_back({"Species", "Data", false, "", "Species"});
    // Same name with another folder: the search returns the first match, so the path below is
    // "Data" and not "Other".
    configuration.DatabaseTables.push_back({"Species", "Other", false, "", "Species"});
    const DatabaseConfigurationItem* item = configuration.GetConfigurationItem("Species");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->JsonPath, "Data");
    EXPECT_EQ(item->AddressablePath(), "Database_Species");
    EXPECT_EQ(item->FullJsonFilename(), "Data/Species.json");
    // Names are compared with their case.
    EXPECT_EQ(configuration.GetConfigurationItem("species"), nullptr);
}

class OverridableDatabaseTableTest : public test::ContentTest {
protected:
    static std::shared_ptr<Species> record(std::string id, int rarity) {
        auto s = std::make_shared<Species>();
        s->id = std::move(id);
        s->rarity = rarity;
        return s;
    }
    // Writes the table's order as short texts, ID followed by rarity, so the record "a" with
    // rarity 9 reads as "a9". It passes false because true would load the packaged text again.
    std::vector<std::string> order() {
        std::vector<std::string> out;
        for (const auto& s : table.GetAllItemsSynchronous(false))
            out.push_back(s->id + std::to_string(s->rarity));
        return out;
    }
    AssetLoader loader;
    OverridableDatabaseTable<Species> table{nullptr, loader, key};
};

TEST_F(OverridableDatabaseTableTest, OverridesMoveToTheEndAndUnloadingPutsTheFirstLoadedRecordBack) {
    content.addTextAsset(
        key, R"({"DataValid": true, "_items": [{"ID": "a", "Rarity": 1}, {"ID": "b", "Rarity": 2}]})");
    auto overrides = std::vector<std::shared_ptr<Species>>{record("a", 9), record("z", 7)};
    // The table isn't loaded yet, so this call first loads the packaged records and then lays the
    // overrides over them.
    auto load = table.LoadOverrides(overrides);
    engine.tick(0.016);
    ASSERT_TRUE(load.isCompletedSuccessfully());
    // From a1, b2 the override for "a" removes a1 and adds a9 at the end; "z" replaces nothing and
    // is added after it.
    EXPECT_EQ(order(), (std::vector<std::string>{"b2", "a9", "z7"}));
    // Look-ups by ID follow the records as they now stand.
    EXPECT_EQ(table.GetItemSynchronous("a")->rarity, 9);
    EXPECT_EQ(table.GetItemSynchronous("z")->rarity, 7);

    // No tick is needed, as the table is loaded. The record a1 comes back at the end and not at
    // its old place in front, so the order isn't restored.
    auto unload = table.UnloadOverrides(overrides);
    ASSERT_TRUE(unload.isCompletedSuccessfully());
    EXPECT_EQ(order(), (std::vector<std::string>{"b2", "a1"})) << "z was never loaded, so it simply goes";
    EXPECT_EQ(table.GetItemSynchronous("a")->rarity, 1);
    EXPECT_EQ(table.GetItemSynchronous("z"), nullptr);
    EXPECT_EQ(table.GetItemSynchronous("b")->rarity, 2);

    // No list at all is accepted and changes nothing.
    auto none = table.LoadOverrides(std::nullopt);
    EXPECT_EQ(order(), (std::vector<std::string>{"b2", "a1"}));
}

class DatabaseTableFromDLCTest : public test::ContentTest {
protected:
    DatabaseTableFromDLCTest() {
        // One packaged record is loaded before each test, so that a download has something to
        // replace or to leave alone.
        content.addTextAsset(key, R"({"DataValid": true, "_items": [{"ID": "packaged"}]})");
        table.GetAllItemsSynchronous(true);
    }
    // The manifest is built from the same plain text as the stored file, so the two agree. The
    // manifest is loaded last, once both files are in place. A failed ASSERT here returns from
    // this helper alone; the calling test goes on.
    void download(const std::string& plain) {
        folder.storeEnciphered("Database_Species.json", plain);
        folder.storeEnciphered("_manifest.json",
                               folder.manifest({{"db", "Database_Species", "json", plain}}));
        ASSERT_TRUE(manager.LoadDLCManifest());
    }
    // The folder comes before the manager, and the manager before the table that keeps company
    // with its address; the order gives each what it needs at creation.
    test::DlcFolder folder;
    Quorrel::Groundwell::DLC::DLCDataManager manager{
        Quorrel::Groundwell::DLC::EncryptionProvider(test::TestKey)};
    AssetLoader loader;
    DatabaseTable<Species> table{&manager, loader, key};
};

TEST_F(DatabaseTableFromDLCTest, AValidDownloadedTableReplacesTheRecords) {
    download(R"({"DataValid": true, "_items": [{"ID": "d1"}, {"ID": "d2"}]})");
    // Replaces the records and doesn't merge them: "packaged" is gone afterwards. It also marks
    // the table as loaded, which the synchronous load in the constructor doesn't do.
    table.UpdateDatabaseFromDLC();
    EXPECT_EQ(table.Count(), 2);
    EXPECT_EQ(table.GetItemSynchronous("d2")->id, "d2");
    EXPECT_EQ(table.GetItemSynchronous("packaged"), nullptr);
    EXPECT_TRUE(table.IsLoaded());
    EXPECT_TRUE(log.contains("Database_Species DLC loading found 2 items"));
}

TEST_F(DatabaseTableFromDLCTest, AnEmptyOrInvalidDownloadedTableKeepsThePackagedRecords) {
    // The first is valid but empty, the second has a record but isn't valid. Either fault alone is
    // enough for the download to be passed over.
    const char* downloads[] = {R"({"DataValid": true, "_items": []})",
                               R"({"DataValid": false, "_items": [{"ID": "x"}]})"};
    for (const char* text : downloads) {
        download(text);
        table.UpdateDatabaseFromDLC();
        ASSERT_EQ(table.Count(), 1);
        EXPECT_EQ(table.GetItemSynchronous("packaged")->id, "packaged");
    }
    // The manifest lists only Database_Species, so this table finds no download and stays empty
    // without raising.
    DatabaseTable<Species> unlisted(&manager, loader, "Database_Other");
    unlisted.UpdateDatabaseFromDLC();
    EXPECT_EQ(unlisted.Count(), 0);
}

}  // namespace
