#pragma once
// The local server's plain files: the games page ("/shelf/", one static page for every language and
// page, which posts its messages to the game) and the pictures of its sample news ("/news-images/").
// Answered before the platform and the login routes, without a login.
#include <optional>
#include <string>
#include <vector>

#include "local-server/Http/ServerRequest.h"
#include "local-server/Http/ServerResponse.h"

namespace glissom::server {

class StaticPages {
public:
    // The answer for a static path; none for any other path.
    static std::optional<ServerResponse> Serve(const ServerRequest& request);
    // The sample news items, as JSON objects; their pictures are relative to the server.
    static std::vector<std::string> SampleNews();
    // The picture served for every news picture, as the engine's texture file.
    static const std::string& NewsPicture();
};

}  // namespace glissom::server
