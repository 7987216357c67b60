#pragma once
// The single front of player support. It holds the support configuration, caches the help centre's
// sections and articles for the game's category (fetched by ZendeskHelpCenterService), keeps the
// player's support conversation with the relay (SupportRelayService), works out whether a support reply
// is waiting unseen, and opens and closes the two support screens (the help centre, optionally on one
// article or section, and the chat).
//
// The game configures it at start-up: the ticket's custom-field getters, the support language, the
// credentials provider (asked only when the relay is called; the access token it carries is never
// logged), the hooks of the last seen support message id (kept in the player's save by the game), then
// the one-time initialisation and the launch check of the reply state. The last seen id marks an open
// ticket: a send that the relay accepted sets it, opening the chat advances it, and it is cleared only
// once a solved or closed ticket has been read; while it is set every start refreshes the conversation
// once. Nothing else polls.
//
// Initialisation, the help-centre refresh and the conversation refresh each run one at a time: a caller
// arriving during a run awaits the same completion, which always completes successfully. A send has no
// guard here (the chat screen sends one at a time) and is never retried: a failed send takes its
// optimistic echo (and notice) out of the conversation again.
//
// One instance per game scene, from the container; reachability comes from the ConnectivityChecker when
// one is bound (none: the network counts as reachable). Its tasks end, where they wait, when it goes.
// Main thread only.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Injection/Deps.h"
#include "engine/Injection/Optional.h"
#include "engine/Objects/Ref.h"
#include "engine/Signals/Multicast.h"
#include "engine/Tasks/CancelToken.h"
#include "engine/Tasks/Task.h"
#include "services/Zendesk/SupportClientField.h"
#include "services/Zendesk/SupportCredentials.h"
#include "services/Zendesk/SupportMessage.h"
#include "services/Zendesk/ZendeskArticle.h"
#include "services/Zendesk/ZendeskGameConfig.h"
#include "services/Zendesk/ZendeskSceneController.h"
#include "services/Zendesk/ZendeskSection.h"

namespace eng {
class SceneObject;
}
namespace Quorrel::Groundwell::DLC {
class ConnectivityChecker;
}

namespace Quorrel::Zendesk {

class SupportRelayService;
class ZendeskHelpCenterService;

class ZendeskManager {
public:
    using CustomFieldGetter = std::function<std::string()>;
    using CredentialsProvider = std::function<eng::Task<SupportCredentials>()>;
    using LastSeenGetter = std::function<std::optional<std::string>()>;
    using LastSeenSetter = std::function<void(const std::optional<std::string>&)>;

    ZendeskManager();
    explicit ZendeskManager(ZendeskGameConfig config);
    ~ZendeskManager();
    ZendeskManager(const ZendeskManager&) = delete;
    ZendeskManager& operator=(const ZendeskManager&) = delete;

    using Inject =
        eng::Deps<eng::Optional<ZendeskGameConfig>, eng::Optional<Groundwell::DLC::ConnectivityChecker>>;
    // Takes a copy of the configuration (none: the defaults, with no relay) and the reachability.
    void Init(ZendeskGameConfig* config, Groundwell::DLC::ConnectivityChecker* connectivity);

    const ZendeskGameConfig& Config() const { return _config; }

    // Marks the manager initialised; nothing goes over the network.
    eng::Task<> InitialiseZendesk();
    bool IsInitialised() const { return _initialised; }

    void SetCredentialsProvider(CredentialsProvider provider);
    // The provider's credentials, or empty ones when none is registered.
    eng::Task<SupportCredentials> GetCredentials() const;

    // Empties the table, then copies every pair.
    void SetCustomFieldGetters(const std::map<std::string, CustomFieldGetter>& customFieldGetters);
    // The key's getter's text; "unknown" for an empty or absent key, or one without a function.
    std::string GetCustomField(const std::string& key) const;
    void SetLastSeenSupportMessageHooks(LastSeenGetter getter, LastSeenSetter setter);
    bool IsSupportChatAvailable() const;

    // The launch check: with no hooks, or no last-seen id (no open ticket), or no chat, it stops.
    eng::Task<> CheckForSupportReplies();
    eng::Task<> RefreshConversation();
    // Sends one player message; true when the relay accepted it.
    eng::Task<bool> SendMessage(std::string message);
    const std::vector<SupportMessage>& GetConversation() const { return _conversation; }
    const std::optional<std::string>& ConversationStatus() const { return _conversationStatus; }
    void MarkConversationSeen();

