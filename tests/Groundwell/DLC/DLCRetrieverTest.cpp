/*
 * Drives DLCRetriever through whole runs over a scripted HTTP client. A run fetches the manifest,
 * has the DLCDataManager load it, downloads the listed files that are missing or differ in MD5,
 * checks what arrived, and reports to the callback and then to OnResult. Offline runs work from
 * stored files alone. The fixture records the events in order, and its rebuild() replaces the
 * client, the retriever and the manager's state but keeps the folder, so files from one run are
 * there for the next within a test.
 */
#include "Groundwell/DLC/DLCRetriever.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "Groundwell/Configuration/FoundationConfiguration.h"
#include "Groundwell/DLC/ConnectivityChecker.h"
#include "Groundwell/Utilities/CoroutineUtility.h"
#include "engine/Http/FakeHttpClient.h"
#include "engine/Injection/Container.h"
#include "engine/Runtime/InvalidOperationException.h"
#include "engine/Scene/SceneObject.h"
#include "tests/Groundwell/DLC/FakePlatformServer.h"
#include "tests/support/DlcFolder.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace Quorrel::Groundwell::DLC;

const std::string base = "https://cdn.example/dlc/v3";
const std::string misc = R"({"lives": 5})";
const std::string species = R"({"DataValid": true, "_items": [{"ID": "s1"}]})";

class DLCRetrieverTest : public test::EngineTest {
protected:
    DLCRetrieverTest() {
        checker.Init(
            server,
            engine.createObject("Runner").addComponent<Quorrel::Groundwell::Utilities::CoroutineUtility>());
        rebuild();
    }

    // A new retriever over a new scripted client, with the store's manifest forgotten.
    void rebuild() {
        // A manifest still loaded would make the next run answer true at once, with no request.
        // Assigning in place keeps the same manager object, which later code in the tests also
        // reads through.
        manager = DLCDataManager(EncryptionProvider(test::TestKey));
        auto fake = std::make_unique<eng::FakeHttpClient>();
        // Taken before the move below hands the client to the retriever, so that tests can go on
        // scripting it.
        http = fake.get();
        retriever = std::make_unique<DLCRetriever>(std::move(fake));
        retriever->Init(manager, configuration, checker);
        // The added slash is dropped by the retriever, so its requests match the addresses that
        // url() builds.
        retriever->SetDLCEndPoint(base + "/");
        events.clear();
        retriever->OnResult +=
            [this](bool result) { events.push_back(result ? "result:true" : "result:false"); };
        retriever->OnBeginRetrieveDLC += [this] { events.push_back("begin"); };
        retriever->OnBeginRetrieveNextDLC += [this](const std::string& path, int remaining) {
            events.push_back("next:" + path + ":" + std::to_string(remaining));
        };
    }

    std::string url(const std::string& name) const { return base + "/" + name; }
    void serve(const std::string& name, const std::string& storedText) {
        http->respond(url(name), 200, storedText);
    }
    void serveManifest(const std::vector<test::DlcFolder::Entry>& entries) {
        serve("_manifest.json", folder.encipher(folder.manifest(entries)));
    }
    // Runs to the end; returns the result the callback heard (nothing when it never called back).
    std::optional<bool> run(bool forceAll = false) {
        std::optional<bool> result;
        retriever->RetrieveManifestAndRequiredDLC(forceAll, [&, this](bool r) {
            result = r;
            events.push_back(r ? "callback:true" : "callback:false");
        });
        // The limit of 200 keeps a run that never calls back from hanging the test.
        engine.runUntil([&] { return result.has_value(); }, 200);
        return result;
    }

    test::DlcFolder folder;
    DLCDataManager manager{EncryptionProvider(test::TestKey)};
    Quorrel::Groundwell::Configuration::FoundationConfiguration configuration;
    test::FakePlatformServer server;
    ConnectivityChecker checker;
    // Not owned: the retriever holds the client, and rebuild() makes any earlier pointer stale.
    eng::FakeHttpClient* http = nullptr;
    std::unique_ptr<DLCRetriever> retriever;
    std::vector<std::string> events;
};

