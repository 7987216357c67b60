/*
 * Routes maker-account requests and answers them from the store, which carries a sign-in from one
 * request to the next. The e-mail flow depends on its order: a link is sent, the link is opened, a
 * code is fetched, and the code is exchanged for an access and a refresh token. The password and
 * refresh grants reach the same token issue without a link. Opening a link and reading the profile
 * are handled before the client's credentials are checked; the other routes need them.
 */
#include "local-server/Api/AuthApi.h"

#include <algorithm>

#include "engine/Crypto/Base64.h"
#include "engine/Json/Value.h"
#include "local-server/Api/Answers.h"
#include "local-server/Http/FormText.h"
#include "local-server/LocalServerSettings.h"
#include "local-server/Store/ServerStore.h"

namespace glissom::server {
namespace {

using eng::json::Value;

// Lifetimes in seconds, added to the current time to make an expiry: 900 for a link and 300 for a
// code.
constexpr std::int64_t kLinkSeconds = 15 * 60;
constexpr std::int64_t kCodeSeconds = 5 * 60;

ServerResponse oauthError(int status, const char* error, const char* description) {
    Value body = Value::object();
    body.set("error", error);
    body.set("error_description", description);
    return Answers::json(status, body);
}

// A missing field and an empty one both come back as empty text, so a caller that must tell them
// apart looks in the map itself, as the authorization-code grant does for redirect_uri.
std::string valueOf(const std::map<std::string, std::string>& fields, const char* key) {
    auto found = fields.find(key);
    return found != fields.end() ? found->second : std::string();
}

// Equal texts, taking the same time wherever they differ.
bool sameText(std::string_view a, std::string_view b) {
    // The loop indexes b by the length of a, so unequal lengths must leave here.
    if (a.size() != b.size()) {
        return false;
    }
    unsigned char diff = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Differences are gathered and judged only after the last byte; stopping at the first one
        // would let the timing show how much of the text was right.
        diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    }
    return diff == 0;
}

// A rough shape check, not the full address grammar: something on both sides of the first '@', at
// most 254 bytes, and no spaces. "a@b" passes, "@b" and "a@" do not.
bool plausibleEmail(const std::string& email) {
    const auto at = email.find('@');
    return at != std::string::npos && at > 0 && at + 1 < email.size() && email.size() <= 254 &&
           std::none_of(email.begin(), email.end(), [](char c) { return c == ' ' || c < 0x20; });
}

}  // namespace

AuthApi::AuthApi(const LocalServerSettings& settings, ServerStore& store)
    : settings_(settings), store_(store) {}

ServerResponse AuthApi::handle(const ServerRequest& request, std::string_view route) {
    const auto query = FormText::parse(request.query);
    // Stands before the credentials check because the link is opened from a mail; the token in its
    // query does the identifying.
    if (route == "/oauth/link" && request.method == "GET") {
        return openLink(query);
    }
    // Authorization holds a bearer token here, so it cannot hold the client's Basic credentials as
    // well.
    if (route == "/profile" && request.method == "GET") {
        return profile(request);
    }
    // An unknown route gets 401 without valid credentials and 404 only with them.
    if (!clientAuthorised(request)) {
        return oauthError(401, "invalid_client", "client authentication failed");
    }
    if (route == "/oauth/login" && request.method == "GET") {
        return sendLink(query);
    }
    if (route == "/get-code" && request.method == "GET") {
        return getCode(query);
    }
    if (route == "/oauth/token" && request.method == "POST") {
        return token(request);
    }
    if (route == "/oauth/revoke" && request.method == "POST") {
        const auto form = FormText::parse(request.body);
        // The store's result is not looked at: the answer is 200 whether or not the token was
        // known.
        store_.revokeMakerToken(valueOf(form, "token"));
        return Answers::json(200, Value::object());
    }
    return oauthError(404, "invalid_request", "unknown resource");
}

bool AuthApi::clientAuthorised(const ServerRequest& request) const {
    // Builds the whole header expected from the client, so nothing the caller sent has to be
    // decoded.
    const std::string expected =
        "Basic " + eng::Base64::encode(settings_.oauthClientId + ":" + settings_.oauthClientSecret);
    return sameText(request.header("Authorization"), expected);
}

ServerResponse AuthApi::sendLink(const std::map<std::string, std::string>& query) {
    const std::string email = valueOf(query, "player_id");
    Value answer = Value::object();
    answer.set("client_id", settings_.oauthClientId);
    answer.set("player_id", email);
    if (!plausibleEmail(email)) {
        answer.set("email_sent", false);
        answer.set("error", "invalid_request");
        answer.set("msg", "player_id is not an e-mail address");
        return Answers::json(400, answer);
    }
    const std::string token = Answers::randomToken();
    // Stored before the mailer runs, so the link can be opened as soon as the mail arrives.
    store_.addEmailLink(token, email, Answers::now() + kLinkSeconds);
    if (mailer_) {
        mailer_(email, "/auth/oauth/link?token=" + token);
    }
    answer.set("email_sent", true);
    answer.set("error", "");
    answer.set("msg", "");
    return Answers::json(200, answer);
}