    eng::Task<> RefreshHelpCenterContent();
    eng::Task<> EnsureHelpCenterContentLoaded();
    bool HasLoadedHelpCenterContent() const { return !_sections.empty(); }
    void ClearHelpCenterCaches();
    const std::vector<ZendeskSection>& GetSections() const { return _sections; }
    const std::vector<ZendeskArticle>& GetArticles(std::int64_t sectionId) const;
    const ZendeskArticle* GetArticleById(std::int64_t id) const;
    const ZendeskSection* GetSectionById(std::int64_t id) const;
    void AddArticlesToNamedLookup(const std::map<std::string, std::int64_t>& articles);
    // The auto-response text of the support locale (exact key), or none.
    std::optional<std::string> AutoResponse() const;

    void OpenHelpCenter();
    void OpenArticleByKey(const std::string& key);
    void OpenArticleById(std::int64_t id);
    void OpenSupport();
    void CloseHelpCenter();
    void CloseSupport();
    eng::Task<> OpenHelpCenterAsync(std::optional<std::int64_t> targetId);
    eng::Task<> OpenArticleByKeyAsync(std::string key);
    eng::Task<> OpenSupportAsync();
    const ZendeskSceneController& HelpCenterScene() const { return _helpCenterScene; }
    const ZendeskSceneController& ChatScene() const { return _chatScene; }

    bool HasUnreadSupportReply() const { return _hasUnreadSupportReply; }
    bool LastRefreshFailed() const { return _lastRefreshFailed; }
    eng::Multicast<> ConversationChanged;
    eng::Multicast<> UnreadSupportReplyChanged;
    eng::Multicast<> LastRefreshFailedChanged;

    static constexpr const char* LoadingOverlayName = "ZendeskLoadingOverlay";

private:
    struct Guard {
        bool running = false;
        std::optional<eng::TaskSource<>> done;
    };

    void BuildLookups();
    // The bodies of the public tasks, which tie them to the manager's life.
    eng::Task<> RefreshHelpCenterInternal(eng::TaskSource<> done);
    eng::Task<> RefreshConversationInternal(eng::TaskSource<> done);
    eng::Task<> CheckForSupportRepliesInternal();
    eng::Task<bool> SendMessageInternal(std::string message);
    eng::Task<> EnsureHelpCenterInternal();
    eng::Task<> OpenHelpCenterInternal(std::optional<std::int64_t> targetId);
    eng::Task<> OpenSupportInternal();
    bool IsReachable() const;
    std::optional<std::string> LastSeenId() const;
    void SetLastSeenId(const std::optional<std::string>& id);
    void UpdateSupportReplyState();
    void SetLastRefreshFailed(bool failed);
    std::optional<SupportMessage> BuildAutoResponse() const;
    std::vector<SupportClientField> BuildClientFields() const;
    void Raise(eng::Multicast<>& event, const char* prefix);
    void ShowLoadingOverlay(bool show);
    // Ties a task of this manager to its life, runs it on and logs what escapes it.
    void Forget(eng::Task<> task);
    template <class T>
    eng::Task<T> Tied(eng::Task<T> task) const {
        task.endWith(_lifetime.token());
        return task;
    }

    ZendeskGameConfig _config;
    Groundwell::DLC::ConnectivityChecker* _connectivity = nullptr;
    eng::CancelSource _lifetime;
    std::unique_ptr<ZendeskHelpCenterService> _helpCenter;
    std::unique_ptr<SupportRelayService> _relay;
    ZendeskSceneController _helpCenterScene;
    ZendeskSceneController _chatScene;

    std::vector<ZendeskSection> _sections;
    std::map<std::int64_t, ZendeskArticle> _articlesById;
    std::map<std::int64_t, std::vector<ZendeskArticle>> _articlesBySection;
    std::optional<std::map<std::string, std::string>> _autoResponses;

    std::map<std::string, std::int64_t> _namedArticles;
    std::map<std::string, std::string> _customFieldIds;
    // In the order of the configuration's ticket fields.
    std::vector<std::string> _customFieldOrder;
    std::map<std::string, CustomFieldGetter> _customFieldGetters;

    std::vector<SupportMessage> _conversation;
    std::optional<std::string> _conversationStatus;

    Guard _initialising;
    Guard _refreshingHelpCenter;
    Guard _refreshingConversation;
    bool _initialised = false;
    bool _conversationChangedFlag = false;

    CredentialsProvider _credentialsProvider;
    LastSeenGetter _lastSeenGetter;
    LastSeenSetter _lastSeenSetter;
    bool _hasUnreadSupportReply = false;
    bool _lastRefreshFailed = false;
    eng::Ref<eng::SceneObject> _loadingOverlay;
};

}  // namespace Quorrel::Zendesk
