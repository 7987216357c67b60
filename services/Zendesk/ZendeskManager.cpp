/*
 * Holds the state behind the support screens: the cached help-centre content, the chat thread with
 * its unread flag, and the two scenes that show them. Each of the two refreshes is shared by
 * callers that overlap, and its task completes even when loading fails, so an opening screen goes
 * on with whatever is cached. State is changed first and listeners are told afterwards. Opening a
 * scene loads its data, stores the scene context and only then opens it, because the view takes
 * its data from that context when it starts.
 */
#include "services/Zendesk/ZendeskManager.h"

#include <algorithm>
#include <charconv>
#include <exception>
#include <utility>

#include "Groundwell/DLC/ConnectivityChecker.h"
#include "engine/Crypto/Guid.h"
#include "engine/Logging/Log.h"
#include "engine/Runtime/Engine.h"
#include "engine/Scene/SceneDirector.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Text/Strings.h"
#include "extensions/Awaiting/TaskExtensions.h"
#include "services/Zendesk/SupportRelayService.h"
#include "services/Zendesk/ZendeskChat.h"
#include "services/Zendesk/ZendeskHelpCenterService.h"
#include "services/Zendesk/ZendeskHelpCenterView.h"
#include "services/Zendesk/ZendeskLocalisation.h"
#include "services/Zendesk/ZendeskSceneContext.h"

