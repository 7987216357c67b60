/*
 * Drives Storage on a real temporary folder and checks both its answers and what is on the disk.
 * Files are also put and read through TempFolder, which goes round the Storage under test, so a
 * write is judged by the file itself and a file can change behind the Storage's back. Write
 * failures come from injectWriteFault, whose fault is used up by the writes that follow, or from
 * real obstacles such as a folder in the way. An observer tells which steps of a write reached the
 * disk.
 */
#include "engine/Files/Storage.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Crypto/Bytes.h"
#include "tests/support/TempFolder.h"

namespace {

using Stage = eng::Storage::WriteFault::Stage;

class StorageTest : public ::testing::Test {
protected:
    test::TempFolder folder;
    // A subfolder as the root leaves room beside it for files outside the root, such as
    // elsewhere.txt.
    eng::Storage storage{folder.path() / "data"};
};

TEST_F(StorageTest, WritesAndReadsTextAndBytes) {
    ASSERT_TRUE(storage.writeText("save.json", "{\"a\":1}"));
    EXPECT_EQ(storage.readText("save.json"), "{\"a\":1}");
    EXPECT_EQ(folder.get("data/save.json"), "{\"a\":1}");

    // The zero bytes show that the length and not a terminator ends the data.
    const std::vector<std::uint8_t> bytes{0, 1, 0xFF, 0, 7};
    ASSERT_TRUE(storage.writeBytes("blob.bin", bytes));
    EXPECT_EQ(storage.readBytes("blob.bin"), bytes);

    ASSERT_TRUE(storage.writeText("save.json", ""));  // overwrite with nothing
    // An empty file reads as an empty text, which is not the same as the empty result for a
    // missing file.
    EXPECT_EQ(storage.readText("save.json"), "");
}

TEST_F(StorageTest, PathsJoinToTheRootAndAbsolutePathsPassThrough) {
    EXPECT_EQ(storage.pathFor("a.json"), folder.path() / "data" / "a.json");
    const auto elsewhere = folder.path() / "elsewhere.txt";
    EXPECT_EQ(storage.pathFor(elsewhere.string()), elsewhere);
    ASSERT_TRUE(storage.writeText(elsewhere.string(), "x"));
    EXPECT_EQ(folder.get("elsewhere.txt"), "x");
}

TEST_F(StorageTest, ExistsRemoveAndListSeeOnlyFiles) {
    // Put in the order b, a, while list() is expected to give the names sorted.
    folder.put("data/b.json", "b");
    folder.put("data/a.json", "a");
    folder.put("data/sub/c.json", "c");
    EXPECT_TRUE(storage.exists("a.json"));
    EXPECT_FALSE(storage.exists("sub"));  // a folder is not a file
    EXPECT_FALSE(storage.exists("missing.json"));
    EXPECT_EQ(storage.list(), (std::vector<std::string>{"a.json", "b.json"}));
    EXPECT_EQ(storage.list("sub"), std::vector<std::string>{"c.json"});
    EXPECT_EQ(storage.list("nowhere"), std::vector<std::string>{});

    EXPECT_TRUE(storage.remove("a.json"));
    EXPECT_FALSE(storage.exists("a.json"));
    std::string error;
    EXPECT_FALSE(storage.remove("a.json", &error));  // already gone: false, but not an error
    EXPECT_TRUE(error.empty());
}

TEST_F(StorageTest, MissingOrUnreadableFilesReadAsNothingWithAReason) {
    std::string error;
    EXPECT_FALSE(storage.readText("missing.json", &error));
    EXPECT_NE(error.find("missing.json"), std::string::npos) << error;
    // Putting a file inside makes data/dir a folder: the name exists but cannot be read as a file.
    folder.put("data/dir/x", "");
    EXPECT_FALSE(storage.readBytes("dir", &error));
}

TEST_F(StorageTest, TextReadsDropAByteOrderMark) {
    folder.put("data/bom.json", "\xEF\xBB\xBF{}");
    EXPECT_EQ(storage.readText("bom.json"), "{}");
    // The raw read keeps the mark: 3 bytes of it and 2 for the braces.
    EXPECT_EQ(storage.readBytes("bom.json")->size(), 5u);
}

TEST_F(StorageTest, AFailedWriteLeavesTheOldFileWholeAndNoTemporaryFile) {
    struct Case {
        const char* what;
        eng::Storage::WriteFault fault;
    };
    const Case cases[] = {
        {"disk full part-way", {Stage::Write, 3}},
        {"disk full at once", {Stage::Write, 0}},
        {"flush fails", {Stage::Flush}},
        {"rename fails", {Stage::Rename}},
    };
    const std::string old = "{\"coins\":100,\"gems\":5}";
    for (const Case& c : cases) {
        // This write has to come before the fault is set, or it would use the fault up itself.
        ASSERT_TRUE(storage.writeText("save.json", old));
        storage.injectWriteFault(c.fault);
        std::string error;
        EXPECT_FALSE(storage.writeText("save.json", "{\"coins\":999999}", &error)) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
        EXPECT_EQ(storage.readText("save.json"), old) << c.what;
        EXPECT_EQ(storage.list(), std::vector<std::string>{"save.json"}) << c.what;
    }
    // The fault was used up: the next write goes through.
    EXPECT_TRUE(storage.writeText("save.json", "new"));
    EXPECT_EQ(storage.readText("save.json"), "new");
}

TEST_F(StorageTest, AFailedFirstWriteLeavesNoFile) {
    storage.injectWriteFault({Stage::Write, 2});
    EXPECT_FALSE(storage.writeText("fresh.json", "{}"));
    EXPECT_FALSE(storage.exists("fresh.json"));
    EXPECT_TRUE(storage.list().empty());
}

TEST_F(StorageTest, AFaultCanRepeat) {
    // The third field is the number of writes that fail: 2 here, so the third attempt goes
    // through. Left out, as in the tests above, it means one.
    storage.injectWriteFault({Stage::Rename, 0, 2});
    EXPECT_FALSE(storage.writeText("a", "1"));
    EXPECT_FALSE(storage.writeText("a", "2"));
    EXPECT_TRUE(storage.writeText("a", "3"));
    EXPECT_EQ(storage.readText("a"), "3");
}

TEST_F(StorageTest, RealFailuresAreReportedToo) {
    std::string error;
    // A write does not create the folders on the way to its file, so this one fails without any
    // injected fault.
    EXPECT_FALSE(storage.writeText("no/such/folder/x.json", "{}", &error));
    EXPECT_FALSE(error.empty());

    folder.put("data/taken/inner.txt", "keep");
    EXPECT_FALSE(storage.writeText("taken", "over a folder", &error));
    EXPECT_EQ(folder.get("data/taken/inner.txt"), "keep");
    EXPECT_EQ(storage.list(), std::vector<std::string>{});  // no temporary file left behind
}

TEST_F(StorageTest, LargeFilesRoundTrip) {
    // The extra 17 bytes keep the size from being a multiple of a usual block size. The pattern i
    // * 31, cut to a byte, repeats only every 256 bytes (index 9 gives 279 - 256 = 23), so a piece
    // lost or shifted by any other distance shows.
    std::vector<std::uint8_t> big(3 * 1024 * 1024 + 17);
    for (std::size_t i = 0; i < big.size(); ++i) big[i] = static_cast<std::uint8_t>(i * 31);
    ASSERT_TRUE(storage.writeBytes("big.bin", big));
    EXPECT_EQ(storage.readBytes("big.bin"), big);
}

// What the disk was asked to do, in order: "sync" (the temporary file), "write", "folder" (its sync) and
// "same" (nothing written).
struct DiskEvents {
    std::vector<std::string> seen;
    void operator()(const eng::Storage::FileEvent& event) {
        using Kind = eng::Storage::FileEvent::Kind;
        const char* name = "same";
        if (event.kind == Kind::Write) name = "write";
        if (event.kind == Kind::FileSync) name = "sync";
        if (event.kind == Kind::FolderSync) name = "folder";
        // The steps below expect "a.json folder", so the event for the folder's sync has to carry
        // the path of the file and not that of the folder.
        seen.push_back(event.path.filename().string() + " " + name);
    }
};

// A write of the bytes the file holds leaves it alone; any other goes to the disk with one sync of the
// file and one of its folder. What is on the disk decides, not what this Storage wrote last: a file
// changed or removed behind its back is written again.
TEST_F(StorageTest, OnlyAChangeReachesTheDiskWithOneSyncOfTheFileAndOneOfTheFolder) {
    // The observer shares ownership of the recorder, so it and the test see one list. It also
    // keeps the recorder alive if a failed ASSERT leaves the test before the observer is taken
    // off: the fixture's storage outlives the locals of the test.
    auto events = std::make_shared<DiskEvents>();
    storage.setObserver([events](const eng::Storage::FileEvent& e) { (*events)(e); });
    // The order is part of the check. Syncing the temporary file before it takes the name keeps a
    // crash from leaving that name on content that did not reach the disk; the folder's sync
    // afterwards makes the new name itself last.
    const std::vector<std::string> written{"a.json sync", "a.json write", "a.json folder"};
    const std::vector<std::string> same{"a.json same"};
    struct Step {
        const char* what;
        // Empty when nothing happens between two writes; the loop tests for that, since calling an
        // empty std::function throws.
        std::function<void(test::TempFolder&)> before;
        std::string text;
        std::vector<std::string> events;
    };
    // The steps build on each other: each meets the file as the one before left it, so they cannot
    // be reordered freely. The third writes 7 bytes over 7 and the fifth 9 over 9, which a
    // comparison of sizes alone would take for unchanged.
    const Step steps[] = {
        {"a new file", {}, "{\"a\":1}", written},
        {"the same bytes", {}, "{\"a\":1}", same},
        {"other bytes of the same size", {}, "{\"a\":2}", written},
        {"a longer text that starts alike", {}, "{\"a\":2}  ", written},
        {"the file changed behind its back", [](test::TempFolder& f) { f.put("data/a.json", "{\"a\":3}  "); },
         "{\"a\":2}  ", written},
        {"the file removed", [](test::TempFolder& f) { std::filesystem::remove(f.path() / "data/a.json"); },
         "{\"a\":2}  ", written},
        {"nothing again", {}, "", written},
        {"nothing over nothing", {}, "", same},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        if (step.before) step.before(folder);
        events->seen.clear();
        ASSERT_TRUE(storage.writeText("a.json", step.text));
        EXPECT_EQ(events->seen, step.events);
        EXPECT_EQ(folder.get("data/a.json"), step.text);
    }
    // An unchanged write keeps the very file: nothing was replaced.
    ASSERT_TRUE(storage.writeText("b.json", "kept"));
    // A write that goes through renames a new file over the old one, which gives the name another
    // inode number. The same number before and after therefore means that no file was swapped in.
    const auto inode = [&] {
        struct stat info {};
        ::stat((folder.path() / "data/b.json").c_str(), &info);
        return info.st_ino;
    };
    const auto before = inode();
    ASSERT_TRUE(storage.writeText("b.json", "kept"));
    EXPECT_EQ(inode(), before);
    // An injected fault is for the write itself: it fails even with the bytes the file holds.
    storage.injectWriteFault({Stage::Flush});
    EXPECT_FALSE(storage.writeText("b.json", "kept"));
    EXPECT_EQ(folder.get("data/b.json"), "kept");
    storage.setObserver({});
}

// What a process killed between creating its temporary file and the rename leaves behind.
TEST_F(StorageTest, OpeningTheFolderRemovesTemporaryFilesOfUnfinishedWrites) {
    const std::string leftOvers[] = {
        "data/.save.json.4242.1.tmp",            // named by process id and counter
        "data/.save.json.0123456789abcdef.tmp",  // named with a random part
        "data/DLC/.table.json.77.12.tmp",        // beside a file in a subfolder
        "data/.PlayerPrefs.json.fedcba9876543210.tmp",
    };
    // Each of these misses the pattern by one part: no leading dot, no id before the ending, 4 hex
    // digits instead of 16, or an x where the counter should be.
    const std::string kept[] = {
        "data/save.json",   "data/.hidden",          "data/notes.tmp",
        "data/.config.tmp", "data/.a.json.12ab.tmp", "data/.save.json.4242.x.tmp",
    };
    for (const auto& name : leftOvers) folder.put(name, std::string(1000, 'x'));
    for (const auto& name : kept) folder.put(name, "keep");

    // Opening does the sweep. The fixture's own storage was opened before these files were put, so
    // it cannot have removed them.
    eng::Storage reopened(folder.path() / "data");
    for (const auto& name : leftOvers) EXPECT_FALSE(std::filesystem::exists(folder.path() / name)) << name;
    for (const auto& name : kept) EXPECT_EQ(folder.get(name), "keep") << name;
    EXPECT_EQ(reopened.removeStaleTemporaryFiles(), 0u);
}

// A left-over temporary of an earlier process that had the same id must not block a save.
TEST_F(StorageTest, LeftOverTemporaryNamesDoNotBlockAWrite) {
    const std::string pid = std::to_string(::getpid());
    // Takes the counters 1 to 200 under the id of this very process. The storage is already open,
    // so its sweep on opening does not clear them away.
    for (int n = 1; n <= 200; ++n)
        folder.put("data/.save.json." + pid + "." + std::to_string(n) + ".tmp", "old");
    std::string error;
    EXPECT_TRUE(storage.writeText("save.json", "{}", &error)) << error;
    EXPECT_EQ(storage.readText("save.json"), "{}");
}

TEST(StorageNames, TemporaryNamesAreRecognised) {
    EXPECT_TRUE(eng::Storage::isTemporaryName(".a.1.2.tmp"));
    // The part before the random digits may itself hold dots; the digits have to be lower case, as
    // the refused name in capitals shows.
    EXPECT_TRUE(eng::Storage::isTemporaryName(".a.b.00000000ffffffff.tmp"));
    EXPECT_FALSE(eng::Storage::isTemporaryName("a.1.2.tmp"));
    // Between the leading dot and the two numbers there is no file name left.
    EXPECT_FALSE(eng::Storage::isTemporaryName("..1.2.tmp"));
    EXPECT_FALSE(eng::Storage::isTemporaryName(".a.00000000FFFFFFFF.tmp"));
    EXPECT_FALSE(eng::Storage::isTemporaryName(".1.tmp"));
    EXPECT_FALSE(eng::Storage::isTemporaryName(".tmp"));
}

}  // namespace
