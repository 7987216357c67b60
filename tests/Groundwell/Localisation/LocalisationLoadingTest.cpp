// Choosing the language, loading the tables and switching the language at run time.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Groundwell/Localisation/LocalisationProvider.h"
#include "build-settings/BuildConfiguration.h"
#include "engine/Files/Storage.h"
#include "engine/Runtime/Engine.h"
#include "engine/Tasks/CancelToken.h"
#include "tests/Groundwell/Localisation/LocalisationFixture.h"
#include "tests/support/DlcFolder.h"

namespace {

using eng::SystemLanguage;

// Adds the game and core tables most tests start from, and a log of events as strings, so one list
// comparison catches a repeated, absent or misplaced event.
class LocalisationLoadingTest : public test::LocalisationTest {
protected:
    // SHARED and FACT have no French entry, so under French they must come from the fallback. CORE
    // and GAME exist in both languages with different texts, which shows which language answered.
    void tables() {
        packaged("Core_English", {{"CORE", "core en"}, {"SHARED", "shared en"}});
        packaged("GameCore_English", {{"FACT", "fact en"}});
        packaged("Core_French", {{"CORE", "core fr"}});
        addressable("Game_English.json", {{"GAME", "game en"}});
        addressable("Game_French.json", {{"GAME", "game fr"}});
    }
    // Records the events of the provider as they come.
    void record(Provider& p) {
        p.OnCoreLocalisationReady += [this] { events.push_back("core"); };
        p.OnGameLocalisationsReady += [this] { events.push_back("game"); };
        p.OnLanguageChanged += [this](SystemLanguage language) {
            events.push_back("changed " + std::string(eng::systemLanguageName(language)));
        };
    }
    std::vector<std::string> events;
};

TEST_F(LocalisationLoadingTest, TheLanguageComesFromTheDeviceTheSavedChoiceAndTheSupportedList) {
    struct Case {
        SystemLanguage device, saved;
        std::vector<SystemLanguage> supported;
        bool enabled;
        SystemLanguage expected, savedAfter;
    };
    using L = SystemLanguage;
    // Columns are device, saved choice, supported list, localisation on or off, then the language
    // used and the choice stored. Third row: a German device stores German, but German is not in
    // the list, so English is used. Last two rows: Chinese turns into ChineseTraditional where the
    // list has that, while a list holding plain Chinese still gives English.
    const std::vector<Case> cases = {
        {L::French, L::Unknown, {L::English, L::French}, true, L::French, L::French},
        {L::French, L::Unknown, {L::English, L::French}, false, L::English, L::French},
        {L::German, L::Unknown, {L::English, L::French}, true, L::English, L::German},
        {L::German, L::French, {L::English, L::French}, true, L::French, L::French},
        {L::Chinese,
         L::Unknown,
         {L::English, L::ChineseTraditional},
         true,
         L::ChineseTraditional,
         L::Chinese},
        {L::Chinese, L::Unknown, {L::English, L::Chinese}, true, L::English, L::Chinese},
    };
    for (const auto& c : cases) {
        // Device language and configuration must be in place before make, because Init settles the
        // language there. make also replaces the fixture's provider, so the reference from the
        // previous round is then dead.
        engine.application().systemLanguage = c.device;
        config.SupportedLanguages = c.supported;
        config.EnableLocalisation = c.enabled;
        Provider& p = make(c.saved);
        EXPECT_EQ(p.Language(), c.expected) << static_cast<int>(c.device);
        EXPECT_EQ(userData.UserSelectedLanguage, c.savedAfter) << static_cast<int>(c.device);
    }
    EXPECT_FALSE(engine.storage().exists("FoundationUserData.json")) << "choosing saves nothing";
}

TEST_F(LocalisationLoadingTest, CodesCulturesAndTypographyFollowTheLanguage) {
    EXPECT_EQ(Provider::GetLanguageCode(SystemLanguage::Portuguese), "pt-br");
    EXPECT_EQ(Provider::GetLanguageCulture(SystemLanguage::Portuguese), "pt-BR");
    EXPECT_EQ(Provider::GetLanguageCode(SystemLanguage::ChineseTraditional), "zh-Hant");
    // Languages without a code or culture of their own get the English value: Czech gives the
    // culture en-US, Hindi the code en, and the bare number 99 also gives en instead of failing.
    EXPECT_EQ(Provider::GetLanguageCulture(SystemLanguage::Czech), "en-US");
    EXPECT_EQ(Provider::GetLanguageCode(SystemLanguage::Hindi), "en");
    EXPECT_EQ(Provider::GetLanguageCode(static_cast<SystemLanguage>(99)), "en");

    struct Case {
        SystemLanguage language;
        float lineSpacing;
        int minFontSize;
        bool disableBestFit;
    };
    const std::vector<Case> cases = {{SystemLanguage::Japanese, 1.0f, 80, true},
                                     {SystemLanguage::Korean, 0.8f, 60, false},
                                     {SystemLanguage::ChineseTraditional, 1.0f, 60, true},
                                     {SystemLanguage::French, 0.7f, 70, false}};
    for (const auto& c : cases) {
        // The list holds just the language under test; otherwise Init would fall back to English
        // and the checks would read English's values.
        config.SupportedLanguages = {c.language};
        Provider& p = make(c.language);
        EXPECT_EQ(p.LanguageCode(), Provider::GetLanguageCode(c.language));
        EXPECT_FLOAT_EQ(p.GetLineSpacing(), c.lineSpacing);
        EXPECT_EQ(p.GetMinFontSize(), c.minFontSize);
        EXPECT_EQ(p.GetShouldDisableBestFit(), c.disableBestFit);
    }
}

TEST_F(LocalisationLoadingTest, SystemStringsLoadTheCoreTablesOfTheLanguageAndOfEnglishOnce) {
    tables();
    Provider& p = make(SystemLanguage::French);
    record(p);
    EXPECT_EQ(p.GetString("CORE"), "Key not found: \"<color=red>CORE</color>\"") << "nothing before loading";
    p.LoadSystemStrings();
    EXPECT_TRUE(p.IsCoreLocalisationReady());
    EXPECT_EQ(p.GetString("CORE"), "core fr");
    EXPECT_EQ(p.GetString("FACT"), "fact en");
    EXPECT_TRUE(log.contains("Loaded 2 strings for English from Core_English in Localisation/Core_English"));
    EXPECT_TRUE(
        log.contains("No fact text to load. Add to 'Localisation/GameCore_French' localisation sheet"));
    // The second call finds the core tables ready and does not raise the event again, so the list
    // still has a single entry.
    p.LoadSystemStrings();
    EXPECT_EQ(events, std::vector<std::string>{"core"});
}

TEST_F(LocalisationLoadingTest, AMissingCoreTableWarnsAndLoadingGoesOn) {
    packaged("Core_English", {{"CORE", "core en"}});
    Provider& p = make(SystemLanguage::French);
    p.LoadSystemStrings();
    EXPECT_TRUE(hasWarning("Unable to load Localisation asset French from Localisation/Core_French"));
    EXPECT_EQ(p.GetString("CORE"), "core en");
    // Ready means that the load has run, not that the tables were found, so code waiting on it
    // must still expect missing keys.
    EXPECT_TRUE(p.IsCoreLocalisationReady());
}

TEST_F(LocalisationLoadingTest, ABrokenTableIsAnErrorThatAddsNothingAndKeepsWhatWasLoaded) {
    packaged("Core_English", {{"CORE", "core en"}});
    content.write("resources/Localisation/GameCore_English.json", R"({"_dict": [{"K": "FACT", "V": "fa)");
    addressable("Game_English.json", {{"GAME", "game en"}});
    addressable("Late_English.json", {{"LATE", "late en"}});
    // This one is valid JSON with the wrong shape: _dict is an object where the reader needs an
    // array of pairs. If its pair were taken up, CORE would read "overwritten".
    engine.content().addTextAsset("Broken_English.json", R"({"_dict": {"K": "CORE", "V": "overwritten"}})");
    // Tabs load in list order, so Broken sits between Game and Late. Game shows that earlier texts
    // survive the error, Late that loading goes on after it.
    config.LocalisationSpreadsheets[0].SheetTabs.push_back({"Broken", "", true});
    config.LocalisationSpreadsheets[0].SheetTabs.push_back({"Late", "", true});
    Provider& p = make(SystemLanguage::English);
    p.LoadSystemStrings();
    EXPECT_TRUE(hasError(
        "[LocalisationProvider] Unable to read the Localisation table Localisation/GameCore_English"));
    auto load = p.LoadLanguageStrings({});
    engine.tickFrames(10);
    ASSERT_TRUE(load.isCompletedSuccessfully());
    EXPECT_TRUE(hasError("Unable to read the Localisation table Broken_English.json"));
    EXPECT_EQ(p.GetString("CORE"), "core en");
    EXPECT_EQ(p.GetString("GAME"), "game en");
    EXPECT_EQ(p.GetString("LATE"), "late en") << "the files after the broken one still load";
    EXPECT_FALSE(p.DoesKeyExist("FACT"));
}

TEST_F(LocalisationLoadingTest, LaterPairsWinAndPairsWithoutAKeyAreSkipped) {
    content.write("resources/Localisation/Core_English.json",
                  R"({"_dict": [{"K": "OK", "V": "first"}, {"V": "no key"}, {"K": "ok", "V": "second"},
                               {"K": "EMPTY"}]})");
    Provider& p = make(SystemLanguage::English);
    p.LoadSystemStrings();
    // Keys that differ in case are one entry. A pair without V is kept with an empty text, so
    // EMPTY counts as found.
    EXPECT_EQ(p.GetString("OK"), "second");
    EXPECT_EQ(p.GetString("EMPTY"), "");
    // The count is of pairs read, not of keys held: the file has four pairs, while the table ends
    // up with two keys, OK and EMPTY.
    EXPECT_TRUE(log.contains("Loaded 4 strings for English"));
}

