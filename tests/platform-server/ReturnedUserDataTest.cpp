// The user answer of a save download or upload: a save bucket inside that does not read refuses the
// answer like any other unreadable answer, never escaping as an exception.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/Http/HttpResponse.h"
#include "engine/Json/Json.h"
#include "platform-server/InvalidDataException.h"
#include "platform-server/ReturnedDataSerialiser.h"
#include "platform-server/ReturnedUserData.h"
#include "tests/platform-server/ServerTest.h"
#include "tests/support/TestSaveTypes.h"

namespace {

// A save that refuses text it cannot read, as the game's save document does.
class StrictGameData : public test::TestGameData {
public:
    std::int32_t coins = 0;

    // Reads into the existing object and turns a failed read into a std::runtime_error. This is
    // the exception that the answer's processing has to catch and convert into error 40.
    void FromJsonOverwrite(const std::string& text) override {
        const eng::json::ReadResult read = eng::json::fromJsonOverwrite(text, *this);
        if (!read.ok()) throw std::runtime_error(read.message());
    }
    // The call passes the derived type, so the description below is used and coins is written.
    std::string ToJson() const override { return eng::json::toJson(*this); }

    static void describe(eng::json::Members<StrictGameData>& m) { m.member("coins", &StrictGameData::coins); }
};

using Download = Stagehold::ReturnedUserData<StrictGameData, test::TestPublicData>;

// The status is 200 throughout, so any refusal in these tests comes from the body and not from a
// failed request.
eng::HttpResponse okResponse(const std::string& body) {
    eng::HttpResponse response;
    response.status = 200;
    response.text = body;
    return response;
}

class ReturnedUserDataTest : public test::ServerTest {
protected:
    // Maps an unreadable or missing cache file to a marker text. A comparison then fails with a
    // visible difference instead of the exception ending the test.
    std::string cached(const std::string& fileName) {
        try {
            return Stagehold::ReturnedDataSerialiser().Deserialise(fileName);
        } catch (const Stagehold::InvalidDataException&) {
            return "(none)";
        }
    }
};

TEST_F(ReturnedUserDataTest, ADownloadIsCachedOnlyWhenItsSaveBucketReads) {
    // Differs from both answers below, so the cache content shows whether the older file was kept
    // or replaced.
    const std::string previous = R"({"userGame":{"save_seq":2},"userGameBucket":{"coins":3}})";
    struct Case {
        const char* name;
        std::string body;
        bool reads;
        std::int32_t coins;
    };
    // In the second row userGame is fine and only coins has the wrong kind. That one fault in the
    // bucket must refuse the whole answer: error 40 is set and the previous text stays cached.
    const Case cases[] = {
        {"bucket reads", R"({"userGame":{"save_seq":9},"userGameBucket":{"coins":5}})", true, 5},
        {"bucket of the wrong kind", R"({"userGame":{"save_seq":9},"userGameBucket":{"coins":"many"}})",
         false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int calls = 0;
        const Download* delivered = nullptr;
        Download download([&](Download& chosen) {
            ++calls;
            delivered = &chosen;
        });
        // The older copy has to be in place before the answer is processed, and it is written anew
        // for each case because the first one replaces it.
        Stagehold::ReturnedDataSerialiser().Serialise(previous, download.cacheFileName);

        // The response is handed over directly, so the callback has run by the time this returns
        // and no engine ticks are needed.
        download.ProcessStringResponse(okResponse(c.body));
        EXPECT_EQ(calls, 1);
        // Without a local version set, the object passed to the callback is the download itself,
        // even when the answer is refused.
        EXPECT_EQ(delivered, &download);
        EXPECT_EQ(download.HasError(40), !c.reads);
        EXPECT_EQ(cached(download.cacheFileName), c.reads ? c.body : previous);
        if (c.reads) {
            EXPECT_EQ(download.userGameBucket().coins, c.coins);
        }
    }
    EXPECT_TRUE(log.contains("ReturnedUserData: the answer does not read: userGameBucket"));
}

TEST_F(ReturnedUserDataTest, ALocalSaveAheadOfTheServerIsDeliveredWithTheServersProfile) {
    // The local copy was cached before the player named themselves; the server has the name since.
    auto local = std::make_shared<Download>();
    local->localCopy = true;
    local->user.id = "1";
    // The copy is at sequence 7 and the answer below at 5, so the copy wins and keeps its 40
    // coins, while username and display_picture are taken from the answer.
    local->userGame.save_seq = 7;
    local->userGameBucket().coins = 40;
    const Download* delivered = nullptr;
    Download download([&delivered](Download& chosen) { delivered = &chosen; });
    // Must come before the answer is processed, since that is when the choice between the two
    // saves is made.
    download.SetLocalCacheVersion(local);
    download.ProcessStringResponse(okResponse(R"({"user":{"id":"1","username":"Bea","display_picture":"Corvane_03"},)"
                                      R"("userGame":{"save_seq":5},"userGameBucket":{"coins":3}})"));
    // An ASSERT, because the lines below dereference delivered.
    ASSERT_EQ(delivered, local.get());
    EXPECT_EQ(local->userGameBucket().coins, 40);
    EXPECT_EQ(delivered->user.username, "Bea");
    EXPECT_EQ(delivered->user.display_picture, "Corvane_03");

    // An answer without a user record keeps the copy's.
    local->user.username = "Old";
    Download bare([](Download&) {});
    bare.SetLocalCacheVersion(local);
    bare.ProcessStringResponse(okResponse(R"({"userGame":{"save_seq":5},"userGameBucket":{"coins":3}})"));
    EXPECT_EQ(local->user.username, "Old");
}

TEST_F(ReturnedUserDataTest, AnUploadAnswerWhoseSaveBucketDoesNotReadIsRefused) {
    struct Case {
        const char* name;
        const char* body;
        bool refused;
        std::int32_t coins;  // of the answer's save, when it reads
    };
    // A bucket must be a complete object or null. Null is accepted and leaves coins at 0. In the
    // last row the string value holds braces and a bracket, so the end of the bucket must not be
    // looked for inside strings; coins after it still reads as 7.
    const Case cases[] = {
        {"of the wrong kind", R"({"errors":[],"userGameBucket":{"coins":[1]}})", true, 0},
        {"not an object", R"({"errors":[],"userGameBucket":[{"coins":1}]})", true, 0},
        {"cut short", R"({"errors":[],"userGameBucket":{"coins":4)", true, 0},
        {"null", R"({"errors":[],"userGameBucket":null})", false, 0},
        {"spaced, with brackets in its strings",
         R"({"errors":[],"userGameBucket": { "note" : "}{\"[" , "coins" : 7 } ,"time":3})", false, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int calls = 0;
        Download upload([&calls](Download&) { ++calls; });
        // Takes the bytes path, unlike the string path used by the downloads above; both report an
        // unreadable bucket as error 40.
        upload.ProcessBytesResponse(okResponse(c.body));
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(upload.HasError(40), c.refused);
        if (!c.refused) {
            EXPECT_EQ(upload.userGameBucket().coins, c.coins);
            // The kept JSON is what the parsed save writes for itself, not a slice of the answer,
            // so the irregular spacing of the last row does not survive.
            EXPECT_EQ(upload.userGameBucketsJson, upload.userGameBucket().ToJson());
        }
    }
}

}  // namespace
