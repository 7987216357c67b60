// The offline queue files: growth, the first record's drop, an unreadable file moved aside, and an
// interrupted write that leaves the previous list whole.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <unordered_set>

#include "engine/Files/Storage.h"
#include "engine/Runtime/Engine.h"
#include "platform-server/AddHC.h"
#include "platform-server/Constants.h"
#include "platform-server/MarkAsRead.h"
#include "platform-server/OfflineQueueFile.h"
#include "platform-server/ReturnedDataSerialiser.h"
#include "platform-server/ServerConstants.h"
#include "tests/support/EngineTest.h"

namespace {

// gtest builds a new fixture for each test. Members are initialised before the constructor body,
// in declaration order, so name is looked up before the constants are injected and must stand
// above queue, which is built from it.
class OfflineQueueFileTest : public test::EngineTest {
protected:
    OfflineQueueFileTest() { Stagehold::Constants::InjectServerConstantsOfGame(&asset); }

    // last_transaction keeps its default, which the body check further down expects to be 0.
    static Stagehold::AddHC earning(const char* source, int amount) {
        Stagehold::AddHC record;
        record.source = source;
        record.amount = amount;
        return record;
    }
    // Where the queue's file lies on storage, so that a test can read or replace its raw text
    // behind the queue's back.
    std::string path() const { return Stagehold::ReturnedDataSerialiser::FullPath(name); }

    Stagehold::ServerConstants asset;
    // at() throws when the key is missing, so a renamed cache entry fails the fixture instead of
    // testing some other file.
    std::string name = Stagehold::Constants::CacheFileNames().at("ADD_HC");
    Stagehold::OfflineQueueFile queue{name};
};

TEST_F(OfflineQueueFileTest, GrowsInOrderAndLosesOnlyItsFirstRecord) {
    queue.Append(earning("a", 5));
    queue.Append(earning("b", 7));
    queue.Append(earning("c", 9));
    auto records = queue.Records();
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0]["source"], eng::json::Value("a"));
    EXPECT_EQ(records[2]["amount"], eng::json::Value(9));
    // Enciphered on disk.
    EXPECT_EQ(eng::engine().storage().readText(path())->find("source"), std::string::npos);

    // "b" moves up to index 0. The two drops after the next check take "b" and "c", and a queue
    // emptied that way has no file left, rather than a file holding an empty list.
    queue.DropFirst();
    records = queue.Records();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0]["source"], eng::json::Value("b"));
    queue.DropFirst();
    queue.DropFirst();
    EXPECT_FALSE(queue.Exists());
}

