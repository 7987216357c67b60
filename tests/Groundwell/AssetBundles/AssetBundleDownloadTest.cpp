/*
 * Runs bundle downloads, with and without a version, against a fake HTTP client and a cache folder
 * on disk, and checks the outcome, the requests made and the files left behind. The fixture
 * installs the fake client and registers the cache folder before a test body runs; its helper
 * sends one download and runs the engine until it is done. A versioned download is served from the
 * cache when a good copy is there, so the request count tells a cache hit from a fetch. A body
 * that does not load is not stored, and a damaged copy is replaced.
 */
#include "Groundwell/AssetBundles/AssetBundleDownload.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "Groundwell/AssetBundles/AssetBundle.h"
#include "Groundwell/AssetBundles/AssetBundleCaching.h"
#include "engine/Content/TextAsset.h"
#include "engine/Files/Storage.h"
#include "engine/Http/FakeHttpClient.h"
#include "tests/support/BundleFiles.h"
#include "tests/support/EngineTest.h"

namespace {

using Quorrel::Groundwell::AssetBundles::AssetBundleCache;
using Quorrel::Groundwell::AssetBundles::AssetBundleCaching;
using Quorrel::Groundwell::AssetBundles::AssetBundleDownload;
using Quorrel::Groundwell::AssetBundles::Hash128;
using Result = AssetBundleDownload::Result;

// The last part of the path, "creatures", is also the bundle's name and the folder its cached
// versions are kept in.
const std::string kUrl = "http://cdn.test/Android/creatures";
const Hash128 kVersion = *Hash128::parse("00000000000000000000000000000007");

class AssetBundleDownloadTest : public test::EngineTest {
protected:
    // The raw pointer is taken before the client is moved away, because tests still need it to set
    // answers and count requests. Members are initialised before this body runs, so cacheFolder
    // already has its path and the null default of http cannot overwrite the assignment.
    AssetBundleDownloadTest() {
        auto fake = std::make_unique<eng::FakeHttpClient>();
        http = fake.get();
        eng::setHttpClient(std::move(fake));
        std::filesystem::create_directories(cacheFolder);
        AssetBundleCaching::setCurrentCacheForWriting(AssetBundleCaching::addCache(cacheFolder));
    }

    // Sends a download and runs frames until it is done.
    AssetBundleDownload download(std::optional<Hash128> version = kVersion, std::uint32_t crc = 0) {
        AssetBundleDownload d(kUrl, version, crc);
        d.send();
        EXPECT_FALSE(d.isDone()) << "the outcome never arrives inside send()";
        // The answer is handed over while frames run, so the result is read only after this loop.
        engine.runUntil([&] { return d.isDone(); }, 10);
        return d;
    }
    // Every file in the cache folder, temporary ones included.
    std::vector<std::string> cachedFiles() const {
        std::vector<std::string> files;
        // The iteration order is unspecified, so tests compare names only where at most one file
        // is expected and otherwise compare counts.
        for (const auto& e : std::filesystem::recursive_directory_iterator(cacheFolder))
            if (e.is_regular_file())
                files.push_back(std::filesystem::relative(e.path(), cacheFolder).string());
        return files;
    }

