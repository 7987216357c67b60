#pragma once
// The one client of the platform server, as the commands, the login flow, the save loop and the
// screens use it. Every server call takes the callback of its response type and returns nothing: the
// answer reaches the callback at a later frame, or, offline, before the call returns, with the success
// flag set and an offline code (41 OFFLINE_OK, 42 OFFLINE_ERROR, 43 OFFLINE_NOPE) in its errors. A
// protected call without the device id or the token raises eng::InvalidOperationException before
// anything is sent; its callback is then never called.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Signals/Multicast.h"
#include "platform-server/EmptyData.h"
#include "platform-server/FriendCodeData.h"
#include "platform-server/GetAccountsData.h"
#include "platform-server/GlobalNewsData.h"
#include "platform-server/HCTransactionData.h"
#include "platform-server/JsonData.h"
#include "platform-server/LoginData.h"
#include "platform-server/MailboxData.h"
#include "platform-server/NewsData.h"
#include "platform-server/PublicCounterData.h"
#include "platform-server/PublicCountersListData.h"
#include "platform-server/QuorrelBindData.h"
#include "platform-server/QuorrelLoginData.h"
#include "platform-server/QuorrelLoginGetCodeData.h"
#include "platform-server/QuorrelLoginGetOAuthTokenData.h"
#include "platform-server/SessionData.h"
#include "platform-server/SubscriptionData.h"

namespace Stagehold {

class ErrorLog;
class IServerPublicData;
template <class TPublicData>
class FriendsData;
template <class TPublicData>
class RecoveredUserData;
class IOfflineSubscribable;
class UserAccountStruct;

class IPlatformServer {
public:
    using ProcessLoginDelegate = LoginData::ProcessLoginDelegate;
    using ProcessQuorrelLoginDelegate = QuorrelLoginData::ProcessQuorrelLoginDelegate;
    using ProcessQuorrelLoginGetCodeDelegate = QuorrelLoginGetCodeData::ProcessQuorrelLoginGetCodeDelegate;
    using ProcessQuorrelLoginGetOAuthTokenDelegate =
        QuorrelLoginGetOAuthTokenData::ProcessQuorrelLoginGetOAuthTokenDelegate;
    using ProcessQuorrelBindDelegate = QuorrelBindData::ProcessQuorrelBindDelegate;
    using EmptyDataDelegate = EmptyData::EmptyDataDelegate;
    using HCTransactionDelegate = HCTransactionData::HCTransactionDelegate;
    using ProcessJsonDelegate = JsonData::ProcessJsonDelegate;
    using SessionDelegate = SessionData::SessionDelegate;
    using ProcessMailboxDelegate = MailboxData::ProcessMailboxDelegate;
    using ProcessNewsDelegate = NewsData::ProcessNewsDelegate;
    using ProcessGlobalNewsDelegate = GlobalNewsData::ProcessGlobalNewsDelegate;
    using ProcessPublicCounterDelegate = PublicCounterData::ProcessPublicCounterDelegate;
    using ProcessPublicCountersListDelegate = PublicCountersListData::ProcessPublicCountersListDelegate;
    using GetAccountsDelegate = GetAccountsData::GetAccountsDelegate;
    using SubscriptionDelegate = SubscriptionData::SubscriptionDelegate;
    using ProcessRecoveredUsersDelegate = std::function<void(RecoveredUserData<IServerPublicData>&)>;
    using ProcessFriendsDelegate = std::function<void(FriendsData<IServerPublicData>&)>;
    using ProcessFriendCodeDelegate = FriendCodeData::ProcessFriendCodeDelegate;

    virtual ~IPlatformServer() = default;

    // Raised once the local copy of the save is on disk holding save data (an upload's copy before it
    // is sent, an offline save's), with that save data's JSON text: what it holds is saved, whatever the
    // upload meets.
    eng::Multicast<const std::string&> OnUserSaveWritten;

    // The credentials' access token (read and written there).
    virtual std::optional<std::string> AccessToken() const = 0;
    virtual void SetAccessToken(std::optional<std::string> value) = 0;
    virtual bool IsAndroid() const = 0;
    // On Android, the build's manufacturer is exactly "Amazon".
    virtual bool IsAmazon() const = 0;

    // Posted at once online; queued under "ERROR_LOG" offline. No callback.
    virtual void LogError(const ErrorLog& log) = 0;

    virtual void GetAccounts(GetAccountsDelegate callback) = 0;
    virtual void AddAccount(const UserAccountStruct& userAccount, EmptyDataDelegate callback) = 0;
    virtual void EraseAccountData(ProcessJsonDelegate callback) = 0;

