#pragma once
// The maker-account OAuth server under "/auth": the e-mail link flow ("/oauth/login", the link itself
// at "/oauth/link", "/get-code"), "/oauth/token" with the password, authorization-code and refresh
// grants, "/oauth/revoke" and "/profile". Made and owned by RequestRouter, one in each of its lanes and
// called by one request at a time; keeps references to the settings and the store, which outlive it.
// Codes and tokens never reach the log.
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "local-server/Http/ServerRequest.h"
#include "local-server/Http/ServerResponse.h"

namespace glissom::server {

struct LocalServerSettings;
class ServerStore;

class AuthApi {
public:
    // Called with the address and the sign-in link's path and query when a link is "sent".
    using Mailer = std::function<void(const std::string& email, const std::string& linkTarget)>;

    AuthApi(const LocalServerSettings& settings, ServerStore& store);

    void setMailer(Mailer mailer) { mailer_ = std::move(mailer); }
    // `route` is the path after "/auth".
    ServerResponse handle(const ServerRequest& request, std::string_view route);

private:
    bool clientAuthorised(const ServerRequest& request) const;
    ServerResponse sendLink(const std::map<std::string, std::string>& query);
    ServerResponse openLink(const std::map<std::string, std::string>& query);
    ServerResponse getCode(const std::map<std::string, std::string>& query);
    ServerResponse token(const ServerRequest& request);
    ServerResponse issueTokens(std::int64_t accountId);
    ServerResponse profile(const ServerRequest& request);

    const LocalServerSettings& settings_;
    ServerStore& store_;
    Mailer mailer_;
};

}  // namespace glissom::server
