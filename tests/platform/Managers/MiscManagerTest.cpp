// Misc values: the parse order of a value's text, the downloaded overlay, the online and offline starts,
// and the faults of a damaged overlay list, thousands separators and an empty dictionaries table.
#include "platform/Managers/MiscManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Groundwell/DLC/DLCDataManager.h"
#include "platform-server/IPlatformServer.h"
#include "platform-server/ServerConstants.h"
#include "tests/support/DlcFolder.h"
#include "tests/support/EngineTest.h"
#include "tests/support/FakeRecordTables.h"
#include "tests/support/StubPlatformServer.h"

namespace {

using VerrinGamePlatform::Data::CustomItemValue;
using VerrinGamePlatform::Data::MiscDictionaries;
using VerrinGamePlatform::Data::MiscItem;
using VerrinGamePlatform::Managers::MiscManager;

// The two flags are public so a test can flip them between starts. CheckConnectionStatus does
// nothing here, so the answers change only when a test writes a flag.
class OnlineSwitch : public test::StubPlatformServer {
public:
    bool IsDeviceConnectedToANetwork() const override { return network; }
    bool IsOnline() const override { return online; }
    void CheckConnectionStatus() override {}
    bool network = true;
    bool online = true;
};

// OnAfterDeserialize is called by hand because no deserialiser runs on a row built in code. A
// std::nullopt value and an empty text stay different, which the tests for missing values rely on.
std::shared_ptr<MiscItem> row(int id, std::string key, std::optional<std::string> value) {
    auto item = std::make_shared<MiscItem>();
    item->id = id;
    item->key = std::move(key);
    item->value = std::move(value);
    item->OnAfterDeserialize();
    return item;
}

class MiscManagerTest : public test::EngineTest {
protected:
    MiscManagerTest() {
        dictionaries.items.push_back(std::make_shared<MiscDictionaries>());
        // Both entries carry the same key with different values, 3 and 9, so the value a lookup
        // returns tells which entry was found.
        dictionaries.items[0]->customItemValues = {CustomItemValue{{0}, "FROGFOOD_A", "Frog food", 3},
                                                   CustomItemValue{{1}, "FROGFOOD_A", "Later", 9}};
        // Init comes before the tests add their rows. The rows still count because the table is
        // read at a start, not here.
        misc.Init(table, dictionaries, server, downloads);
    }

    // Ids run from 1 in the order of the calls. The same key may be added twice, and a row must be
    // added before the start that is meant to read it.
    void add(std::string key, std::optional<std::string> value) {
        table.items.push_back(
            row(static_cast<int>(table.items.size()) + 1, std::move(key), std::move(value)));
    }
    // The text is stored enciphered under the manager's own overlay name, so it must be written
    // before the start that reads it.
    void overlay(const std::string& plain) { folder.storeEnciphered(MiscManager::OverlayName, plain); }

