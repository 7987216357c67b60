/*
 * Overrides the platform server interface with empty bodies, so that code can be handed a client
 * without any network. Delegates are taken by value and destroyed uncalled when the method
 * returns, so neither success nor failure is reported, and code that waits for a reply keeps
 * waiting. The one piece of state is the access token, which its getter and setter share; no other
 * method here reads or changes it.
 */
#pragma once
// A platform server client that answers nothing: every call is dropped, every query is false. Fakes
// derive from it and override what their test looks at.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform-server/IPlatformServer.h"

namespace test {

class StubPlatformServer : public Stagehold::IPlatformServer {
public:
    using ErrorLog = Stagehold::ErrorLog;
    using IOfflineSubscribable = Stagehold::IOfflineSubscribable;
    using UserAccountStruct = Stagehold::UserAccountStruct;

    std::optional<std::string> AccessToken() const override { return accessToken; }
    // Setting nullopt clears the token, and AccessToken then returns nullopt, as it does before
    // the first set. Login and Logout leave it alone, so a test that needs a token sets it
    // directly.
    void SetAccessToken(std::optional<std::string> value) override { accessToken = std::move(value); }
    bool IsAndroid() const override { return false; }
    bool IsAmazon() const override { return false; }
    void LogError(const ErrorLog&) override {}
    void GetAccounts(GetAccountsDelegate) override {}
    void AddAccount(const UserAccountStruct&, EmptyDataDelegate) override {}
    void EraseAccountData(ProcessJsonDelegate) override {}
    // The 64-bit argument before the delegate tells the two overloads apart. A fake that overrides
    // just one hides the other for calls made through the fake's own type, while calls through the
    // interface still reach both.
    void AddHC(const std::string&, std::int32_t, std::int64_t, HCTransactionDelegate,
               const std::string& = {}) override {}
    void AddHC(const std::string&, std::int32_t, HCTransactionDelegate, const std::string& = {}) override {}
    void SpendHC(const std::string&, std::int32_t, std::int32_t, HCTransactionDelegate,
                 const std::string& = {}) override {}
    void SpendHC(const std::string&, std::int32_t, std::int32_t, std::int64_t, HCTransactionDelegate,
                 const std::string& = {}) override {}
    void CheckMailbox(ProcessMailboxDelegate) override {}
    void CreateMail(const std::string&, EmptyDataDelegate) override {}
    void MarkAsRead(std::int32_t, EmptyDataDelegate) override {}
    void MarkListAsRead(const std::vector<std::int32_t>&, EmptyDataDelegate) override {}
    void CheckNews(ProcessNewsDelegate) override {}
    void CheckGlobalNews(ProcessGlobalNewsDelegate) override {}
    void CouponRedeem(const std::string&, EmptyDataDelegate) override {}
    void GetSession(SessionDelegate) override {}
    void GetSettings(ProcessJsonDelegate) override {}
    void InitialiseHCBalance(const std::string&, std::int32_t, HCTransactionDelegate,
                             const std::string& = {}) override {}
    void Login(const std::string&, const std::optional<std::string>&, const std::optional<std::string>&,
               std::int32_t, const std::optional<std::string>&, const std::optional<std::string>&,
               const std::optional<std::string>&, ProcessLoginDelegate) override {}
    void LoginQuorrel(const std::string&, ProcessQuorrelLoginDelegate) override {}
    void LoginQuorrelGetCode(const std::string&, ProcessQuorrelLoginGetCodeDelegate) override {}
    void LoginQuorrelGetOAuthToken(const std::string&, const std::string&, const std::string&,
                                   const std::string&, ProcessQuorrelLoginGetOAuthTokenDelegate) override {}
    void BindQuorrel(const std::string&, ProcessQuorrelBindDelegate) override {}
    void Logout(bool) override {}
    void PublicCounterCheck(const std::string&, ProcessPublicCounterDelegate) override {}
    void PublicCountersCheckAll(ProcessPublicCountersListDelegate) override {}
    void PublicCounterIncrement(const std::string&, std::int32_t, ProcessPublicCounterDelegate) override {}
    void SubcribeToNewsletter(const std::string&, const std::string&, SubscriptionDelegate) override {}
    // The name is spelled differently from the method above, so this is a separate virtual and not
    // an overload: overriding one leaves the other empty.
    void SubscribeToNewsletter(const std::string&, const std::string&, std::int32_t,
                               SubscriptionDelegate) override {}
    void SetDisplayDetails(const std::string&, const std::string&, EmptyDataDelegate) override {}
    bool IsDeviceConnectedToANetwork() const override { return false; }
    // Independent of IsDeviceConnectedToANetwork, so a fake that plays an online device overrides
    // both if its code asks both.
    bool IsOnline() const override { return false; }
    void CheckConnectionStatus() override {}
    void RecoverUser(const std::string&, ProcessRecoveredUsersDelegate) override {}
    void GetFriendCode(ProcessFriendCodeDelegate) override {}
    void AddFriend(const std::string&, EmptyDataDelegate) override {}
    void RemoveFriend(const std::string&, EmptyDataDelegate) override {}
    void GetFriends(ProcessFriendsDelegate) override {}
    // The subscriber is not stored, so no connection change is reported to it from here and
    // Unsubscribe has nothing to undo.
    void Subscribe(IOfflineSubscribable*) override {}
    void Unsubscribe(IOfflineSubscribable*) override {}

    std::optional<std::string> accessToken;
};

}  // namespace test