    const std::string file = test::bundleText({test::textEntry("Notes", "hello")});
    const std::filesystem::path cacheFolder = engine.storage().root() / "AssetBundleCache";
    eng::FakeHttpClient* http = nullptr;
};

TEST_F(AssetBundleDownloadTest, AVersionedDownloadIsCachedAndTheNextOneComesFromTheCache) {
    http->respond(kUrl, 200, file);
    auto first = download();
    ASSERT_EQ(first.result(), Result::Success) << first.error();
    EXPECT_EQ(first.responseCode(), 200);
    ASSERT_TRUE(first.assetBundle());
    EXPECT_EQ(first.assetBundle()->name(), "creatures");
    // A copy's path is the bundle name and then the 32-digit version, here
    // creatures/00000000000000000000000000000007.
    EXPECT_EQ(cachedFiles(), std::vector<std::string>{"creatures/" + kVersion.toString()});

    auto second = download();
    ASSERT_EQ(second.result(), Result::Success);
    EXPECT_EQ(second.responseCode(), 0) << "a cached copy";
    EXPECT_EQ(second.assetBundle()->loadAsset<eng::TextAsset>("Notes")->text(), "hello");
    EXPECT_EQ(http->requestCount(kUrl), 1);

    // Another version is fetched; a download without a version is never cached.
    auto other = download(Hash128{1, 2});
    EXPECT_EQ(other.result(), Result::Success);
    EXPECT_EQ(http->requestCount(kUrl), 2);
    // The new version is stored beside the old one, which is kept.
    EXPECT_EQ(cachedFiles().size(), 2u);
    // Two copies of this bundle are cached by now, yet a download without a version still asks the
    // server: the count goes from 2 to 3 and the files stay at two.
    download(std::nullopt);
    EXPECT_EQ(http->requestCount(kUrl), 3);
    EXPECT_EQ(cachedFiles().size(), 2u);
}

TEST_F(AssetBundleDownloadTest, ADownloadThatDoesNotLoadWholeLeavesNothingInTheCache) {
    struct Case {
        const char* what;
        std::string body;
        std::uint32_t crc;
    };
    // Each body arrives with status 200, so the failure comes from loading it and not from the
    // transfer. The first loses its last two bytes; the third is whole but is checked against a
    // CRC one too high.
    const Case cases[] = {
        {"a body cut short", file.substr(0, file.size() - 2), 0},
        {"a body that is not a bundle", "<html>maintenance</html>", 0},
        {"a CRC that does not match", file, test::crcOf(file) + 1},
    };
    for (const auto& c : cases) {
        // Cleared for each case, so the count below holds only this case's error.
        log.clear();
        http->respondOnce(kUrl, eng::FakeHttpClient::answer(200, c.body));
        auto d = download(kVersion, c.crc);
        EXPECT_EQ(d.result(), Result::DataProcessingError) << c.what;
        EXPECT_FALSE(d.assetBundle()) << c.what;
        EXPECT_EQ(log.lines(eng::LogType::Error).size(), 1u) << c.what;
        EXPECT_TRUE(cachedFiles().empty()) << c.what;
    }
    // The next run still fetches, and then keeps the good copy.
    http->respond(kUrl, 200, file);
    // This is the version that failed three times above, so a failed load does not bar a later
    // attempt from fetching and storing it.
    EXPECT_EQ(download(kVersion, test::crcOf(file)).result(), Result::Success);
    EXPECT_EQ(cachedFiles().size(), 1u);
}

TEST_F(AssetBundleDownloadTest, AWriteThatFailsHalfWayLeavesNoCopyAndTheBundleIsStillServed) {
    http->respond(kUrl, 200, file);
    // The fault is set at half the file's size, so that there is a part-written file to clean up.
    engine.storage().injectWriteFault({eng::Storage::WriteFault::Stage::Write, file.size() / 2, 1});
    auto d = download();
    EXPECT_EQ(d.result(), Result::Success);
    EXPECT_TRUE(d.assetBundle());
    // A failed store is only logged; the result stays Success because the bundle itself was
    // received and loaded.
    EXPECT_TRUE(log.contains("was not stored in the download cache"));
    EXPECT_EQ(cachedFiles(), std::vector<std::string>{})
        << "neither a part-written copy nor a temporary file";
    download();
    EXPECT_EQ(http->requestCount(kUrl), 2) << "no copy was taken as good";
}

TEST_F(AssetBundleDownloadTest, ADamagedCachedCopyIsDroppedAndFetchedAgain) {
    AssetBundleCache cache(cacheFolder);
    const std::string damaged = file.substr(0, 10);
    // store() takes the bytes without checking that they form a bundle. Ten bytes are fewer than
    // the twelve of a bundle's header, so this copy cannot load.
    ASSERT_TRUE(
        cache.store("creatures", kVersion,
                    std::span(reinterpret_cast<const std::uint8_t*>(damaged.data()), damaged.size())));
    http->respond(kUrl, 200, file);
    auto d = download();
    EXPECT_EQ(d.result(), Result::Success);
    // 200 and not 0: the answer came from the server although a copy was on disk.
    EXPECT_EQ(d.responseCode(), 200);
    EXPECT_TRUE(log.contains("does not load; it is dropped and downloaded again"));
    // Read through the test's own cache object on the same folder, so the comparison sees what the
    // download wrote to disk.
    EXPECT_EQ(*cache.read("creatures", kVersion), std::vector<std::uint8_t>(file.begin(), file.end()));
}

TEST_F(AssetBundleDownloadTest, FailuresAreTheirKindsAndAnAbortedDownloadDropsItsAnswer) {
    // No answer has been set for the URL yet, and the fake client then replies 404.
    auto notFound = download();
    EXPECT_EQ(notFound.result(), Result::ProtocolError);
    EXPECT_EQ(notFound.responseCode(), 404);
    EXPECT_EQ(notFound.error(), "HTTP/1.1 404 Not Found");

    http->failWith(kUrl, eng::HttpTransportStatus::ConnectFailure);
    auto refused = download(std::nullopt);
    EXPECT_EQ(refused.result(), Result::ConnectionError);
    // A cached copy also has response code 0, so the code alone does not tell a failure; the
    // result does.
    EXPECT_EQ(refused.responseCode(), 0);
    EXPECT_FALSE(refused.error().empty());

    http->respond(kUrl, 200, file);
    http->hold(kUrl);
    AssetBundleDownload aborted(kUrl, std::nullopt, 0);
    aborted.send();
    // One frame lets the request reach the client, which holds it. It is the third, after the 404
    // and the refused connection.
    engine.tick(0.016);
    ASSERT_EQ(http->requestCount(kUrl), 3);
    AssetBundleDownload versioned(kUrl, kVersion, 0);
    versioned.send();
    // No frame has run since the versioned download was sent, so it is aborted before it has made
    // a request.
    aborted.abort();
    versioned.abort();
    // abort() finishes a download at once, without waiting for a frame.
    EXPECT_TRUE(aborted.isDone());
    EXPECT_EQ(aborted.result(), Result::ConnectionError);
    EXPECT_EQ(aborted.error(), "Request aborted");
    http->releaseHeld(kUrl);
    // Frames run after the release so that the late answer has its chance to change the aborted
    // download.
    engine.tickFrames(3);
    EXPECT_EQ(aborted.result(), Result::ConnectionError) << "the late answer is dropped";
    EXPECT_FALSE(aborted.assetBundle());
    EXPECT_EQ(http->requestCount(kUrl), 3) << "the versioned one was aborted before it asked";
    EXPECT_TRUE(cachedFiles().empty());
}

TEST(AssetBundleDownloadNameTest, TheBundleNameIsTheLastPartOfThePath) {
    // The query and the fragment are cut off, a backslash separates parts as a slash does, and a
    // URL that ends in a slash has an empty name.
    const std::pair<const char*, const char*> cases[] = {
        {"http://cdn.test/Android/creatures", "creatures"},
        {"http://cdn.test/Android/creatures?v=3#top", "creatures"},
        {"creatures", "creatures"},
        {"http://cdn.test/dir/", ""},
        {"C:\\bundles\\ui", "ui"},
    };
    for (const auto& [url, name] : cases) EXPECT_EQ(AssetBundleDownload::bundleNameOf(url), name) << url;
}

}  // namespace