    test::DlcFolder folder;
    test::FakeDatabaseTable<MiscItem> table;
    test::FakeDatabaseTable<MiscDictionaries> dictionaries;
    OnlineSwitch server;
    Quorrel::Groundwell::DLC::DLCDataManager downloads{
        Quorrel::Groundwell::DLC::EncryptionProvider(test::TestKey)};
    // Declared last and so destroyed first, while the tables, the server and the downloads given
    // to it in Init still exist.
    MiscManager misc;
};

// The results show the order in which kinds are tried. "10" is an int and not a float, "1e3" fails
// as an int and becomes the float 1000, and text that is neither number, switch nor list stays a
// string. Blanks around a single number or switch are accepted, as in " -4 " and " false ".
TEST_F(MiscManagerTest, EachValueGoesToTheFirstKindItReadsAs) {
    add("maxStore", "10");
    add("signed", " -4 ");
    add("ratio", "0.25");
    add("exp", "1e3");
    add("switchOn", "True");
    add("switchOff", " false ");
    add("word", "abc");
    add("ints", "[1, 2, 3]");
    add("words", "[a, b]");
    add("empty", "[]");
    add("floats", "[1.5, 2]");
    add("flags", "[true,False]");
    add("comma", "1,5");
    misc.ManualStartOffline();

    EXPECT_EQ(misc.GetMiscValue<int>("maxStore"), 10);
    EXPECT_EQ(misc.GetMiscValue<int>("signed"), -4);
    EXPECT_FLOAT_EQ(misc.GetMiscValue<float>("ratio"), 0.25f);
    EXPECT_FLOAT_EQ(misc.GetMiscValue<float>("exp"), 1000.0f);
    EXPECT_TRUE(misc.GetMiscValue<bool>("switchOn"));
    EXPECT_FALSE(misc.GetMiscValue<bool>("switchOff"));
    EXPECT_EQ(misc.GetMiscValue<std::string>("word"), "abc");
    EXPECT_EQ(misc.GetMiscValue<std::vector<int>>("ints"), (std::vector<int>{1, 2, 3}));
    // List items are cut at the commas and a text item keeps its blanks, so "[a, b]" gives "a" and
    // " b". The number lists above and below accept the same blank.
    EXPECT_EQ(misc.GetMiscValue<std::vector<std::string>>("words"), (std::vector<std::string>{"a", " b"}));
    // An empty pair of brackets reads as a list of texts holding one empty item, not as a list
    // without items.
    EXPECT_EQ(misc.GetMiscValue<std::vector<std::string>>("empty"), (std::vector<std::string>{""}));
    EXPECT_EQ(misc.GetMiscValue<std::vector<float>>("floats"), (std::vector<float>{1.5f, 2.0f}));
    EXPECT_EQ(misc.GetMiscValue<std::vector<bool>>("flags"), (std::vector<bool>{true, false}));
    // No thousands separators: "1,5" is no number (it used to read as 15), so it stays text.
    EXPECT_EQ(misc.GetMiscValue<std::string>("comma"), "1,5");
    // Asking for a float where only text is stored gives 0, with no attempt to convert the text.
    EXPECT_FLOAT_EQ(misc.GetMiscValue<float>("comma"), 0.0f);
}

// A value is found only under the kind it was stored as: "10" is an int, so even the float reading
// gives 0 and not 10. A caller can't tell this 0 from a stored 0 except by the warning.
TEST_F(MiscManagerTest, AnotherKindOrAnUnknownKeyGivesTheEmptyValueWithAWarning) {
    add("maxStore", "10");
    misc.ManualStartOffline();
    EXPECT_FLOAT_EQ(misc.GetMiscValue<float>("maxStore"), 0.0f);
    EXPECT_TRUE(log.contains("Couldn't find Dictionary for maxStore in MiscData."));
    EXPECT_TRUE(misc.GetMiscValue<std::vector<int>>("nothing").empty());
    EXPECT_EQ(misc.GetMiscValue<std::string>("nothing"), "");
}

// A missing value and an empty text differ: the first is logged as null, the second is stored as a
// string.
TEST_F(MiscManagerTest, NoValueIsLoggedAndStoresNothing) {
    add("blank", std::nullopt);
    add("emptyText", "");
    misc.ManualStartOffline();
    EXPECT_TRUE(log.contains("Null value for Misc key:blank"));
    EXPECT_EQ(misc.GetMiscValue<std::string>("emptyText"), "");
    // The empty text would also come back for an unknown key, so the absent warning is what proves
    // that the key was stored.
    EXPECT_FALSE(log.contains("Couldn't find Dictionary for emptyText"));
}

// Rows apply in table order and the overlay after them: maxStore goes from 10 to 12, shopVersion
// from 3 to 4. HCSC_RATIO has no table row, so the overlay can also add keys.
TEST_F(MiscManagerTest, LaterRowsAndTheOverlayWin) {
    add("maxStore", "10");
    add("maxStore", "12");
    add("shopVersion", "3");
    overlay(R"({"DataValid": true, "_items": [{"id": 1, "key": "shopVersion", "value": "4"},
                                              {"id": 2, "key": "HCSC_RATIO", "value": "100"}]})");
    misc.ManualStartOffline();
    EXPECT_EQ(misc.GetMiscValue<int>("maxStore"), 12);
    EXPECT_EQ(misc.GetMiscValue<int>("shopVersion"), 4);
    EXPECT_EQ(misc.GetMiscValue<int>("HCSC_RATIO"), 100);
}

