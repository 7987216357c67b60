/*
 * Calls the support relay over HTTP to load the conversation or to send a message, and answers
 * both with the whole conversation. The two public calls differ only in operation, method and
 * body; Send does the shared work of checking the configuration, asking for credentials, making
 * the request and reading the answer. The failures it handles are logged as warnings and come back
 * as an empty optional, so callers test the result instead of catching. Both tasks are tied to
 * _lifetime, which the destructor cancels.
 */
#include "services/Zendesk/SupportRelayService.h"

#include <exception>
#include <utility>

#include "engine/Logging/Log.h"
#include "engine/Runtime/Engine.h"
#include "services/Zendesk/SupportSendPayload.h"
#include "services/Zendesk/ZendeskGameConfig.h"
#include "services/Zendesk/ZendeskHttp.h"
#include "services/Zendesk/ZendeskLocalisation.h"

namespace Quorrel::Zendesk {

// The configuration is kept as a pointer, so it must outlive the service. Null is accepted and
// counts as not configured.
SupportRelayService::SupportRelayService(const ZendeskGameConfig* config, CredentialsSource credentials)
    : _config(config), _credentials(std::move(credentials)) {}

// Ends the tasks still waiting: Send reads _config through `this` after its credentials arrive,
// which would be invalid once the service is gone.
SupportRelayService::~SupportRelayService() {
    _lifetime.cancel();
}

bool SupportRelayService::IsConfigured() const {
    return _config != nullptr && !_config->SupportRelayBaseUrl.empty();
}

// Trailing slashes are dropped so that the query follows the base directly, however the base was
// typed in the configuration.
std::string SupportRelayService::Address(std::string_view op, const SupportCredentials& credentials) const {
    std::string base = _config != nullptr ? _config->SupportRelayBaseUrl : std::string();
    while (!base.empty() && base.back() == '/') base.pop_back();
    return base + "?op=" + std::string(op) + "&env=" + credentials.Environment +
           "&game=" + credentials.ApiName;
}

std::string SupportRelayService::OperatingSystem() {
    switch (eng::engine().application().platform) {
        case eng::RuntimePlatform::Android:
            return "Android";
        case eng::RuntimePlatform::IPhonePlayer:
            return "iOS";
        case eng::RuntimePlatform::LinuxPlayer:
            return "Linux";
    }
    // Any other platform, the editor included, is reported as an empty string.
    return {};
}

SupportClientInfo SupportRelayService::BuildClientInfo(
    std::optional<std::vector<SupportClientField>> fields) {
    const eng::Application& app = eng::engine().application();
    SupportClientInfo info;
    info.appVersion = app.version;
    info.device = app.deviceModel;
    info.os = OperatingSystem();
    info.locale = ZendeskLocalisation::Locale();
    // Without fields the list stays empty, and the message goes out with the game and device
    // details alone.
    if (fields) info.fields = std::move(*fields);
    return info;
}

eng::Task<std::optional<SupportConversation>> SupportRelayService::LoadConversation() {
    eng::Task<std::optional<SupportConversation>> task =
        Send("conversation", "GET", std::nullopt, "load conversation");
    task.endWith(_lifetime.token());
    return task;
}

eng::Task<std::optional<SupportConversation>> SupportRelayService::SendMessage(
    std::string text, std::string clientMessageId, std::optional<std::vector<SupportClientField>> fields) {
    SupportSendPayload payload;
    payload.text = std::move(text);
    payload.clientMessageId = std::move(clientMessageId);
    payload.client = BuildClientInfo(std::move(fields));
    // The payload is turned into JSON here, so the client details are those at the time of the
    // call, not those when the request leaves.
    eng::Task<std::optional<SupportConversation>> task =
        Send("message", "POST", eng::json::toJsonField(payload), "send message");
    task.endWith(_lifetime.token());
    return task;
}

// The arguments are taken by value because the coroutine outlives the call; references to the
// caller's temporaries would dangle after the first wait. `what` only words the log lines.
eng::Task<std::optional<SupportConversation>> SupportRelayService::Send(std::string op, std::string method,
                                                                        std::optional<std::string> body,
                                                                        std::string what) {
    // Checked first, so the game is not asked for credentials when there is no relay to call.
    if (!IsConfigured()) {
        eng::logWarning("Zendesk " + what +
                        " skipped: no support relay URL configured. Set Support Relay Base Url on the "
                        "ZendeskGameConfig asset.");
        co_return std::nullopt;
    }
    SupportCredentials credentials;
    try {
        // Thrown inside the try so that a missing source ends the same way as one that fails.
        if (!_credentials) throw std::runtime_error("no credentials source");
        // Asked for on every send and not kept in the service, so a renewed token is used from the
        // next call on.
        credentials = co_await _credentials();
    } catch (const std::exception& error) {
        eng::logWarning(std::string("Zendesk credentials provider threw: ") + error.what());
        co_return std::nullopt;
    }
    if (!credentials.IsUsable()) {
        eng::logWarning("Zendesk " + what +
                        " skipped: the game has not supplied a device id and access token. Call "
                        "ZendeskManager.SetCredentialsProvider after login.");
        co_return std::nullopt;
    }
    // Built while the credentials are still filled in, and kept apart from the request, which is
    // moved away before the failure log needs the address.
    const std::string address = Address(op, credentials);
    eng::HttpRequest request;
    // Any method text other than "POST" is sent as GET.
    request.method = method == "POST" ? eng::HttpMethod::Post : eng::HttpMethod::Get;
    request.url = address;
    // Loading passes no body, so its request carries no content type either.
    if (body) {
        request.body.kind = eng::HttpBody::Kind::Json;
        request.body.content = std::move(*body);
        request.headers.emplace_back("Content-Type", "application/json");
    }
    request.headers.emplace_back("device-id", credentials.DeviceId);
    request.headers.emplace_back("Authorization", "Bearer " + credentials.AccessToken);
    // Let go of the secrets before waiting: only the request carries them from here.
    credentials = {};
    eng::HttpResponse response;
    try {
        response = co_await ZendeskHttp::Send(std::move(request));
    } catch (const std::exception& error) {
        eng::logWarning("Zendesk " + what +
                        " threw. Likely offline / DNS / transient connection issue. Url: " + address +
                        ". Exception: " + error.what());
        co_return std::nullopt;
    }
    if (response.isSuccess()) {
        if (response.text.empty()) {
            eng::logWarning("Zendesk " + what + " returned an empty response");
            co_return std::nullopt;
        }
        // An answer that is not JSON at all ends here too, so a send fails cleanly rather than raise.
        std::string error;
        std::string skipped;
        std::optional<SupportConversation> conversation =
            ZendeskHttp::Read<SupportConversation>(response.text, error, skipped);
        // Nothing could be read as a conversation. Members of the wrong type alone do not end
        // here: they are listed in `skipped` and the rest is still returned.
        if (!conversation) {
            eng::logWarning("Zendesk " + what + " returned an unparseable response");
            co_return std::nullopt;
        }
        if (!skipped.empty())
            eng::logWarning("Zendesk " + what +
                            " answer had members of the wrong type, left out: " + skipped);
        co_return conversation;
    }
    // Kept apart from other failures because the remedy is a new login. Nothing is retried here;
    // that is left to the game.
    if (response.status == 401) {
        eng::logWarning(
            "Zendesk " + what +
            " was refused (401): the platform access token is invalid or expired. The game should "
            "refresh login and retry.");
        co_return std::nullopt;
    }
    // The exception text is preferred when there is one; otherwise the HTTP reason phrase is
    // logged.
    const std::string error = response.exceptionText.empty() ? response.reasonPhrase : response.exceptionText;
    eng::logWarning("Zendesk " + what + " failed. Code: " + std::to_string(response.status) +
                    ", Error: " + error);
    co_return std::nullopt;
}

}  // namespace Quorrel::Zendesk