TEST_F(DLCRetrieverTest, DownloadsTheManifestAndEveryFileAndChecksThem) {
    serveManifest({{"misc", "Misc", "json", misc}, {"db", "Database_Species", "json", species}});
    serve("Misc.json", folder.encipher(misc));
    serve("Database_Species.json", folder.encipher(species));
    // Init has already passed the configured timeout to the client, before any run starts.
    EXPECT_EQ(http->timeoutMilliseconds(), 30000);
    EXPECT_EQ(run(), true);
    EXPECT_FALSE(retriever->InProgress());
    EXPECT_EQ(retriever->TotalFilesToDownload(), 2);
    EXPECT_EQ(manager.LoadAndDecrypt("Misc.json"), misc);
    // The number after a path is how many files are still to come after it, so the last one shows
    // 0. The callback hears the result before OnResult does.
    EXPECT_EQ(events, (std::vector<std::string>{"begin", "next:Misc.json:1", "next:Database_Species.json:0",
                                                "callback:true", "result:true"}));
    // One request for the manifest and one for each of the two files.
    ASSERT_EQ(http->requests().size(), 3u);
    EXPECT_EQ(http->requests()[0].request.url, url("_manifest.json"));
    EXPECT_EQ(http->requests()[0].request.read, eng::HttpReadMode::Bytes);
    EXPECT_TRUE(log.contains("Downloading next DLC:Misc.json"));
    EXPECT_TRUE(log.contains("Misc.json DLC retrieved and saved to file (binary)."));
}

TEST_F(DLCRetrieverTest, ACorruptDownloadIsDeletedRetriedAndNeverReportedAsSuccess) {
    const std::string corruptions[] = {folder.encipher(R"({"lives": 6})"),   // deciphers, wrong MD5
                                       "xIV-0123456789abcx!!not base64!!"};  // cannot be deciphered
    for (const auto& corrupt : corruptions) {
        // The manifest loaded in the pass before would otherwise end this run at once.
        rebuild();
        serveManifest({{"misc", "Misc", "json", misc}});
        serve("Misc.json", corrupt);
        EXPECT_EQ(run(), false);
        EXPECT_EQ(http->requestCount(url("Misc.json")), 4) << "one try and three retries";
        // The failed file must be gone from the folder, not just reported, so that later reads do
        // not find it.
        EXPECT_FALSE(folder.exists("Misc.json")) << "a mismatched file is not kept";
        EXPECT_TRUE(log.contains("DLC item:Misc.json has invalid MD5:" + test::DlcFolder::md5(misc) + "=/="));
        // Two hashes are logged for a mismatch: the one above is of the plain text, this one is of
        // the enciphered form.
        EXPECT_TRUE(log.contains("DLC item:Misc.json enc MD5:" + test::DlcFolder::md5(folder.encipher(misc)) +
                                 "=/="));
    }
}

TEST_F(DLCRetrieverTest, ACorruptTryFollowedByAGoodOneSucceeds) {
    serveManifest({{"misc", "Misc", "json", misc}});
    // The one-time answer is used first and has the wrong content. The standing answer set next
    // serves the retry, which makes two requests.
    http->respondOnce(url("Misc.json"), eng::FakeHttpClient::answer(200, folder.encipher("{}")));
    serve("Misc.json", folder.encipher(misc));
    EXPECT_EQ(run(), true);
    EXPECT_EQ(http->requestCount(url("Misc.json")), 2);
    EXPECT_EQ(manager.LoadAndDecrypt("Misc.json"), misc);
}

