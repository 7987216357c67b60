#pragma once
// The platform server's resources under "/platform": reachability, login, the user save, settings and
// session, hard currency, counters, mail, news, friends, coupons, linked accounts and error reports.
// Made and owned by RequestRouter, one in each of its lanes and called by one request at a time; keeps
// references to the settings and the store, which outlive it.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "local-server/Http/ServerRequest.h"
#include "local-server/Http/ServerResponse.h"

namespace eng::json {
class Value;
}

namespace glissom::server {

struct LocalServerSettings;
class ServerStore;

class PlatformApi {
public:
    PlatformApi(const LocalServerSettings& settings, ServerStore& store);

    // `route` is the path after "/platform".
    ServerResponse handle(const ServerRequest& request, std::string_view route);

private:
    struct Caller {
        std::int64_t userId = 0;
        std::string deviceId;
    };

    // The device and bearer check of a protected resource; nothing when refused.
    std::optional<Caller> authorise(const ServerRequest& request);
    ServerResponse dispatch(const ServerRequest& request, std::string_view resource);
    ServerResponse download(std::string_view relative);
    ServerResponse login(const ServerRequest& request);
    ServerResponse settings(const ServerRequest& request);
    ServerResponse getUser(const Caller& caller);
    ServerResponse purchase(const Caller& caller, std::string_view resource, const eng::json::Value& body);
    ServerResponse saveUser(const ServerRequest& request, const Caller& caller, const eng::json::Value& body);
    ServerResponse currency(const ServerRequest& request, const Caller& caller, std::string_view kind,
                            const eng::json::Value& body);
    ServerResponse counterValue(const eng::json::Value& body);
    ServerResponse counterIncrement(const eng::json::Value& body);
    ServerResponse mailbox(const Caller& caller);
    ServerResponse createMail(const Caller& caller, const eng::json::Value& body);
    ServerResponse adminMail(const eng::json::Value& body);
    ServerResponse adminFriend(const eng::json::Value& body);
    std::optional<std::int64_t> mailRecipient(const eng::json::Value& body, std::int64_t caller);
    ServerResponse readMail(const Caller& caller, const eng::json::Value& body);
    ServerResponse news(const ServerRequest& request, std::string_view kind, const char* key);
    ServerResponse friendCode(const Caller& caller);
    ServerResponse friends(const Caller& caller);
    ServerResponse linkFriends(const Caller& caller, const eng::json::Value& body);
    ServerResponse removeFriend(const Caller& caller, const eng::json::Value& body);
    ServerResponse coupon(const Caller& caller, const eng::json::Value& body);
    ServerResponse accounts(const Caller& caller);
    ServerResponse addAccount(const Caller& caller, const eng::json::Value& body);
    ServerResponse recoverUser(const ServerRequest& request);
    ServerResponse errorReport(const ServerRequest& request, const eng::json::Value& body);

    eng::json::Value userAnswer(std::int64_t userId);
    eng::json::Value userRecord(std::int64_t userId);
    eng::json::Value userGameRecord(std::int64_t userId);

    const LocalServerSettings& settings_;
    ServerStore& store_;
    // This server's run among those on its database: the moment it was made, in nanoseconds.
    std::int64_t runStamp_ = 0;
};

}  // namespace glissom::server
