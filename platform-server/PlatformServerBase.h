#pragma once
// Everything of the platform server client that does not depend on the game's save-data types: the
// construction, the credentials, the login and auth-server calls, the endpoint calls with their offline
// twins, the offline queues with their replay, and the file work of the user save. PlatformServer adds
// the typed user-save, recovery and friends calls on top (a template, so it stays small).
//
// One client per run, made with its base address and given the shared credentials, cache and
// connection by injection; those outlive it. Main thread only. Response objects are held by the
// request's callback, never by the client, so an answer that arrives after the client went still
// reaches its callback and touches nothing of the client.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/Injection/Deps.h"
#include "engine/Json/Fwd.h"
#include "engine/Json/Value.h"
#include "engine/Signals/Connection.h"
#include "platform-server/IPlatformServer.h"
#include "platform-server/RequestHandler.h"

namespace Stagehold {

class AddHC;
class IEnqueable;
class RequestHandler;
class ServerConnection;
class ServerCredentials;
class ServerOfflineCache;
class SpendHC;

class PlatformServerBase : public IPlatformServer {
public:
    using Inject = eng::Deps<ServerCredentials&, ServerOfflineCache&, ServerConnection&>;

    explicit PlatformServerBase(std::string urlBase);
    ~PlatformServerBase() override;
    PlatformServerBase(const PlatformServerBase&) = delete;
    PlatformServerBase& operator=(const PlatformServerBase&) = delete;

    // Keeps the shared services, hears the connection's switch to online (the queue replay), and
    // loads the local save first when the previous run ended offline.
    void Init(ServerCredentials& serverCredentials, ServerOfflineCache& serverOfflineCache,
              ServerConnection& serverConnection);

    std::optional<std::string> AccessToken() const override;
    void SetAccessToken(std::optional<std::string> value) override;
    bool IsAndroid() const override;
    bool IsAmazon() const override;

    void LogError(const ErrorLog& log) override;

    void GetAccounts(GetAccountsDelegate callback) override;
    void AddAccount(const UserAccountStruct& userAccount, EmptyDataDelegate callback) override;
    void EraseAccountData(ProcessJsonDelegate callback) override;

    void AddHC(const std::string& source, std::int32_t amount, std::int64_t last_transaction,
               HCTransactionDelegate callback, const std::string& idempotency_key = {}) override;
    void AddHC(const std::string& source, std::int32_t amount, HCTransactionDelegate callback,
               const std::string& idempotency_key = {}) override;
    void SpendHC(const std::string& item, std::int32_t cost, std::int32_t quantity,
                 HCTransactionDelegate callback, const std::string& idempotency_key = {}) override;
    void SpendHC(const std::string& item, std::int32_t cost, std::int32_t quantity,
                 std::int64_t last_transaction, HCTransactionDelegate callback,
                 const std::string& idempotency_key = {}) override;

    void CheckMailbox(ProcessMailboxDelegate callback) override;
    void CreateMail(const std::string& mailBody, EmptyDataDelegate callback) override;
    void MarkAsRead(std::int32_t id, EmptyDataDelegate callback) override;
    void MarkListAsRead(const std::vector<std::int32_t>& ids, EmptyDataDelegate callback) override;

    void CheckNews(ProcessNewsDelegate callback) override;
    void CheckGlobalNews(ProcessGlobalNewsDelegate callback) override;
    void CouponRedeem(const std::string& couponCode, EmptyDataDelegate callback) override;
    void GetSession(SessionDelegate callback) override;
    void GetSettings(ProcessJsonDelegate callback) override;

    void InitialiseHCBalance(const std::string& source, std::int32_t start_balance,
                             HCTransactionDelegate callback,
                             const std::string& idempotency_key = {}) override;

    void Login(const std::string& deviceId, const std::optional<std::string>& userId,
               const std::optional<std::string>& storeUserId, std::int32_t socialType,
               const std::optional<std::string>& access_token, const std::optional<std::string>& name,
               const std::optional<std::string>& email, ProcessLoginDelegate callback) override;
    void LoginQuorrel(const std::string& userID, ProcessQuorrelLoginDelegate callback) override;
    void LoginQuorrelGetCode(const std::string& userID, ProcessQuorrelLoginGetCodeDelegate callback) override;
    void LoginQuorrelGetOAuthToken(const std::string& userID, const std::string& code,
                                   const std::string& redirectUri, const std::string& grantType,
                                   ProcessQuorrelLoginGetOAuthTokenDelegate callback) override;
    void BindQuorrel(const std::string& access_token, ProcessQuorrelBindDelegate callback) override;
    void Logout(bool keepSettings) override;