namespace Quorrel::Zendesk {

namespace {

// One lasting empty list, so that GetArticles can return a reference for an unknown section too.
const std::vector<ZendeskArticle>& ManagerNoArticles() {
    static const std::vector<ZendeskArticle> none;
    return none;
}

// Empty text counts as blank as well, since the search then finds nothing.
bool ManagerIsBlank(const std::string& text) {
    return text.find_first_not_of(" \t\r\n\f\v") == std::string::npos;
}

}  // namespace

ZendeskManager::ZendeskManager() : ZendeskManager(ZendeskGameConfig{}) {}

// The help-centre service keeps the address of the member configuration, so Init can replace the
// value in place without rebuilding the service. The relay gets a function instead of credentials,
// so a provider set after construction is still reached when the relay asks.
ZendeskManager::ZendeskManager(ZendeskGameConfig config)
    : _config(std::move(config)),
      _helpCenter(std::make_unique<ZendeskHelpCenterService>(&_config)),
      _relay(std::make_unique<SupportRelayService>(&_config, [this] { return GetCredentials(); })),
      _helpCenterScene(_config.ZendeskSceneName),
      _chatScene(_config.ChatSceneName) {
    BuildLookups();
}

ZendeskManager::~ZendeskManager() {
    // Every task of the manager ends where it waits, before the clients it awaits go.
    _lifetime.cancel();
}

// Copies the configuration, or takes the defaults for null, so the caller's object is not needed
// afterwards. The connectivity checker is kept as a pointer and must outlive its use here. Cached
// content, hooks and the credentials provider stay as they are.
void ZendeskManager::Init(ZendeskGameConfig* config, Groundwell::DLC::ConnectivityChecker* connectivity) {
    _config = config != nullptr ? *config : ZendeskGameConfig{};
    _connectivity = connectivity;
    // The controllers are made from the scene names, so they have to be replaced when the
    // configuration changes.
    _helpCenterScene = ZendeskSceneController(_config.ZendeskSceneName);
    _chatScene = ZendeskSceneController(_config.ChatSceneName);
    BuildLookups();
}

// Starts the lookups from nothing, so keys added through AddArticlesToNamedLookup before an Init
// are dropped and have to be added again. Entries with an empty key are skipped.
void ZendeskManager::BuildLookups() {
    _namedArticles.clear();
    for (const NamedArticleReference& entry : _config.NamedArticles)
        if (!entry.Key.empty()) _namedArticles[entry.Key] = entry.ArticleId;
    _customFieldIds.clear();
    _customFieldOrder.clear();
    for (const NamedCustomFieldReference& entry : _config.CustomTicketFields) {
        if (entry.key.empty() || entry.fieldId.empty()) continue;
        // The order list takes a key once, at its first appearance, while the id comes from its
        // last entry. Entries a=1, b=2, a=3 give the order a, b with a=3 and b=2.
        if (!_customFieldIds.contains(entry.key)) _customFieldOrder.push_back(entry.key);
        _customFieldIds[entry.key] = entry.fieldId;
    }
    // The screens are built by code; a scene of another builder under the same name stays.
    eng::SceneDirector& scenes = eng::engine().sceneDirector();
    if (!scenes.isRegistered(_config.ZendeskSceneName))
        scenes.registerScene(_config.ZendeskSceneName, &ZendeskHelpCenterView::BuildScene);
    if (!scenes.isRegistered(_config.ChatSceneName))
        scenes.registerScene(_config.ChatSceneName, &ZendeskChat::BuildScene);
}

// The task is tied to the manager first, so that work nobody awaits still ends with the manager.
void ZendeskManager::Forget(eng::Task<> task) {
    Awaiting::Forget(Tied(std::move(task)));
}

// Nothing here waits: the flag and the result are set before the call returns. The opening paths
// can therefore await it each time, and later calls get a finished task.
eng::Task<> ZendeskManager::InitialiseZendesk() {
    if (_initialised) return eng::Task<>::fromResult();
    if (_initialising.running && _initialising.done) return _initialising.done->task();
    _initialising.running = true;
    _initialising.done = eng::TaskSource<>();
    _initialised = true;
    _initialising.done->trySetResult();
    _initialising.running = false;
    return _initialising.done->task();
}

void ZendeskManager::SetCredentialsProvider(CredentialsProvider provider) {
    _credentialsProvider = std::move(provider);
}

// Without a provider the answer is a finished task with default credentials, not an error;
// IsSupportChatAvailable is the test for a missing provider.
eng::Task<SupportCredentials> ZendeskManager::GetCredentials() const {
    if (_credentialsProvider) return _credentialsProvider();
    return eng::Task<SupportCredentials>::fromResult(SupportCredentials{});
}

// Replaces the whole set; getters from an earlier call do not remain.
void ZendeskManager::SetCustomFieldGetters(
    const std::map<std::string, CustomFieldGetter>& customFieldGetters) {
    _customFieldGetters = customFieldGetters;
}

// A key without a usable getter gives "unknown", which is sent to the relay like any value. An
// empty string from a getter is returned unchanged, and BuildClientFields leaves that field out.
std::string ZendeskManager::GetCustomField(const std::string& key) const {
    if (key.empty()) return "unknown";
    const auto found = _customFieldGetters.find(key);
    if (found == _customFieldGetters.end() || !found->second) return "unknown";
    return found->second();
}

void ZendeskManager::SetLastSeenSupportMessageHooks(LastSeenGetter getter, LastSeenSetter setter) {
    _lastSeenGetter = std::move(getter);
    _lastSeenSetter = std::move(setter);
}

bool ZendeskManager::IsSupportChatAvailable() const {
    return !_config.SupportRelayBaseUrl.empty() && static_cast<bool>(_credentialsProvider);
}

// Without a connectivity checker the device counts as online, so requests are tried and fail by
// themselves if they must.
bool ZendeskManager::IsReachable() const {
    return _connectivity == nullptr || _connectivity->IsOnline();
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

// No id clears the stored one. A setter that throws is only logged, so the send or refresh that
// called it carries on.
void ZendeskManager::SetLastSeenId(const std::optional<std::string>& id) {
    if (!_lastSeenSetter) return;
    try {
        _lastSeenSetter(id);
    } catch (const std::exception& error) {
        eng::logWarning(std::string("Zendesk last-seen setter threw: ") + error.what());
    }
}

// Keeps an exception from a listener out of the refresh or send that raised the event, which still
// has state to settle and callers waiting for its task.
void ZendeskManager::Raise(eng::Multicast<>& event, const char* prefix) {
    try {
        event();
    } catch (const std::exception& error) {
        eng::logWarning(std::string(prefix) + error.what());
    }
}

void ZendeskManager::SetLastRefreshFailed(bool failed) {
    // Listeners hear of changes only: three failed refreshes after a good one raise the event
    // once, and the next success raises it again.
    if (_lastRefreshFailed == failed) return;
    _lastRefreshFailed = failed;
    Raise(LastRefreshFailedChanged, "Zendesk refresh-failed listener threw: ");
}

eng::Task<> ZendeskManager::CheckForSupportReplies() {
    return Tied(CheckForSupportRepliesInternal());
}

// The checks run from cheapest to dearest, and the relay is contacted only when all of them pass.
// A missing hook or an unavailable chat is logged, while a missing last-seen id ends the check
// silently because it is the normal state without a ticket.
eng::Task<> ZendeskManager::CheckForSupportRepliesInternal() {
    if (!_lastSeenGetter) {
        eng::logWarning(
            "Zendesk support reply check skipped: no userdata hooks. Call SetLastSeenSupportMessageHooks "
            "after "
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
    eng::logInfo("Zendesk support reply check: open ticket flagged, fetching conversation.");
    co_await RefreshConversation();
    // The refresh completes after a failure too, so these values may describe the cached thread
    // and not a new answer.
    eng::logInfo("Zendesk support reply check done: " + std::to_string(_conversation.size()) + " messages, " +
                 "status '" + _conversationStatus.value_or("unknown") +
                 "', unread reply: " + (_hasUnreadSupportReply ? "True" : "False"));
}

// A call made while a refresh is running gets that refresh's task, so overlapping callers cause
// one request.
eng::Task<> ZendeskManager::RefreshConversation() {
    if (_refreshingConversation.running && _refreshingConversation.done)
        return _refreshingConversation.done->task();
    _refreshingConversation.running = true;
    _refreshingConversation.done = eng::TaskSource<>();
    // Taken before the refresh starts: if it ends within the call, a listener may already have
    // begun another refresh and replaced the member. The local task still belongs to this run.
    const eng::Task<> shared = _refreshingConversation.done->task();
    Forget(RefreshConversationInternal(*_refreshingConversation.done));
    return shared;
}

// The source comes by value, so this run completes its own callers even if the member has been
// replaced by then.
eng::Task<> ZendeskManager::RefreshConversationInternal(eng::TaskSource<> done) {
    _conversationChangedFlag = false;
    try {
        if (!IsReachable()) {
            eng::logWarning("Zendesk conversation refresh skipped because device is offline.");
            SetLastRefreshFailed(true);
        } else {
            std::optional<SupportConversation> result = co_await _relay->LoadConversation();
            if (!result) {
                eng::logWarning("Zendesk conversation refresh failed; keeping the cached thread.");
                SetLastRefreshFailed(true);
            } else {
                // A relay without a ticket does not wipe the history. With five cached messages
                // and status "none", the five stay, but the status still becomes "none", so the
                // next message counts as opening a ticket. With an empty cache the answer's
                // messages are taken as they are.
                if (result->status == "none" && !_conversation.empty()) {
                    eng::logInfo("Zendesk: relay reports no ticket; keeping " +
                                 std::to_string(_conversation.size()) +
                                 " cached messages as history. The next message opens a new ticket.");
                } else {
                    _conversation = std::move(result->messages);
                }
                _conversationStatus = result->status;
                _conversationChangedFlag = true;
                SetLastRefreshFailed(false);
            }
        }
    } catch (const std::exception& error) {
        eng::logWarning(std::string("Zendesk conversation refresh failed gracefully: ") + error.what());
        SetLastRefreshFailed(true);
    }
    // Cleared before the listeners run, so that one asking for a refresh starts a new one and does
    // not join this nearly finished run. The task completes last, when the thread, the unread flag
    // and the failure flag are all up to date.
    _refreshingConversation.running = false;
    if (_conversationChangedFlag) {
        UpdateSupportReplyState();
        Raise(ConversationChanged, "Zendesk conversation listener threw: ");
    }
    done.trySetResult();
}

// Works out the unread flag from the newest message alone and decides whether the last-seen id is
// still needed. With the player's "a" followed by support's "b" and "a" last seen, the thread is
// unread; once "b" is stored it is read.
void ZendeskManager::UpdateSupportReplyState() {
    const std::optional<std::string> lastSeen = LastSeenId();
    const SupportMessage* newest = _conversation.empty() ? nullptr : &_conversation.back();
    const bool unread = newest != nullptr && newest->Sender() == ZendeskMessageSender::Support &&
                        newest->id != lastSeen.value_or("");
    // This is not simply the opposite of unread: it asks for the player as sender or a matching
    // id, so a newest message from any other sender with an unseen id would count as neither.
    const bool read = newest == nullptr || newest->Sender() == ZendeskMessageSender::User ||
                      newest->id == lastSeen.value_or("");
    // A status that was never loaded equals neither text, so it cannot clear the id.
    const bool resolved = _conversationStatus == "solved" || _conversationStatus == "closed";
    const bool armed = lastSeen && !lastSeen->empty();
    // The id is dropped only when the ticket is finished and its last message has been read. A
    // solved ticket with an unread reply keeps it, so the launch check still contacts the relay.
    if (armed && resolved && read) {
        eng::logInfo("Zendesk: ticket resolved and read; clearing last-seen id, launch checks stop.");
        SetLastSeenId(std::nullopt);
    } else if (armed && _conversationStatus == "none") {
        eng::logWarning(
            "Zendesk: relay reports no ticket but a last-seen id is set; keeping the flag armed. Check the "
            "relay "
            "log for duplicate Zendesk users.");
    }
    if (unread != _hasUnreadSupportReply) {
        _hasUnreadSupportReply = unread;
        Raise(UnreadSupportReplyChanged, "Zendesk unread listener threw: ");
    }
}

// Stores the newest message's id as last seen, but calls the setter only when the id differs. An
// empty id is not stored, because an empty value means that no ticket is open. The unread state is
// worked out again in either case.
void ZendeskManager::MarkConversationSeen() {
    if (!_conversation.empty() && !_conversation.back().id.empty() &&
        LastSeenId() != std::optional<std::string>(_conversation.back().id))
        SetLastSeenId(_conversation.back().id);
    UpdateSupportReplyState();
}

// The match is exact, which works because the parsed locales are lower-cased and the codes in
// Locales are lower-case already. There is no second try with another locale here.
std::optional<std::string> ZendeskManager::AutoResponse() const {
    if (!_autoResponses) return std::nullopt;
    const auto found = _autoResponses->find(ZendeskLocalisation::Locale());
    if (found == _autoResponses->end()) return std::nullopt;
    return found->second;
}

// The notice exists only in the local thread and is not sent to the relay. It gets an id of its
// own, by which a failed send can remove it again.
std::optional<SupportMessage> ZendeskManager::BuildAutoResponse() const {
    const std::string locale = ZendeskLocalisation::Locale();
    const std::optional<std::string> text = AutoResponse();
    if (!text) {
        eng::logInfo("Zendesk: no auto response for '" + locale + "'.");
        return std::nullopt;
    }
    eng::logInfo("Zendesk auto response shown for '" + locale + "'.");
    return SupportMessage{eng::Guid::newGuid().toString(), *text, "notice", ""};
}

std::vector<SupportClientField> ZendeskManager::BuildClientFields() const {
    std::vector<SupportClientField> fields;
    // Follows the configured order. The lookup by key cannot fail, since BuildLookups fills both
    // containers together.
    for (const std::string& key : _customFieldOrder) {
        const std::string& fieldId = _customFieldIds.at(key);
        std::string value = GetCustomField(key);
        if (value.empty()) continue;
        std::int64_t id = 0;
        // The whole text must be a number that fits 64 bits. "123" passes, "12a" stops at the
        // letter and is skipped, and a number that is too large reports an error and is skipped
        // too. One bad field does not hold back the message or the other fields.
        const auto [end, error] = std::from_chars(fieldId.data(), fieldId.data() + fieldId.size(), id);
        if (error != std::errc() || end != fieldId.data() + fieldId.size()) {
            eng::logWarning("Zendesk custom field '" + key + "' has a non-numeric field id '" + fieldId +
                            "' and was skipped.");
            continue;
        }
        fields.push_back(SupportClientField{key, id, std::move(value)});
    }
    return fields;
}

eng::Task<bool> ZendeskManager::SendMessage(std::string message) {
    return Tied(SendMessageInternal(std::move(message)));
}

// Shows the message at once and takes it back if the relay cannot be reached. Blank text and an
// offline device give false before the thread is touched.
eng::Task<bool> ZendeskManager::SendMessageInternal(std::string message) {
    if (ManagerIsBlank(message)) co_return false;
    if (!IsReachable()) {
        eng::logWarning("Zendesk message not sent because device is offline.");
        co_return false;
    }
    const std::string text = eng::trim(message);
    // A status that has not been loaded yet does not count as opening a ticket, so no notice is
    // added in that case.
    const bool opensTicket =
        _conversationStatus == "none" || _conversationStatus == "solved" || _conversationStatus == "closed";
    // The same id marks the thread entry, goes to the relay and becomes the last-seen id, which
    // ties the three together.
    const std::string clientMessageId = eng::Guid::newGuid().toString();
    std::optional<SupportMessage> notice = opensTicket ? BuildAutoResponse() : std::nullopt;
    // Added before the wait so that the player sees the message, followed by the notice, without
    // delay.
    _conversation.push_back(SupportMessage{clientMessageId, text, "player", ""});
    if (notice) _conversation.push_back(*notice);
    Raise(ConversationChanged, "Zendesk conversation listener threw: ");

    std::optional<SupportConversation> response =
        co_await _relay->SendMessage(text, clientMessageId, BuildClientFields());
    if (response) {
        // An answer without a status counts as "open". After a first message on "none", the next
        // one therefore adds no second notice.
        _conversationStatus = response->status.empty() ? std::string("open") : response->status;
        // Storing the player's own message arms the launch check: a later support reply has a
        // different id and so shows as unread.
        SetLastSeenId(clientMessageId);
        UpdateSupportReplyState();
        SetLastRefreshFailed(false);
        Raise(ConversationChanged, "Zendesk conversation listener threw: ");
        co_return true;
    }
    eng::logWarning("Zendesk message failed to reach the relay; message was not sent.");
    // Removed by id and not from the end, because a refresh during the wait may have replaced the
    // thread or put other messages in it. If the entries are already gone, nothing is removed.
    std::erase_if(_conversation, [&](const SupportMessage& entry) {
        return entry.id == clientMessageId || (notice && entry.id == notice->id);
    });
    Raise(ConversationChanged, "Zendesk conversation listener threw: ");
    co_return false;
}

eng::Task<> ZendeskManager::RefreshHelpCenterContent() {
    if (_refreshingHelpCenter.running && _refreshingHelpCenter.done)
        return _refreshingHelpCenter.done->task();
    _refreshingHelpCenter.running = true;
    _refreshingHelpCenter.done = eng::TaskSource<>();
    // Kept in a local for the same reason as in RefreshConversation.
    const eng::Task<> shared = _refreshingHelpCenter.done->task();
    Forget(RefreshHelpCenterInternal(*_refreshingHelpCenter.done));
    return shared;
}

eng::Task<> ZendeskManager::RefreshHelpCenterInternal(eng::TaskSource<> done) {
    try {
        if (!_initialised) co_await InitialiseZendesk();
        if (!IsReachable()) {
            eng::logWarning("Zendesk help center refresh skipped because device is offline.");
            // Unlike the chat thread, help-centre content is not kept when the device is offline
            // or an exception ends the load.
            ClearHelpCenterCaches();
        } else {
            std::vector<ZendeskSection> sections =
                co_await _helpCenter->LoadSectionsForCategory(_config.CategoryId);
            // The sections are passed as a copy, since the local list is still needed for the
            // cache below.
            ZendeskHelpCenterService::ArticlesBySection articlesBySection =
                co_await _helpCenter->LoadArticlesBySectionId(sections);
            _autoResponses = co_await _helpCenter->LoadAutoResponses(_config.AutoResponseCategoryId);
            // The sections and articles wait in locals until the last request has ended, and
            // nothing from here on waits. Readers therefore see the old lists during the load and
            // never new sections with old articles.
            _sections = std::move(sections);
            _articlesById.clear();
            _articlesBySection.clear();
            for (auto& [sectionId, articles] : articlesBySection) {
                // The copies by id must be made before the list is moved into the section map,
                // which leaves it empty. If an article id occurs twice, the first one stays.
                for (const ZendeskArticle& article : articles) _articlesById.emplace(article.id, article);
                _articlesBySection[sectionId] = std::move(articles);
            }
            if (_sections.empty())
                eng::logWarning("Zendesk help center refresh completed but returned no sections.");
            else
                eng::logInfo("Zendesk help center loaded: " + std::to_string(_sections.size()) +
                             " sections, " + std::to_string(_articlesById.size()) + " articles in '" +
                             ZendeskLocalisation::Locale() + "'");
        }
    } catch (const std::exception& error) {
        eng::logWarning(std::string("Zendesk help center refresh failed gracefully: ") + error.what());
        ClearHelpCenterCaches();
    }
    _refreshingHelpCenter.running = false;
    done.trySetResult();
}

// The task also completes when the load brought nothing, so a caller that needs content has to ask
// HasLoadedHelpCenterContent again afterwards.
eng::Task<> ZendeskManager::EnsureHelpCenterContentLoaded() {
    if (HasLoadedHelpCenterContent()) return eng::Task<>::fromResult();
    return RefreshHelpCenterContent();
}

void ZendeskManager::ClearHelpCenterCaches() {
    _sections.clear();
    _autoResponses.reset();
    _articlesById.clear();
    _articlesBySection.clear();
}

// The reference points into the cache and ends with the next refresh, so it must not be kept
// across a wait. An unknown section gives an empty list.
const std::vector<ZendeskArticle>& ZendeskManager::GetArticles(std::int64_t sectionId) const {
    const auto found = _articlesBySection.find(sectionId);
    if (found == _articlesBySection.end()) {
        eng::logInfo("Zendesk: no articles found for section " + std::to_string(sectionId));
        return ManagerNoArticles();
    }
    return found->second;
}

// Null for an unknown id. Like the list above, the article is owned by the cache and lasts only
// until that is refilled or cleared.
const ZendeskArticle* ZendeskManager::GetArticleById(std::int64_t id) const {
    const auto found = _articlesById.find(id);
    return found != _articlesById.end() ? &found->second : nullptr;
}

const ZendeskSection* ZendeskManager::GetSectionById(std::int64_t id) const {
    const auto found = std::find_if(_sections.begin(), _sections.end(),
                                    [id](const ZendeskSection& s) { return s.id == id; });
    return found != _sections.end() ? &*found : nullptr;
}

// Adds to the configured keys, and an id given here replaces the one already stored under the same
// key.
void ZendeskManager::AddArticlesToNamedLookup(const std::map<std::string, std::int64_t>& articles) {
    for (const auto& [key, id] : articles)
        if (!key.empty()) _namedArticles[key] = id;
}

void ZendeskManager::ShowLoadingOverlay(bool show) {
    eng::SceneObject* overlay = _loadingOverlay.get();
    // The overlay is made at the first request to show it and reused from then on. Hiding one that
    // does not exist does nothing, so the closing calls need no check of their own.
    if (overlay == nullptr) {
        if (!show) return;
        eng::SceneObject& made =
            eng::engine().sceneDirector().persistentScene().createObject(LoadingOverlayName);
        _loadingOverlay = eng::Ref<eng::SceneObject>(made);
        overlay = &made;
    }
    overlay->setActive(show);
}

void ZendeskManager::OpenHelpCenter() {
    Forget(OpenHelpCenterAsync(std::nullopt));
}

void ZendeskManager::OpenArticleByKey(const std::string& key) {
    Forget(OpenArticleByKeyAsync(key));
}

void ZendeskManager::OpenArticleById(std::int64_t id) {
    Forget(OpenHelpCenterAsync(id));
}

void ZendeskManager::OpenSupport() {
    Forget(OpenSupportAsync());
}

void ZendeskManager::CloseHelpCenter() {
    Forget(_helpCenterScene.CloseAsync());
}

void ZendeskManager::CloseSupport() {
    Forget(_chatScene.CloseAsync());
}

// The key is resolved during the call, before any loading starts. An empty or unknown key opens
// the help centre without a target.
eng::Task<> ZendeskManager::OpenArticleByKeyAsync(std::string key) {
    const auto found = key.empty() ? _namedArticles.end() : _namedArticles.find(key);
    if (found == _namedArticles.end()) {
        eng::logInfo("Zendesk: article key '" + key + "' not found; opening help center home.");
        return OpenHelpCenterAsync(std::nullopt);
    }
    return OpenHelpCenterAsync(found->second);
}

eng::Task<> ZendeskManager::OpenHelpCenterAsync(std::optional<std::int64_t> targetId) {
    return Tied(OpenHelpCenterInternal(targetId));
}

eng::Task<> ZendeskManager::OpenHelpCenterInternal(std::optional<std::int64_t> targetId) {
    if (!targetId) eng::logInfo("Zendesk menu opened directly (no section or article target)");
    // Shown only when there is something to wait for; with content already cached the scene opens
    // without it.
    if (!_initialised || !HasLoadedHelpCenterContent()) ShowLoadingOverlay(true);
    co_await InitialiseZendesk();
    co_await EnsureHelpCenterContentLoaded();
    if (!HasLoadedHelpCenterContent())
        eng::logWarning("Zendesk help center has no loaded content. Opening scene anyway.");
    // Set after the loading, directly before the scene opens, so that the view finds this target
    // and not one stored by another open call during the wait.
    ZendeskSceneContext::Set(&_config, this, targetId);
    try {
        co_await Tied(_helpCenterScene.OpenAsync());
    } catch (...) {
        ShowLoadingOverlay(false);
        throw;
    }
    ShowLoadingOverlay(false);
}

eng::Task<> ZendeskManager::OpenSupportAsync() {
    return Tied(OpenSupportInternal());
}

eng::Task<> ZendeskManager::OpenSupportInternal() {
    if (IsSupportChatAvailable()) ShowLoadingOverlay(true);
    co_await InitialiseZendesk();
    // Completes when offline or after a failed request as well, so the chat then opens with the
    // cached thread.
    co_await RefreshConversation();
    // Opening the chat counts as reading it, so the newest message is marked before the scene
    // appears and a waiting badge goes out.
    MarkConversationSeen();
    // The chat has no target; storing none also removes one left by an earlier help-centre call.
    ZendeskSceneContext::Set(&_config, this, std::nullopt);
    try {
        co_await Tied(_chatScene.OpenAsync());
    } catch (...) {
        ShowLoadingOverlay(false);
        throw;
    }
    ShowLoadingOverlay(false);
}

}  // namespace Quorrel::Zendesk
