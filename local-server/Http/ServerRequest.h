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
    std::string path;    // without the query, e.g. "/platform/garden/api/user"
    std::string query;   // the raw query text after "?", still percent-encoded
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;

    // The first header of that name, compared without regard to case; empty when absent.
    std::string header(std::string_view name) const {
        for (const auto& [key, value] : headers) {
            if (key.size() == name.size() &&
                std::equal(key.begin(), key.end(), name.begin(), [](char a, char b) {
                    return std::tolower(static_cast<unsigned char>(a)) ==
                           std::tolower(static_cast<unsigned char>(b));
                })) {
                return value;
            }
        }
        return {};
    }
};

}  // namespace glissom::server
