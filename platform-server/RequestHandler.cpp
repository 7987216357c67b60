/*
 * Builds one HTTP request from a handler's address and header map and hands it to the shared
 * client. The four public calls differ just in method, body and read mode; they all end in send(),
 * which stamps the platform header, copies the handler's state into the request and wraps the
 * callback in one that logs the outcome first. Headers, address and platform therefore have to be
 * set before the call, and later changes reach the next send alone. PathOf checks the address on
 * the way, so a malformed one raises out of the call itself.
 */
#include "platform-server/RequestHandler.h"

#include <stdexcept>
#include <utility>

#include "engine/Http/HttpClient.h"
#include "engine/Http/UrlEscape.h"
#include "engine/Logging/Log.h"
#include "engine/Runtime/Application.h"
#include "engine/Runtime/Engine.h"
#include "engine/Text/ArgumentException.h"
#include "engine/Text/FormatException.h"
#include "platform-server/HttpStatusText.h"

namespace Stagehold {

namespace {

// Sends what the handler holds at this moment; the callback keeps nothing of the handler.
void send(RequestHandler& handler, const char* operation, eng::HttpMethod method, eng::HttpBody body,
          eng::HttpReadMode read, std::function<void(const eng::HttpResponse&)> callback) {
    // Comes first because it can throw: a bad address then leaves the header map untouched,
    // nothing is sent and the callback is not called.
    const std::string path = RequestHandler::PathOf(handler.server_uri);
    eng::HttpClient& client = eng::httpClient();

    // Written into the handler's own map at every send, so a value set under this key by SetHeader
    // is overwritten, and after the first send SetHeader raises for it.
    handler.headers["X-Client-Platform"] = handler.Platform();
    eng::HttpRequest request;
    request.method = method;
    request.url = handler.server_uri;
    request.headers.assign(handler.headers.begin(), handler.headers.end());
    request.body = std::move(body);
    request.read = read;

    std::string name = std::string("RequestHandler.") + operation + "(" + path + ")";
    client.send(std::move(request), [name = std::move(name),
                                     callback = std::move(callback)](const eng::HttpResponse& response) {
        eng::logInfo(name + " - StatusCode: (" + HttpStatusText::StatusName(response.status) +
                     "), WebExceptionStatus: (" + HttpStatusText::TransportName(response.transport) +
                     "), ReasonPhrase: (" + response.reasonPhrase + ")");
        if (!response.exceptionText.empty()) {
            eng::logInfo(name + " - Exception: " + response.exceptionText);
        }
        // An empty std::function would throw when called, so a caller that needs no answer may
        // pass none.
        if (callback) callback(response);
    });
}

}  // namespace

RequestHandler::RequestHandler() {
    init();
}

RequestHandler::RequestHandler(std::string serverUri) : server_uri(std::move(serverUri)) {
    init();
}

// Replaces the whole map and the platform. Calling it again drops what SetHeader and
// OverridePlatform did. Without a current engine the platform falls to "android", and the null
// test must stay ahead of the eng::engine() call.
void RequestHandler::init() {
    headers = {{"NewHttpClient", "true"}};
    const eng::Engine* e = eng::Engine::current();
    const bool ios =
        e != nullptr && eng::engine().application().platform == eng::RuntimePlatform::IPhonePlayer;
    _platform = ios ? "ios" : "android";
}

// emplace never overwrites, so changing a value takes UnsetHeader first. "NewHttpClient" is
// present from init() on.
void RequestHandler::SetHeader(const std::string& key, const std::string& value) {
    if (!headers.emplace(key, value).second) {
        throw eng::ArgumentException("An item with the same key has already been added. Key: " + key);
    }
}

void RequestHandler::UnsetHeader(const std::string& key) {
    headers.erase(key);
}

void RequestHandler::OverridePlatform(std::string platform) {
    _platform = std::move(platform);
}

void RequestHandler::SetServerUri(std::string serverUri) {
    server_uri = std::move(serverUri);
}

std::string RequestHandler::PathOf(const std::string& address) {
    const std::size_t scheme = address.find("://");
    const std::string schemeName = scheme == std::string::npos ? std::string() : address.substr(0, scheme);
    if (schemeName != "http" && schemeName != "https") {
        throw eng::FormatException("Invalid URI: The format of the URI could not be determined.");
    }
    // scheme cannot be npos here: a missing "://" gives an empty scheme name, which was refused
    // above. For "http", host "h" and the rest "/a?b", scheme is 4, hostStart 7, pathStart 8 and
    // pathEnd 10, giving "/a".
    const std::size_t hostStart = scheme + 3;
    const std::size_t pathStart = address.find_first_of("/?#", hostStart);
    // The second test catches an address that ends right after "://", where the search finds
    // nothing and pathStart is npos.
    if (pathStart == hostStart || hostStart >= address.size()) {
        throw eng::FormatException("Invalid URI: The hostname could not be parsed.");
    }
    // A host followed by nothing, or directly by "?" or "#", has the root as its path.
    if (pathStart == std::string::npos || address[pathStart] != '/') return "/";
    const std::size_t pathEnd = address.find_first_of("?#", pathStart);
    return address.substr(pathStart, pathEnd == std::string::npos ? std::string::npos : pathEnd - pathStart);
}

void RequestHandler::PerformGet(ProcessDataDelegateString callback) {
    send(*this, "PerformGet", eng::HttpMethod::Get, {}, eng::HttpReadMode::Text, std::move(callback));
}

void RequestHandler::PerformGetBytes(ProcessDataDelegateBytes callback) {
    send(*this, "PerformGet", eng::HttpMethod::Get, {}, eng::HttpReadMode::Bytes, std::move(callback));
}

void RequestHandler::PostJson(const std::string& payload, ProcessDataDelegateBytes callback) {
    send(*this, "PostJson", eng::HttpMethod::Post, {eng::HttpBody::Kind::Json, payload},
         eng::HttpReadMode::Bytes, std::move(callback));
}

void RequestHandler::PostForm(const std::vector<std::pair<std::string, std::string>>& fields,
                              ProcessDataDelegateBytes callback) {
    std::string form;
    for (const auto& [key, value] : fields) {
        // Empty only before the first field, since each field adds at least its "=", even with an
        // empty key and value.
        if (!form.empty()) form += '&';
        // Both halves are escaped before joining, so a "&" or "=" inside the data cannot pass for
        // a separator: a = "x&y" and b = "2" become "a=x%26y&b=2".
        form += eng::escapeDataString(key) + '=' + eng::escapeDataString(value);
    }
    send(*this, "PostForm", eng::HttpMethod::Post, {eng::HttpBody::Kind::Form, std::move(form)},
         eng::HttpReadMode::Bytes, std::move(callback));
}

}  // namespace Stagehold