TEST_F(MiscManagerTest, AMalformedOverlayListSpoilsOnlyItsOwnItems) {
    // The damaged list used to stop the parse: every key after it read 0 or false.
    add("decorSlotUnlockCosts", "[10, 20]");
    add("enableShop", "true");
    overlay(R"({"DataValid": true, "_items": [
        {"id": 1, "key": "expansionChopCosts", "value": "[5, x, 7, 8.5]"},
        {"id": 2, "key": "enableShop", "value": "false"},
        {"id": 3, "key": "maxStore", "value": "40"},
        {"id": 4, "key": "broken", "value": 7},
        {"id": 5, "key": "afterBroken", "value": "1"}]})");
    misc.ManualStartOffline();
    // The list is read as ints, so " x" and " 8.5" are both dropped and 5 and 7 keep their order.
    EXPECT_EQ(misc.GetMiscValue<std::vector<int>>("expansionChopCosts"), (std::vector<int>{5, 7}));
    // The logged item keeps its leading blank, because the list is split at the commas without
    // trimming.
    EXPECT_TRUE(log.contains("Skipped item ' x' of the list of Misc key expansionChopCosts"));
    EXPECT_FALSE(misc.GetMiscValue<bool>("enableShop"));
    EXPECT_EQ(misc.GetMiscValue<int>("maxStore"), 40);
    EXPECT_EQ(misc.GetMiscValue<std::vector<int>>("decorSlotUnlockCosts"), (std::vector<int>{10, 20}));
    // A value of the wrong JSON kind is a damaged item: skipped, its error recorded; the rest apply.
    EXPECT_EQ(misc.GetMiscValue<int>("afterBroken"), 1);
    EXPECT_FALSE(Stagehold::ServerConstants::deserialisationErrors().empty());
}

// The first three items carry a value that is an object, an array or a bare number. The fourth has
// a readable value of "9" but a text for its id, and it too is dropped whole, so maxStore stays 7.
TEST_F(MiscManagerTest, ADamagedOverlayItemIsSkippedAndItsKeyKeepsTheTableValue) {
    // Such an item used to replace its key's table value with nothing: the table's 7 read 0.
    const char* damaged[] = {
        R"({"id": 1, "key": "maxStore", "value": {"amount": "9"}})",
        R"({"id": 1, "key": "maxStore", "value": ["9"]})",
        R"({"id": 1, "key": "maxStore", "value": 9})",
        R"({"id": "one", "key": "maxStore", "value": "9"})",
    };
    add("maxStore", "7");
    add("shopVersion", "3");
    for (const char* item : damaged) {
        SCOPED_TRACE(item);
        log.clear();
        // The error list is reached through ServerConstants and not through the manager, so it is
        // emptied for each case. Otherwise the count of 1 below would grow from case to case.
        Stagehold::ServerConstants::deserialisationErrors().clear();
        overlay(std::string(R"({"DataValid": true, "_items": [)") + item +
                R"(, {"id": 2, "key": "shopVersion", "value": "4"}]})");
        // A new manager for each case keeps a value stored by an earlier case from satisfying this
        // one.
        MiscManager fresh;
        fresh.Init(table, dictionaries, server, downloads);
        fresh.ManualStartOffline();
        EXPECT_EQ(fresh.GetMiscValue<int>("maxStore"), 7);
        EXPECT_EQ(fresh.GetMiscValue<int>("shopVersion"), 4);
        EXPECT_TRUE(log.contains("[MiscManager] Skipped damaged item 0 of the misc overlay: "));
        // This message would mean that the damaged item had reached the value parser with no
        // value, which is how a table value could be overwritten.
        EXPECT_FALSE(log.contains("Null value for Misc key:maxStore"));
        EXPECT_EQ(Stagehold::ServerConstants::deserialisationErrors().size(), 1u);
    }
}

