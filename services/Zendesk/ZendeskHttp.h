#pragma once
// The support clients' one way to the network and back: sends a request on the engine's shared HTTP
// client and completes with its answer on the main thread (no time-out of its own: the client's default
// applies), and reads an answer's body as a record. Included only by the clients' sources.
#include <optional>
#include <string>
#include <string_view>

#include "engine/Http/HttpRequest.h"
#include "engine/Http/HttpResponse.h"
#include "engine/Json/Json.h"
#include "engine/Tasks/Task.h"

namespace Quorrel::Zendesk {

class ZendeskHttp {
public:
    static eng::Task<eng::HttpResponse> Send(eng::HttpRequest request);

    // The body as T in the field form. A member or list element of the wrong type is skipped (its
    // default stays) and the first such problem goes to `skipped`; text that is not JSON, or nests too
    // deep, gives none with the reason in `error`.
    template <class T>
    static std::optional<T> Read(std::string_view body, std::string& error, std::string& skipped) {
        eng::json::ReadOptions options;
        options.onError = [&skipped](const eng::json::ReadError& problem) {
            if (skipped.empty()) skipped = problem.message;
            return true;
        };
        T value{};
        const eng::json::ReadResult result = eng::json::fromJsonFieldOverwrite(body, value, options);
        if (!result.ok()) {
            error = result.message();
            return std::nullopt;
        }
        return value;
    }
};

}  // namespace Quorrel::Zendesk
