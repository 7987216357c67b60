/*
 * Checks a store of typed settings kept in memory and written to one JSON file through Storage. A
 * store reads its file when it is constructed, and changes reach the disk only through save, so
 * the tests open a second store on the same name to see what was written. Reads do not fail: a key
 * that is missing or holds another type gives the caller's default.
 */
#include "engine/Files/Prefs.h"

#include <gtest/gtest.h>

#include <cfloat>

#include "engine/Files/Storage.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace {

class PrefsTest : public ::testing::Test {
protected:
    // The folder is declared first because storage is built from its path; it is also destroyed
    // last.
    test::TempFolder folder;
    eng::Storage storage{folder.path()};
};

TEST_F(PrefsTest, MissingKeysReadAsTheDefault) {
    eng::Prefs prefs(storage, "prefs.json");
    EXPECT_FALSE(prefs.hasKey("volume"));
    EXPECT_EQ(prefs.getInt("volume"), 0);
    EXPECT_EQ(prefs.getInt("volume", 7), 7);
    EXPECT_EQ(prefs.getFloat("volume", 0.5f), 0.5f);
    EXPECT_EQ(prefs.getString("volume"), "");
    EXPECT_EQ(prefs.getString("volume", "loud"), "loud");
}

TEST_F(PrefsTest, AKeyOfAnotherTypeReadsAsTheDefault) {
    eng::Prefs prefs(storage, "prefs.json");
    prefs.setInt("i", 3);
    prefs.setFloat("f", 2.5f);
    prefs.setString("s", "text");
    // Numbers are not converted between types: the int 3 does not read as 3.0, nor does the float
    // 2.5 read as an int.
    EXPECT_EQ(prefs.getFloat("i", -1.0f), -1.0f);
    EXPECT_EQ(prefs.getString("i", "d"), "d");
    EXPECT_EQ(prefs.getInt("f", -1), -1);
    EXPECT_EQ(prefs.getString("f", "d"), "d");
    EXPECT_EQ(prefs.getInt("s", -1), -1);
    EXPECT_EQ(prefs.getFloat("s", -1.0f), -1.0f);

    prefs.setString("i", "now text");  // a new type replaces the old value
    EXPECT_EQ(prefs.getInt("i", -1), -1);
    EXPECT_EQ(prefs.getString("i"), "now text");
}

TEST_F(PrefsTest, DeleteKeyAndDeleteAll) {
    eng::Prefs prefs(storage, "prefs.json");
    prefs.setInt("a", 1);
    prefs.setInt("b", 2);
    prefs.deleteKey("a");
    // Deleting a key that does not exist has no effect.
    prefs.deleteKey("never there");
    EXPECT_FALSE(prefs.hasKey("a"));
    EXPECT_TRUE(prefs.hasKey("b"));
    prefs.deleteAll();
    EXPECT_FALSE(prefs.hasKey("b"));
}

TEST_F(PrefsTest, SavedValuesComeBackExactlyInANewInstance) {
    // The list has awkward values on purpose: 1e-38f is below the smallest normal float,
    // 3.4028235e38f is the largest finite one, and 16777217 has no exact float, so the literal
    // itself is already 16777216.
    const float floats[] = {0.1f, 1.0f, -0.0f, 1e-38f, 3.4028235e38f, 16777217.0f, 0.3333333f};
    {
        // The inner scope ends this store before the next one opens, so the values can only come
        // back through the file.
        eng::Prefs prefs(storage, "prefs.json");
        prefs.setInt("min", INT32_MIN);
        prefs.setInt("max", INT32_MAX);
        for (std::size_t i = 0; i < std::size(floats); ++i)
            prefs.setFloat("f" + std::to_string(i), floats[i]);
        // Quotes, the backslash and the line break need escaping in JSON, and the name has a
        // character outside ASCII as well.
        prefs.setString("name", "Zo\xC3\xAB \"the\" \\ gardener\n");
        prefs.setString("empty", "");
        ASSERT_TRUE(prefs.save());
    }
    eng::Prefs again(storage, "prefs.json");
    EXPECT_EQ(again.getInt("min"), INT32_MIN);
    EXPECT_EQ(again.getInt("max"), INT32_MAX);
    for (std::size_t i = 0; i < std::size(floats); ++i) {
        // The default of 99 is none of the stored values, so a lost key would show as a mismatch.
        EXPECT_EQ(again.getFloat("f" + std::to_string(i), 99.0f), floats[i]) << floats[i];
    }
    EXPECT_EQ(again.getString("name"), "Zo\xC3\xAB \"the\" \\ gardener\n");
    // getString would give an empty text for a missing key too, so hasKey has to tell the two
    // apart.
    EXPECT_TRUE(again.hasKey("empty"));
    // Floats stay floats in the file even when whole, and short where they can be.
    EXPECT_NE(folder.get("prefs.json").find("\"f1\":1.0"), std::string::npos) << folder.get("prefs.json");
    // The comma is part of the search, so a longer form such as 0.10000000149 would not match.
    EXPECT_NE(folder.get("prefs.json").find("\"f0\":0.1,"), std::string::npos) << folder.get("prefs.json");
}