TEST_F(LocalisationLoadingTest, GameTablesLoadOneAfterTheOtherAndOnlyOnceUnlessForced) {
    tables();
    addressable("Extra_French.json", {{"EXTRA", "extra fr"}});
    // Missing has no file and stands before Extra, so Extra can load only if the absent file is
    // passed over.
    config.LocalisationSpreadsheets[0].SheetTabs.push_back({"Missing", "", true});
    config.LocalisationSpreadsheets[0].SheetTabs.push_back({"Extra", "", true});
    Provider& p = make(SystemLanguage::French);
    record(p);
    p.LoadSystemStrings();
    auto first = p.LoadLanguageStrings({});
    EXPECT_FALSE(first.isCompleted());
    engine.tickFrames(10);
    ASSERT_TRUE(first.isCompletedSuccessfully());
    EXPECT_TRUE(p.IsGameLocalisationsReady());
    EXPECT_EQ(p.GetString("GAME"), "game fr");
    EXPECT_EQ(p.GetString("EXTRA"), "extra fr") << "a missing file does not stop the next";
    EXPECT_TRUE(hasWarning("Unable to load Localisation asset Missing_French.json from bundle Localisation"));
    EXPECT_TRUE(log.contains("loading Language asset:Game_French.json"));

    auto again = p.LoadLanguageStrings({});
    EXPECT_TRUE(again.isCompletedSuccessfully()) << "a second load returns at once";
    auto forced = p.LoadLanguageStrings({}, true);
    engine.tickFrames(10);
    ASSERT_TRUE(forced.isCompletedSuccessfully());
    // Three loads were asked for but "game" appears twice: the first and the forced one raised it,
    // the repeated call in between did not.
    EXPECT_EQ(events, (std::vector<std::string>{"core", "game", "game"}));
}