TEST_F(DLCRetrieverTest, AFileWhoseEveryRequestFailsIsTriedFourTimesThenTheRunFails) {
    serveManifest({{"misc", "Misc", "json", misc}});
    // A server error uses up the same allowance as corrupt content: one try and three retries.
    http->respond(url("Misc.json"), 500, "");
    EXPECT_EQ(run(), false);
    EXPECT_EQ(http->requestCount(url("Misc.json")), 4);
    EXPECT_EQ(events.back(), "result:false");
    EXPECT_EQ(events[events.size() - 2], "callback:false");
    EXPECT_TRUE(log.contains("Error occured downloading Misc.json"));
}

TEST_F(DLCRetrieverTest, FilesThatAlreadyMatchAreSkippedOrOnlyAnnouncedWithForceAll) {
    serveManifest({{"misc", "Misc", "json", misc}, {"db", "Database_Species", "json", species}});
    folder.storeEnciphered("Misc.json", misc);
    serve("Database_Species.json", folder.encipher(species));
    EXPECT_EQ(run(false), true);
    // The file that already matches is left out of the total, not just skipped.
    EXPECT_EQ(retriever->TotalFilesToDownload(), 1);
    EXPECT_EQ(http->requestCount(url("Misc.json")), 0);

    rebuild();
    serveManifest({{"misc", "Misc", "json", misc}, {"db", "Database_Species", "json", species}});
    serve("Database_Species.json", folder.encipher(species));
    EXPECT_EQ(run(true), true);
    // With forceAll both files are counted and announced, yet neither is requested, because the
    // MD5 check still finds both in place.
    EXPECT_EQ(retriever->TotalFilesToDownload(), 2);
    EXPECT_EQ(http->requestCount(url("Misc.json")), 0);
    EXPECT_EQ(http->requestCount(url("Database_Species.json")), 0) << "downloaded by the first run";
    // Index 0 holds "begin", so the first file event is at 1.
    EXPECT_EQ(events[1], "next:Misc.json:1");
}

TEST_F(DLCRetrieverTest, AnEmptyManifestSucceedsWithoutDownloading) {
    serve("_manifest.json", folder.encipher(R"({"Items": []})"));
    EXPECT_EQ(run(), true);
    // The single request is the manifest itself. A list with nothing in it is a success, not a
    // failed load.
    EXPECT_EQ(http->requests().size(), 1u);
    EXPECT_TRUE(manager.IsManifestLoaded());
}

TEST_F(DLCRetrieverTest, AManifestAlreadyLoadedAnswersTrueAtOnceWithoutEvents) {
    folder.storeEnciphered("_manifest.json", R"({"Items": []})");
    ASSERT_TRUE(manager.LoadDLCManifest());
    bool answered = false;
    retriever->RetrieveManifestAndRequiredDLC(false, [&](bool r) { answered = r; });
    // No engine tick is needed: the callback has run before the call returns.
    EXPECT_TRUE(answered);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(http->requests().empty());
}

TEST_F(DLCRetrieverTest, RefusesToStartWithoutAnEndPointOrDuringARun) {
    // The held answer keeps the first run in progress, so the second call meets it. Both calls
    // pass a null callback, which a run accepts.
    http->hold(url("_manifest.json"));
    retriever->RetrieveManifestAndRequiredDLC(false, nullptr);
    try {
        retriever->RetrieveManifestAndRequiredDLC(false, nullptr);
        ADD_FAILURE();
    } catch (const eng::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "Already retrieving");
    }
    // The first run is still going, yet the message is now the one about the end point, so that
    // check comes before the check for a running retrieval.
    retriever->SetDLCEndPoint("");
    try {
        retriever->RetrieveManifestAndRequiredDLC(false, nullptr);
        ADD_FAILURE();
    } catch (const eng::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "DLC end point not set when trying to retrieve DLC");
    }
}