TEST_F(PrefsTest, NothingPersistsWithoutSaveAndDeletionsPersistWithIt) {
    {
        eng::Prefs prefs(storage, "prefs.json");
        prefs.setInt("kept", 1);
        prefs.setInt("dropped", 2);
        ASSERT_TRUE(prefs.save());
        // Set after the save, and then the store goes out of scope: destruction must not write it.
        prefs.setInt("unsaved", 3);
    }
    {
        eng::Prefs prefs(storage, "prefs.json");
        EXPECT_FALSE(prefs.hasKey("unsaved"));
        prefs.deleteKey("dropped");
        ASSERT_TRUE(prefs.save());
    }
    eng::Prefs prefs(storage, "prefs.json");
    EXPECT_TRUE(prefs.hasKey("kept"));
    EXPECT_FALSE(prefs.hasKey("dropped"));
}

TEST_F(PrefsTest, StoredValuesOfOtherShapesReadAsDefaults) {
    // "big" is 2 to the power of 32, which would turn into 0 if it were cut to 32 bits, and "neg"
    // is one below the smallest int. Both must give the default, not a wrapped number.
    folder.put(
        "prefs.json",
        R"({"big":4294967296,"neg":-2147483649,"flag":true,"nothing":null,"list":[1],"whole":3.0,"n":5,)"
        R"("huge":1e39,"tiny":-1e39})");
    eng::Prefs prefs(storage, "prefs.json");
    EXPECT_EQ(prefs.getInt("big", -1), -1);
    EXPECT_EQ(prefs.getInt("neg", -1), -1);
    EXPECT_EQ(prefs.getInt("flag", -1), -1);
    EXPECT_EQ(prefs.getInt("nothing", -1), -1);
    EXPECT_EQ(prefs.getString("list", "d"), "d");
    EXPECT_EQ(prefs.getInt("whole", -1), -1);  // written as a float, so a float
    EXPECT_EQ(prefs.getFloat("whole"), 3.0f);
    EXPECT_EQ(prefs.getInt("n"), 5);
    // Beyond the range of a float: not a value the store wrote.
    EXPECT_EQ(prefs.getFloat("huge", -1.0f), -1.0f);
    EXPECT_EQ(prefs.getFloat("tiny", -1.0f), -1.0f);
}

TEST_F(PrefsTest, ACorruptFileStartsEmptyWithAWarningAndIsReplacedOnSave) {
    test::LogCapture log;
    // The text breaks off after a readable pair, yet "a" is not kept: the store starts empty, with
    // one warning.
    folder.put("prefs.json", "{\"a\":1,");
    eng::Prefs prefs(storage, "prefs.json");
    EXPECT_FALSE(prefs.hasKey("a"));
    EXPECT_EQ(log.lines(eng::LogType::Warning).size(), 1u);
    prefs.setInt("a", 2);
    ASSERT_TRUE(prefs.save());
    EXPECT_EQ(eng::Prefs(storage, "prefs.json").getInt("a"), 2);
}

TEST_F(PrefsTest, AFailedSaveIsReportedAndKeepsThePreviousFile) {
    test::LogCapture log;
    eng::Prefs prefs(storage, "prefs.json");
    prefs.setInt("level", 1);
    ASSERT_TRUE(prefs.save());
    prefs.setInt("level", 2);
    // Armed only after the first save, so there is a good file that the failed one could damage.
    storage.injectWriteFault({eng::Storage::WriteFault::Stage::Write, 4});
    EXPECT_FALSE(prefs.save());
    EXPECT_TRUE(log.contains("Prefs: cannot save prefs.json"));
    // A fresh store reads the file itself, which still has level 1 although 2 was set in memory.
    EXPECT_EQ(eng::Prefs(storage, "prefs.json").getInt("level"), 1);
}

TEST_F(PrefsTest, TwoStoresInOneFolderAreIndependent) {
    eng::Prefs player(storage, "prefs.json");
    eng::Prefs platform(storage, "platform-defaults.json");
    player.setInt("x", 1);
    platform.setInt("x", 2);
    ASSERT_TRUE(player.save());
    ASSERT_TRUE(platform.save());
    // Both stores use the key "x", so a shared file or shared values would make one of these
    // checks fail.
    EXPECT_EQ(eng::Prefs(storage, "prefs.json").getInt("x"), 1);
    EXPECT_EQ(eng::Prefs(storage, "platform-defaults.json").getInt("x"), 2);
}

}  // namespace
