#pragma once
// One request as the handlers see it, with or without a socket behind it: the HTTP layer fills it
// from the wire, the fuzz target and tests may build it directly.
#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace glissom::server {

struct ServerRequest {
    std::string method;  // "GET", "POST", ...
    std::string path;    // without the query, e.g. "/platform/glissom/api/user"
    std::string query;   // the raw query text after "?", still percent-encoded
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;

    // The first header of that name, compared without regard to case; empty when absent.
    std::string header(std::string_view name) const {
        for (const auto& [key, value] : headers) {
            if (sameName(key, name)) {
                return value;
            }
        }
        return {};
    }

    // Header names compare without regard to case.
    static bool sameName(std::string_view a, std::string_view b) {
        return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
                   return std::tolower(static_cast<unsigned char>(x)) ==
                          std::tolower(static_cast<unsigned char>(y));
               });
    }
};

}  // namespace glissom::server
