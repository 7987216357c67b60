/*
 * Tests how DLCDataManager loads an enciphered manifest, reads and saves stored files, and chooses
 * between a downloaded file and a packaged one. The fixture gives the manager the test key, and a
 * folder helper writes the files that it reads. Failures come in two kinds that callers must tell
 * apart: absent, empty or malformed content gives an empty result, while a manifest that cannot be
 * deciphered raises. The closing tests cover name cutting and the random item provider.
 */
#include "Groundwell/DLC/DLCDataManager.h"

#include <gtest/gtest.h>

#include "Groundwell/DLC/DecryptionException.h"
#include "build-settings/BuildConfiguration.h"
#include "engine/Random/Rng.h"
#include "tests/support/ContentFolder.h"
#include "tests/support/DlcFolder.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace Quorrel::Groundwell::DLC;

struct Tunables {
    // This default shows through when a file leaves the member out, which the LoadDLC test relies
    // on.
    int lives = 3;
    std::string greeting;
    static void describe(eng::json::Members<Tunables>& m) {
        m.member("lives", &Tunables::lives).member("greeting", &Tunables::greeting);
    }
};

class DLCDataManagerTest : public test::ContentEngineTest {
protected:
    DLCDataManagerTest() {
        Quorrel::Forgewright::BuildConfiguration build;
        build.DownloadedDataKey = test::TestKey;
        manager.Init(build);
    }

    test::DlcFolder folder;
    DLCDataManager manager;
};

TEST_F(DLCDataManagerTest, AManifestEncipheredWithTheKeyReadsBack) {
    // The helper hashes the text given in the last column, so the manifest's MD5 is that of the
    // plain content and not of the enciphered file.
    std::string misc = R"({"lives": 5})";
    folder.storeEnciphered("_manifest.json", folder.manifest({{"misc", "Misc", "json", misc},
                                                              {"db", "Database_Species", "json", "{}"}}));
    ASSERT_TRUE(manager.LoadDLCManifest());
    EXPECT_TRUE(manager.IsManifestLoaded());
    const auto& items = manager.DLCManifestItems.GetAllItems();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].id, "misc");
    EXPECT_EQ(items[0].FullPath(), "Misc.json");
    EXPECT_EQ(items[0].ToString(), "ManifestItemData(misc)");
    EXPECT_EQ(items[0].md5, test::DlcFolder::md5(misc));
    EXPECT_EQ(items[0].md5.size(), 32u);
    // A listed file is found with or without its extension, but the case must match.
    EXPECT_TRUE(manager.ManifestContains("Misc.json"));
    EXPECT_TRUE(manager.ManifestContains("Misc"));
    EXPECT_FALSE(manager.ManifestContains("misc.json"));
}

TEST_F(DLCDataManagerTest, ManifestsWithoutAListDoNotLoadAndAnEmptyListDoes) {
    struct Case {
        std::string text;
        bool loads;
    };
    // Just the first case has a real list, and an empty one is enough to load. A missing or null
    // list, an empty file, text that is not JSON and a number in place of a file name all answer
    // false without raising.
    const Case cases[] = {
        {R"({"Items": []})", true},    {R"({"Other": 1})", false},
        {R"({"Items": null})", false}, {"", false},
        {"not json", false},           {R"({"Items": [{"file": 5}]})", false},
    };
    for (const auto& c : cases) {
        // The empty case is stored as a file of no bytes and not as enciphered empty text.
        folder.store("_manifest.json", c.text.empty() ? "" : folder.encipher(c.text));
        EXPECT_EQ(manager.LoadDLCManifest(), c.loads) << c.text;
        EXPECT_EQ(manager.IsManifestLoaded(), c.loads);
        EXPECT_TRUE(manager.DLCManifestItems.Items.empty());
        EXPECT_FALSE(manager.ManifestContains("Misc.json"));
    }
    // A missing file is an ordinary false as well.
    std::filesystem::remove(folder.data / "_manifest.json");
    EXPECT_FALSE(manager.LoadDLCManifest());
}

TEST_F(DLCDataManagerTest, EntriesWithUnsafeNamesAreRefused) {
    // Bad entries are dropped one by one and the rest still load. The four refused here climb out
    // of the folder, carry a slash in the extension, join to "a...json", which contains "..", or
    // have no name.
    folder.storeEnciphered("_manifest.json", folder.manifest({{"good", "Misc", "json", "{}"},
                                                              {"up", "../../outside", "json", "{}"},
                                                              {"slash", "a", "json/x", "{}"},
                                                              {"dots", "a.", ".json", "{}"},
                                                              {"blank", "", "json", "{}"}}));
    ASSERT_TRUE(manager.LoadDLCManifest());
    ASSERT_EQ(manager.DLCManifestItems.Items.size(), 1u);
    EXPECT_EQ(manager.DLCManifestItems.Items[0].id, "good");
    EXPECT_TRUE(log.contains("Refusing manifest entry ManifestItemData(up)"));
    EXPECT_TRUE(log.contains("Refusing manifest entry ManifestItemData(dots)"));
}

TEST_F(DLCDataManagerTest, AManifestThatCannotBeDecipheredRaises) {
    folder.store("_manifest.json", "garbage that is long enough to look like a stored file");
    // Compare the "not json" case above, which deciphers well and then answers false. Here
    // deciphering itself fails, so the caller gets an exception.
    EXPECT_THROW(manager.LoadDLCManifest(), DecryptionException);
}