TEST_F(LocalisationLoadingTest, ACancelledGameTableLoadSetsNoFlagAndRaisesNothing) {
    tables();
    Provider& p = make(SystemLanguage::English);
    record(p);
    eng::CancelSource cancel;
    // The token is already cancelled when the load begins, so the load ends as cancelled before it
    // can mark the tables ready.
    cancel.cancel();
    auto load = p.LoadLanguageStrings(cancel.token());
    engine.tickFrames(5);
    EXPECT_TRUE(load.isCanceled());
    EXPECT_FALSE(p.IsGameLocalisationsReady());
    EXPECT_TRUE(events.empty());
}

TEST_F(LocalisationLoadingTest, WithoutGameTabsTheLoadWarnsAndStillCountsAsDone) {
    // Removes Game, the last tab, and leaves Core and GameCore, which this load does not count as
    // game tables. With nothing to fetch it finishes without a frame.
    config.LocalisationSpreadsheets[0].SheetTabs.pop_back();
    Provider& p = make(SystemLanguage::English);
    auto load = p.LoadLanguageStrings({});
    EXPECT_TRUE(load.isCompletedSuccessfully());
    EXPECT_TRUE(hasWarning("No language asset files found for language : English"));
    EXPECT_TRUE(p.IsGameLocalisationsReady());
}

