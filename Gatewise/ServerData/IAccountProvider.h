#pragma once
// The owner of the player's account on this device, as the login flow, the screens, the command
// factory and the save loop see it: the local account record, the loaded save data and whether an
// account has been selected for this run. Main thread only; events fire synchronously.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/Signals/Multicast.h"
#include "platform-server/IServerPublicData.h"
#include "platform-server/RecoveredUserData.h"
#include "platform-server/UserData.h"

namespace Stagehold {
class IServerGameData;
class ReturnedData;
}  // namespace Stagehold

namespace Gatewise {

class IAccountProvider {
public:
    using GenericUserData = Stagehold::UserData<Stagehold::IServerPublicData>;

    virtual ~IAccountProvider() = default;

    // The accounts account recovery found for this device; empty at start, none after Invalidate.
    virtual const std::optional<std::vector<GenericUserData>>& ExistingAccounts() const = 0;
    virtual void SetExistingAccounts(std::optional<std::vector<GenericUserData>> accounts) = 0;
    virtual eng::Multicast<std::string>& OnQuorrelLoginPendingEmailConfirmation() = 0;
    virtual eng::Multicast<bool>& OnEmailConfirmationResolved() = 0;
    virtual eng::Multicast<>& OnAccountSelected() = 0;
    virtual eng::Multicast<>& OnAccountRequired() = 0;

    virtual void CreateNewGuestAccount() = 0;
    virtual void LoginQuorrelPlatform(const std::string& emailAddr, const std::string& tokenType,
                                      const std::string& accessToken, const std::string& refreshToken,
                                      std::int64_t tokenExpireTime) = 0;
    virtual void BindQuorrelPlatfrom(const std::string& accountID, const std::string& emailAddr,
                                     const std::string& tokenType, const std::string& accessToken,
                                     const std::string& refreshToken, std::int64_t tokenExpireTime) = 0;
    virtual void LoginAppleAccount(const std::string& token, const std::string& accountID,
                                   const std::string& profileName, const std::string& email) = 0;
    virtual void BindAppleAccount(const std::string& token, const std::string& accountID,
                                  const std::string& profileName, const std::string& email) = 0;
    // True when an account is selected; otherwise raises OnAccountRequired and gives false.
    virtual bool GetAccount() = 0;
    virtual std::int32_t GetAccountType() const = 0;
    // The token setters change the record without writing it; the next write stores them.
    virtual const std::string& AccessToken() const = 0;
    virtual void SetAccessToken(std::string value) = 0;
    virtual const std::string& RefreshToken() const = 0;
    virtual void SetRefreshToken(std::string value) = 0;
    virtual std::int64_t TokenExpireTimestamp() const = 0;
    virtual void SetTokenExpireTimestamp(std::int64_t value) = 0;
    // None without a user record.
    virtual std::optional<std::string> GetUserName() const = 0;
    virtual std::optional<std::string> GetEmail() const = 0;
    virtual std::string GetLocalSaveAccountID() const = 0;
    virtual std::uint32_t GetLocalSaveSequence() const = 0;
    // 0 without a user-game record.
    virtual std::uint32_t GetLocalSaveUserGameID() const = 0;
    // None while the record holds no platform user id.
    virtual std::optional<std::string> GetLocalSaveUserID() const = 0;
    virtual std::uint32_t GetStartedOn() const = 0;
    virtual std::uint32_t GetUpdatedOn() const = 0;
    virtual void Invalidate() = 0;
    virtual bool IsAccountSelected() const = 0;
    virtual bool RequiresAccountSelection() const = 0;
    virtual void SetRequiresAccountSelection(bool value) = 0;
    virtual bool LoadLocalSave() = 0;
    virtual void SetAccount() = 0;
    virtual void SetLocalSaveAccountID(const std::string& accountID, std::int32_t accountType) = 0;
    virtual void SetLocalSaveSequence(std::uint32_t count) = 0;
    virtual void SetLocalSaveUserGameID(std::uint32_t userGameID) = 0;
    virtual void SetLocalSaveUserID(const std::string& userID) = 0;
    virtual void Start() = 0;
    // Applies a downloaded user (a user-data answer of the provider's types); the text is a log line.
    virtual std::string LoadUserData(Stagehold::ReturnedData& data) = 0;
    virtual std::string LoadRecoveredAccounts(
        const Stagehold::RecoveredUserData<Stagehold::IServerPublicData>& data) = 0;
    virtual void LoadGameDataOffline() = 0;
    virtual Stagehold::IServerGameData& GetGameDataGeneric() = 0;
    virtual GenericUserData GetLocalUserDataGeneric() = 0;
    virtual void GetConfirmationForPendingEmail() = 0;
    virtual void SetUnconfirmedQuorrelEmail(const std::string& emailAddress) = 0;
    virtual std::optional<std::string> GetUnconfirmedQuorrelEmail() const = 0;
    virtual void ResolveUnconfirmedQuorrelEmail(bool confirmed) = 0;
    virtual std::string GetDeviceID() const = 0;
    virtual void GenerateDefaultState() = 0;
    virtual bool GetDataSharingConsent() const = 0;
    virtual void SetDataSharingConsent(bool consent) = 0;
};

}  // namespace Gatewise