TEST_F(DLCDataManagerTest, ReadsDecipheredTextBytesAndRecords) {
    folder.storeEnciphered("Misc.json", R"({"lives": 9, "greeting": "hi"})");
    EXPECT_EQ(manager.LoadAndDecrypt("Misc.json"),
              std::optional<std::string>(R"({"lives": 9, "greeting": "hi"})"));
    // 30 is the length of the deciphered JSON, not of the stored file.
    EXPECT_EQ(manager.LoadAndDecryptToBytes("Misc.json").size(), 30u);
    auto record = manager.LoadAndDecrypt<Tunables>("Misc.json");
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->lives, 9);

    // Text where a number belongs gives a null record and a log line, not an exception.
    folder.storeEnciphered("Bad.json", R"({"lives": "many"})");
    EXPECT_EQ(manager.LoadAndDecrypt<Tunables>("Bad.json"), nullptr);
    EXPECT_TRUE(log.contains("[DLCDataManager] Bad.json could not be read: "));

    // A stored file of no bytes counts as having no content, so nothing is deciphered and nothing
    // raises.
    folder.store("Empty.json", "");
    EXPECT_EQ(manager.LoadAndDecrypt("Empty.json"), std::nullopt);
    EXPECT_EQ(manager.LoadAndDecrypt<Tunables>("Empty.json"), nullptr);
    EXPECT_EQ(manager.LoadAndDecrypt("Missing.json"), std::nullopt);
    EXPECT_TRUE(manager.LoadAndDecryptToBytes("Missing.json").empty());
    EXPECT_TRUE(log.contains("File does not exist at " + (folder.data / "Missing.json").string()));
    // The name is refused with its own message, distinct from the one for a missing file.
    EXPECT_EQ(manager.LoadAndDecrypt("../escape.json"), std::nullopt);
    EXPECT_TRUE(log.contains("Refusing the unsafe file name '../escape.json'"));
}

TEST_F(DLCDataManagerTest, LoadDLCPrefersTheListedDownloadOverThePackagedResource) {
    // Packaged resources are plain JSON. With no manifest loaded, LoadDLC falls back to them.
    folder.write(folder.resources / "Data" / "Misc.json", R"({"lives": 1, "greeting": "packaged"})");
    auto packaged = manager.LoadDLC<Tunables>("Misc.json");
    ASSERT_NE(packaged, nullptr);
    EXPECT_EQ(packaged->greeting, "packaged");
    EXPECT_EQ(manager.LoadDLC<Tunables>("Nothing.json"), nullptr);

    folder.storeEnciphered("Misc.json", R"({"greeting": "downloaded"})");
    // The listed hash is that of "x", not of the stored file, and the load below still succeeds:
    // LoadDLC goes by the listing and does not compare hashes.
    folder.storeEnciphered("_manifest.json", folder.manifest({{"misc", "Misc", "json", "x"}}));
    ASSERT_TRUE(manager.LoadDLCManifest());
    auto downloaded = manager.LoadDLC<Tunables>("Misc.json");
    ASSERT_NE(downloaded, nullptr);
    EXPECT_EQ(downloaded->greeting, "downloaded");
    // The download leaves out lives, so the default 3 stands. The packaged value 1 is not merged
    // in.
    EXPECT_EQ(downloaded->lives, 3);
}

TEST_F(DLCDataManagerTest, SavesWholeFilesAndRefusesUnsafeNames) {
    EXPECT_TRUE(manager.SaveDLCToFile("Misc.json", std::string_view("stored")));
    // ReadStoredText returns the content as it lies on disk, without deciphering, so plain text
    // comes back unchanged.
    EXPECT_EQ(manager.ReadStoredText("Misc.json"), std::optional<std::string>("stored"));
    // No temporary file may remain after a completed save.
    EXPECT_FALSE(std::filesystem::exists(folder.data / "Misc.json.tmp"));
    EXPECT_FALSE(manager.SaveDLCToFile("../Misc.json", std::string_view("x")));
    // The parent of the data folder is where the refused name would have led.
    EXPECT_FALSE(std::filesystem::exists(folder.root / "Misc.json"));
    EXPECT_TRUE(manager.DeleteDLCFile("Misc.json"));
    EXPECT_FALSE(manager.DLCFileExists("Misc.json"));
}

// Everything from the first dot on goes, so "a.b.c" becomes "a" and a name that starts with a dot
// becomes empty.
TEST(DLCDataManagerNamesTest, WithoutFileExtensionCutsAtTheFirstDot) {
    const std::pair<std::string, std::string> cases[] = {
        {"Database_Species.json", "Database_Species"}, {"a.b.c", "a"}, {"plain", "plain"}, {".hidden", ""}};
    for (const auto& [name, expected] : cases)
        EXPECT_EQ(DLCDataManager::WithoutFileExtension(name), expected);
}

using ItemProviderTest = test::EngineTest;

TEST_F(ItemProviderTest, RandomItemsAndAbsentLists) {
    Quorrel::Groundwell::Data::ItemProvider<int> provider;
    EXPECT_THROW(provider.GetRandomItem(), std::out_of_range);
    provider.SetItems(std::vector<int>{42});
    EXPECT_EQ(provider.GetRandomItem(), 42);
    provider.SetItems(std::vector<int>{1, 2, 3});
    // The queued 2 is used as a zero-based index, which picks the third item, 3.
    engine.random().queueInt(2);
    EXPECT_EQ(provider.GetRandomItem(), 3) << "the index comes from the engine's shared generator";
    // An absent list is treated as an empty one, so callers get a list in either case.
    provider.SetItems(std::nullopt);
    EXPECT_TRUE(provider.GetAllItems().empty());
}

}  // namespace
