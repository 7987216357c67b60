/*
 * Implements the account provider interface around one piece of working state, the user-game id,
 * which a test sets directly or through its setter and platform code reads back through its
 * getter. The other setters drop their arguments, so what they are given never shows up in a later
 * answer. Events are real objects that can be subscribed to, but no method here raises them.
 * Asking for the generic game data is the exception to the quiet answers: it throws.
 */
#pragma once
// An account provider that answers only a settable user-game id; every other call does nothing and
// answers empty. For platform code that reads no more of the account than that.
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Gatewise/ServerData/IAccountProvider.h"

namespace test {

class FakeAccountProvider : public Gatewise::IAccountProvider {
public:
    // Public so that a test can assign it without a call. It must be set before code that reads it
    // at start-up gets the provider: CustomerOrdersFixture assigns 1000 and only then calls the
    // random manager's Init. Left alone, it reads as 0.
    std::uint32_t userGameID = 0;

    // Gives nullopt, not an empty list, even after SetExistingAccounts, which drops its argument.
    const std::optional<std::vector<GenericUserData>>& ExistingAccounts() const override { return _accounts; }
    void SetExistingAccounts(std::optional<std::vector<GenericUserData>> /*accounts*/) override {}
    // These four accessors hand out the fake's own members, so subscriptions stay valid only as
    // long as the fake lives. The login and bind calls below raise none of them, so code that
    // waits for an event is not moved on by such a call.
    eng::Multicast<std::string>& OnQuorrelLoginPendingEmailConfirmation() override { return _pending; }
    eng::Multicast<bool>& OnEmailConfirmationResolved() override { return _resolved; }
    eng::Multicast<>& OnAccountSelected() override { return _selected; }
    eng::Multicast<>& OnAccountRequired() override { return _required; }
    void CreateNewGuestAccount() override {}
    void LoginQuorrelPlatform(const std::string& /*emailAddr*/, const std::string& /*tokenType*/,
                              const std::string& /*accessToken*/, const std::string& /*refreshToken*/,
                              std::int64_t /*tokenExpireTime*/) override {}
    void BindQuorrelPlatfrom(const std::string& /*accountID*/, const std::string& /*emailAddr*/,
                             const std::string& /*tokenType*/, const std::string& /*accessToken*/,
                             const std::string& /*refreshToken*/, std::int64_t /*tokenExpireTime*/) override {
    }
    void LoginAppleAccount(const std::string& /*token*/, const std::string& /*accountID*/,
                           const std::string& /*profileName*/, const std::string& /*email*/) override {}
    void BindAppleAccount(const std::string& /*token*/, const std::string& /*accountID*/,
                          const std::string& /*profileName*/, const std::string& /*email*/) override {}
    bool GetAccount() override { return false; }
    std::int32_t GetAccountType() const override { return 0; }
    // Both token getters return the same empty string, and the token setters leave it unchanged.
    const std::string& AccessToken() const override { return _empty; }
    void SetAccessToken(std::string /*value*/) override {}
    const std::string& RefreshToken() const override { return _empty; }
    void SetRefreshToken(std::string /*value*/) override {}
    std::int64_t TokenExpireTimestamp() const override { return 0; }
    void SetTokenExpireTimestamp(std::int64_t /*value*/) override {}
    // Absence has two forms here: the optional getters give nullopt, while GetLocalSaveAccountID
    // and GetDeviceID give an empty string. A caller that checks only one form will treat them
    // differently.
    std::optional<std::string> GetUserName() const override { return {}; }
    std::optional<std::string> GetEmail() const override { return {}; }
    std::string GetLocalSaveAccountID() const override { return {}; }
    std::uint32_t GetLocalSaveSequence() const override { return 0; }
    std::uint32_t GetLocalSaveUserGameID() const override { return userGameID; }
    std::optional<std::string> GetLocalSaveUserID() const override { return {}; }
    std::uint32_t GetStartedOn() const override { return 0; }
    std::uint32_t GetUpdatedOn() const override { return 0; }
    // Leaves userGameID as it is, as does GenerateDefaultState, so the id a test set survives a
    // reset.
    void Invalidate() override {}
    bool IsAccountSelected() const override { return false; }
    bool RequiresAccountSelection() const override { return false; }
    void SetRequiresAccountSelection(bool /*value*/) override {}
    bool LoadLocalSave() override { return false; }
    void SetAccount() override {}
    void SetLocalSaveAccountID(const std::string& /*accountID*/, std::int32_t /*accountType*/) override {}
    void SetLocalSaveSequence(std::uint32_t /*count*/) override {}
    // The one setter with an effect: after a call with 7, GetLocalSaveUserGameID and the public
    // field both give 7.
    void SetLocalSaveUserGameID(std::uint32_t id) override { userGameID = id; }
    void SetLocalSaveUserID(const std::string& /*userID*/) override {}
    void Start() override {}
    std::string LoadUserData(Stagehold::ReturnedData& /*data*/) override { return {}; }
    std::string LoadRecoveredAccounts(
        const Stagehold::RecoveredUserData<Stagehold::IServerPublicData>& /*data*/) override {
        return {};
    }
    void LoadGameDataOffline() override {}
    Stagehold::IServerGameData& GetGameDataGeneric() override {
        // The return type is a reference and the fake holds no game data to refer to, so there is
        // no empty answer to give. GetLocalUserDataGeneric returns by value and can hand back a
        // default-made object instead.
        throw std::logic_error("no game data in this fake");
    }
    GenericUserData GetLocalUserDataGeneric() override { return {}; }
    void GetConfirmationForPendingEmail() override {}
    void SetUnconfirmedQuorrelEmail(const std::string& /*emailAddress*/) override {}
    std::optional<std::string> GetUnconfirmedQuorrelEmail() const override { return {}; }
    void ResolveUnconfirmedQuorrelEmail(bool /*confirmed*/) override {}
    std::string GetDeviceID() const override { return {}; }
    void GenerateDefaultState() override {}
    bool GetDataSharingConsent() const override { return false; }
    void SetDataSharingConsent(bool /*consent*/) override {}

private:
    std::optional<std::vector<GenericUserData>> _accounts;
    eng::Multicast<std::string> _pending;
    eng::Multicast<bool> _resolved;
    eng::Multicast<> _selected;
    eng::Multicast<> _required;
    // Has to be a member because the token getters return it by reference; a string local to them
    // would be gone when they return.
    std::string _empty;
};

}  // namespace test