TEST_F(DLCRetrieverTest, TheContainerGivesItsServicesToARetrieverMadeWithItsOwnClient) {
    eng::Container container;
    container.bindInstance<DLCDataManager>(manager);
    container.bindInstance<Quorrel::Groundwell::Configuration::FoundationConfiguration>(configuration);
    container.bindInstance<ConnectivityChecker>(checker);
    eng::FakeHttpClient* client = nullptr;
    // The factory supplies just the client. The container then hands over the bound services,
    // which the timeout seen below confirms.
    container.bind<DLCRetriever>().fromFactory([&client](eng::Container&) {
        auto fake = std::make_unique<eng::FakeHttpClient>();
        client = fake.get();
        return std::make_unique<DLCRetriever>(std::move(fake));
    });
    // Must be set before the retriever is made, since the timeout reaches the client when the
    // services are handed over.
    configuration._timeoutMilliseconds = 1234;
    container.build();
    DLCRetriever& made = container.resolve<DLCRetriever>();
    ASSERT_NE(client, nullptr);
    EXPECT_EQ(client->timeoutMilliseconds(), 1234);

    made.SetDLCEndPoint(base);
    // A manifest with no entries is enough to finish a run, so no other address needs an answer.
    client->respond(url("_manifest.json"), 200, folder.encipher(folder.manifest({})));
    std::optional<bool> result;
    made.RetrieveManifestAndRequiredDLC(false, [&](bool r) { result = r; });
    engine.runUntil([&] { return result.has_value(); }, 50);
    EXPECT_EQ(result, true);
    EXPECT_TRUE(manager.IsManifestLoaded());
}

TEST_F(DLCRetrieverTest, ARetrieverNotYetGivenItsServicesRefusesToStart) {
    // Init is not called here. The end point is set so that the refusal can come just from the
    // absent services, and it arrives as an exception and not through the callback.
    DLCRetriever bare(std::make_unique<eng::FakeHttpClient>());
    bare.SetDLCEndPoint(base);
    bool called = false;
    EXPECT_THROW(bare.RetrieveManifestAndRequiredDLC(false, [&](bool) { called = true; }),
                 eng::InvalidOperationException);
    EXPECT_FALSE(called);
    // A missing client is rejected earlier still, by the constructor.
    EXPECT_THROW(DLCRetriever(nullptr), std::invalid_argument);
}

TEST_F(DLCRetrieverTest, TheEndPointDropsOneTrailingSlash) {
    const std::pair<std::string, std::string> cases[] = {
        {"https://a/b/", "https://a/b"}, {"https://a/b//", "https://a/b/"}, {"https://a", "https://a"}};
    for (const auto& [given, stored] : cases) {
        retriever->SetDLCEndPoint(given);
        EXPECT_EQ(retriever->DLCEndPoint(), stored);
    }
}

TEST_F(DLCRetrieverTest, AManifestThatDoesNotLoadIsFetchedAgainUpToTheRetries) {
    // The request succeeds but its content cannot be deciphered. The exception from the manager
    // does not leave the run; it counts as a failed try, so there are four requests.
    serve("_manifest.json", "xIV-0123456789abcxnot-a-cipher");
    EXPECT_EQ(run(), false);
    EXPECT_EQ(http->requestCount(url("_manifest.json")), 4);
    // Each of the four failed tries also aborts the client once.
    EXPECT_EQ(http->abortCount(), 4);
}

TEST_F(DLCRetrieverTest, AManifestThatCannotBeFetchedEndsTheRunAtOnce) {
    http->failWith(url("_manifest.json"), eng::HttpTransportStatus::ConnectFailure);
    EXPECT_EQ(run(), false);
    // A failed connection for the manifest is not retried, unlike a manifest that arrives and does
    // not load, or a listed file that fails.
    EXPECT_EQ(http->requestCount(url("_manifest.json")), 1);
}

