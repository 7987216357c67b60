#include "services/Zendesk/ZendeskManager.h"

#include <exception>
#include <utility>

#include "engine/Logging/Log.h"

namespace Quorrel::Zendesk {

ZendeskManager::ZendeskManager(std::string supportRelayBaseUrl)
    : _supportRelayBaseUrl(std::move(supportRelayBaseUrl)) {}

eng::Task<> ZendeskManager::InitialiseZendesk() {
    _initialised = true;
    co_return;
}

void ZendeskManager::SetCustomFieldGetters(const std::map<std::string, CustomFieldGetter>& customFieldGetters) {
    _customFieldGetters = customFieldGetters;
}

std::string ZendeskManager::GetCustomField(const std::string& key) const {
    if (key.empty()) return "unknown";
    const auto found = _customFieldGetters.find(key);
    if (found == _customFieldGetters.end() || !found->second) return "unknown";
    return found->second();
}

SupportCredentials ZendeskManager::GetCredentials() const {
    return credentialsProvider ? credentialsProvider() : SupportCredentials{};
}

void ZendeskManager::SetLastSeenSupportMessageHooks(LastSeenGetter getter, LastSeenSetter setter) {
    _lastSeenGetter = std::move(getter);
    _lastSeenSetter = std::move(setter);
}

bool ZendeskManager::IsSupportChatAvailable() const {
    return !_supportRelayBaseUrl.empty() && static_cast<bool>(credentialsProvider);
}

std::optional<std::string> ZendeskManager::LastSeenId() const {
    if (!_lastSeenGetter) return std::nullopt;
    try {
        return _lastSeenGetter();
    } catch (const std::exception& error) {
        // A failed getter counts as no last-seen id.
        eng::logWarning(std::string("Zendesk last-seen getter threw: ") + error.what());
        return std::nullopt;
    }
}

eng::Task<> ZendeskManager::CheckForSupportReplies() {
    if (!_lastSeenGetter) {
        eng::logWarning(
            "Zendesk support reply check skipped: no userdata hooks. Call SetLastSeenSupportMessageHooks after "
            "login.");
        co_return;
    }
    const std::optional<std::string> lastSeen = LastSeenId();
    // No open ticket: the relay is not contacted.
    if (!lastSeen || lastSeen->empty()) co_return;
    if (!IsSupportChatAvailable()) {
        eng::logWarning("Zendesk support reply check skipped: support chat is not available.");
        co_return;
    }
    // The relay's conversation client is not part of this build; without it nothing can be unread.
    eng::logWarning("Zendesk support reply check skipped: no support relay client.");
}

}  // namespace Quorrel::Zendesk
