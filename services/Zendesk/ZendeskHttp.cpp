/*
 * Turns the callback of the engine's HTTP client into an awaitable task.
 */
#include "services/Zendesk/ZendeskHttp.h"

#include <utility>

#include "engine/Http/HttpClient.h"

namespace Quorrel::Zendesk {

eng::Task<eng::HttpResponse> ZendeskHttp::Send(eng::HttpRequest request) {
    eng::TaskSource<eng::HttpResponse> answered;
    // Captured by value because the local source is gone once this function returns.
    eng::httpClient().send(std::move(request), [answered](const eng::HttpResponse& response) mutable {
        answered.trySetResult(response);
    });
    return answered.task();
}

}  // namespace Quorrel::Zendesk