    void PublicCounterCheck(const std::string& counterKey, ProcessPublicCounterDelegate callback) override;
    void PublicCountersCheckAll(ProcessPublicCountersListDelegate callback) override;
    void PublicCounterIncrement(const std::string& counterKey, std::int32_t increment,
                                ProcessPublicCounterDelegate callback) override;
    void SubcribeToNewsletter(const std::string& email, const std::string& lang,
                              SubscriptionDelegate callback) override;
    void SubscribeToNewsletter(const std::string& email, const std::string& lang, std::int32_t list_id,
                               SubscriptionDelegate callback) override;
    void SetDisplayDetails(const std::string& display_name, const std::string& display_picture,
                           EmptyDataDelegate callback) override;

    bool IsDeviceConnectedToANetwork() const override;
    bool IsOnline() const override;
    void CheckConnectionStatus() override;

    void GetFriendCode(ProcessFriendCodeDelegate callback) override;
    void AddFriend(const std::string& code, EmptyDataDelegate callback) override;
    void RemoveFriend(const std::string& friend_user_id, EmptyDataDelegate callback) override;

    void Subscribe(IOfflineSubscribable* subscriber) override;
    void Unsubscribe(IOfflineSubscribable* subscriber) override;

    void ResumeConnection(std::optional<std::string> deviceID, std::optional<std::string> accessToken);
    // The auth base address keeps the value derived at construction.
    void SetUrlBase(std::string url);
    void GoOffline();
    void GoOnline();

    const std::string& UrlBase() const { return urlBase; }
    const std::string& QuorrelLoginUrlBase() const { return quorrelLoginUrlBase; }
    bool LoadLocalGameFirst() const { return _loadLocalGameFirst; }
    // Whether the offline replay has a record on its way.
    bool Replaying() const { return _replay.has_value(); }

protected:
    // The shape of every call: whether it may go to the server now (may switch the connection).
    bool TryOnline();
    std::string Url(const std::string& endpointKey) const;
    ServerCredentials& Credentials() const { return *_serverCredentials; }
    ServerOfflineCache& OfflineCache() const { return *_serverOfflineCache; }

    // The user save's file work, for the typed calls.
    // The text of a cache file by key; nothing when it is missing or does not read (logged).
    std::optional<std::string> ReadCacheText(const std::string& cacheKey) const;
    void WriteCacheText(const std::string& cacheKey, const std::string& text) const;
    bool CacheFileExists(const std::string& cacheKey) const;
    void DeleteCacheFile(const std::string& cacheKey) const;
    // The offline period's save sequence: the same number while the "PRIOR_SAVE" marker exists, else
    // one more, and the marker is written.
    std::uint32_t OfflineSaveSequence(std::uint32_t saveSequence) const;
    // The members that follow "user" and "userGame" in the save texts.
    static std::string WriteUserJsonText(const std::optional<std::string>& userJson,
                                         const std::optional<std::string>& userGameJson,
                                         const std::string& userGameBucketsJson, bool cachedJson);
    // The upload, with its headers, posted as JSON; the answer to the callback.
    void PostSaveUser(std::uint32_t newSaveSequence, std::int32_t attemptTimes, const std::string& body,
                      std::function<void(const eng::HttpResponse&)> onAnswer);
    void ClearLoadLocalGameFirst() { _loadLocalGameFirst = false; }
    // The client's reader settings for cache and queue files: every error is recorded in
    // ServerConstants::deserialisationErrors() and handled, so a read keeps what it could.
    static eng::json::ReadOptions JsonErrorHandlerSettings();
    // Protected GETs and JSON POSTs with both credentials required.
    void Get(const std::string& endpointKey, std::function<void(const eng::HttpResponse&)> onAnswer);
    void Post(const std::string& endpointKey, const std::string& body,
              std::function<void(const eng::HttpResponse&)> onAnswer);
    // The shared handle that an answer arriving after the client went finds empty.
    const std::shared_ptr<PlatformServerBase*>& Self() const { return _self; }

private:
    void OfflineLogin(ProcessLoginDelegate callback);
    void DropCachedUserOfOtherAccount(const LoginData& data);
    void RequireAuthBase() const;
    void AddOAuthAuthHeader(RequestHandler& handler);

