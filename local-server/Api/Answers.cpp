/*
 * Turns JSON values, error codes and plain text into responses, and supplies the random tokens and
 * the clock that the server's stored items use. The error answers are built on the JSON one.
 */
#include "local-server/Api/Answers.h"

#include <array>
#include <ctime>

#include "engine/Random/SecureRandom.h"

namespace glissom::server {

ServerResponse Answers::json(int status, const eng::json::Value& body) {
    ServerResponse response;
    response.status = status;
    response.body = body.dump();
    return response;
}

eng::json::Value Answers::errorList(std::initializer_list<int> codes) {
    eng::json::Value list = eng::json::Value::array();
    for (int code : codes) {
        list.push_back(code);
    }
    return list;
}

ServerResponse Answers::errors(int status, std::initializer_list<int> codes) {
    eng::json::Value body = eng::json::Value::object();
    body.set("errors", errorList(codes));
    return json(status, body);
}

ServerResponse Answers::text(int status, std::string body) {
    ServerResponse response;
    response.status = status;
    response.body = std::move(body);
    response.contentType = "text/plain";
    return response;
}

std::string Answers::randomToken() {
    // 32 bytes give 64 digits, two for each byte.
    std::array<std::uint8_t, 32> bytes{};
    eng::SecureRandom::fill(bytes);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (std::uint8_t b : bytes) {
        // The high half goes first: 0xa7 becomes "a" and then "7".
        out.push_back(kHex[b >> 4]);
        out.push_back(kHex[b & 0xf]);
    }
    return out;
}

// Whole seconds of the system clock, so lifetimes added to it must be in seconds too.
std::int64_t Answers::now() {
    return static_cast<std::int64_t>(std::time(nullptr));
}

}  // namespace glissom::server