TEST_F(OfflineQueueFileTest, AnUnreadableFileIsMovedAsideAndAFreshQueueStarts) {
    struct Case {
        const char* name;
        std::string content;
    };
    // The first and last contents fail at deciphering. The middle two decipher well but have the
    // wrong shape: an object instead of a list, and a record whose source is an array instead of
    // text.
    const std::vector<Case> cases = {
        {"not cipher digits", "hello"},
        {"cipher of a non-list", Stagehold::ReturnedDataSerialiser::Encode("{\"a\":1}")},
        {"cipher of a list of other records",
         Stagehold::ReturnedDataSerialiser::Encode("[{\"source\":[1]}]")},
        {"wrong length", "12"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Names left by the previous pass must go first, or the exists() check below would pass
        // without this case having moved anything.
        eng::engine().storage().remove(path() + ".unreadable");
        eng::engine().storage().remove(path() + ".unreadable.1");
        eng::engine().storage().writeText(path(), c.content);
        // This append meets the unreadable text, sets it aside and starts a list that holds only
        // the new record.
        queue.Append(earning("new", 1));
        auto records = queue.Records();
        ASSERT_EQ(records.size(), 1u);
        EXPECT_EQ(records[0]["source"], eng::json::Value("new"));
        EXPECT_TRUE(eng::engine().storage().exists(path() + ".unreadable"));
        EXPECT_TRUE(log.contains("moved aside"));
        queue.Delete();
    }
}

TEST_F(OfflineQueueFileTest, ASecondUnreadableFileDoesNotReplaceTheFirstOneSetAside) {
    eng::engine().storage().writeText(path(), "111");
    queue.Append(earning("a", 1));
    // The first append left a readable queue, so the test overwrites it to make it unreadable
    // again. The second file then gets the suffix ".unreadable.1", because ".unreadable" is taken.
    eng::engine().storage().writeText(path(), "222");
    queue.Append(earning("b", 1));
    EXPECT_EQ(eng::engine().storage().readText(path() + ".unreadable"), std::optional<std::string>("111"));
    EXPECT_EQ(eng::engine().storage().readText(path() + ".unreadable.1"), std::optional<std::string>("222"));
}

TEST_F(OfflineQueueFileTest, AnInterruptedAppendLeavesThePreviousListWhole) {
    queue.Append(earning("kept", 3));
    // The list is never reset between the stages. A "lost" record that slipped in at one stage
    // would still be there at the next and break the size check.
    for (auto stage : {eng::Storage::WriteFault::Stage::Write, eng::Storage::WriteFault::Stage::Flush,
                       eng::Storage::WriteFault::Stage::Rename}) {
        eng::engine().storage().injectWriteFault({stage, 10, 1});
        queue.Append(earning("lost", 4));
        auto records = queue.Records();
        ASSERT_EQ(records.size(), 1u);
        EXPECT_EQ(records[0]["source"], eng::json::Value("kept"));
    }
    // The storage belongs to the engine and not to the queue, so a fault is cleared there
    // explicitly.
    eng::engine().storage().clearWriteFault();
}

TEST_F(OfflineQueueFileTest, AProcessKilledWhileAppendingLeavesAWholeQueue) {
    queue.Append(earning("first", 1));
    // The child tells after each append; the kill comes once a few are in, while it goes on appending.
    constexpr int appendsBeforeTheKill = 3;
    int told[2];
    ASSERT_EQ(pipe(told), 0);
    // The child gets its own copy of the queue object but works on the same file, so the parent
    // can judge afterwards what the kill left on disk.
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        // Appends until killed.
        ::close(told[0]);
        // The loop has no exit, so the child never runs the parent's assertions below. Each amount
        // equals the loop count, which lets the parent spot a gap or a repeat.
        for (int i = 0;; ++i) {
            queue.Append(earning("more", i));
            const char done = 1;
            // The byte goes out after Append has returned, so each byte heard stands for one
            // finished append. Reports stop after three because the parent then closes its read
            // end, and a further write would end the child by SIGPIPE before the intended kill.
            if (i < appendsBeforeTheKill) (void)!::write(told[1], &done, 1);
        }
    }
    ::close(told[1]);
    int heard = 0;
    while (heard < appendsBeforeTheKill) {
        pollfd readable{told[0], POLLIN, 0};
        ASSERT_GT(::poll(&readable, 1, 60'000), 0) << "the child appended nothing for a minute";
        char done = 0;
        // The parent has closed its own write end, so if the child dies early read() returns 0 and
        // the assertion fails instead of waiting for a byte that cannot come.
        ASSERT_EQ(::read(told[0], &done, 1), 1);
        ++heard;
    }
    ::close(told[0]);
    ASSERT_EQ(kill(child, SIGKILL), 0);
    int status = 0;
    // Waiting reaps the child and makes sure that nothing writes to the file any more when the
    // queue is read.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));

    const auto records = queue.Records();
    // At least "first" and the three reported appends, thus 4 records. There is no upper limit,
    // since the child goes on until the signal lands.
    ASSERT_GE(records.size(), 1u + appendsBeforeTheKill);
    EXPECT_EQ(records[0]["source"], eng::json::Value("first"));
    EXPECT_FALSE(eng::engine().storage().exists(path() + ".unreadable"));
    for (std::size_t i = 1; i < records.size(); ++i) {
        // Index 1 must hold amount 0, index 4 amount 3, and so on: the surviving list has no hole
        // and no record twice.
        EXPECT_EQ(records[i]["amount"], eng::json::Value(static_cast<int>(i - 1)));
    }
}

TEST_F(OfflineQueueFileTest, ParseReadsOnlyListsOfEncipheredText) {
    EXPECT_TRUE(
        Stagehold::OfflineQueueFile::Parse(Stagehold::ReturnedDataSerialiser::Encode("[1,2]"), nullptr));
    // The same list in plain text is refused, as is empty text. The elements themselves are not
    // judged here, since a list of bare numbers passed above.
    EXPECT_FALSE(Stagehold::OfflineQueueFile::Parse("[1,2]", nullptr));
    EXPECT_FALSE(Stagehold::OfflineQueueFile::Parse("", nullptr));
    // This text deciphers but its JSON breaks off, and the reason is written to the string. The
    // calls above show that nullptr is accepted when no reason is wanted.
    std::string error;
    EXPECT_FALSE(
        Stagehold::OfflineQueueFile::Parse(Stagehold::ReturnedDataSerialiser::Encode("[1,"), &error));
    EXPECT_FALSE(error.empty());
}

TEST_F(OfflineQueueFileTest, EachRecordKeepsTheIdItWasQueuedWithAndTheIdStaysOutOfTheBody) {
    ASSERT_TRUE(queue.Append(earning("a", 5)));
    ASSERT_TRUE(queue.Append(earning("b", 7)));
    const auto first = queue.Records();
    ASSERT_EQ(first.size(), 2u);
    const std::string idA = Stagehold::OfflineQueueFile::IdOf(first[0]);
    EXPECT_EQ(idA.size(), 32u);
    EXPECT_NE(idA, Stagehold::OfflineQueueFile::IdOf(first[1]));
    // Later appends and reads keep the ids of the records already queued.
    ASSERT_TRUE(queue.Append(earning("c", 9)));
    EXPECT_EQ(Stagehold::OfflineQueueFile::IdOf(queue.Records()[0]), idA);
    EXPECT_EQ(Stagehold::OfflineQueueFile::IdOf(queue.RecordsWithIds()->at(0)), idA);
    // Without its id the record is exactly the three fields of AddHC, in this order.
    EXPECT_EQ(Stagehold::OfflineQueueFile::WithoutId(first[0]).dump(),
              R"({"source":"a","amount":5,"last_transaction":0})");
}

TEST_F(OfflineQueueFileTest, RecordsOfAnOlderFileGetIdsOnDiskBeforeTheyAreSent) {
    // Written straight to storage, because Append would already give the records ids.
    eng::engine().storage().writeText(
        path(),
        Stagehold::ReturnedDataSerialiser::Encode(
            R"([{"source":"old","amount":1,"last_transaction":0},{"source":"old","amount":2,"last_transaction":0}])"));
    const auto records = queue.RecordsWithIds();
    ASSERT_TRUE(records);
    ASSERT_EQ(records->size(), 2u);
    const std::string id = Stagehold::OfflineQueueFile::IdOf((*records)[0]);
    EXPECT_FALSE(id.empty());
    // Written back: a second read (as after a restart) gives the same ids.
    EXPECT_EQ(Stagehold::OfflineQueueFile::IdOf(queue.RecordsWithIds()->at(0)), id);
    EXPECT_EQ((*records)[1]["amount"], eng::json::Value(2));

    // Ids that cannot be written are not handed out.
    eng::engine().storage().writeText(path(), Stagehold::ReturnedDataSerialiser::Encode(
                                                  R"([{"source":"old","amount":3,"last_transaction":0}])"));
    eng::engine().storage().injectWriteFault({eng::Storage::WriteFault::Stage::Write, 0, 1});
    // An id that exists only in memory would be replaced by another at the next read, so the call
    // returns no list at all. The record itself stays in the file, as the last check shows.
    EXPECT_FALSE(queue.RecordsWithIds());
    eng::engine().storage().clearWriteFault();
    EXPECT_EQ(queue.Records().size(), 1u);
}

TEST_F(OfflineQueueFileTest, DroppingAnsweredRecordsKeepsTheOthersAndThoseAppendedMeanwhile) {
    for (int i = 0; i < 4; ++i) queue.Append(earning("r", i));
    // A snapshot taken before "late" is queued, as when a replay is under way while the game goes
    // on earning.
    const auto sent = *queue.RecordsWithIds();
    queue.Append(earning("late", 9));
    // Records are matched by id and not by position: amounts 0 and 2 go, while 1, 3 and the late
    // one stay in order.
    queue.DropRecords(
        {Stagehold::OfflineQueueFile::IdOf(sent[0]), Stagehold::OfflineQueueFile::IdOf(sent[2])});
    auto rest = queue.Records();
    ASSERT_EQ(rest.size(), 3u);
    EXPECT_EQ(rest[0]["amount"], eng::json::Value(1));
    EXPECT_EQ(rest[1]["amount"], eng::json::Value(3));
    EXPECT_EQ(rest[2]["source"], eng::json::Value("late"));
    std::unordered_set<std::string> all;
    for (const auto& record : rest) all.insert(Stagehold::OfflineQueueFile::IdOf(record));
    queue.DropRecords(all);
    EXPECT_FALSE(queue.Exists());
}

TEST_F(OfflineQueueFileTest, AnAppendThatCannotBeWrittenSaysSo) {
    eng::engine().storage().injectWriteFault({eng::Storage::WriteFault::Stage::Rename, 0, 1});
    EXPECT_FALSE(queue.Append(earning("lost", 4)));
    eng::engine().storage().clearWriteFault();
    EXPECT_TRUE(log.contains("could not write the queue"));
    // The failed append left nothing behind, so this one makes a list of one record and not two.
    EXPECT_TRUE(queue.Append(earning("kept", 4)));
    EXPECT_EQ(queue.Records().size(), 1u);
}

}  // namespace
