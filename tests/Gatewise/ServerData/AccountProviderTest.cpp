/*
 * Checks how an account provider keeps its account, user and user game in memory and in one JSON
 * record file, and which events it raises on the way. Setters change the record in memory, and
 * most write the file when its text changes; token setters leave that to the next write. Tests
 * look at the raw file, or start a second provider over the same storage to see what the next run
 * would load. Other tests cover guest and Apple accounts, logout, email confirmation, unreadable
 * records and downloaded user data, which fills the two data objects handed over in Init.
 */
#include "Gatewise/ServerData/AccountProvider.h"

#include <functional>
#include <string>
#include <vector>

#include "Groundwell/Analytics/AnalyticsConstants.h"
#include "Groundwell/Core/EventBus.h"
#include "engine/Files/Storage.h"
#include "engine/Json/Value.h"
#include "platform-server/Constants.h"
#include "platform-server/KeyChainManager.h"
#include "platform-server/ServerConstants.h"
#include "tests/support/AccountTestData.h"
#include "tests/support/AccountTestTemplates.h"
#include "tests/support/EngineTest.h"

namespace {

using Provider = Gatewise::AccountProvider<test::AccountGameData, test::AccountPublicData>;
using eng::json::Value;

class AccountProviderTest : public test::EngineTest {
protected:
    // The constants are injected before Init, so they are in place for whatever the provider does
    // from then on. Init ties the provider to the fixture's own data objects, which lets a test
    // change publicData and see the effect in the record.
    AccountProviderTest() {
        Stagehold::Constants::InjectServerConstantsOfGame(&constants);
        provider.Init(gameData, publicData, eventBus, keyChain);
    }

    // Parses the record as it is on disk. A file that is absent or not JSON is reported as a test
    // failure, but the test goes on with a null value.
    Value file() {
        auto text = engine.storage().readText("localSaveData.json");
        if (!text) {
            ADD_FAILURE() << "no record file";
            return Value();
        }
        auto parsed = Value::parse(*text);
        if (!parsed) ADD_FAILURE() << "record file is not JSON";
        return parsed ? *parsed : Value();
    }
    // Gives an empty text when there is no file, so a search that expects to find nothing passes
    // then too. Use file() where a record has to exist.
    std::string fileText() { return engine.storage().readText("localSaveData.json").value_or(""); }

    // A second provider over the same data folder, as the next run makes it.
    struct Again {
        // Own data objects, so what this provider reports after loading comes from the file and
        // not from the first provider's memory. The event bus and key chain are shared with the
        // fixture.
        test::AccountGameData gameData;
        test::AccountPublicData publicData;
        Provider provider;
        Again(AccountProviderTest& t) { provider.Init(gameData, publicData, t.eventBus, t.keyChain); }
    };

