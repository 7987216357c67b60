#include "platform-server/PlatformServerBase.h"

#include <iterator>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "engine/Crypto/Base64.h"
#include "engine/Http/HttpResponse.h"
#include "engine/Http/UrlEscape.h"
#include "engine/Json/Json.h"
#include "engine/Json/ReadOptions.h"
#include "engine/Logging/Log.h"
#include "engine/Time/DateTime.h"
#include "platform-server/AddHC.h"
#include "platform-server/Constants.h"
#include "platform-server/ErrorLog.h"
#include "platform-server/IOfflineSubscribable.h"
#include "platform-server/MarkAsRead.h"
#include "platform-server/MarkListAsRead.h"
#include "platform-server/OfflineQueueFile.h"
#include "platform-server/ReplayAnswer.h"
#include "platform-server/RequestHandler.h"
#include "platform-server/ReturnedDataSerialiser.h"
#include "platform-server/ServerConnection.h"
#include "platform-server/ServerConstants.h"
#include "platform-server/ServerCredentials.h"
#include "platform-server/ServerOfflineCache.h"
#include "platform-server/ServerUtils.h"
#include "platform-server/SpendHC.h"
#include "platform-server/UserAccountStruct.h"

namespace Stagehold {

namespace {

constexpr std::int32_t OFFLINE_OK = 41;
constexpr std::int32_t OFFLINE_ERROR = 42;
constexpr std::int32_t OFFLINE_NOPE = 43;

// The offline twin's answer: the success flag set, the code (when given) in the errors, handed over
// before the call returns.
template <class T, class Callback>
void answerOffline(const Callback& callback, std::optional<std::int32_t> code) {
    T response({});
    response.IsSuccessStatusCode = true;
    if (code) response.errors.push_back(*code);
    if (callback) callback(response);
}

// A response object held by the request's callback alone.
template <class T, class Callback>
std::function<void(const eng::HttpResponse&)> answerWith(Callback callback) {
    auto response = std::make_shared<T>(std::move(callback));
    return [response](const eng::HttpResponse& answer) { response->ProcessResponse(answer); };
}

std::string jsonString(const std::optional<std::string>& value) {
    return value ? eng::json::toJson(*value) : std::string("null");
}

std::string trim(const std::string& text) {
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return std::string();
    const std::size_t last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

// An initial balance queued offline that the replay has not booked yet.
bool initialBalanceQueued() {
    return !OfflineQueueFile(Constants::CacheFileNames().at("INIT_HC")).Records().empty();
}

// The replay's order.
const char* const kQueues[] = {"SPEND_HC", "INIT_HC", "ADD_HC", "MARK_READ", "MARK_LIST_READ", "ERROR_LOG"};
// The first ones hold currency changes.
constexpr std::size_t kCurrencyQueues = 3;

}  // namespace

PlatformServerBase::PlatformServerBase(std::string url)
    : urlBase(std::move(url)), _self(std::make_shared<PlatformServerBase*>(this)) {
    // Every occurrence, exact case.
    quorrelLoginUrlBase = urlBase;
    const std::string from = "platform";
    const std::string to = "auth";
    for (std::size_t at = quorrelLoginUrlBase.find(from); at != std::string::npos;
         at = quorrelLoginUrlBase.find(from, at + to.size())) {
        quorrelLoginUrlBase.replace(at, from.size(), to);
    }
}

PlatformServerBase::~PlatformServerBase() {
    *_self = nullptr;
    // The waiting changes are made already on the device: they still go, each answered to its caller.
    while (!_hcLane.empty()) {
        PendingHC change = std::move(_hcLane.front());
        _hcLane.pop_front();
        SendHC(std::move(change));
    }
}

void PlatformServerBase::Init(ServerCredentials& serverCredentials, ServerOfflineCache& serverOfflineCache,
                              ServerConnection& serverConnection) {
    _serverCredentials = &serverCredentials;
    _serverOfflineCache = &serverOfflineCache;
    _serverConnection = &serverConnection;
    _loadLocalGameFirst = false;
    _wentOnline = serverConnection.OnWentOnline.connect([this] { HandleOnWentOnline(); });
    if (!serverConnection.WasOnlineAtSessionEnd()) _loadLocalGameFirst = true;
}

std::optional<std::string> PlatformServerBase::AccessToken() const {
    return _serverCredentials->AccessToken();
}

void PlatformServerBase::SetAccessToken(std::optional<std::string> value) {
    const bool fresh = value && value != _serverCredentials->AccessToken();
    _serverCredentials->SetAccessToken(std::move(value));
    // The replay that a 401 stopped goes on with the refreshed login.
    if (fresh && _replayAwaitsLogin && !_replay && IsOnline()) StartReplay();
}

bool PlatformServerBase::IsAndroid() const {
    return ServerUtils::IsAndroid();
}

bool PlatformServerBase::IsAmazon() const {
    return ServerUtils::IsAmazon();
}

void PlatformServerBase::ResumeConnection(std::optional<std::string> deviceID,
                                          std::optional<std::string> accessToken) {
    _serverCredentials->SetDeviceId(std::move(deviceID));
    _serverCredentials->SetAccessToken(std::move(accessToken));
}

void PlatformServerBase::SetUrlBase(std::string url) {
    urlBase = std::move(url);
}

void PlatformServerBase::Subscribe(IOfflineSubscribable* subscriber) {
    _serverConnection->Subscribe(subscriber);
}

void PlatformServerBase::Unsubscribe(IOfflineSubscribable* subscriber) {
    _serverConnection->Unsubscribe(subscriber);
}

bool PlatformServerBase::IsDeviceConnectedToANetwork() const {
    return _serverConnection->IsDeviceConnectedToANetwork();
}

bool PlatformServerBase::IsOnline() const {
    return _serverConnection->IsOnline();
}

void PlatformServerBase::CheckConnectionStatus() {
    _serverConnection->CheckConnectionStatus();
}

void PlatformServerBase::GoOffline() {
    _serverConnection->GoOffline();
}

void PlatformServerBase::GoOnline() {
    _serverConnection->GoOnline();
}

bool PlatformServerBase::TryOnline() {
    return _serverConnection->TryUseOnlineMode();
}

std::string PlatformServerBase::Url(const std::string& endpointKey) const {
    return urlBase + Constants::UrlEndpoints().at(endpointKey);
}

// ---- Login and the auth server ----

void PlatformServerBase::Login(const std::string& deviceId, const std::optional<std::string>& userId,
                               const std::optional<std::string>& storeUserId, std::int32_t socialType,
                               const std::optional<std::string>& access_token,
                               const std::optional<std::string>& name,
                               const std::optional<std::string>& email, ProcessLoginDelegate callback) {
    _serverCredentials->SetDeviceId(deviceId);
    if (!TryOnline()) {
        OfflineLogin(std::move(callback));
        return;
    }
    const std::string body =
        "{\"userId\":" + jsonString(userId) + ",\"storeUserId\":" + jsonString(storeUserId) +
        ",\"socialType\":" + std::to_string(socialType) + ",\"access_token\":" + jsonString(access_token) +
        ",\"name\":" + jsonString(name) + ",\"email\":" + jsonString(email) + "}";
    RequestHandler handler(Url("LOGIN"));
    _serverCredentials->ApplyCredentials(handler, true, false);
    auto response =
        std::make_shared<LoginData>([self = _self, callback = std::move(callback)](LoginData& data) {
            if (PlatformServerBase* server = *self) server->DropCachedUserOfOtherAccount(data);
            if (callback) callback(data);
        });
    handler.PostJson(body,
                     [response](const eng::HttpResponse& answer) { response->ProcessResponse(answer); });
}

void PlatformServerBase::DropCachedUserOfOtherAccount(const LoginData& data) {
    if (data.userAccount.user_id.empty() || !CacheFileExists("USER_DATA")) return;
    std::optional<std::string> cached = ReadCacheText("USER_DATA");
    std::string cachedId;
    if (cached) {
        if (std::optional<eng::json::Value> tree = eng::json::Value::parse(*cached)) {
            const eng::json::Value* id = (*tree)["user"].find("id");
            if (id != nullptr && id->isString()) cachedId = *id->asString();
        }
    }
    if (cachedId == data.userAccount.user_id) return;
    eng::logInfo("Deleting local cached user data because its user id: " + cachedId +
                 " does not match the logged in account user id: " + data.userAccount.user_id);
    DeleteCacheFile("USER_DATA");
}

void PlatformServerBase::OfflineLogin(ProcessLoginDelegate callback) {
    LoginData response({});
    if (CacheFileExists("LOGIN_DATA")) {
        std::optional<std::string> text = ReadCacheText("LOGIN_DATA");
        if (text) eng::json::fromJsonOverwrite(*text, response, JsonErrorHandlerSettings());
        if (response.access_token.empty()) {
            eng::logInfo("Login data has an invalid account type, deleting cached file.");
            DeleteCacheFile("LOGIN_DATA");
            response.errors.push_back(OFFLINE_ERROR);
        } else {
            response.errors.push_back(OFFLINE_OK);
        }
    } else {
        response.errors.push_back(OFFLINE_ERROR);
    }
    response.IsSuccessStatusCode = true;
    if (callback) callback(response);
}

void PlatformServerBase::AddOAuthAuthHeader(RequestHandler& handler) {
    if (_cachedOAuthHeader.empty()) {
        _cachedOAuthHeader = "Basic " + eng::Base64::encode(Constants::OAUTH_CLIENT_ID() + ":" +
                                                            Constants::OAUTH_CLIENT_SECRET());
    }
    handler.SetHeader("Authorization", _cachedOAuthHeader);
}

void PlatformServerBase::RequireAuthBase() const {
    if (quorrelLoginUrlBase.empty()) {
        throw std::logic_error("Quorrel login not supported on this PlatformServer");
    }
}

void PlatformServerBase::LoginQuorrel(const std::string& userID, ProcessQuorrelLoginDelegate callback) {
    if (!TryOnline()) {
        QuorrelLoginData response({});
        response.email_sent = false;
        response.IsSuccessStatusCode = true;
        response.errors.push_back(OFFLINE_NOPE);
        if (callback) callback(response);
        return;
    }
    RequireAuthBase();
    const std::string url = quorrelLoginUrlBase + Constants::UrlEndpoints().at("QUORREL_LOGIN") +
                            eng::escapeDataString(trim(userID));
    eng::logInfo("LoginQuorrel:" + url);
    RequestHandler handler(url);
    AddOAuthAuthHeader(handler);
    handler.PerformGetBytes(answerWith<QuorrelLoginData>(std::move(callback)));
}

void PlatformServerBase::LoginQuorrelGetCode(const std::string& userID,
                                             ProcessQuorrelLoginGetCodeDelegate callback) {
    if (!TryOnline()) {
        QuorrelLoginGetCodeData response({});
        response.code.clear();
        response.IsSuccessStatusCode = true;
        response.errors.push_back(OFFLINE_NOPE);
        if (callback) callback(response);
        return;
    }
    RequireAuthBase();
    const std::string url = quorrelLoginUrlBase + Constants::UrlEndpoints().at("QUORREL_LOGIN_GET_CODE") +
                            eng::escapeDataString(trim(userID));
    eng::logInfo("LoginQuorrelGetCode:" + url);
    RequestHandler handler(url);
    AddOAuthAuthHeader(handler);
    handler.PerformGetBytes(answerWith<QuorrelLoginGetCodeData>(std::move(callback)));
}

void PlatformServerBase::LoginQuorrelGetOAuthToken(const std::string& userID, const std::string& code,
                                                   const std::string& redirectUri,
                                                   const std::string& grantType,
                                                   ProcessQuorrelLoginGetOAuthTokenDelegate callback) {
    if (!TryOnline()) {
        answerOffline<QuorrelLoginGetOAuthTokenData>(std::move(callback), OFFLINE_NOPE);
        return;
    }
    RequireAuthBase();
    const std::string url =
        quorrelLoginUrlBase + Constants::UrlEndpoints().at("QUORREL_LOGIN_GET_OAUTH_TOKEN");
    eng::logInfo("LoginQuorrelGetOAuthToken:" + url);
    RequestHandler handler(url);
    AddOAuthAuthHeader(handler);
    std::vector<std::pair<std::string, std::string>> form{{"grant_type", grantType}};
    if (grantType == "password") {
        form.emplace_back("username", userID);
        form.emplace_back("password", code);
        form.emplace_back("scope", "all");
    } else if (grantType == "authorization_code") {
        form.emplace_back("code", code);
        form.emplace_back("redirect_uri", redirectUri);
    } else if (grantType == "refresh_token") {
        form.emplace_back("refresh_token", code);
    }
    handler.PostForm(form, answerWith<QuorrelLoginGetOAuthTokenData>(std::move(callback)));
}

void PlatformServerBase::BindQuorrel(const std::string& access_token, ProcessQuorrelBindDelegate callback) {
    if (!TryOnline()) {
        answerOffline<QuorrelBindData>(std::move(callback), OFFLINE_NOPE);
        return;
    }
    RequireAuthBase();
    const std::string url = quorrelLoginUrlBase + Constants::UrlEndpoints().at("QUORREL_LOGIN_BIND");
    eng::logInfo("BindQuorrel:" + url);
    RequestHandler handler(url);
    handler.SetHeader("Authorization", "Bearer " + access_token);
    handler.PerformGetBytes(answerWith<QuorrelBindData>(std::move(callback)));
}

void PlatformServerBase::Logout(bool keepSettings) {
    eng::logInfo(std::string("PlatformServer logging out - keepSettings: ") +
                 (keepSettings ? "True" : "False"));
    for (const auto& [key, name] : Constants::CacheFileNames()) {
        if (keepSettings && key == "SETTINGS") continue;
        if (_serverOfflineCache->IsFilePresent(key)) _serverOfflineCache->DeleteCacheFile(key);
    }
    // The queues went unsent: an answer still on its way drops nothing.
    _replay.reset();
    ++_replayGeneration;
    _replayAwaitsLogin = false;
}

// ---- Endpoint calls ----

void PlatformServerBase::GetSettings(ProcessJsonDelegate callback) {
    if (!TryOnline()) {
        JsonData response({});
        std::optional<std::string> text =
            CacheFileExists("SETTINGS") ? ReadCacheText("SETTINGS") : std::nullopt;
        if (text) {
            response.jsonString = *text;
            response.errors.push_back(OFFLINE_OK);
        } else {
            response.errors.push_back(OFFLINE_ERROR);
        }
        response.IsSuccessStatusCode = true;
        if (callback) callback(response);
        return;
    }
    RequestHandler handler(Url("SETTINGS"));
    auto response = std::make_shared<JsonData>(std::move(callback));
    // The one call whose answer is the settings document worth keeping for offline starts.
    response->WritesSettingsCache = true;
    handler.PerformGet([response](const eng::HttpResponse& answer) { response->ProcessResponse(answer); });
}

void PlatformServerBase::GetSession(SessionDelegate callback) {
    if (!TryOnline()) return answerOffline<SessionData>(std::move(callback), OFFLINE_NOPE);
    Get("SESSION", answerWith<SessionData>(std::move(callback)));
}

void PlatformServerBase::CheckMailbox(ProcessMailboxDelegate callback) {
    if (!TryOnline()) return answerOffline<MailboxData>(std::move(callback), std::nullopt);
    Get("CHECK_MAILBOX", answerWith<MailboxData>(std::move(callback)));
}

void PlatformServerBase::CreateMail(const std::string& mailBody, EmptyDataDelegate callback) {
    if (!TryOnline()) return answerOffline<EmptyData>(std::move(callback), OFFLINE_NOPE);
    Post("CREATE_MAIL", mailBody, answerWith<EmptyData>(std::move(callback)));
}

void PlatformServerBase::CheckNews(ProcessNewsDelegate callback) {
    if (!TryOnline()) return answerOffline<NewsData>(std::move(callback), std::nullopt);
    Get("NEWS", answerWith<NewsData>(std::move(callback)));
}

void PlatformServerBase::CheckGlobalNews(ProcessGlobalNewsDelegate callback) {
    if (!TryOnline()) return answerOffline<GlobalNewsData>(std::move(callback), std::nullopt);
    Get("GLOBAL_NEWS", answerWith<GlobalNewsData>(std::move(callback)));
}

void PlatformServerBase::PublicCounterIncrement(const std::string& counterKey, std::int32_t increment,
                                                ProcessPublicCounterDelegate callback) {
    if (!TryOnline()) return answerOffline<PublicCounterData>(std::move(callback), std::nullopt);
    Post("COUNTER_INCREMENT",
         "{\"counter_key\":" + eng::json::toJson(counterKey) + ",\"increment\":" + std::to_string(increment) +
             "}",
         answerWith<PublicCounterData>(std::move(callback)));
}

void PlatformServerBase::PublicCountersCheckAll(ProcessPublicCountersListDelegate callback) {
    if (!TryOnline()) return answerOffline<PublicCountersListData>(std::move(callback), std::nullopt);
    Post("COUNTER_CHECK", "{}", answerWith<PublicCountersListData>(std::move(callback)));
}

void PlatformServerBase::PublicCounterCheck(const std::string& counterKey,
                                            ProcessPublicCounterDelegate callback) {
    if (!TryOnline()) return answerOffline<PublicCounterData>(std::move(callback), std::nullopt);
    Post("COUNTER_CHECK", "{\"counter_key\":" + eng::json::toJson(counterKey) + "}",
         answerWith<PublicCounterData>(std::move(callback)));
}

void PlatformServerBase::CouponRedeem(const std::string& couponCode, EmptyDataDelegate callback) {
    if (!TryOnline()) return answerOffline<EmptyData>(std::move(callback), OFFLINE_ERROR);
    const std::string url = Url("COUPON_REDEEM");
    const std::string body = "{\"code\":" + eng::json::toJson(couponCode) + "}";
    // The coupon code is no secret; the body is logged as the server's support asks for it.
    eng::logInfo("Sending to " + url + ": " + body);
    Post("COUPON_REDEEM", body, answerWith<EmptyData>(std::move(callback)));
}

void PlatformServerBase::GetAccounts(GetAccountsDelegate callback) {
    if (!TryOnline()) return answerOffline<GetAccountsData>(std::move(callback), OFFLINE_NOPE);
    Get("GET_ACCOUNTS", answerWith<GetAccountsData>(std::move(callback)));
}

void PlatformServerBase::SubcribeToNewsletter(const std::string& email, const std::string& lang,
                                              SubscriptionDelegate callback) {
    if (!TryOnline()) return answerOffline<SubscriptionData>(std::move(callback), OFFLINE_NOPE);
    Post("SUBSCRIBE", "{\"email\":" + eng::json::toJson(email) + ",\"lang\":" + eng::json::toJson(lang) + "}",
         answerWith<SubscriptionData>(std::move(callback)));
}

void PlatformServerBase::SubscribeToNewsletter(const std::string& email, const std::string& lang,
                                               std::int32_t list_id, SubscriptionDelegate callback) {
    if (!TryOnline()) return answerOffline<SubscriptionData>(std::move(callback), OFFLINE_NOPE);
    Post("SUBSCRIBE",
         "{\"email\":" + eng::json::toJson(email) + ",\"lang\":" + eng::json::toJson(lang) +
             ",\"list_id\":" + std::to_string(list_id) + "}",
         answerWith<SubscriptionData>(std::move(callback)));
}

void PlatformServerBase::AddAccount(const UserAccountStruct& userAccount, EmptyDataDelegate callback) {
    if (!TryOnline()) return answerOffline<EmptyData>(std::move(callback), OFFLINE_NOPE);
    Post("ADD_ACCOUNT", eng::json::toJson(userAccount), answerWith<EmptyData>(std::move(callback)));
}

void PlatformServerBase::EraseAccountData(ProcessJsonDelegate callback) {
    if (!TryOnline()) return answerOffline<JsonData>(std::move(callback), OFFLINE_NOPE);
    Get("ERASE_DATA", answerWith<JsonData>(std::move(callback)));
}

void PlatformServerBase::SetDisplayDetails(const std::string& display_name,
                                           const std::string& display_picture, EmptyDataDelegate callback) {
    if (!TryOnline()) return answerOffline<EmptyData>(std::move(callback), OFFLINE_NOPE);
    Post("SET_DISPLAY_DETAILS",
         "{\"display_name\":" + eng::json::toJson(display_name) +
             ",\"display_picture\":" + eng::json::toJson(display_picture) + "}",
         answerWith<EmptyData>(std::move(callback)));
}

void PlatformServerBase::GetFriendCode(ProcessFriendCodeDelegate callback) {
    if (!TryOnline()) return answerOffline<FriendCodeData>(std::move(callback), OFFLINE_NOPE);
    RequestHandler handler(Url("FRIEND_CODE"));
    _serverCredentials->ApplyCredentials(handler, true, true);
    handler.PerformGetBytes(answerWith<FriendCodeData>(std::move(callback)));
}

void PlatformServerBase::AddFriend(const std::string& code, EmptyDataDelegate callback) {
    if (!TryOnline()) return answerOffline<EmptyData>(std::move(callback), OFFLINE_NOPE);
    Post("FRIENDS_LINK", "{\"friend_codes\":[" + eng::json::toJson(code) + "]}",
         answerWith<EmptyData>(std::move(callback)));
}

void PlatformServerBase::RemoveFriend(const std::string& friend_user_id, EmptyDataDelegate callback) {
    if (!TryOnline()) return answerOffline<EmptyData>(std::move(callback), OFFLINE_NOPE);
    Post("FRIEND_REMOVE", "{\"friend_user_id\":" + eng::json::toJson(friend_user_id) + "}",
         answerWith<EmptyData>(std::move(callback)));
}

void PlatformServerBase::Get(const std::string& endpointKey,
                             std::function<void(const eng::HttpResponse&)> onAnswer) {
    RequestHandler handler(Url(endpointKey));
    _serverCredentials->ApplyCredentials(handler, true, true);
    handler.PerformGet(std::move(onAnswer));
}

void PlatformServerBase::Post(const std::string& endpointKey, const std::string& body,
                              std::function<void(const eng::HttpResponse&)> onAnswer) {
    RequestHandler handler(Url(endpointKey));
    _serverCredentials->ApplyCredentials(handler, true, true);
    handler.PostJson(body, std::move(onAnswer));
}

// ---- Queued calls ----

void PlatformServerBase::SpendHC(const std::string& item, std::int32_t cost, std::int32_t quantity,
                                 HCTransactionDelegate callback, const std::string& idempotency_key) {
    Stagehold::SpendHC record;
    record.item = item;
    record.cost = -cost;
    record.quantity = quantity;
    if (!TryOnline()) {
        const bool queued = Queue(record, "SPEND_HC", idempotency_key);
        return answerOffline<HCTransactionData>(std::move(callback), queued ? OFFLINE_OK : OFFLINE_ERROR);
    }
    PostHC("SPEND_HC", eng::json::toJson(record), idempotency_key, std::move(callback));
}

void PlatformServerBase::SpendHC(const std::string& item, std::int32_t cost, std::int32_t quantity,
                                 std::int64_t last_transaction, HCTransactionDelegate callback,
                                 const std::string& idempotency_key) {
    if (!TryOnline()) return SpendHC(item, cost, quantity, std::move(callback), idempotency_key);
    Stagehold::SpendHC record;
    record.item = item;
    record.cost = -cost;
    record.quantity = quantity;
    record.last_transaction = last_transaction;
    PostHC("SPEND_HC", eng::json::toJson(record), idempotency_key, std::move(callback));
}

void PlatformServerBase::AddHC(const std::string& source, std::int32_t amount, HCTransactionDelegate callback,
                               const std::string& idempotency_key) {
    Stagehold::AddHC record;
    record.source = source;
    record.amount = amount;
    if (!TryOnline()) {
        const bool queued = Queue(record, "ADD_HC", idempotency_key);
        return answerOffline<HCTransactionData>(std::move(callback), queued ? OFFLINE_OK : OFFLINE_ERROR);
    }
    PostHC("ADD_HC", eng::json::toJson(record), idempotency_key, std::move(callback));
}

void PlatformServerBase::AddHC(const std::string& source, std::int32_t amount, std::int64_t last_transaction,
                               HCTransactionDelegate callback, const std::string& idempotency_key) {
    if (!TryOnline()) return AddHC(source, amount, std::move(callback), idempotency_key);
    Stagehold::AddHC record;
    record.source = source;
    record.amount = amount;
    record.last_transaction = last_transaction;
    PostHC("ADD_HC", eng::json::toJson(record), idempotency_key, std::move(callback));
}

void PlatformServerBase::InitialiseHCBalance(const std::string& source, std::int32_t start_balance,
                                             HCTransactionDelegate callback,
                                             const std::string& idempotency_key) {
    Stagehold::AddHC record;
    record.source = source;
    record.amount = start_balance;
    if (!TryOnline()) {
        // The queued balance is replayed as an earning, which the server does not ignore the way it
        // ignores a second initialisation: every game start would add the whole balance again.
        if (InitialBalanceKnown()) {
            eng::logInfo("PlatformServer: the initial balance is queued or booked already; not queued again");
            return answerOffline<HCTransactionData>(std::move(callback), OFFLINE_OK);
        }
        const bool queued = Queue(record, "INIT_HC", idempotency_key);
        return answerOffline<HCTransactionData>(std::move(callback), queued ? OFFLINE_OK : OFFLINE_ERROR);
    }
    // A balance queued offline is still to be replayed, with the changes after it: sent now, this one
    // would set the server's balance first and the replay would add them all again.
    if (initialBalanceQueued()) {
        eng::logInfo("PlatformServer: an initial balance waits to be replayed; this one is not sent");
        return answerOffline<HCTransactionData>(std::move(callback), OFFLINE_OK);
    }
    PostHC("INIT_HC", eng::json::toJson(record), idempotency_key, std::move(callback));
}

void PlatformServerBase::MarkAsRead(std::int32_t id, EmptyDataDelegate callback) {
    if (!TryOnline()) {
        Stagehold::MarkAsRead record;
        record.id = id;
        const bool queued = Queue(record, "MARK_READ");
        // Answered at once like the other queued calls, so the mail command does not wait for ever.
        return answerOffline<EmptyData>(std::move(callback), queued ? OFFLINE_OK : OFFLINE_ERROR);
    }
    PostMarkAsRead(id, std::move(callback));
}

void PlatformServerBase::MarkListAsRead(const std::vector<std::int32_t>& ids, EmptyDataDelegate callback) {
    if (!TryOnline()) {
        Stagehold::MarkListAsRead record;
        record.ids = ids;
        const bool queued = Queue(record, "MARK_LIST_READ");
        return answerOffline<EmptyData>(std::move(callback), queued ? OFFLINE_OK : OFFLINE_ERROR);
    }
    PostMarkListAsRead(ids, std::move(callback));
}

void PlatformServerBase::LogError(const ErrorLog& log) {
    if (!TryOnline()) {
        // Nothing to answer: a failed write is logged by the queue.
        Queue(log, "ERROR_LOG");
        return;
    }
    PostErrorLog(log);
}

void PlatformServerBase::PostHC(const std::string& endpointKey, const std::string& body,
                                const std::string& idempotencyKey, HCTransactionDelegate callback) {
    RequestHandler handler(Url(endpointKey));
    _serverCredentials->ApplyCredentials(handler, true, true);
    if (!idempotencyKey.empty()) handler.SetHeader("Idempotency-Key", idempotencyKey);
    _hcLane.push_back(PendingHC{std::move(handler), body, std::move(callback), LoggedInUserId()});
    if (!_hcInFlight) SendNextHC();
}

void PlatformServerBase::SendNextHC() {
    _hcInFlight = !_hcLane.empty();
    if (!_hcInFlight) return;
    PendingHC change = std::move(_hcLane.front());
    _hcLane.pop_front();
    SendHC(std::move(change));
}

void PlatformServerBase::SendHC(PendingHC change) {
    change.request.PostJson(
        change.body, [self = _self, answer = answerWith<HCTransactionData>(std::move(change.callback)),
                      userId = std::move(change.userId)](const eng::HttpResponse& response) {
            if (PlatformServerBase* server = *self;
                server != nullptr && ReplayAnswer::Of(response) == ReplayAnswer::Outcome::Booked) {
                server->NoteLedgerBooked(userId);
            }
            answer(response);
            // Read again: the caller's answer may have ended the client.
            if (PlatformServerBase* server = *self) server->SendNextHC();
        });
}

std::string PlatformServerBase::LoggedInUserId() const {
    if (!CacheFileExists("LOGIN_DATA")) return std::string();
    std::optional<std::string> text = ReadCacheText("LOGIN_DATA");
    std::optional<eng::json::Value> tree = text ? eng::json::Value::parse(*text) : std::nullopt;
    if (!tree || !tree->isObject()) return std::string();
    const eng::json::Value* account = tree->find("userAccount");
    const eng::json::Value* id =
        account != nullptr && account->isObject() ? account->find("user_id") : nullptr;
    if (id == nullptr) return std::string();
    return id->isString() ? *id->asString() : id->dump();
}

bool PlatformServerBase::LedgerBookedFor(const std::string& userId) const {
    if (!CacheFileExists("HC_BOOKED")) return false;
    const std::optional<std::string> text = ReadCacheText("HC_BOOKED");
    if (!text) return false;
    std::string_view rest = *text;
    while (true) {
        const std::size_t end = rest.find('\n');
        if (rest.substr(0, end) == userId) return true;
        if (end == std::string_view::npos) return false;
        rest.remove_prefix(end + 1);
    }
}

void PlatformServerBase::NoteLedgerBooked(const std::string& userId) const {
    if (LedgerBookedFor(userId)) return;
    try {
        const std::optional<std::string> others =
            CacheFileExists("HC_BOOKED") ? ReadCacheText("HC_BOOKED") : std::nullopt;
        WriteCacheText("HC_BOOKED", others && !others->empty() ? *others + "\n" + userId : userId);
    } catch (const std::exception& e) {
        // Without it a later offline start may queue the balance again; nothing else is lost.
        eng::logWarning(std::string("PlatformServer: the ledger's booking marker was not written: ") +
                        e.what());
    }
}

bool PlatformServerBase::InitialBalanceKnown() const {
    return LedgerBookedFor(LoggedInUserId()) || initialBalanceQueued();
}

void PlatformServerBase::PostMarkAsRead(std::int32_t id, EmptyDataDelegate callback) {
    Post("READ_MAIL", "{\"mail_item_id\":" + std::to_string(id) + "}",
         answerWith<EmptyData>(std::move(callback)));
}

void PlatformServerBase::PostMarkListAsRead(const std::vector<std::int32_t>& ids,
                                            EmptyDataDelegate callback) {
    Post("READ_MAIL", "{\"mail_item_id\":" + eng::json::toJson(ids) + "}",
         answerWith<EmptyData>(std::move(callback)));
}

void PlatformServerBase::PostErrorLog(const ErrorLog& log) {
    RequestHandler handler(Url("LOG"));
    _serverCredentials->ApplyCredentials(handler, false, false);
    handler.PostJson(eng::json::toJson(log),
                     [](const eng::HttpResponse&) { eng::logInfo("PostErrorLog response received"); });
}

bool PlatformServerBase::Queue(const IEnqueable& enqueable, const std::string& fileType,
                               const std::string& id) {
    return OfflineQueueFile(Constants::CacheFileNames().at(fileType)).Append(enqueable, id);
}

void PlatformServerBase::HandleOnWentOnline() {
    if (_serverOfflineCache->IsFilePresent("PRIOR_SAVE")) _serverOfflineCache->DeleteCacheFile("PRIOR_SAVE");
    if (_replay) return;
    StartReplay();
}

void PlatformServerBase::StartReplay() {
    _replayAwaitsLogin = false;
    ++_replayGeneration;
    _replay.emplace();
    _replay->userId = LoggedInUserId();
    ReplayNext();
}

void PlatformServerBase::ReplayNext() {
    while (_replay && _replay->queue < std::size(kQueues)) {
        Replay& replay = *_replay;
        const char* key = kQueues[replay.queue];
        OfflineQueueFile queue(Constants::CacheFileNames().at(key));
        if (!replay.loaded) {
            if (!queue.Exists()) {
                ++replay.queue;
                continue;
            }
            std::optional<std::vector<eng::json::Value>> records = queue.RecordsWithIds();
            if (!records) {
                if (queue.Exists()) {
                    // Its records could not be given ids on disk: sending them now could book them twice.
                    eng::logWarning(std::string("PlatformServer: the offline replay of ") + key +
                                    " waits: its records could not be given their ids");
                    _replay.reset();
                    return;
                }
                ++replay.queue;  // moved aside as unreadable
                continue;
            }
            if (records->empty()) {
                queue.Delete();
                ++replay.queue;
                continue;
            }
            replay.records = std::move(*records);
            replay.loaded = true;
        }
        if (replay.next < replay.records.size()) {
            ReplayRecord(key, replay.records[replay.next]);
            return;
        }
        DropAnswered();
        const std::size_t following = replay.queue + 1;
        std::string userId = std::move(replay.userId);
        replay = Replay{};
        replay.queue = following;
        replay.userId = std::move(userId);
    }
    _replay.reset();
}

void PlatformServerBase::ReplayRecord(const std::string& fileType, const eng::json::Value& record) {
    std::string endpoint;
    std::string body;
    const eng::json::Value sent = OfflineQueueFile::WithoutId(record);
    if (fileType == "SPEND_HC") {
        endpoint = "SPEND_HC";
        body = sent.dump();
    } else if (fileType == "INIT_HC" || fileType == "ADD_HC") {
        // Queued initial balances go to the earn path.
        endpoint = "ADD_HC";
        body = sent.dump();
    } else if (fileType == "MARK_READ") {
        endpoint = "READ_MAIL";
        body = "{\"mail_item_id\":" + sent["id"].dump() + "}";
    } else if (fileType == "MARK_LIST_READ") {
        endpoint = "READ_MAIL";
        body = "{\"mail_item_id\":" + sent["ids"].dump() + "}";
    } else {
        endpoint = "LOG";
        body = sent.dump();
    }
    RequestHandler handler(Url(endpoint));
    const bool errorLog = fileType == "ERROR_LOG";
    try {
        _serverCredentials->ApplyCredentials(handler, !errorLog, !errorLog);
    } catch (const std::exception& e) {
        // Logged out meanwhile: the queue waits for the next switch.
        eng::logWarning(std::string("PlatformServer: the offline replay waits: ") + e.what());
        StopReplay();
        return;
    }
    const std::string id = OfflineQueueFile::IdOf(record);
    if (!id.empty()) handler.SetHeader("Idempotency-Key", id);
    handler.PostJson(
        body, [self = _self, generation = _replayGeneration, errorLog](const eng::HttpResponse& answer) {
            if (errorLog) eng::logInfo("PostErrorLog response received");
            PlatformServerBase* server = *self;
            if (server == nullptr) return;
            server->OnReplayAnswer(generation, answer);
        });
}

void PlatformServerBase::OnReplayAnswer(std::uint64_t generation, const eng::HttpResponse& answer) {
    if (!_replay || generation != _replayGeneration || !_replay->loaded ||
        _replay->next >= _replay->records.size()) {
        return;
    }
    Replay& replay = *_replay;
    const std::string fileType = kQueues[replay.queue];
    std::string why;
    const ReplayAnswer::Outcome outcome = ReplayAnswer::Of(answer, &why);
    if (outcome == ReplayAnswer::Outcome::Kept) {
        // Kept, with everything after it, for the next switch to online.
        eng::logWarning("PlatformServer: the offline replay of " + fileType + " stopped (" + why +
                        "); the queued records wait for the next switch");
        _replayAwaitsLogin = answer.transport == eng::HttpTransportStatus::None && answer.status == 401;
        StopReplay();
        return;
    }
    if (outcome == ReplayAnswer::Outcome::Refused) {
        eng::logError("PlatformServer: the server refused a queued " + fileType + " record (" + why +
                      "); it is dropped");
    } else if (replay.queue < kCurrencyQueues) {
        NoteLedgerBooked(replay.userId);
    }
    replay.answered.insert(OfflineQueueFile::IdOf(replay.records[replay.next]));
    ++replay.next;
    ReplayNext();
}

void PlatformServerBase::StopReplay() {
    DropAnswered();
    _replay.reset();
    ++_replayGeneration;
}

void PlatformServerBase::DropAnswered() {
    if (!_replay || !_replay->loaded) return;
    OfflineQueueFile(Constants::CacheFileNames().at(kQueues[_replay->queue])).DropRecords(_replay->answered);
}

// ---- The user save's file work ----

std::optional<std::string> PlatformServerBase::ReadCacheText(const std::string& cacheKey) const {
    try {
        return _serverOfflineCache->Deserialise(Constants::CacheFileNames().at(cacheKey));
    } catch (const std::exception& e) {
        eng::logWarning("PlatformServer: the cache file " + cacheKey + " does not read: " + e.what());
        return std::nullopt;
    }
}

void PlatformServerBase::WriteCacheText(const std::string& cacheKey, const std::string& text) const {
    _serverOfflineCache->Serialise(text, Constants::CacheFileNames().at(cacheKey));
}

bool PlatformServerBase::CacheFileExists(const std::string& cacheKey) const {
    return _serverOfflineCache->IsFilePresent(cacheKey);
}

void PlatformServerBase::DeleteCacheFile(const std::string& cacheKey) const {
    _serverOfflineCache->DeleteCacheFile(cacheKey);
}

std::uint32_t PlatformServerBase::OfflineSaveSequence(std::uint32_t saveSequence) const {
    if (CacheFileExists("PRIOR_SAVE")) return saveSequence;
    const std::uint32_t next = saveSequence + 1;
    WriteCacheText("PRIOR_SAVE", std::to_string(next));
    return next;
}

std::string PlatformServerBase::WriteUserJsonText(const std::optional<std::string>& userJson,
                                                  const std::optional<std::string>& userGameJson,
                                                  const std::string& userGameBucketsJson, bool cachedJson) {
    std::vector<std::string> members;
    if (cachedJson) {
        const std::int64_t seconds = static_cast<std::int64_t>(
            (eng::DateTime::UtcNow().Ticks() - eng::DateTime::UnixEpochTicks) / 10'000'000);
        members.push_back("\"serverVersion\":0");
        members.push_back("\"errors\":[]");
        members.push_back("\"time\":" + std::to_string(static_cast<std::int32_t>(seconds)));
    }
    if (userJson) members.push_back("\"user\":" + *userJson);
    if (userGameJson) members.push_back("\"userGame\":" + *userGameJson);
    if (!userGameBucketsJson.empty()) members.push_back("\"userGameBucket\":" + userGameBucketsJson);
    if (!cachedJson) members.push_back("\"return_user\": true");
    if (Constants::Force_Error_Code() > 0)
        members.push_back("\"force_error\":" + std::to_string(Constants::Force_Error_Code()));
    std::string text = "{";
    for (std::size_t i = 0; i < members.size(); ++i) {
        if (i > 0) text += ',';
        text += members[i];
    }
    return text + "}";
}

void PlatformServerBase::PostSaveUser(std::uint32_t newSaveSequence, std::int32_t attemptTimes,
                                      const std::string& body,
                                      std::function<void(const eng::HttpResponse&)> onAnswer) {
    RequestHandler handler(Url("SAVEUSER"));
    _serverCredentials->ApplyCredentials(handler, true, true);
    handler.SetHeader("is-diff", "n");
    handler.SetHeader("save-seq", std::to_string(newSaveSequence));
    handler.SetHeader("new-save", "y");
    handler.SetHeader("retry", attemptTimes > 1 ? "y" : "n");
    handler.PostJson(body, std::move(onAnswer));
}

eng::json::ReadOptions PlatformServerBase::JsonErrorHandlerSettings() {
    eng::json::ReadOptions options;
    options.onError = [](const eng::json::ReadError& error) {
        ServerConstants::deserialisationErrors()[error.message] = true;
        return true;
    };
    return options;
}

}  // namespace Stagehold
