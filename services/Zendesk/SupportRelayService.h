#pragma once
// The client of the support relay, the small service between the game and its support tickets: loads
// the player's conversation (GET, op "conversation") and posts the player's messages (POST, op
// "message"), identified by the device id and the platform access token in the "device-id" and bearer
// "Authorization" headers. The token and the device id go only into those headers: no log line holds
// them, and the logged address holds only the op, the environment and the API name.
//
// Every failure (no relay address, no usable credentials, a transport failure, a refusal, an empty or
// unreadable answer, also one that is not JSON at all) gives none with one warning, so a caller treats
// each as a relay out of reach. Nothing is retried.
//
// Holds the support configuration (which must outlive it) and the credentials source. Its own tasks end,
// where they wait, when it goes. Main thread only.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Tasks/CancelToken.h"
#include "engine/Tasks/Task.h"
#include "services/Zendesk/SupportClientField.h"
#include "services/Zendesk/SupportClientInfo.h"
#include "services/Zendesk/SupportConversation.h"
#include "services/Zendesk/SupportCredentials.h"

namespace Quorrel::Zendesk {

struct ZendeskGameConfig;

class SupportRelayService {
public:
    using CredentialsSource = std::function<eng::Task<SupportCredentials>()>;

    SupportRelayService(const ZendeskGameConfig* config, CredentialsSource credentials);
    ~SupportRelayService();
    SupportRelayService(const SupportRelayService&) = delete;
    SupportRelayService& operator=(const SupportRelayService&) = delete;

    bool IsConfigured() const;
    eng::Task<std::optional<SupportConversation>> LoadConversation();
    eng::Task<std::optional<SupportConversation>> SendMessage(
        std::string text, std::string clientMessageId, std::optional<std::vector<SupportClientField>> fields);
    static SupportClientInfo BuildClientInfo(std::optional<std::vector<SupportClientField>> fields);
    // The request address: the base without trailing "/", then the op, environment and API name.
    std::string Address(std::string_view op, const SupportCredentials& credentials) const;
    // The device's operating system as the relay is told it.
    static std::string OperatingSystem();

private:
    eng::Task<std::optional<SupportConversation>> Send(std::string op, std::string method,
                                                       std::optional<std::string> body, std::string what);

    const ZendeskGameConfig* _config;
    CredentialsSource _credentials;
    eng::CancelSource _lifetime;
};

}  // namespace Quorrel::Zendesk