    // Earnings, spends and the initial balance are queued while offline and answered OFFLINE_OK.
    // idempotency_key names one logical change: sent online as the "Idempotency-Key" header and kept as
    // the queued record's id offline, so every try of the same change is booked once. Empty: a fresh
    // id for the queued record, no header online.
    virtual void AddHC(const std::string& source, std::int32_t amount, std::int64_t last_transaction,
                       HCTransactionDelegate callback, const std::string& idempotency_key = {}) = 0;
    virtual void AddHC(const std::string& source, std::int32_t amount, HCTransactionDelegate callback,
                       const std::string& idempotency_key = {}) = 0;
    virtual void SpendHC(const std::string& item, std::int32_t cost, std::int32_t quantity,
                         HCTransactionDelegate callback, const std::string& idempotency_key = {}) = 0;
    virtual void SpendHC(const std::string& item, std::int32_t cost, std::int32_t quantity,
                         std::int64_t last_transaction, HCTransactionDelegate callback,
                         const std::string& idempotency_key = {}) = 0;

    virtual void CheckMailbox(ProcessMailboxDelegate callback) = 0;
    // mailBody: the JSON text of an OutMailItem, sent unchanged.
    virtual void CreateMail(const std::string& mailBody, EmptyDataDelegate callback) = 0;
    // Queued while offline and answered OFFLINE_OK at once.
    virtual void MarkAsRead(std::int32_t id, EmptyDataDelegate callback) = 0;
    virtual void MarkListAsRead(const std::vector<std::int32_t>& ids, EmptyDataDelegate callback) = 0;

    virtual void CheckNews(ProcessNewsDelegate callback) = 0;
    virtual void CheckGlobalNews(ProcessGlobalNewsDelegate callback) = 0;
    virtual void CouponRedeem(const std::string& couponCode, EmptyDataDelegate callback) = 0;
    virtual void GetSession(SessionDelegate callback) = 0;
    // The one call that writes the settings cache; sends no credentials.
    virtual void GetSettings(ProcessJsonDelegate callback) = 0;

    // Offline, at most one initial balance waits in its queue, and none is queued once this player's
    // ledger is known to hold a booking: the queued one is replayed as an earning.
    virtual void InitialiseHCBalance(const std::string& source, std::int32_t start_balance,
                                     HCTransactionDelegate callback,
                                     const std::string& idempotency_key = {}) = 0;

    virtual void Login(const std::string& deviceId, const std::optional<std::string>& userId,
                       const std::optional<std::string>& storeUserId, std::int32_t socialType,
                       const std::optional<std::string>& access_token, const std::optional<std::string>& name,
                       const std::optional<std::string>& email, ProcessLoginDelegate callback) = 0;
    // The maker-account calls to the auth server.
    virtual void LoginQuorrel(const std::string& userID, ProcessQuorrelLoginDelegate callback) = 0;
    virtual void LoginQuorrelGetCode(const std::string& userID,
                                     ProcessQuorrelLoginGetCodeDelegate callback) = 0;
    virtual void LoginQuorrelGetOAuthToken(const std::string& userID, const std::string& code,
                                           const std::string& redirectUri, const std::string& grantType,
                                           ProcessQuorrelLoginGetOAuthTokenDelegate callback) = 0;
    virtual void BindQuorrel(const std::string& access_token, ProcessQuorrelBindDelegate callback) = 0;
    // Deletes every cache file (the settings stay with keepSettings); sends nothing.
    virtual void Logout(bool keepSettings) = 0;

    virtual void PublicCounterCheck(const std::string& counterKey, ProcessPublicCounterDelegate callback) = 0;
    virtual void PublicCountersCheckAll(ProcessPublicCountersListDelegate callback) = 0;
    virtual void PublicCounterIncrement(const std::string& counterKey, std::int32_t increment,
                                        ProcessPublicCounterDelegate callback) = 0;
    virtual void SubcribeToNewsletter(const std::string& email, const std::string& lang,
                                      SubscriptionDelegate callback) = 0;
    virtual void SubscribeToNewsletter(const std::string& email, const std::string& lang,
                                       std::int32_t list_id, SubscriptionDelegate callback) = 0;
    virtual void SetDisplayDetails(const std::string& display_name, const std::string& display_picture,
                                   EmptyDataDelegate callback) = 0;

    // True when the device reports any network reachability (carrier data or local network).
    virtual bool IsDeviceConnectedToANetwork() const = 0;
    // The client's online mode while it holds an access token; without one, the device's reachability.
    virtual bool IsOnline() const = 0;
    // Starts one connection check without waiting; the outcome reaches listeners of the online and
    // offline events.
    virtual void CheckConnectionStatus() = 0;

    // Sends only the given device id.
    virtual void RecoverUser(const std::string& deviceId, ProcessRecoveredUsersDelegate callback) = 0;

    virtual void GetFriendCode(ProcessFriendCodeDelegate callback) = 0;
    virtual void AddFriend(const std::string& code, EmptyDataDelegate callback) = 0;
    virtual void RemoveFriend(const std::string& friend_user_id, EmptyDataDelegate callback) = 0;
    virtual void GetFriends(ProcessFriendsDelegate callback) = 0;

    // The subscriber must unsubscribe before it goes.
    virtual void Subscribe(IOfflineSubscribable* subscriber) = 0;
    virtual void Unsubscribe(IOfflineSubscribable* subscriber) = 0;
};

}  // namespace Stagehold