ServerResponse AuthApi::openLink(const std::map<std::string, std::string>& query) {
    const auto email = store_.openEmailLink(valueOf(query, "token"), Answers::now());
    if (!email) {
        return Answers::text(404, "This sign-in link is not valid any more.");
    }
    return Answers::text(200, "Signed in. You can go back to the game.");
}

ServerResponse AuthApi::getCode(const std::map<std::string, std::string>& query) {
    const std::string email = valueOf(query, "player_id");
    Value answer = Value::object();
    answer.set("client_id", settings_.oauthClientId);
    answer.set("player_id", email);
    // No code until the link has been opened; the client asks again.
    if (email.empty() || !store_.takeOpenedLink(email)) {
        return Answers::json(200, answer);
    }
    auto account = store_.makerAccount(email);
    // The first sign-in with an address creates its account; there is no separate registration
    // step.
    if (!account) {
        account = store_.createMakerAccount(email, settings_.language);
    }
    const std::string code = Answers::randomToken();
    // Stored with the same redirect URI that is returned below, since the token request has to
    // bring both back.
    store_.addAuthCode(code, *account, settings_.redirectUri, Answers::now() + kCodeSeconds);
    answer.set("code", code);
    answer.set("redirect_uri", settings_.redirectUri);
    return Answers::json(200, answer);
}

ServerResponse AuthApi::token(const ServerRequest& request) {
    const auto form = FormText::parse(request.body);
    const std::string grant = valueOf(form, "grant_type");
    const std::int64_t now = Answers::now();
    if (grant == "password") {
        const std::string username = valueOf(form, "username");
        const std::string password = valueOf(form, "password");
        if (username.empty() || password.empty()) {
            return oauthError(400, "invalid_request", "username and password are required");
        }
        const auto account = store_.makerAccount(username);
        // An unknown name and a wrong password get the same answer, so it does not show which
        // accounts exist.
        if (!account || !store_.checkMakerPassword(*account, password)) {
            return oauthError(400, "invalid_grant", "invalid username or password");
        }
        return issueTokens(*account);
    }
    if (grant == "authorization_code") {
        const std::string code = valueOf(form, "code");
        if (code.empty() || form.find("redirect_uri") == form.end()) {
            return oauthError(400, "invalid_request", "code and redirect_uri are required");
        }
        const auto account = store_.takeAuthCode(code, valueOf(form, "redirect_uri"), now);
        if (!account) {
            return oauthError(400, "invalid_grant", "the authorization code is invalid or expired");
        }
        return issueTokens(*account);
    }
    if (grant == "refresh_token") {
        const std::string refresh = valueOf(form, "refresh_token");
        if (refresh.empty()) {
            return oauthError(400, "invalid_request", "refresh_token is required");
        }
        // Asks for the "refresh" kind, as the profile asks for "access", so the store can tell the
        // two kinds apart.
        const auto account = store_.makerTokenAccount(refresh, "refresh", now);
        if (!account) {
            return oauthError(400, "invalid_grant", "the refresh token is invalid or expired");
        }
        // A refresh token is used once: the answer carries its successor.
        store_.revokeMakerToken(refresh);
        return issueTokens(*account);
    }
    return oauthError(400, "invalid_request", "unsupported grant_type");
}

ServerResponse AuthApi::issueTokens(std::int64_t accountId) {
    const std::int64_t now = Answers::now();
    const std::string access = Answers::randomToken();
    const std::string refresh = Answers::randomToken();
    store_.addMakerToken(access, "access", accountId, now + settings_.makerTokenSeconds);
    store_.addMakerToken(refresh, "refresh", accountId, now + settings_.makerRefreshSeconds);
    Value body = Value::object();
    body.set("access_token", access);
    body.set("token_type", "Bearer");
    body.set("refresh_token", refresh);
    // A duration in seconds, not a point in time, and for the access token only.
    body.set("expires_in", settings_.makerTokenSeconds);
    return Answers::json(200, body);
}

ServerResponse AuthApi::profile(const ServerRequest& request) {
    static constexpr std::string_view kBearer = "Bearer ";
    const std::string authorization = request.header("Authorization");
    // The prefix has 7 characters, so a header of only "Bearer " is refused too and the token cut
    // out below is never empty.
    if (authorization.size() <= kBearer.size() ||
        std::string_view(authorization).substr(0, kBearer.size()) != kBearer) {
        return oauthError(401, "invalid_token", "a bearer token is required");
    }
    const auto account = store_.makerTokenAccount(std::string_view(authorization).substr(kBearer.size()),
                                                  "access", Answers::now());
    if (!account) {
        return oauthError(401, "invalid_token", "the access token is invalid or expired");
    }
    Value body = Value::object();
    body.set("account_id", std::to_string(*account));
    body.set("language", store_.makerLanguage(*account));
    return Answers::json(200, body);
}

}  // namespace glissom::server
