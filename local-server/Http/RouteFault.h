#pragma once
// A fault a test sets on one route (method and path) of the local server.
#include <cstdint>

namespace glissom::server {

struct RouteFault {
    enum class Kind : std::uint8_t {
        Status,     // answer `value` as the HTTP status, with an empty "errors" list
        ErrorCode,  // answer 200 with "errors": [value]
        Delay,      // wait `value` milliseconds, then answer normally
        Late,       // wait `value` milliseconds before handling, so a later request may be handled first
        Drop,       // break the connection before the answer is complete
        Truncated,  // answer the normal body cut in half
        NonJson,    // answer 200 with a body that is not JSON
        Cut,        // break the connection without handling the request (nothing is stored)
    };
    Kind kind = Kind::Status;
    int value = 0;
    // How many requests it hits before it clears itself; negative: until cleared.
    int remaining = -1;
};

}  // namespace glissom::server