TEST_F(MiscManagerTest, AnOverlayThatDoesNotReadLeavesTheTableValues) {
    add("maxStore", "10");
    // The closing "]}" is missing, so the text as a whole is not valid JSON. The one item in it is
    // complete, yet its 11 is not applied: an unreadable overlay contributes nothing.
    overlay(R"({"DataValid": true, "_items": [{"id": 1, "key": "maxStore", "value": "11"})");
    misc.ManualStartOffline();
    EXPECT_EQ(misc.GetMiscValue<int>("maxStore"), 10);
    EXPECT_TRUE(log.contains("The misc overlay does not read"));
}

TEST_F(MiscManagerTest, AnEmptyDictionariesTableGivesEmptyListsAndTheValuesStillLoad) {
    // The record is removed after Init but before the start, which then has to supply a miscDict
    // of its own.
    dictionaries.items.clear();
    add("maxStore", "10");
    misc.ManualStartOffline();
    ASSERT_NE(misc.miscDict, nullptr);
    EXPECT_TRUE(misc.miscDict->hurryTiers.empty());
    EXPECT_EQ(misc.GetCustomItemValue("FROGFOOD_A"), nullptr);
    EXPECT_EQ(misc.GetMiscValue<int>("maxStore"), 10);
    EXPECT_TRUE(log.contains("The misc-dictionaries table holds no record"));
}

TEST_F(MiscManagerTest, CustomItemValuesAreFoundByExactKeyFirstRowFirst) {
    EXPECT_EQ(misc.GetCustomItemValue("FROGFOOD_A"), nullptr) << "nothing before a start";
    misc.ManualStartOffline();
    ASSERT_NE(misc.GetCustomItemValue("FROGFOOD_A"), nullptr);
    EXPECT_EQ(misc.GetCustomItemValue("FROGFOOD_A")->value, 3);
    // The comparison is case-sensitive, so the lower-case spelling finds nothing.
    EXPECT_EQ(misc.GetCustomItemValue("frogfood_a"), nullptr);
}

TEST_F(MiscManagerTest, OnlineStartLoadsOnceOnlineAndOfflineStartsThenSkip) {
    add("maxStore", "10");
    server.online = false;
    auto offline = misc.ManualStartOnline();
    // The online start finishes over engine frames, so its result is looked at only after ticking.
    // Being offline still counts as successful completion, but no table is loaded and
    // InitializedOnline stays false, which leaves a later start free to load.
    engine.tickFrames(2);
    EXPECT_TRUE(offline.isCompletedSuccessfully());
    EXPECT_FALSE(misc.InitializedOnline());
    EXPECT_TRUE(log.contains("MiscManager offline - skipping online initialization."));
    EXPECT_EQ(table.loads, 0);

    server.online = true;
    auto online = misc.ManualStartOnline();
    engine.tickFrames(2);
    ASSERT_TRUE(online.isCompletedSuccessfully());
    EXPECT_TRUE(misc.InitializedOnline());
    EXPECT_EQ(misc.GetMiscValue<int>("maxStore"), 10);

    // The row changes after the online start. Reading 10 and not 99 below shows that the offline
    // start returned without applying the table again.
    table.items[0]->value = "99";
    misc.ManualStartOffline();
    EXPECT_TRUE(log.contains("MiscManager.ManualStartOffline - online: True,  was initialized online: True"));
    EXPECT_TRUE(log.contains("MiscManager already intialized online - skipping offline initialization."));
    EXPECT_EQ(misc.GetMiscValue<int>("maxStore"), 10);
}

// Each kind has its own map, and applying a value writes to the map of its new kind without
// erasing the old entry. After "5" becomes "5.5", an int reading still gives 5 while a float
// reading gives 5.5.
TEST_F(MiscManagerTest, AValueThatChangesKindStaysInTheOldMapToo) {
    add("step", "5");
    misc.ManualStartOffline();
    table.items[0]->value = "5.5";
    misc.ApplyValues(table.items, {});
    EXPECT_EQ(misc.GetMiscValue<int>("step"), 5);
    EXPECT_FLOAT_EQ(misc.GetMiscValue<float>("step"), 5.5f);
}

}  // namespace