    Stagehold::ServerConstants constants;
    test::AccountGameData gameData;
    test::AccountPublicData publicData;
    Quorrel::Groundwell::Core::Events::EventBus eventBus;
    Stagehold::KeyChainManager keyChain;
    // Declared last and so destroyed first, while the data objects, event bus and key chain given
    // to it in Init still exist.
    Provider provider;
};

TEST_F(AccountProviderTest, TheLocalAccountRecordRoundTripsWithItsTokensProtected) {
    provider.LoginQuorrelPlatform("ann@example.com", "Bearer", "access-secret-1", "refresh-secret-2",
                                  1799999999);
    provider.SetLocalSaveUserID("user-17");
    provider.SetLocalSaveSequence(7);
    provider.SetDataSharingConsent(true);
    // Changes the provider's public data but not the record: the user game of a fresh login does
    // not refer to this object yet, so Level is still written as 0 below.
    publicData.score = 12;
    provider.SetLocalSaveUsername("Ann");

    const std::string text = fileText();
    // Searches the raw text, since a token in plain form must not turn up under any key of the
    // record.
    EXPECT_EQ(text.find("access-secret-1"), std::string::npos);
    EXPECT_EQ(text.find("refresh-secret-2"), std::string::npos);
    EXPECT_EQ(text.find('\n'), std::string::npos);  // compact
    Value stored = file();
    std::vector<std::string> keys;
    for (const auto& [key, value] : *stored.asObject()) keys.push_back(key);
    // Compared as lists, so the order of the keys counts as well as their names; a field moved in
    // the record's layout fails here.
    EXPECT_EQ(keys, (std::vector<std::string>{"userAccount", "user", "userGame"}));
    std::vector<std::string> gameKeys;
    for (const auto& [key, value] : *stored["userGame"].asObject()) gameKeys.push_back(key);
    EXPECT_EQ(gameKeys,
              (std::vector<std::string>{"created_on", "id", "maintenance", "public", "reset",
                                        "sponsor_parent_id", "updated_on", "gdpr_acceptance", "save_seq",
                                        "attempt_times", "allow_data_sharing", "Level", "Name"}));
    // A fresh account's user game has no public data until the next download.
    EXPECT_TRUE(stored["userGame"]["public"].isNull());
    EXPECT_EQ(stored["userGame"]["Level"].asInt64(), 0);
    EXPECT_EQ(stored["userAccount"]["account_type"].asInt64(), 10);
    // A search limited to position 0 works as a prefix test. The prefix marks a protected token;
    // tokens without it are read as plain text.
    EXPECT_EQ(stored["userAccount"]["access_token"].asString()->rfind("enc1:", 0), 0u);

    Again next(*this);
    int selected = 0;
    // Subscribed before loading, because the selection is announced during LoadLocalSave.
    next.provider.OnAccountSelected().add([&] { ++selected; });
    ASSERT_TRUE(next.provider.LoadLocalSave());
    EXPECT_EQ(selected, 1);
    EXPECT_TRUE(next.provider.IsAccountSelected());
    EXPECT_EQ(next.provider.AccessToken(), "access-secret-1");
    EXPECT_EQ(next.provider.RefreshToken(), "refresh-secret-2");
    EXPECT_EQ(next.provider.TokenExpireTimestamp(), 1799999999);
    EXPECT_EQ(next.provider.GetLocalSaveUserID(), "user-17");
    EXPECT_EQ(next.provider.GetLocalSaveSequence(), 7u);
    EXPECT_TRUE(next.provider.GetDataSharingConsent());
    EXPECT_EQ(next.provider.GetEmail(), "ann@example.com");
    EXPECT_EQ(next.provider.GetLocalSaveUsername(), "Ann");
    EXPECT_EQ(next.provider.GetAccountType(), 10);
    // The account id was made at login, so the comparison shows that the second provider loaded it
    // and did not make its own.
    EXPECT_EQ(next.provider.GetLocalSaveAccountID(), provider.GetLocalSaveAccountID());
}

TEST_F(AccountProviderTest, APlainTokenOfAnOlderRecordIsReadAndRewrittenProtected) {
    // A hand-written record with tokens lacking the prefix, many members left out and one member
    // the provider does not know. None of this may stop the load.
    ASSERT_TRUE(engine.storage().writeText(
        "localSaveData.json",
        R"({"userAccount":{"user_id":"u1","account_type":10,"account_id":"a1","access_token":"plain-old",)"
        R"("refresh_token":"plain-refresh","unknown":3},"user":{"id":"u1"},"userGame":{"id":4,"save_seq":2}})"));
    ASSERT_TRUE(provider.LoadLocalSave());
    EXPECT_EQ(provider.AccessToken(), "plain-old");
    EXPECT_EQ(provider.RefreshToken(), "plain-refresh");
    EXPECT_EQ(provider.GetLocalSaveUserGameID(), 4u);

    // A token setter does not write; the next write protects both.
    provider.SetAccessToken("newer");
    EXPECT_NE(fileText().find("plain-old"), std::string::npos);
    // The user id is u1 already. What gets the record written is the new access token and the
    // protected form of both tokens, which change its text.
    provider.SetLocalSaveUserID("u1");
    EXPECT_EQ(fileText().find("plain-old"), std::string::npos);
    // The refresh token was not set in this run, yet it loses its plain form along with the access
    // token.
    EXPECT_EQ(fileText().find("plain-refresh"), std::string::npos);
    Again next(*this);
    ASSERT_TRUE(next.provider.LoadLocalSave());
    EXPECT_EQ(next.provider.AccessToken(), "newer");
}

// Each setter writes the record, and many set what it already holds: only a change reaches the disk. The
// protected tokens keep their stored form while they do not change (a fresh IV would make every write
// differ), also in the next run that read them.
TEST_F(AccountProviderTest, TheRecordIsWrittenOnlyWhenItChangesAndItsTokensKeepTheirStoredForm) {
    int writes = 0;
    // Counts writes of the record file by name and kind, so other files and other storage events
    // do not disturb the numbers.
    engine.storage().setObserver([&](const eng::Storage::FileEvent& event) {
        writes += event.kind == eng::Storage::FileEvent::Kind::Write &&
                  event.path.filename() == "localSaveData.json";
    });
    provider.LoginQuorrelPlatform("ann@example.com", "Bearer", "access-secret-1", "refresh-secret-2",
                                  1799999999);
    provider.SetLocalSaveUserID("user-17");
    const std::string first = fileText();
    // The stored form of the token, not the token itself, is what the steps below compare.
    const std::string access = *file()["userAccount"]["access_token"].asString();

    struct Step {
        const char* what;
        std::function<void(Provider&)> change;
        int writes;
    };
    // The steps build on each other and must stay in this order: writing sequence 8 a second time
    // costs nothing because the step before has stored it.
    const Step steps[] = {
        {"the same user id", [](Provider& p) { p.SetLocalSaveUserID("user-17"); }, 0},
        {"the same sequence", [](Provider& p) { p.SetLocalSaveSequence(p.GetLocalSaveSequence()); }, 0},
        {"a new sequence", [](Provider& p) { p.SetLocalSaveSequence(8); }, 1},
        {"the new sequence again", [](Provider& p) { p.SetLocalSaveSequence(8); }, 0},
        {"a new user name", [](Provider& p) { p.SetLocalSaveUsername("Ann"); }, 1},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        writes = 0;
        step.change(provider);
        EXPECT_EQ(writes, step.writes);
        // Holds after the steps that write as well: the record is rewritten for the sequence or
        // the name, but the access token keeps the same protected text.
        EXPECT_EQ(*file()["userAccount"]["access_token"].asString(), access);
    }
    // The sequence and the name did reach the file, so the unchanged token above does not come
    // from a record that was never rewritten.
    EXPECT_NE(fileText(), first);

    // The next run reads the record and writes it unchanged: nothing is written.
    Again next(*this);
    ASSERT_TRUE(next.provider.LoadLocalSave());
    writes = 0;
    // The name is already Ann in the loaded record. A provider that protected its tokens anew
    // after loading would produce a different text and write here.
    next.provider.SetLocalSaveUsername("Ann");
    EXPECT_EQ(writes, 0);
    // A new token is written, under a new stored form.
    next.provider.SetAccessToken("access-secret-3");
    next.provider.SetLocalSaveUsername("Ann");
    // Setting the token writes nothing by itself. The name setter that follows changes nothing
    // either, but it finds the record's text changed by the token and writes once.
    EXPECT_EQ(writes, 1);
    EXPECT_NE(*file()["userAccount"]["access_token"].asString(), access);
    Again third(*this);
    ASSERT_TRUE(third.provider.LoadLocalSave());
    EXPECT_EQ(third.provider.AccessToken(), "access-secret-3");
    // The refresh token was not replaced, so it has to survive the rewrite caused by the new
    // access token.
    EXPECT_EQ(third.provider.RefreshToken(), "refresh-secret-2");
    // The observer holds a reference to the local counter, so it is removed before the counter
    // goes out of scope.
    engine.storage().setObserver({});
}

TEST_F(AccountProviderTest, AFailedWriteKeepsThePreviousRecordWholeAndIsLogged) {
    provider.CreateNewGuestAccount();
    provider.SetLocalSaveUserID("first");
    // The reference for both faults below: whichever stage fails, the file must still equal this
    // text.
    const std::string before = fileText();

    engine.storage().injectWriteFault({eng::Storage::WriteFault::Stage::Write, 10, 1});
    provider.SetLocalSaveUserID("second");
    EXPECT_EQ(fileText(), before);
    EXPECT_TRUE(log.contains("Unable to save to " + provider.SavePath() + "!\n"));
    EXPECT_EQ(provider.GetLocalSaveUserID(), "second");  // the record in memory holds

    // Fails at the later stage, when the new content is to take the record's place. The old record
    // has to survive this too.
    engine.storage().injectWriteFault({eng::Storage::WriteFault::Stage::Rename, 0, 1});
    provider.SetLocalSaveUserID("third");
    EXPECT_EQ(fileText(), before);
    Again next(*this);
    ASSERT_TRUE(next.provider.LoadLocalSave());
    // Memory has moved on to third by now, but the next run sees the last record that was written
    // successfully.
    EXPECT_EQ(next.provider.GetLocalSaveUserID(), "first");
}

TEST_F(AccountProviderTest, ANewGuestAccountHasAFreshIdAndIsNotSelected) {
    // The flag is static and outlives a single test, so it is cleared first; the true expected
    // below can then only come from creating the account.
    Quorrel::Groundwell::Managers::Analytics::AnalyticsConstants::IsNewUser() = false;
    provider.CreateNewGuestAccount();
    EXPECT_EQ(provider.GetAccountType(), 6);
    EXPECT_EQ(provider.GetLocalSaveAccountID().size(), 36u);
    // An id of 0 means that no user game has been received yet; LoadUserData is what brings a real
    // one.
    EXPECT_EQ(provider.GetLocalSaveUserGameID(), 0u);
    EXPECT_FALSE(provider.GetGDPRConsent());
    EXPECT_FALSE(provider.IsAccountSelected());
    EXPECT_TRUE(Quorrel::Groundwell::Managers::Analytics::AnalyticsConstants::IsNewUser());
    // Creating the guest writes the record at once, without a setter being called.
    EXPECT_EQ(*file()["userAccount"]["account_id"].asString(), provider.GetLocalSaveAccountID());
}

TEST_F(AccountProviderTest, AppleAccountsTakeGuestAsTheMissingNameAndVerifyOnlyAGivenEmail) {
    // Name and email are both empty, as when the sign-in supplies neither. The name falls back to
    // Guest, while the email stays empty and unverified.
    provider.LoginAppleAccount("apple-token", "apple-id", "", "");
    EXPECT_EQ(provider.GetUserName(), "Guest");
    EXPECT_EQ(provider.GetEmail(), "");
    EXPECT_FALSE(provider.LocalUser().emailVerified);
    EXPECT_EQ(provider.GetAccountType(), 9);
    EXPECT_EQ(provider.AccessToken(), "");  // the Apple token is not kept

    provider.BindAppleAccount("identity", "apple-2", "Bo", "");
    EXPECT_FALSE(provider.LocalUser().emailVerified);
    // The same account is bound again, now with an email, and that alone turns the verified flag
    // on. Unlike the login above, binding keeps the identity token as the access token.
    provider.BindAppleAccount("identity", "apple-2", "Bo", "bo@example.com");
    EXPECT_TRUE(provider.LocalUser().emailVerified);
    EXPECT_EQ(provider.AccessToken(), "identity");
    EXPECT_EQ(provider.GetLocalSaveAccountID(), "apple-2");
}

TEST_F(AccountProviderTest, InvalidatingLogsOutLocallyAndAsksForALogout) {
    provider.CreateNewGuestAccount();
    provider.SetAccount();
    // Leaves a confirmation open, so that Invalidate has something to resolve.
    provider.SetUnconfirmedQuorrelEmail("ann@example.com");
    int logouts = 0;
    std::vector<bool> resolved;
    provider.OnLogoutRequested.add([&] { ++logouts; });
    provider.OnEmailConfirmationResolved().add([&](bool confirmed) { resolved.push_back(confirmed); });
    provider.Invalidate();
    EXPECT_FALSE(engine.storage().exists("localSaveData.json"));
    EXPECT_EQ(logouts, 1);
    // The open confirmation is resolved as not confirmed, so whoever waits for it is released by
    // the logout.
    EXPECT_EQ(resolved, (std::vector<bool>{false}));
    EXPECT_FALSE(provider.IsAccountSelected());
    EXPECT_FALSE(provider.ExistingAccounts().has_value());
    EXPECT_EQ(provider.GetUserName(), "");
    // The fresh user game points at the fixture's own object, not at a copy, which is why the
    // score set below reaches the file.
    EXPECT_EQ(provider.LocalUserGame().public_.get(), &publicData);
    EXPECT_TRUE(log.contains("Invalidate accounts. Deleting " + provider.SavePath()));
    // The new user game holds the provider's public data, and writes its level.
    publicData.score = 12;
    // The score alone causes no write; the sequence setter writes the record and takes the current
    // score along, both as public data and as Level.
    provider.SetLocalSaveSequence(1);
    EXPECT_EQ(file()["userGame"]["public"]["score"].asInt64(), 12);
    EXPECT_EQ(file()["userGame"]["Level"].asInt64(), 12);

    // Without a record file it still asks.
    provider.Invalidate();
    EXPECT_EQ(logouts, 2);
    // Still one entry: the first call has used up the pending email, so the second raises the
    // logout without another resolution.
    EXPECT_EQ(resolved.size(), 1u);
}

TEST_F(AccountProviderTest, ThePendingEmailCountsOnlyWhenNotEmpty) {
    std::vector<std::string> pending;
    std::vector<bool> resolved;
    provider.OnQuorrelLoginPendingEmailConfirmation().add([&](std::string e) { pending.push_back(e); });
    provider.OnEmailConfirmationResolved().add([&](bool c) { resolved.push_back(c); });
    // Nothing has been set so far, so there is nothing to resolve and no event may come.
    provider.ResolveUnconfirmedQuorrelEmail(true);
    EXPECT_TRUE(resolved.empty());

    // An empty address differs from none at all. It reads as absent and asks for no confirmation,
    // yet resolving it still raises the event.
    provider.SetUnconfirmedQuorrelEmail("");
    EXPECT_FALSE(provider.GetUnconfirmedQuorrelEmail().has_value());
    provider.GetConfirmationForPendingEmail();
    EXPECT_TRUE(pending.empty());
    EXPECT_TRUE(log.contains("No unconfirmed email exists for current user."));
    provider.ResolveUnconfirmedQuorrelEmail(true);
    EXPECT_EQ(resolved, (std::vector<bool>{true}));

    // With a real address the request goes out and carries that address.
    provider.SetUnconfirmedQuorrelEmail("bo@example.com");
    provider.GetConfirmationForPendingEmail();
    EXPECT_EQ(pending, (std::vector<std::string>{"bo@example.com"}));
}

TEST_F(AccountProviderTest, GetAccountAsksForAnAccountUntilOneIsSelected) {
    int required = 0;
    provider.OnAccountRequired().add([&] { ++required; });
    EXPECT_FALSE(provider.GetAccount());
    EXPECT_FALSE(provider.GetAccount());
    // Each call without a selected account raises the event again, so asking twice gives two
    // requests; once an account is set, the count stays at 2.
    EXPECT_EQ(required, 2);
    provider.SetAccount();
    EXPECT_TRUE(provider.GetAccount());
    EXPECT_EQ(required, 2);
}

TEST_F(AccountProviderTest, WithoutARecordNothingIsSelectedAndStartMakesAGuest) {
    int selected = 0;
    provider.OnAccountSelected().add([&] { ++selected; });
    // No file is an ordinary state and not an error: the load returns false, raises no selection
    // and leaves the defaults in place.
    EXPECT_FALSE(provider.LoadLocalSave());
    EXPECT_EQ(selected, 0);
    EXPECT_EQ(provider.GetLocalSaveUserGameID(), 0u);
    EXPECT_FALSE(provider.GetLocalSaveUserID().has_value());

    // Start goes further than a load: finding no record, it makes a guest account, type 6, and
    // writes its file straight away.
    provider.Start();
    EXPECT_TRUE(log.contains("Couldn't find a local save file"));
    EXPECT_EQ(provider.GetAccountType(), 6);
    EXPECT_TRUE(engine.storage().exists("localSaveData.json"));
}

TEST_F(AccountProviderTest, AnUnreadableRecordIsMovedAsideBeforeANewAccountCanOverwriteIt) {
    // Broken in the middle, so it cannot be parsed even in part.
    ASSERT_TRUE(engine.storage().writeText("localSaveData.json", "{\"userAccount\": [not json"));
    EXPECT_FALSE(provider.LoadLocalSave());
    EXPECT_FALSE(provider.IsAccountSelected());
    // The content is kept under a second name, which leaves the usual name free for the record of
    // a new account.
    EXPECT_TRUE(engine.storage().exists("localSaveData.json.unreadable"));
    EXPECT_FALSE(engine.storage().exists("localSaveData.json"));
    EXPECT_EQ(log.lines(eng::LogType::Error).size(), 1u);
}

TEST_F(AccountProviderTest, ANewUsersNullPublicDataReadsAsTheDefaultWhileAMalformedOneIsAnError) {
    // Tells two kinds of empty public data apart: null is normal for a new user, while text that
    // breaks off is reported. Both must end with default values.
    struct Case {
        const char* name;
        bool hasPublic;  // false: the server's "public" is null, as for a new user
        std::string text;
        bool error;
    };
    const Case cases[] = {
        {"null, as cached from the answer", false, "", false},
        {"cut off", true, R"({"score":)", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both cases share one log, so lines from an earlier case would otherwise count for the
        // next.
        log.clear();
        // Old values are put in first, so that the defaults expected below prove a reset.
        publicData.score = 3;
        publicData.name = "old";
        Provider::UserDataResponse data;
        data.user.id = "user-6";
        data.userGame.id = 10;
        if (c.hasPublic) data.userGame.public_ = std::make_shared<test::AccountPublicData>();
        // Fills the JSON texts from the objects. The broken text has to be set after this call,
        // which would otherwise replace it.
        data.CacheDataAsJson();
        if (!c.text.empty()) data.userGamePublicJson = c.text;
        // A report comes back in both cases, so broken public data does not make the whole
        // download fail.
        EXPECT_FALSE(provider.LoadUserData(data).empty());
        EXPECT_EQ(publicData.score, 0u);
        EXPECT_EQ(publicData.name, "");
        EXPECT_EQ(provider.LocalUserGame().public_.get(), &publicData);
        EXPECT_EQ(!log.lines(eng::LogType::Error).empty(), c.error);
        EXPECT_EQ(log.contains("Returned data deserialization error"), c.error);
    }
}

TEST_F(AccountProviderTest, DefaultStateClearsBothDataObjectsAndMarksTheSaveCleared) {
    gameData.coins = 5;
    gameData.cleared = false;
    publicData.score = 3;
    provider.GenerateDefaultState();
    EXPECT_EQ(gameData.coins, 0);
    // Set to false above, so the true comes from this call; a download turns it back to false.
    EXPECT_TRUE(provider.IsDataCleared());
    EXPECT_EQ(publicData.score, 0u);
}

TEST_F(AccountProviderTest, ADownloadedUserBecomesTheRecordAndFillsBothDataObjects) {
    provider.CreateNewGuestAccount();
    // The user and user game members go into the record, while the two JSON texts fill gameData
    // and publicData.
    Provider::UserDataResponse data;
    data.time = 1780000000;
    data.user.id = "user-5";
    data.user.username = "Zed";
    data.user.email = "zed@example.com";
    data.user.display_picture = "pic-3";
    data.userGame.id = 9;
    data.userGame.save_seq = 4;
    data.userGame.gdpr_acceptance = true;
    data.userGame.allow_data_sharing = true;
    // A bad member is skipped and the rest is taken.
    data.userGameBucketsJson = R"({"coins":"many","note":"kept"})";
    data.userGamePublicJson = R"({"score":"oops","name":"Zed"})";
    // A leftover value: ending at 0 shows that the object was reset before the text was applied.
    // Without the reset, the skipped coins member would leave 3 in place.
    gameData.coins = 3;

    const std::string line = provider.LoadUserData(data);
    // The report, which the login step logs, gives the save's sequence and size, never its text.
    EXPECT_EQ(
        line,
        "Get User success. Server time: 1780000000, userGameID: 9, userID: user-5, save_seq: 4, user game "
        "buckets json: (" +
            std::to_string(data.userGameBucketsJson.size()) + " chars)");
    EXPECT_EQ(gameData.coins, 0);  // reset to its default, the bad member skipped
    EXPECT_EQ(gameData.note, "kept");
    EXPECT_FALSE(gameData.DataCleared());
    EXPECT_EQ(publicData.name, "Zed");
    EXPECT_EQ(provider.LocalUserGame().public_.get(), &publicData);
    EXPECT_EQ(provider.GetLocalSaveUserGameID(), 9u);
    EXPECT_EQ(provider.GetLocalSaveSequence(), 4u);
    EXPECT_TRUE(provider.GetGDPRConsent());
    EXPECT_TRUE(provider.GetDataSharingConsent());
    EXPECT_EQ(provider.GetLocalSaveUsername(), "Zed");
    EXPECT_EQ(provider.GetLocalSaveDisplayPicture(), "pic-3");
    // The user name comes from the downloaded user, replacing what the guest account had.
    EXPECT_EQ(provider.GetUserName(), "Zed");

    // No setter was called after the download, so finding its values here shows that LoadUserData
    // writes the record itself.
    Again next(*this);
    ASSERT_TRUE(next.provider.LoadLocalSave());
    EXPECT_EQ(next.provider.GetLocalSaveUserGameID(), 9u);
    EXPECT_EQ(next.provider.GetEmail(), "zed@example.com");

    Provider::UserDataResponse empty;
    // A response without a user game gives an empty report and a log line, and the user game
    // loaded before, with id 9, stays as it was.
    EXPECT_EQ(provider.LoadUserData(empty), "");
    EXPECT_TRUE(log.contains("LoadUserData didn't receive UserGame+public data"));
    EXPECT_EQ(provider.GetLocalSaveUserGameID(), 9u);
}

}  // namespace