TEST_F(DLCRetrieverTest, OfflineRunsUseOnlyStoredFilesThatMatchTheManifest) {
    // Three runs follow on one retriever without a rebuild, so a failed run must leave it ready to
    // start again. The stored files change between them: no manifest, a manifest with a file that
    // differs, then a file that matches.
    server.online = false;
    EXPECT_EQ(run(), false) << "no stored manifest";

    folder.storeEnciphered("_manifest.json", folder.manifest({{"misc", "Misc", "json", misc}}));
    folder.storeEnciphered("Misc.json", R"({"lives": 99})");
    EXPECT_EQ(run(), false) << "the stored file is not the one the manifest lists";

    folder.storeEnciphered("Misc.json", misc);
    EXPECT_EQ(run(), true);
    EXPECT_TRUE(http->requests().empty());
}

TEST_F(DLCRetrieverTest, OfflineWithoutPermissionFails) {
    server.online = false;
    configuration._canUseOfflineDLC = false;
    // This manifest lists no files that could mismatch, so the failure comes from the setting, and
    // the manifest is not even loaded.
    folder.storeEnciphered("_manifest.json", folder.manifest({}));
    EXPECT_EQ(run(), false);
    EXPECT_FALSE(manager.IsManifestLoaded());
}

TEST_F(DLCRetrieverTest, MD5Checks) {
    folder.storeEnciphered("Misc.json", misc);
    // This hash is compared with that of a file enciphered separately, so the helper must give the
    // same bytes for the same text each time.
    std::string stored = folder.encipher(misc);
    // Empty text gives an empty string, while an empty span of bytes gives the real MD5 of no
    // data. The two overloads are not interchangeable for empty input.
    EXPECT_EQ(DLCRetriever::CalculateMD5(std::string_view("")), "");
    EXPECT_EQ(DLCRetriever::CalculateMD5(std::span<const std::uint8_t>()),
              "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(retriever->CalculateLocalFileMD5Unencrypted("Misc.json"), test::DlcFolder::md5(misc));
    EXPECT_EQ(retriever->CalculateLocalFileMD5Encrypted("Misc.json"), test::DlcFolder::md5(stored));
    EXPECT_EQ(retriever->CalculateLocalFileMD5Encrypted("Missing.json"), "");
    // The plain and enciphered hashes are kept apart: each check accepts its own and refuses the
    // other. RequiresDownload uses the plain one, the kind a manifest lists.
    EXPECT_TRUE(retriever->DoesFileExistAndMD5Match("Misc.json", test::DlcFolder::md5(misc)));
    EXPECT_FALSE(retriever->DoesFileExistAndMD5Match("Misc.json", test::DlcFolder::md5(stored)));
    // A missing file does not pass for an empty one, even when the hash given is that of empty
    // content.
    EXPECT_FALSE(retriever->DoesFileExistAndMD5Match("Missing.json", test::DlcFolder::md5("")));
    EXPECT_TRUE(retriever->DoesFileExistAndMD5MatchEncrypted("Misc.json", test::DlcFolder::md5(stored)));
    EXPECT_FALSE(retriever->DoesFileExistAndMD5MatchEncrypted("Misc.json", test::DlcFolder::md5(misc)));
    EXPECT_FALSE(retriever->RequiresDownload("Misc.json", test::DlcFolder::md5(misc)));
    EXPECT_TRUE(retriever->RequiresDownload("Missing.json", test::DlcFolder::md5(misc)));
    EXPECT_TRUE(log.contains(
        "Missing.json asset missing locally OR MD5 differs from manifest MD5 - requires download"));
}

TEST_F(DLCRetrieverTest, UnsafeNamesAreNeverRequested) {
    bool failed = false;
    // The name is refused before any request is made, and the failure callback runs within the
    // call, without an engine tick.
    retriever->DoRetrieveFileSSL("../secret", nullptr, [&] { failed = true; });
    EXPECT_TRUE(failed);
    EXPECT_TRUE(http->requests().empty());
    EXPECT_TRUE(log.contains("Refusing to download the unsafe file name '../secret'"));
}

}  // namespace
