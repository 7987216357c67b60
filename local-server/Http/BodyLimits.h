#pragma once
// The largest request body each route class takes, checked by the HTTP layer before a body is read
// where the request says its length, and while it is read otherwise: a save upload may be large; the
// other resources of a signed-in player take a modest body; error reports and every route open to
// callers without credentials (login, settings, recovery, the auth server, downloads, unknown paths)
// take a small one. Stateless.
#include <cstddef>
#include <string_view>

namespace glissom::server {

class BodyLimits {
public:
    static constexpr std::size_t kSave = 16 * 1024 * 1024;
    static constexpr std::size_t kSignedIn = 1024 * 1024;
    static constexpr std::size_t kSmall = 64 * 1024;

    // The limit for a request path ("/platform/glissom/api/user") of the server of that API name.
    static std::size_t forPath(std::string_view path, std::string_view apiName);
};

}  // namespace glissom::server
