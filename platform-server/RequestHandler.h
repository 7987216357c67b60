#pragma once
// One request to the platform server or its OAuth server: the full address, the header map and the
// send. Made by the caller, and may be dropped as soon as a send returns: the send copies the address
// and the headers, and the callback holds nothing of the handler. The callback is called exactly once,
// on the main thread, at a later frame, also when the exchange failed. Neither the request body nor the
// response body is written to the log.
//
// Every send goes through the engine's shared HTTP client (eng::httpClient(): the scripted fake unless
// the app or a test sets another).
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Fwd.h"

namespace eng {
class HttpClient;
struct HttpResponse;
}  // namespace eng

namespace Stagehold {

using ProcessDataDelegateString = std::function<void(const eng::HttpResponse&)>;
using ProcessDataDelegateBytes = std::function<void(const eng::HttpResponse&)>;

class RequestHandler {
public:
    std::string server_uri;
    std::map<std::string, std::string> headers;

    RequestHandler();
    explicit RequestHandler(std::string serverUri);

    void init();
    // Raises eng::ArgumentException when the key is already present.
    void SetHeader(const std::string& key, const std::string& value);
    void UnsetHeader(const std::string& key);
    void OverridePlatform(std::string platform);
    void SetServerUri(std::string serverUri);
    const std::string& Platform() const { return _platform; }

    // GET with the body as text.
    void PerformGet(ProcessDataDelegateString callback);
    // GET with the body as bytes, read whole before the callback.
    void PerformGetBytes(ProcessDataDelegateBytes callback);
    // POST of payload as UTF-8 text, content type "application/json"; the body arrives as bytes.
    void PostJson(const std::string& payload, ProcessDataDelegateBytes callback);
    // POST of the fields URL-encoded as a form, in the order given; the body arrives as bytes.
    void PostForm(const std::vector<std::pair<std::string, std::string>>& fields,
                  ProcessDataDelegateBytes callback);

    // The path of an address, without scheme, host and query, for log lines; raises
    // eng::FormatException when the address is not an http or https address with a host.
    static std::string PathOf(const std::string& address);

private:
    std::string _platform;
};

}  // namespace Stagehold