    // A currency change online; the key, when given, goes as the "Idempotency-Key" header. A booked
    // answer is noted as the ledger's first booking (NoteLedgerBooked). Changes go one at a time, in the
    // order made: the server takes an initial balance only while the ledger is empty, so a change that
    // overtook it would cost the player the whole balance.
    void PostHC(const std::string& endpointKey, const std::string& body, const std::string& idempotencyKey,
                HCTransactionDelegate callback);
    // Made, with the player's credentials of that moment, when the change is made.
    struct PendingHC {
        RequestHandler request;
        std::string body;
        HCTransactionDelegate callback;
        // Whose ledger it changes: the cached login's user id when it was made.
        std::string userId;
    };
    // Sends the lane's first change; its answer sends the next. Without the client the answer still
    // reaches its caller.
    void SendHC(PendingHC change);
    void SendNextHC();
    // The marker file "HC_BOOKED" names the players (by the user id of the cached login, one a line)
    // whose ledger on the server holds a booking, so a queued initial balance would be added to it a
    // second time; it goes with the other cache files on logout. A booking is noted for the player
    // whose change it was, also when the answer comes after a logout and another player's login.
    void NoteLedgerBooked(const std::string& userId) const;
    bool LedgerBookedFor(const std::string& userId) const;
    // The user id of the cached login answer; empty without one.
    std::string LoggedInUserId() const;
    // Whether an offline initial balance would double the server's ledger: one is queued already, or
    // the ledger holds a booking.
    bool InitialBalanceKnown() const;
    void PostMarkAsRead(std::int32_t id, EmptyDataDelegate callback);
    void PostMarkListAsRead(const std::vector<std::int32_t>& ids, EmptyDataDelegate callback);
    void PostErrorLog(const ErrorLog& log);
    // False (logged) when the queue file could not be written: the change is not queued.
    // id: the record's id; empty makes a fresh one.
    bool Queue(const IEnqueable& enqueable, const std::string& fileType, const std::string& id = {});
    void HandleOnWentOnline();
    // The replay posts the queued records one at a time, queue by queue in the fixed order, each with
    // its id as the "Idempotency-Key" header. Each queue file is read once; the records the server
    // booked or refused leave it in one write when the queue is done or the replay stops (a record
    // sent again after a kill is answered by the server from its first booking). An answer that
    // neither books nor refuses the record (ReplayAnswer) stops the replay until the next switch to
    // online; after a 401 a new access token also resumes it.
    void StartReplay();
    void ReplayNext();
    void ReplayRecord(const std::string& fileType, const eng::json::Value& record);
    void OnReplayAnswer(std::uint64_t generation, const eng::HttpResponse& answer);
    // Drops the answered records of the queue in hand from its file and ends the replay.
    void StopReplay();
    void DropAnswered();

    ServerConnection* _serverConnection = nullptr;
    ServerOfflineCache* _serverOfflineCache = nullptr;
    ServerCredentials* _serverCredentials = nullptr;
    std::string urlBase;
    std::string quorrelLoginUrlBase;
    bool _loadLocalGameFirst = false;
    std::string _cachedOAuthHeader;
    // Made value-initialised (all zero); no member initialisers, so the optional below can make one
    // while this class is still incomplete.
    struct Replay {
        std::size_t queue;  // index into the replay order
        bool loaded;
        std::vector<eng::json::Value> records;  // of the queue in hand, read once
        std::size_t next;
        std::unordered_set<std::string> answered;  // ids of its records booked or refused
        std::string userId;  // whose queues they are: the cached login's user id at the start
    };
    std::optional<Replay> _replay;
    // Tells an answer of an ended replay (stopped, or the queues deleted by Logout) from the current one.
    std::uint64_t _replayGeneration = 0;
    bool _replayAwaitsLogin = false;
    eng::Connection _wentOnline;
    // Online currency changes waiting for the one in flight to be answered.
    std::deque<PendingHC> _hcLane;
    bool _hcInFlight = false;
    // Lets an answer of a replay find out whether this client still exists.
    std::shared_ptr<PlatformServerBase*> _self;
};

}  // namespace Stagehold
