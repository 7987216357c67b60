#pragma once
// What a request came back with. A request that reached no server has status 0 and a transport status
// saying why; one that was answered has the server's status code, reason phrase and body.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace eng {

enum class HttpTransportStatus {
    None,  // the server answered
    ConnectFailure,
    NameResolutionFailure,
    SecureChannelFailure,
    Timeout,
    ConnectionClosed,
    ReceiveFailure,
    SendFailure,
    Aborted,
    // A failure none of the above names (an address that does not parse, a protocol refused).
    UnknownError,
};

struct HttpResponse {
    int status = 0;
    HttpTransportStatus transport = HttpTransportStatus::None;
    std::string exceptionText;
    std::string reasonPhrase;
    std::vector<std::pair<std::string, std::string>> headers;
    // The body, in the form the request asked for.
    std::string text;
    std::vector<std::uint8_t> bytes;

    // Answered with a status of 200 to 299.
    bool isSuccess() const {
        return transport == HttpTransportStatus::None && status >= 200 && status <= 299;
    }
};

}  // namespace eng
