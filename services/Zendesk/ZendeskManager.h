#pragma once
// The front of player support as the game configures it at start-up: the ticket's custom-field
// getters, the credentials for the support relay, the hooks of the last seen support message id (kept
// in the player's save by the game), the one-time initialisation and the launch check of the reply
// state, with the unread-reply flag and its change event. No relay address is configured in this game,
// so the support chat is off: the launch check stops before anything is fetched, and the credentials
// (which carry the access token) are never asked for here. One instance for the game's run; main
// thread only.
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/Signals/Multicast.h"
#include "engine/Tasks/Task.h"
#include "services/Zendesk/SupportCredentials.h"

namespace Quorrel::Zendesk {

class ZendeskManager {
public:
    using CustomFieldGetter = std::function<std::string()>;
    using CredentialsProvider = std::function<SupportCredentials()>;
    using LastSeenGetter = std::function<std::optional<std::string>()>;
    using LastSeenSetter = std::function<void(const std::optional<std::string>&)>;

    // The relay's address; empty switches the chat off.
    explicit ZendeskManager(std::string supportRelayBaseUrl = "");

    // Marks the manager initialised; nothing goes over the network.
    eng::Task<> InitialiseZendesk();
    bool IsInitialised() const { return _initialised; }

    // Empties the table, then copies every pair.
    void SetCustomFieldGetters(const std::map<std::string, CustomFieldGetter>& customFieldGetters);
    // The key's getter's text; "unknown" for an empty or absent key, or one without a function.
    std::string GetCustomField(const std::string& key) const;

    CredentialsProvider credentialsProvider;
    // The provider's credentials, or empty ones when none is registered.
    SupportCredentials GetCredentials() const;

    void SetLastSeenSupportMessageHooks(LastSeenGetter getter, LastSeenSetter setter);
    bool IsSupportChatAvailable() const;

    // The launch check: with no hooks, or no last-seen id (no open ticket), or no chat, it stops.
    eng::Task<> CheckForSupportReplies();

    bool HasUnreadSupportReply() const { return _hasUnreadSupportReply; }
    eng::Multicast<> UnreadSupportReplyChanged;

private:
    std::optional<std::string> LastSeenId() const;

    std::string _supportRelayBaseUrl;
    bool _initialised = false;
    std::map<std::string, CustomFieldGetter> _customFieldGetters;
    LastSeenGetter _lastSeenGetter;
    LastSeenSetter _lastSeenSetter;
    bool _hasUnreadSupportReply = false;
};

}  // namespace Quorrel::Zendesk
