/*
 * Tests how save data moves between an object and its JSON file in the engine's storage. The usual
 * order is LoadState, SetLoadComplete, then SaveState(true); a save asked for too early, while
 * paused or when the write fails leaves the file as it was. FoundationUserData serves for the file
 * handling, while small save classes defined below test buckets, shared keys and nesting depth.
 * The fixture's storage is shared by the objects within a test, so one object can see the file
 * another wrote.
 */
#include "Groundwell/Data/UserGameDataBase.h"

#include <string>
#include <vector>

#include "Groundwell/Data/DataBucketBase.h"
#include "Groundwell/Data/FoundationUserData.h"
#include "engine/Files/Storage.h"
#include "engine/Json/Json.h"
#include "tests/support/EngineTest.h"

namespace {

using Quorrel::Groundwell::Data::DataBucketBase;
using Quorrel::Groundwell::Data::FoundationUserData;
using Quorrel::Groundwell::Data::UserGameDataBase;

// Compared as a whole string, so member order and number format count as well as the values.
// Members read through Value() are wrapped in an object under "_d", and the others are written
// bare.
const char* const kDefaultText =
    R"({"CancelSeconds":{"_d":1.0},"HighGraphics":{"_d":true},"LimitFrameRate":{"_d":false},)"
    R"("IgnoreBackgroundAudio":{"_d":false},"ShouldCheckDeviceGraphicsCapabilities":true,)"
    R"("UserSelectedLanguage":43,"DontAskAgainPermissionStorageWrite":false})";

class SaveFileTest : public test::EngineTest {
protected:
    eng::Storage& storage() { return engine.storage(); }
    // A missing file gives a marker text, so a comparison fails with a readable message.
    std::string fileText(const std::string& name) { return storage().readText(name).value_or("<missing>"); }
};

TEST_F(SaveFileTest, FoundationUserDataAtCreationWritesTheExpectedText) {
    FoundationUserData data;
    EXPECT_EQ(data.ToJson(), kDefaultText);
    data.LoadState();
    data.SetLoadComplete();
    data.SaveState(true);
    EXPECT_EQ(fileText("FoundationUserData.json"), kDefaultText);
}

TEST_F(SaveFileTest, NothingIsWrittenBeforeLoadCompleteOrWithoutForce) {
    FoundationUserData data;
    // Neither LoadState nor SetLoadComplete has run, so even a forced save writes nothing; it is
    // remembered in SaveQueued.
    data.SaveState(true);
    EXPECT_FALSE(storage().exists("FoundationUserData.json"));
    EXPECT_TRUE(data.SaveQueued);

    data.LoadState();
    data.SetLoadComplete();
    FoundationUserData queued;
    queued.LoadState();
    queued.SetLoadComplete();
    // Loading is complete here, so the missing force is the one thing that holds the write back.
    queued.SaveState(false);
    EXPECT_FALSE(storage().exists("FoundationUserData.json"));
    // The forced save writes the file and leaves no request waiting.
    queued.SaveState(true);
    EXPECT_TRUE(storage().exists("FoundationUserData.json"));
    EXPECT_FALSE(queued.SaveQueued);
}

TEST_F(SaveFileTest, PauseLevelsNest) {
    FoundationUserData data;
    data.LoadState();
    data.SetLoadComplete();
    // Pausing counts levels and isn't a plain switch. Two pauses and one release leave level 1, so
    // the first save below is held back; the second release brings the level to 0 and the next
    // save goes through.
    data.PauseSaving(true);
    data.PauseSaving(true);
    data.PauseSaving(false);
    data.SaveState(true);
    EXPECT_FALSE(storage().exists("FoundationUserData.json"));
    data.PauseSaving(false);
    data.SaveState(true);
    EXPECT_TRUE(storage().exists("FoundationUserData.json"));
    EXPECT_TRUE(log.contains("Pause Saving = True (2)"));
    EXPECT_TRUE(log.contains("Pause Saving = False (0)"));
}

TEST_F(SaveFileTest, LoadingKeepsAbsentMembersAndIgnoresUnknownOnes) {
    storage().writeText("FoundationUserData.json",
                        R"({"HighGraphics":{"_d":false},"UserSelectedLanguage":14,"Gone":[1,2]})");
    FoundationUserData data;
    // The file has no CancelSeconds, so 2.5 must survive the load. It also differs from the
    // creation value of 1.0, which shows that loading doesn't reset members first.
    data.CancelSeconds.SetValue(2.5f);
    // Counts the event over both loads below, which is why the last check expects 2.
    int loaded = 0;
    data.OnDataLoaded.add([&] { ++loaded; });
    EXPECT_TRUE(data.LoadState());
    EXPECT_FALSE(data.HighGraphics.Value());
    EXPECT_EQ(data.UserSelectedLanguage, eng::SystemLanguage::French);
    EXPECT_EQ(data.CancelSeconds.Value(), 2.5f);
    EXPECT_TRUE(log.contains("[FoundationUserData] Loading saved data from "));

    // A second load does not read again but raises the event again.
    storage().writeText("FoundationUserData.json", R"({"HighGraphics":{"_d":true}})");
    EXPECT_TRUE(data.LoadState());
    EXPECT_FALSE(data.HighGraphics.Value());
    EXPECT_EQ(loaded, 2);
}

TEST_F(SaveFileTest, AMissingFileStartsFromTheCreationValues) {
    FoundationUserData data;
    // A missing file counts as a successful load. The read still takes place, on a text of 2
    // characters, and leaves the members at their creation values.
    EXPECT_TRUE(data.LoadState());
    EXPECT_EQ(data.ToJson(), kDefaultText);
    EXPECT_TRUE(log.contains("[FoundationUserData] Data file doesn't exist: "));
    EXPECT_TRUE(log.contains("[FoundationUserData] Overwritting data with (2 chars)"));
}

// A save is the player's data: a read logs its size, and the whole text only under the debug switch.
TEST_F(SaveFileTest, AReadLogsTheTextsSizeAndTheTextOnlyUnderTheDebugSwitch) {
    const std::string text = R"({"HighGraphics":{"_d":false},"UserSelectedLanguage":14})";
    for (const bool dump : {false, true}) {
        SCOPED_TRACE(dump ? "dumped" : "by size");
        log.clear();
        // The switch is reached through the class, without an object, so it isn't tied to the one
        // created below.
        UserGameDataBase::DumpsReadText() = dump;
        FoundationUserData data;
        data.FromJsonOverwrite(text);
        // The two log lines exclude each other: the whole text with the switch on, the size alone
        // with it off.
        EXPECT_EQ(log.contains(text), dump);
        EXPECT_EQ(log.contains("[FoundationUserData] Overwritting data with (" + std::to_string(text.size()) +
                               " chars)"),
                  !dump);
    }
}

TEST_F(SaveFileTest, AWrongTypeStopsTheReadKeepsEarlierMembersAndTheFile) {
    // The members are read in the order of this text. HighGraphics is taken, "yes" fails as a
    // boolean, and the language after it is never reached.
    const std::string broken =
        R"({"HighGraphics":{"_d":false},"LimitFrameRate":{"_d":"yes"},"UserSelectedLanguage":14})";
    storage().writeText("FoundationUserData.json", broken);
    FoundationUserData data;
    int loaded = 0;
    data.OnDataLoaded.add([&] { ++loaded; });
    EXPECT_FALSE(data.LoadState());
    // A failed load doesn't raise the event, so listeners aren't told of half-read data.
    EXPECT_EQ(loaded, 0);
    EXPECT_FALSE(data.HighGraphics.Value());                             // read before the error
    EXPECT_EQ(data.UserSelectedLanguage, eng::SystemLanguage::Unknown);  // after it
    EXPECT_TRUE(log.contains("[FoundationUserData] Failed to load state: "));
    // The unreadable file is kept beside the one the next save writes.
    data.SetLoadComplete();
    // Saving is allowed after a failed load once SetLoadComplete is called. This is why the
    // unreadable text has to be set aside first: the new file takes its name.
    data.SaveState(true);
    EXPECT_EQ(fileText("FoundationUserData.json.corrupt"), broken);
}

TEST_F(SaveFileTest, AFailedWriteKeepsThePreviousFileWholeAndTheRequestQueued) {
    FoundationUserData data;
    data.LoadState();
    data.SetLoadComplete();
    data.SaveState(true);
    const std::string before = fileText("FoundationUserData.json");

    // The value must change, or the text would equal the old one and the comparisons below would
    // prove nothing.
    data.CancelSeconds.SetValue(3.0f);
    // The fault spoils one save; the retry further down succeeds without anything being disarmed.
    storage().injectWriteFault({eng::Storage::WriteFault::Stage::Write, 20, 1});
    data.SaveState(true);
    EXPECT_EQ(fileText("FoundationUserData.json"), before);
    EXPECT_TRUE(data.SaveQueued);
    EXPECT_FALSE(log.lines(eng::LogType::Error).empty());

    // The failed request is still queued, and this call carries it out.
    EXPECT_TRUE(data.SaveStateQueued());
    EXPECT_NE(fileText("FoundationUserData.json"), before);
}

TEST_F(SaveFileTest, ResetDeletesTheFileAndOnlyResetsTheCancelWindow) {
    FoundationUserData data;
    data.LoadState();
    data.SetLoadComplete();
    data.CancelSeconds.SetValue(4.0f);
    // Set away from its default of true, to show that the reset leaves it alone.
    data.HighGraphics.SetValue(false);
    data.SaveState(true);
    data.ResetState();
    EXPECT_FALSE(storage().exists("FoundationUserData.json"));
    EXPECT_EQ(data.CancelSeconds.Value(), 1.0f);
    EXPECT_FALSE(data.HighGraphics.Value());
    data.SaveState(true);  // loading stays complete: the defaults are written
    EXPECT_TRUE(storage().exists("FoundationUserData.json"));

    // An object created with true keeps its hands off the storage in ResetState: the file written
    // just above is still there afterwards.
    FoundationUserData testOnly(true);
    testOnly.LoadState();
    testOnly.SetLoadComplete();
    testOnly.ResetState();
    EXPECT_TRUE(storage().exists("FoundationUserData.json"));
}

// A save class with buckets: the subclass's bucket owns a key its base also uses.
struct Counter : DataBucketBase {
    int count = 0;
    void Clear() override { count = 0; }
    static void describe(eng::json::Members<Counter>& m) {
        m.options(eng::json::RecordOptions::OptIn)
            .member("count", &Counter::count, eng::json::MemberFlags::Include);
    }
};
struct Named : DataBucketBase {
    std::string name = "x";
    void Clear() override { name = "x"; }
    static void describe(eng::json::Members<Named>& m) {
        m.options(eng::json::RecordOptions::OptIn)
            .member("name", &Named::name, eng::json::MemberFlags::Include);
    }
};

// The bucket list holds the addresses of this object's own members, so it is valid only while the
// object stays where it is.
class BaseSave : public UserGameDataBase {
public:
    Counter userData;
    Counter other;
    static void describe(eng::json::Members<BaseSave>& m) {
        const auto in = eng::json::MemberFlags::Include;
        m.options(eng::json::RecordOptions::OptIn)
            .member("userData", &BaseSave::userData, in)
            .member("other", &BaseSave::other, in);
    }

protected:
    void AddDataBuckets() override {
        DataBuckets.push_back(&userData);
        DataBuckets.push_back(&other);
    }
};

// Lists a second member under the key "userData". The later entry takes the key for both writing
// and reading, and the base's bucket of that name drops out of the JSON while staying in the
// object.
class GameSave : public BaseSave {
public:
    GameSave() { SAVE_FILE_NAME = "GameSave.json"; }
    Named gameUserData;
    static void describe(eng::json::Members<GameSave>& m) {
        m.options(eng::json::RecordOptions::OptIn)
            .base<BaseSave>()
            .member("userData", &GameSave::gameUserData, eng::json::MemberFlags::Include);
    }

protected:
    void AddDataBuckets() override {
        // Without the base call, its two buckets would be missing from the list and would keep
        // their old counts when defaults are generated.
        BaseSave::AddDataBuckets();
        DataBuckets.push_back(&gameUserData);
    }
    // Written here and not in BaseSave because *this has the type of the class the function stands
    // in; in the base, the JSON would lack gameUserData.
    std::string WriteMembers() const override { return eng::json::toJson(*this); }
    eng::json::ReadResult ReadMembers(std::string_view json) override {
        return eng::json::fromJsonOverwrite(json, *this);
    }
};

TEST_F(SaveFileTest, ASubclassBucketOwnsTheKeyAndDefaultsClearEveryBucket) {
    GameSave save;
    save.userData.count = 3;
    save.other.count = 4;
    save.gameUserData.name = "garden";
    EXPECT_EQ(save.ToJson(), R"({"other":{"count":4},"userData":{"name":"garden"}})");
    save.FromJsonOverwrite(R"({"userData":{"name":"read"},"other":{"count":9}})");
    EXPECT_EQ(save.gameUserData.name, "read");
    // Still the 3 set above: the JSON for "userData" went to the other bucket.
    EXPECT_EQ(save.userData.count, 3);
    EXPECT_EQ(save.other.count, 9);
    // Clearing goes through the bucket list and not through the JSON keys, so it also reaches the
    // base's userData.
    save.GenerateDefaultState();
    EXPECT_EQ(save.userData.count, 0);
    EXPECT_EQ(save.other.count, 0);
    EXPECT_EQ(save.gameUserData.name, "x");
    EXPECT_TRUE(log.contains("[GameSave] GenerateDefaultState - wiping data buckets."));
}

// A save holding a free-form tree, so how deep it nests is up to the data.
class TreeSave : public UserGameDataBase {
public:
    TreeSave() { SAVE_FILE_NAME = "TreeSave.json"; }
    eng::json::Value tree;
    static void describe(eng::json::Members<TreeSave>& m) {
        m.options(eng::json::RecordOptions::OptIn)
            .member("tree", &TreeSave::tree, eng::json::MemberFlags::Include);
    }

protected:
    // The tree isn't a bucket, so there is nothing to add.
    void AddDataBuckets() override {}
    std::string WriteMembers() const override { return eng::json::toJson(*this); }
    eng::json::ReadResult ReadMembers(std::string_view json) override {
        return eng::json::fromJsonOverwrite(json, *this);
    }
};

// Wraps a leaf from the inside out: 0 levels give "leaf" and 2 give [["leaf"]]. A loop with moves
// keeps the cost to one step a level, where copying would repeat the whole tree each time.
eng::json::Value nestedArrays(int levels) {
    eng::json::Value v = "leaf";
    for (int i = 0; i < levels; ++i) {
        eng::json::Value outer = eng::json::Value::array();
        outer.push_back(std::move(v));
        v = std::move(outer);
    }
    return v;
}

TEST_F(SaveFileTest, ASaveTooDeepToReadBackIsRefusedAndThePreviousFileKept) {
    TreeSave save;
    save.LoadState();
    save.SetLoadComplete();
    // With the file's own object, 511 arrays are exactly as deep as the reader takes.
    save.tree = nestedArrays(511);
    save.SaveState(true);
    EXPECT_FALSE(save.SaveQueued);
    // Kept as the reference: no refused save below may change this text.
    const std::string deepest = fileText("TreeSave.json");
    {
        // A fresh object is needed, because one that has loaded doesn't read the file again.
        TreeSave reread;
        EXPECT_TRUE(reread.LoadState());
        EXPECT_EQ(reread.tree, save.tree);
    }

    // One array more makes 513 levels with the outer object, past the limit of 512. The save is
    // refused and stays queued, so the file can still be loaded after a restart.
    save.tree = nestedArrays(512);
    save.SaveState(true);
    EXPECT_TRUE(save.SaveQueued);
    EXPECT_EQ(fileText("TreeSave.json"), deepest);
    EXPECT_TRUE(log.contains("The maximum nesting depth of 512 has been exceeded"));
    TreeSave afterRestart;
    EXPECT_TRUE(afterRestart.LoadState());

    // Far beyond the limit, where code that calls itself once a level could use up the stack.
    save.tree = nestedArrays(100'000);
    save.SaveState(true);
    EXPECT_EQ(fileText("TreeSave.json"), deepest);
}

}  // namespace
