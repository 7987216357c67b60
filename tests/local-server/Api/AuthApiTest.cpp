// The maker-account auth server: client authorisation, the e-mail link flow, the three grants and
// their refusals, the profile, and a maker-account login that finds the player on a second device.
#include "local-server/Api/AuthApi.h"

#include <gtest/gtest.h>

#include "engine/Crypto/Base64.h"
#include "local-server/RequestRouter.h"
#include "local-server/Store/ServerStore.h"
#include "tests/support/LocalServerFixture.h"
#include "tests/support/TempFolder.h"

namespace glissom::server {
namespace {

using namespace glissom::server::test;
using eng::json::Value;

// Exercises the maker-account endpoints over HTTP against the fixture's server, and reaches into
// its router and store for what a test cannot get by request, such as the link sent by e-mail.
// Several tests start with codeFor, whose code and redirect address are then exchanged through
// token for an access and a refresh token. Tests with their own settings start the server again
// first, so the codes and tokens they use are made by that server.
class AuthApiTest : public LocalServerFixture {
protected:
    httplib::Headers basic() const {
        // The client id and secret are those of default settings, so they fit a server started
        // with other settings only while those leave the two values alone. Binding the temporary
        // to a const reference keeps it alive to the end of the function.
        const auto& s = LocalServerSettings{};
        return {
            {"Authorization", "Basic " + eng::Base64::encode(s.oauthClientId + ":" + s.oauthClientSecret)}};
    }
    // The form is sent as given, so a caller must escape whatever would split it: the password
    // s3cret&more is written s3cret%26more.
    httplib::Result token(const std::string& form) {
        return client().Post("/auth/oauth/token", basic(), form, "application/x-www-form-urlencoded");
    }
    // Runs the e-mail link flow and gives the code and redirect address.
    std::pair<std::string, std::string> codeFor(const std::string& email) {
        // The order of requests matters: the login request sends the link, opening the link makes
        // a code ready, and get-code hands it out. The address goes into the query unescaped, so
        // it must not hold a character such as a plus sign.
        parse(client().Get("/auth/oauth/login?player_id=" + email, basic()));
        const std::string link = server().router().sentLink(email);
        EXPECT_EQ(client().Get(link)->status, 200);
        // An answer without a code or redirect address gives empty strings instead of a null
        // dereference, which lets a caller assert on the code.
        const Value answer = parse(client().Get("/auth/get-code?player_id=" + email, basic()));
        return {answer["code"].asString() ? *answer["code"].asString() : "",
                answer["redirect_uri"].asString() ? *answer["redirect_uri"].asString() : ""};
    }
};

TEST_F(AuthApiTest, EveryResourceButTheProfileNeedsTheClientsBasicAuthorisation) {
    // The client id is the right one and the secret is not, so knowing the id alone is shown not
    // to be enough.
    const httplib::Headers wrong = {
        {"Authorization", "Basic " + eng::Base64::encode("corvane-staging:nope")}};
    for (const auto& headers : {httplib::Headers{}, wrong}) {
        auto login = client().Get("/auth/oauth/login?player_id=a%40b.c", headers);
        ASSERT_TRUE(login);
        EXPECT_EQ(login->status, 401);
        EXPECT_EQ(parse(login)["error"], Value("invalid_client"));
        EXPECT_EQ(client()
                      .Post("/auth/oauth/token", headers, "grant_type=password",
                            "application/x-www-form-urlencoded")
                      ->status,
                  401);
    }
}

TEST_F(AuthApiTest, EmailLinkFlowGivesACodeOnlyAfterTheLinkIsOpened) {
    // The plus sign is written %2B, because a bare plus in a query can be read as a space. The
    // answer must show it decoded again.
    const Value sent = parse(client().Get("/auth/oauth/login?player_id=ann%2Bgarden%40example.org", basic()));
    EXPECT_EQ(sent["email_sent"], Value(true));
    EXPECT_EQ(sent["player_id"], Value("ann+garden@example.org"));
    EXPECT_EQ(sent["client_id"], Value("corvane-staging"));
    // Asked before the link is opened, the answer lacks the code key, so a client can poll this
    // resource until the key appears.
    const Value early = parse(client().Get("/auth/get-code?player_id=ann%2Bgarden%40example.org", basic()));
    EXPECT_FALSE(early.contains("code"));

    const std::string link = server().router().sentLink("ann+garden@example.org");
    ASSERT_FALSE(link.empty());
    EXPECT_EQ(client().Get(link)->status, 200);
    // An unknown token is refused and must not disturb the link just opened: the next request
    // still finds its code.
    EXPECT_EQ(client().Get("/auth/oauth/link?token=forged")->status, 404);
    const Value ready = parse(client().Get("/auth/get-code?player_id=ann%2Bgarden%40example.org", basic()));
    ASSERT_TRUE(ready["code"].isString());
    EXPECT_FALSE(ready["code"].asString()->empty());
    EXPECT_EQ(ready["redirect_uri"], Value(LocalServerSettings{}.redirectUri));
    // The opened link gives one code.
    EXPECT_FALSE(
        parse(client().Get("/auth/get-code?player_id=ann%2Bgarden%40example.org", basic())).contains("code"));

    // A text that is no address is reported through email_sent in the answer's body.
    const Value refused = parse(client().Get("/auth/oauth/login?player_id=not-an-address", basic()));
    EXPECT_EQ(refused["email_sent"], Value(false));
}

TEST_F(AuthApiTest, GrantsIssueTokensAndRefuseWithTheErrorAndItsDescription) {
    const auto [code, redirect] = codeFor("bea@example.org");
    ASSERT_FALSE(code.empty());
    // The e-mail flow sets no password, so the account for the password grant is made in the
    // store. The ampersand in its password shows that the form's values are decoded before they
    // are compared.
    server().router().withStore([](ServerStore& store) {
        const auto id = store.createMakerAccount("cat@example.org", "fr");
        store.setMakerPassword(id, "s3cret&more");
    });

    // The one exchange the code is good for. The first row of the table below sends the same form
    // again and is refused.
    auto byCode = token("grant_type=authorization_code&code=" + code + "&redirect_uri=" + redirect);
    ASSERT_TRUE(byCode);
    EXPECT_EQ(byCode->status, 200);
    const Value issued = parse(byCode);
    for (const char* key : {"access_token", "token_type", "refresh_token", "expires_in"}) {
        EXPECT_TRUE(issued.contains(key)) << key;
    }
    EXPECT_EQ(issued["token_type"], Value("Bearer"));
    const std::string refresh = *issued["refresh_token"].asString();

    struct Case {
        std::string form;
        int status;
        // Null in a row that expects success; the loop then looks for an access token instead of
        // an error.
        const char* error;
    };
    // The rows run in order against one server and depend on it: the code is already spent at the
    // first row, and the refresh token works once and is refused in the row after. A missing
    // parameter or a grant type the server does not take is invalid_request; one that is given but
    // wrong or used up is invalid_grant. An unknown user gets the same error as a wrong password.
    const Case cases[] = {
        {"grant_type=authorization_code&code=" + code + "&redirect_uri=" + redirect, 400, "invalid_grant"},
        {"grant_type=authorization_code&code=" + code, 400, "invalid_request"},
        {"grant_type=password&username=cat%40example.org&password=s3cret%26more&scope=all", 200, nullptr},
        {"grant_type=password&username=cat%40example.org&password=wrong&scope=all", 400, "invalid_grant"},
        {"grant_type=password&username=nobody%40example.org&password=x", 400, "invalid_grant"},
        {"grant_type=password&username=cat%40example.org", 400, "invalid_request"},
        {"grant_type=refresh_token&refresh_token=" + refresh, 200, nullptr},
        {"grant_type=refresh_token&refresh_token=" + refresh, 400, "invalid_grant"},
        {"grant_type=refresh_token", 400, "invalid_request"},
        {"grant_type=client_credentials", 400, "invalid_request"},
        {"", 400, "invalid_request"},
    };
    for (const Case& c : cases) {
        auto result = token(c.form);
        ASSERT_TRUE(result) << c.form;
        EXPECT_EQ(result->status, c.status) << c.form;
        const Value body = parse(result);
        if (c.error != nullptr) {
            EXPECT_EQ(body["error"], Value(c.error)) << c.form;
            EXPECT_TRUE(body["error_description"].isString()) << c.form;
        } else {
            EXPECT_TRUE(body["access_token"].isString()) << c.form;
        }
    }
}

TEST_F(AuthApiTest, ProfileAndAMakerLoginOnASecondDevice) {
    const auto [code, redirect] = codeFor("dan@example.org");
    const Value issued =
        parse(token("grant_type=authorization_code&code=" + code + "&redirect_uri=" + redirect));
    const std::string makerToken = *issued["access_token"].asString();

    // No token and an unknown token are refused alike, with 401.
    EXPECT_EQ(client().Get("/auth/profile")->status, 401);
    EXPECT_EQ(client().Get("/auth/profile", {{"Authorization", "Bearer nope"}})->status, 401);
    const Value profile = parse(client().Get("/auth/profile", {{"Authorization", "Bearer " + makerToken}}));
    ASSERT_TRUE(profile["account_id"].isString());
    // The e-mail flow named no language, and the new account has English.
    EXPECT_EQ(profile["language"], Value("en"));

    // The player binds the maker account on one device and logs in with it on another.
    const auto [tokenA, userA] = login("dev-A");
    // The account id is pasted with dump, which brings its own JSON quotes, while the token needs
    // the quotes written around it. The account type 10 here is the socialType 10 of the login
    // below.
    parse(postWith("account/add", "dev-A", tokenA,
                   R"({"account_type":10,"account_id":)" + profile["account_id"].dump() + R"(,"access_token":")" +
                       makerToken + R"("})"));
    // The userId is null and the device is new, so the maker token is all that can lead the server
    // to player A.
    const auto [tokenB, userB] = login(
        "dev-B", R"({"userId":null,"socialType":10,"access_token":")" + makerToken + R"(","name":null})");
    EXPECT_EQ(userB, userA);
    // A forged maker token makes a new player instead.
    EXPECT_NE(login("dev-C", R"({"socialType":10,"access_token":"forged"})").second, userA);