TEST_F(LocalisationLoadingTest, ALanguageChangeSavesAtOnceReloadsAndRaisesItsEventsInOrder) {
    tables();
    Provider& p = make(SystemLanguage::English);
    p.LoadSystemStrings();
    auto start = p.LoadLanguageStrings({});
    engine.tickFrames(10);
    record(p);

    auto same = p.UpdateCurrentLanguage(SystemLanguage::English, {});
    EXPECT_TRUE(same.isCompletedSuccessfully());
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(engine.storage().exists("FoundationUserData.json")) << "the same language saves nothing";

    // The call does its first part before returning: it saves the choice, clears the tables and
    // reloads the core ones. The game tables need frames, so until then GAME is not in the current
    // language's table.
    auto change = p.UpdateCurrentLanguage(SystemLanguage::French, {});
    EXPECT_TRUE(engine.storage().exists("FoundationUserData.json")) << "saved before any frame";
    // The language is stored as its number, 14 for French. An absent file reads as an empty text,
    // where find gives npos, so the check fails then too.
    EXPECT_NE(
        engine.storage().readText("FoundationUserData.json").value_or("").find("\"UserSelectedLanguage\":14"),
        std::string::npos);
    EXPECT_EQ(events, std::vector<std::string>{"core"});
    EXPECT_EQ(p.GetString("CORE"), "core fr");
    EXPECT_FALSE(p.DoesKeyExist("GAME")) << "the game tables were cleared and are not back yet";
    engine.tickFrames(10);
    ASSERT_TRUE(change.isCompletedSuccessfully());
    // The change event comes last, after both kinds of table are in, so its handler can already
    // read texts in the new language.
    EXPECT_EQ(events, (std::vector<std::string>{"core", "game", "changed French"}));
    EXPECT_EQ(p.GetString("GAME"), "game fr");
    EXPECT_EQ(p.Language(), SystemLanguage::French);
}

TEST_F(LocalisationLoadingTest, AnUnsupportedLanguageFallsBackToEnglishButIsReportedAsAsked) {
    tables();
    Provider& p = make(SystemLanguage::English);
    p.LoadSystemStrings();
    record(p);
    // German is not supported, so English tables are loaded again although the language in use
    // stays the same. The saved choice and the event carry German, so a handler must ask
    // Language() for the language in use.
    auto change = p.UpdateCurrentLanguage(SystemLanguage::German, {});
    engine.tickFrames(10);
    ASSERT_TRUE(change.isCompletedSuccessfully());
    EXPECT_EQ(p.Language(), SystemLanguage::English);
    EXPECT_EQ(userData.UserSelectedLanguage, SystemLanguage::German);
    EXPECT_EQ(events, (std::vector<std::string>{"core", "game", "changed German"}));
}

TEST_F(LocalisationLoadingTest, AProviderThatGoesDuringALoadIsNotTouchedAgain) {
    tables();
    // Holding the key keeps the load waiting on this asset until completeHeld, which opens a gap
    // in which the provider can be destroyed.
    engine.content().holdKey("Game_English.json");
    Provider& p = make(SystemLanguage::English);
    bool raised = false;
    p.OnGameLocalisationsReady += [&raised] { raised = true; };
    auto load = p.LoadLanguageStrings({});
    engine.tickFrames(2);
    // From here p is dangling. The load resumes after the provider is gone and must not raise the
    // event or touch the tables; whether it ends as a success or a cancellation is left open.
    provider.reset();
    engine.content().completeHeld("Game_English.json");
    engine.tickFrames(5);
    EXPECT_TRUE(load.isCompleted());
    EXPECT_FALSE(raised);
}

TEST_F(LocalisationLoadingTest, DownloadedTablesAddToBothTablesAndABrokenDownloadIsOnlyAnError) {
    tables();
    Quorrel::Forgewright::BuildConfiguration build;
    build.DownloadedDataKey = test::TestKey;
    Quorrel::Groundwell::DLC::DLCDataManager dlc;
    dlc.Init(build);
    test::DlcFolder folder;
    folder.storeEnciphered("LocalisationDLC_French.json",
                           test::stringTable({{"CORE", "core fr dlc"}, {"NEW", "new fr"}}));
    // Stored as plain text, so deciphering it fails. The French file loads regardless, and the
    // English table stays as LoadSystemStrings filled it.
    folder.store("LocalisationDLC_English.json", "garbage that is long enough to look like a stored file");

    Provider& p = make(SystemLanguage::French, &dlc);
    p.LoadSystemStrings();
    p.LoadDLCLanguageStrings();
    EXPECT_EQ(p.GetString("CORE"), "core fr dlc");
    EXPECT_EQ(p.GetString("NEW"), "new fr");
    EXPECT_TRUE(hasError("[LocalisationProvider] Unable to decrypt LocalisationDLC_English.json"));
    EXPECT_TRUE(p.DoesKeyExistInFallback("SHARED")) << "the English table keeps what it held";

    std::filesystem::remove(folder.data / "LocalisationDLC_English.json");
    log.clear();
    p.LoadDLCLanguageStrings();
    EXPECT_TRUE(hasWarning("Unable to load Localisation asset English from LocalisationDLC_English.json"));

    // Without a download manager the call does nothing rather than fail. Making this provider also
    // drops the previous one, which was given a pointer to the local dlc.
    Provider& without = make(SystemLanguage::French);
    without.LoadDLCLanguageStrings();
    EXPECT_FALSE(without.DoesKeyExist("NEW"));
}

}  // namespace
