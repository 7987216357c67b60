// The local server's request handlers on any request, through their socket-free entry. The input is
// "METHOD\nPATH[?QUERY]\nName: value\n...\n\nBODY"; "$TOKEN" in a header stands for a valid bearer token
// of the device "fuzz-device", so the protected resources are reached too. Every answer is a status in
// the HTTP range and, when it says JSON, a body that parses.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Json/Value.h"
#include "fuzz/FuzzCheck.h"
#include "local-server/Http/ServerRequest.h"
#include "local-server/RequestRouter.h"

namespace {

using glissom::server::RequestRouter;
using glissom::server::ServerRequest;

struct Harness {
    RequestRouter router{glissom::server::LocalServerSettings{}};
    std::string token;

    Harness() {
        ServerRequest login;
        login.method = "POST";
        login.path = "/platform/glissom/api/loginNative";
        login.headers = {{"device-id", "fuzz-device"}};
        login.body = "{}";
        const auto answer = eng::json::Value::parse(router.handle(login).body);
        token = *(*answer)["access_token"].asString();
    }
};

std::string_view nextLine(std::string_view& text) {
    const std::size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    return line;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Harness harness;
    std::string_view text(reinterpret_cast<const char*>(data), size);

    ServerRequest request;
    request.method = std::string(nextLine(text));
    const std::string_view target = nextLine(text);
    const std::size_t q = target.find('?');
    request.path = std::string(target.substr(0, q));
    if (q != std::string_view::npos) {
        request.query = std::string(target.substr(q + 1));
    }
    while (!text.empty()) {
        const std::string_view line = nextLine(text);
        if (line.empty()) {
            break;
        }
        const std::size_t colon = line.find(':');
        std::string name(line.substr(0, colon));
        std::string value(colon == std::string_view::npos ? std::string_view() : line.substr(colon + 1));
        while (!value.empty() && value.front() == ' ') {
            value.erase(0, 1);
        }
        for (std::size_t at = value.find("$TOKEN"); at != std::string::npos; at = value.find("$TOKEN")) {
            value.replace(at, 6, harness.token);
        }
        request.headers.emplace_back(std::move(name), std::move(value));
    }
    request.body = std::string(text);

    const auto response = harness.router.handle(request);
    FUZZ_CHECK(response.status >= 100 && response.status <= 599);
    if (response.contentType == "application/json") {
        FUZZ_CHECK(eng::json::Value::parse(response.body).has_value());
    }
    // The log would otherwise grow without bound over a run.
    harness.router.requestLog().clear();
    return 0;
}
