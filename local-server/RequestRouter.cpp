#include "local-server/RequestRouter.h"

#include <exception>
#include <filesystem>
#include <fstream>

#include "engine/Core/Log.h"
#include "local-server/Api/Answers.h"
#include "local-server/Api/AuthApi.h"
#include "local-server/Api/ErrorCode.h"
#include "local-server/Api/PlatformApi.h"
#include "local-server/Store/ServerStore.h"

namespace glissom::server {
namespace {

std::string storePath(const LocalServerSettings& settings) {
    if (settings.dataDir.empty()) {
        return {};
    }
    std::filesystem::create_directories(settings.dataDir);
    return (std::filesystem::path(settings.dataDir) / "glissom-server.sqlite").string();
}

bool startsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix &&
           (text.size() == prefix.size() || text[prefix.size()] == '/');
}

}  // namespace

RequestRouter::RequestRouter(LocalServerSettings settings)
    : settings_(std::move(settings)),
      store_(std::make_unique<ServerStore>(storePath(settings_))),
      platform_(std::make_unique<PlatformApi>(settings_, *store_)),
      auth_(std::make_unique<AuthApi>(settings_, *store_)) {
    // Called under mutex_ from inside handle. A file-backed server also appends each link to "outbox.txt"
    // in its folder, its stand-in for sending mail; the links go nowhere else.
    auth_->setMailer(
        [outbox = &outbox_, dir = settings_.dataDir](const std::string& email, const std::string& link) {
            (*outbox)[email] = link;
            if (!dir.empty()) {
                std::ofstream(std::filesystem::path(dir) / "outbox.txt", std::ios::app)
                    << email << " " << link << "\n";
            }
        });
}

RequestRouter::~RequestRouter() = default;

RequestRouter::Settle::~Settle() {
    store.settle();
}

std::string RequestRouter::sentLink(const std::string& email) {
    std::lock_guard lock(mutex_);
    auto found = outbox_.find(email);
    return found != outbox_.end() ? found->second : std::string();
}

ServerResponse RequestRouter::handle(const ServerRequest& request) {
    log_.add(request);
    const auto fault = faults_.take(request.method, request.path);
    if (fault && fault->kind == RouteFault::Kind::Status) {
        return Answers::errors(fault->value, {});
    }
    if (fault && fault->kind == RouteFault::Kind::ErrorCode) {
        return Answers::errors(200, {fault->value});
    }
    if (fault && fault->kind == RouteFault::Kind::Cut) {
        ServerResponse response = Answers::errors(500, {});
        response.dropConnection = true;
        return response;
    }
    if (fault && fault->kind == RouteFault::Kind::NonJson) {
        ServerResponse response =
            Answers::text(200, "<html><body>Service temporarily unavailable</body></html>");
        response.contentType = "text/html";
        return response;
    }
    ServerResponse response = route(request);
    if (fault && fault->kind == RouteFault::Kind::Truncated) {
        response.body.resize(response.body.size() / 2);
    } else if (fault && fault->kind == RouteFault::Kind::Delay) {
        response.delayMs = fault->value;
    } else if (fault && fault->kind == RouteFault::Kind::Drop) {
        response.dropConnection = true;
    }
    return response;
}

ServerResponse RequestRouter::route(const ServerRequest& request) {
    try {
        std::lock_guard lock(mutex_);
        Settle settle{*store_};
        const std::string_view path = request.path;
        if (startsWith(path, "/platform")) {
            return platform_->handle(request, path.substr(9));
        }
        if (startsWith(path, "/auth")) {
            return auth_->handle(request, path.substr(5));
        }
        return Answers::errors(404, {kErrorUnknown});
    } catch (const std::exception& error) {
        // Only the route and the failure: bodies may carry secrets.
        eng::logError("Local server failed on " + request.method + " " + request.path + ": " + error.what());
        return Answers::errors(500, {kErrorUnknown});
    }
}

}  // namespace glissom::server
