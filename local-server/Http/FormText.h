#pragma once
// Query and form texts ("a=1&b=x%20y"): percent-decoding, with "+" as a blank. Stateless.
#include <map>
#include <string>
#include <string_view>

namespace glissom::server {

class FormText {
public:
    static std::string decode(std::string_view text);
    // Each name with its first value; a pair without "=" has the empty value.
    static std::map<std::string, std::string> parse(std::string_view text);
};

}  // namespace glissom::server
