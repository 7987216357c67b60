#include "local-server/Api/StaticPages.h"

#include <cctype>
#include <string_view>

#include "local-server/Api/Answers.h"
#include "local-server/Api/ErrorCode.h"

namespace glissom::server {

namespace {

constexpr std::string_view ShelfPrefix = "/shelf/";
constexpr std::string_view PicturePrefix = "/news-images/";

// The games page: it lists the games and tells the game of a visit, in the page's message form.
constexpr const char* ShelfPage = R"(<!DOCTYPE html>
<html lang="en"><head><meta charset="utf-8"><title>Games</title></head>
<body>
<h1>More games</h1>
<ul id="games"></ul>
<script>
var params = new URLSearchParams(location.search);
var unclaimed = (params.get('unclaimed') || '').split(',').filter(Boolean);
var list = document.getElementById('games');
unclaimed.forEach(function (name) {
  var item = document.createElement('li');
  var link = document.createElement('a');
  link.textContent = name;
  link.href = '#';
  link.onclick = function () { window.postMessage('[gameVisited]' + name, location.origin); return false; };
  item.appendChild(link);
  list.appendChild(item);
});
window.postMessage('[pageFinishedLoading]', location.origin);
</script>
</body></html>
)";

bool IsPictureName(std::string_view name) {
    if (name.empty() || name.size() > 64) return false;
    for (char c : name)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == '.')) return false;
    return name.find("..") == std::string_view::npos;
}

}  // namespace

const std::string& StaticPages::NewsPicture() {
    // The engine's texture file: a small picture of one green.
    static const std::string picture = R"({"width":4,"height":4,"fill":[60,170,90,255]})";
    return picture;
}

std::vector<std::string> StaticPages::SampleNews() {
    return {
        R"({"id":1,"created_on":1700000000,"activeOn":1700000000,"isActive":true,"isInternational":false,)"
        R"("isShareable":false,"bodyText":"{\"en\":{\"Title\":\"Welcome to the garden\",)"
        R"(\"Body\":\"New butterflies arrive every season.\"}}","imageUrl":"/news-images/welcome.png",)"
        R"("discussLink":"","rewardData":""})",
        R"({"id":2,"created_on":1710000000,"activeOn":1710000000,"isActive":true,"isInternational":false,)"
        R"("isShareable":false,"bodyText":"{\"en\":{\"Title\":\"Spring gift\",)"
        R"(\"Body\":\"A small gift for every gardener.\"}}","imageUrl":"/news-images/spring.png",)"
        R"("discussLink":"","rewardData":"{\"Rewards\":[{\"ID\":\"spring\",\"ItemTypeString\":\"HC\",\"ItemCount\":5}]}"})",
    };
}

std::optional<ServerResponse> StaticPages::Serve(const ServerRequest& request) {
    const std::string_view path = request.path;
    if (request.method != "GET") return std::nullopt;
    if (path.substr(0, ShelfPrefix.size()) == ShelfPrefix || path == "/shelf") {
        ServerResponse page = Answers::text(200, ShelfPage);
        page.contentType = "text/html";
        return page;
    }
    if (path.substr(0, PicturePrefix.size()) == PicturePrefix) {
        if (!IsPictureName(path.substr(PicturePrefix.size()))) return Answers::errors(404, {kErrorUnknown});
        ServerResponse picture = Answers::text(200, NewsPicture());
        picture.contentType = "application/json";
        return picture;
    }
    return std::nullopt;
}

}  // namespace glissom::server