    // A revoked token is refused from then on.
    EXPECT_EQ(
        client()
            .Post("/auth/oauth/revoke", basic(), "token=" + makerToken, "application/x-www-form-urlencoded")
            ->status,
        200);
    // The same token was answered with a profile before the revocation, so the 401 comes from
    // revoking it.
    EXPECT_EQ(client().Get("/auth/profile", {{"Authorization", "Bearer " + makerToken}})->status, 401);
}

TEST_F(AuthApiTest, AFileBackedServerWritesSentLinksToItsOutbox) {
    ::test::TempFolder folder;
    LocalServerSettings settings;
    settings.dataDir = (folder.path() / "server").string();
    startServer(settings);
    parse(client().Get("/auth/oauth/login?player_id=eve%40example.org", basic()));
    const std::string link = server().router().sentLink("eve@example.org");
    ASSERT_FALSE(link.empty());
    // One line for each mail: the address, a space, the link and a line feed. Comparing the whole
    // file also shows that a single mail was written.
    EXPECT_EQ(folder.get("server/outbox.txt"), "eve@example.org " + link + "\n");
}

TEST_F(AuthApiTest, ExpiredTokensAreRefused) {
    LocalServerSettings settings;
    // Lifetimes of 0 seconds end a token at the moment it is issued, so the refusals show without
    // any waiting.
    settings.accessTokenSeconds = 0;
    settings.makerTokenSeconds = 0;
    settings.makerRefreshSeconds = 0;
    startServer(settings);
    const auto [platformToken, userId] = login("dev-A");
    EXPECT_EQ(getWith("session", "dev-A", platformToken)->status, 401);
    // The link flow still gives a code, since the three settings bound tokens and not links or
    // codes.
    const auto [code, redirect] = codeFor("fay@example.org");
    const Value issued =
        parse(token("grant_type=authorization_code&code=" + code + "&redirect_uri=" + redirect));
    EXPECT_EQ(client()
                  .Get("/auth/profile", {{"Authorization", "Bearer " + *issued["access_token"].asString()}})
                  ->status,
              401);
    // An expired refresh token gets the same error as one already used.
    EXPECT_EQ(parse(token("grant_type=refresh_token&refresh_token=" +
                          *issued["refresh_token"].asString()))["error"],
              Value("invalid_grant"));
}

}  // namespace
}  // namespace glissom::server
