#pragma once
// The player's account on this device: the local account record (one JSON file in the private data
// folder, its tokens protected), the loaded save data and public profile, and whether an account has
// been selected for this run. Generic in the game's save-data type (an IServerGameData with a JSON
// member table) and public-data type (an IServerPublicData with one); the game derives its own
// provider and overrides the hooks.
//
// One instance, made by the container and bound as IAccountProvider and IAccountGDPRProvider. The save
// data, the public data, the event bus and the keychain manager are injected and not owned; they
// outlive the provider, and the user-game record points at the public data object without owning it.
// The record's user and user game are handed to the save command by address and live as long as the
// provider. Every write of the record replaces the file whole (eng::Storage::writeAtomic), so a failed
// or interrupted write keeps the previous record. Main thread only.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "Gatewise/ServerData/AccountTokenProtection.h"
#include "Gatewise/ServerData/IAccountGDPRProvider.h"
#include "Gatewise/ServerData/IAccountProvider.h"
#include "Groundwell/Analytics/AnalyticsConstants.h"
#include "engine/Crypto/Guid.h"
#include "engine/Files/Prefs.h"
#include "engine/Files/SecureKeyStore.h"
#include "engine/Files/Storage.h"
#include "engine/Injection/Deps.h"
#include "engine/Json/Json.h"
#include "engine/Logging/Log.h"
#include "engine/Runtime/Engine.h"
#include "engine/Text/Format.h"
#include "platform-server/Constants.h"
#include "platform-server/IServerGameData.h"
#include "platform-server/JsonDeserialisationErrorHandling.h"
#include "platform-server/JsonErrorHandler.h"
#include "platform-server/KeyChainManager.h"
#include "platform-server/ReturnedUserData.h"
#include "platform-server/User.h"
#include "platform-server/UserGame.h"

namespace Quorrel::Groundwell::Core::Events {
class EventBus;
}

namespace Gatewise {

template <class TGameData, class TPublicData>
class AccountProvider : public IAccountProvider, public IAccountGDPRProvider {
public:
    using EventBus = Quorrel::Groundwell::Core::Events::EventBus;
    using User = Stagehold::User;
    using UserGame = Stagehold::UserGame<TPublicData>;
    using UserData = Stagehold::UserData<TPublicData>;
    using UserDataResponse = Stagehold::ReturnedUserData<TGameData, TPublicData>;
    using Inject = eng::Deps<TGameData&, TPublicData&, EventBus&, Stagehold::KeyChainManager&>;

    static constexpr const char* UNCONFIRMED_EMAIL_KEY = "QUORREL_EMAIL_UNCONFIRMED";
    static constexpr Stagehold::JsonDeserialisationErrorHandling JsonErrorHandling =
        Stagehold::JsonDeserialisationErrorHandling::SwallowAllErrors;
    // The account kinds this provider creates (Constants.AccountTypes).
    static constexpr std::int32_t GUEST = 6;
    static constexpr std::int32_t APPLE = 9;
    static constexpr std::int32_t QUORREL_LOGIN = 10;

    eng::Multicast<bool> OnEmailConfirmationResolvedEvent;
    eng::Multicast<std::string> OnQuorrelLoginPendingEmailConfirmationEvent;
    eng::Multicast<> OnAccountRequiredEvent;
    eng::Multicast<> OnAccountSelectedEvent;
    // Raised by Invalidate; the command factory logs the client out.
    eng::Multicast<> OnLogoutRequested;

    AccountProvider()
        : _keyStore(eng::engine().storage()),
          _tokens(_keyStore),
          _existingAccounts(std::vector<GenericUserData>{}) {}
    ~AccountProvider() override = default;
    AccountProvider(const AccountProvider&) = delete;
    AccountProvider& operator=(const AccountProvider&) = delete;

    void Init(TGameData& gameData, TPublicData& publicData, EventBus& eventBus,
              Stagehold::KeyChainManager& keyChainManager);
    void Initialise(TGameData& gameData, TPublicData& publicData, EventBus& eventBus,
                    Stagehold::KeyChainManager& keyChainManager);

    // --- IAccountProvider ---
    const std::optional<std::vector<GenericUserData>>& ExistingAccounts() const override;
    void SetExistingAccounts(std::optional<std::vector<GenericUserData>> accounts) override;
    eng::Multicast<std::string>& OnQuorrelLoginPendingEmailConfirmation() override;
    eng::Multicast<bool>& OnEmailConfirmationResolved() override { return OnEmailConfirmationResolvedEvent; }
    eng::Multicast<>& OnAccountSelected() override { return OnAccountSelectedEvent; }
    eng::Multicast<>& OnAccountRequired() override { return OnAccountRequiredEvent; }

    void CreateNewGuestAccount() override;

    void LoginQuorrelPlatform(const std::string& emailAddr, const std::string& tokenType,
                              const std::string& accessToken, const std::string& refreshToken,
                              std::int64_t tokenExpireTime) override;

    void BindQuorrelPlatfrom(const std::string& accountID, const std::string&, const std::string& tokenType,
                             const std::string& accessToken, const std::string& refreshToken,
                             std::int64_t tokenExpireTime) override;

    void LoginAppleAccount(const std::string&, const std::string& accountID, const std::string& profileName,
                           const std::string& profileEmail) override;

    void BindAppleAccount(const std::string& token, const std::string& accountID,
                          const std::string& profileName, const std::string& profileEmail) override;

    bool GetAccount() override;

    const std::string& AccessToken() const override { return _record.userAccount.access_token; }
    void SetAccessToken(std::string value) override { _record.userAccount.access_token = std::move(value); }
    const std::string& RefreshToken() const override { return _record.userAccount.refresh_token; }
    void SetRefreshToken(std::string value) override { _record.userAccount.refresh_token = std::move(value); }
    std::int64_t TokenExpireTimestamp() const override { return _record.userAccount.token_expire_time; }
    void SetTokenExpireTimestamp(std::int64_t value) override;

    std::optional<std::string> GetUserName() const override;
    std::optional<std::string> GetEmail() const override;
    std::uint32_t GetLocalSaveSequence() const override;
    std::uint32_t GetLocalSaveUserGameID() const override;
    std::uint32_t GetStartedOn() const override;
    std::uint32_t GetUpdatedOn() const override;

    void Invalidate() override;

    bool IsAccountSelected() const override { return _accountSelected; }
    bool RequiresAccountSelection() const override { return _requiresAccountSelection; }
    void SetRequiresAccountSelection(bool value) override { _requiresAccountSelection = value; }

    bool LoadLocalSave() override;

    void SetAccount() override;

    void SetLocalSaveAccountID(const std::string& accountID, std::int32_t accountType) override;
    void SetLocalSaveSequence(std::uint32_t count) override;
    void SetLocalSaveUserGameID(std::uint32_t userGameID) override;
    void SetLocalSaveUserID(const std::string& userID) override;

    void Start() override;

    std::string LoadUserData(Stagehold::ReturnedData& data) override;

    std::string LoadRecoveredAccounts(
        const Stagehold::RecoveredUserData<Stagehold::IServerPublicData>& data) override;

    void LoadGameDataOffline() override;

    Stagehold::IServerGameData& GetGameDataGeneric() override { return *_gameData; }
    GenericUserData GetLocalUserDataGeneric() override { return GetLocalUserData().AsGeneric(); }

    void GetConfirmationForPendingEmail() override;
    void SetUnconfirmedQuorrelEmail(const std::string& emailAddress) override;
    std::optional<std::string> GetUnconfirmedQuorrelEmail() const override;
    void ResolveUnconfirmedQuorrelEmail(bool confirmed) override;

    void GenerateDefaultState() override;

    bool GetDataSharingConsent() const override;
    void SetDataSharingConsent(bool consent) override;

    // --- IAccountGDPRProvider ---
    bool GetGDPRConsent() const override { return _record.userGame && _record.userGame->gdpr_acceptance; }
    void SetGDPRConsent(bool consent) override;

    // --- the hooks a game's provider overrides ---
    std::int32_t GetAccountType() const override { return _record.userAccount.account_type; }
    std::string GetLocalSaveAccountID() const override { return _record.userAccount.account_id; }
    std::optional<std::string> GetLocalSaveUserID() const override;
    virtual bool LocalSaveExists() const { return eng::engine().storage().exists(SavePath()); }

    virtual void SaveLocalSave();

    virtual std::string LoadUserData(UserDataResponse& data);

    std::string GetDeviceID() const override { return Stagehold::Constants::GetDeviceUniqueIdentifier(); }
    virtual bool GetIsSaveDataUnusualAndProbablyBroken() const { return false; }
    virtual bool IsGameProgressStarted() const { return true; }

    // --- used through the concrete type ---
    // A copy of the record, its user and user game made first when missing.
    UserData GetLocalUserData();
    // The record's own user and user game, made first when missing; they live as long as the provider.
    User& LocalUser();
    UserGame& LocalUserGame();
    TGameData& GameData() const { return *_gameData; }
    std::string SavePath() const;
    bool IsDataCleared() const { return _gameData == nullptr || _gameData->DataCleared(); }
    void SetLocalSaveUserGame(const UserGame& userGame);
    void SetLocalSaveUsername(const std::string& username);
    void SetLocalSaveDisplayPicture(const std::string& displayPicture);
    const std::string& GetLocalSaveUsername() const { return _record.userAccount.username; }
    const std::string& GetLocalSaveDisplayPicture() const { return _record.userAccount.display_picture; }

protected:
    // The record as it is kept in the file; a missing user or user game is written as null.
    struct LocalRecord {
        Stagehold::UserAccountStruct userAccount;
        std::optional<User> user;
        std::optional<UserGame> userGame;

        template <class = void>
        static void describe(eng::json::Members<LocalRecord>& m) {
            m.member("userAccount", &LocalRecord::userAccount)
                .member("user", &LocalRecord::user)
                .member("userGame", &LocalRecord::userGame);
        }
    };

    void EnsureRecords();

private:
    void ClearRecord() { _record = LocalRecord{}; }

    void SetTokens(const std::string& tokenType, const std::string& accessToken,
                   const std::string& refreshToken, std::int64_t tokenExpireTime);

    std::string RecordText();

    // Replaces the record with the file's; a file that does not read is moved aside, so a new
    // account made after it does not overwrite it, and nothing is taken from it.
    bool ReadRecordFile();

    TGameData* _gameData = nullptr;
    std::shared_ptr<TPublicData> _publicData;
    EventBus* _eventBus = nullptr;
    Stagehold::KeyChainManager* _keyChainManager = nullptr;
    eng::SecureKeyStore _keyStore;
    AccountTokenProtection _tokens;
    std::optional<std::vector<GenericUserData>> _existingAccounts;
    bool _accountSelected = false;
    bool _requiresAccountSelection = false;
    LocalRecord _record;
};

template <class TGameData, class TPublicData>
void AccountProvider<TGameData, TPublicData>::Init(TGameData& gameData, TPublicData& publicData,
                                                   EventBus& eventBus,
                                                   Stagehold::KeyChainManager& keyChainManager) {
    Initialise(gameData, publicData, eventBus, keyChainManager);
}

template <class TGameData, class TPublicData>
void AccountProvider<TGameData, TPublicData>::Initialise(TGameData& gameData, TPublicData& publicData,
                                                         EventBus& eventBus,
                                                         Stagehold::KeyChainManager& keyChainManager) {
    eng::logInfo(
        eng::format("AccountProvider loading GameData object:{0}", eng::demangledTypeName(typeid(gameData))));
    _gameData = &gameData;
    // Not owned: the record's user game points at the injected object.
    _publicData = std::shared_ptr<TPublicData>(std::shared_ptr<TPublicData>(), &publicData);
    _eventBus = &eventBus;
    _keyChainManager = &keyChainManager;
}

template <class TGameData, class TPublicData>
const std::optional<std::vector<IAccountProvider::GenericUserData>>&
AccountProvider<TGameData, TPublicData>::ExistingAccounts() const {
    return _existingAccounts;
}

template <class TGameData, class TPublicData>
void AccountProvider<TGameData, TPublicData>::SetExistingAccounts(
    std::optional<std::vector<GenericUserData>> accounts) {
    _existingAccounts = std::move(accounts);
}

template <class TGameData, class TPublicData>
eng::Multicast<std::string>&
AccountProvider<TGameData, TPublicData>::OnQuorrelLoginPendingEmailConfirmation() {
    return OnQuorrelLoginPendingEmailConfirmationEvent;
}

template <class TGameData, class TPublicData>
void AccountProvider<TGameData, TPublicData>::CreateNewGuestAccount() {
    ClearRecord();
    _record.user = User{};
    _record.userAccount.account_type = GUEST;
    _record.userAccount.account_id = "0";
    _record.userGame = UserGame{};
    Quorrel::Groundwell::Managers::Analytics::AnalyticsConstants::IsNewUser() = true;
    SetLocalSaveUserGameID(0);
    SetLocalSaveAccountID(eng::Guid::newGuid().toString(), GUEST);
    SetGDPRConsent(false);
}

template <class TGameData, class TPublicData>
void AccountProvider<TGameData, TPublicData>::LoginQuorrelPlatform(const std::string& emailAddr,
                                                                   const std::string& tokenType,
                                                                   const std::string& accessToken,
                                                                   const std::string& refreshToken,
                                                                   std::int64_t tokenExpireTime) {
    ClearRecord();
    User user;
    user.email = emailAddr;
    user.emailVerified = true;
    _record.user = user;
    SetTokens(tokenType, accessToken, refreshToken, tokenExpireTime);
    _record.userAccount.account_type = QUORREL_LOGIN;
    _record.userGame = UserGame{};
    SetLocalSaveUserGameID(0);
    _record.userAccount.account_id = eng::Guid::newGuid().toString();
    _record.userAccount.account_type = QUORREL_LOGIN;
    SaveLocalSave();
    _record.userGame->gdpr_acceptance = false;
    SaveLocalSave();
}

template <class TGameData, class TPublicData>
void AccountProvider<TGameData, TPublicData>::BindQuorrelPlatfrom(
    const std::string& accountID, const std::string&, const std::string& tokenType,
    const std::string& accessToken, const std::string& refreshToken, std::int64_t tokenExpireTime) {
    SetTokens(tokenType, accessToken, refreshToken, tokenExpireTime);
    _record.userAccount.account_type = QUORREL_LOGIN;
    SetLocalSaveAccountID(accountID, QUORREL_LOGIN);
}

template <class TGameData, class TPublicData>
void AccountProvider<TGameData, TPublicData>::LoginAppleAccount(const std::string&,
                                                                const std::string& accountID,
                                                                const std::string& profileName,
                                                                const std::string& profileEmail) {
    ClearRecord();
    User user;
    user.username = profileName.empty() ? "Guest" : profileName;
    if (!profileEmail.empty()) {
        user.email = profileEmail;
        user.emailVerified = true;
    }
    _record.user = user;
    _record.userGame = UserGame{};
    SetLocalSaveUserGameID(0);
    SetLocalSaveAccountID(accountID, APPLE);
    _record.userGame->gdpr_acceptance = false;
    SaveLocalSave();
}

template <class TGameData, class TPublicData>
void AccountProvider<TGameData, TPublicData>::BindAppleAccount(const std::string& token,
                                                               const std::string& accountID,
                                                               const std::string& profileName,
                                                               const std::string& profileEmail) {
    EnsureRecords();
    _record.user->username = profileName;
    _record.user->email = profileEmail;
    _record.user->emailVerified = !profileEmail.empty();
    _record.userAccount.access_token = token;
    SetLocalSaveAccountID(accountID, APPLE);
}

template <class TGameData, class TPublicData>
bool AccountProvider<TGameData, TPublicData>::GetAccount() {
    if (_accountSelected) return true;
    OnAccountRequiredEvent();
    return false;
}

template <class TGameData, class TPublicData>
void AccountProvider<TGameData, TPublicData>::SetTokenExpireTimestamp(std::int64_t value) {
    _record.userAccount.token_expire_time = value;
}

template <class TGameData, class TPublicData>
std::optional<std::string> AccountProvider<TGameData, TPublicData>::GetUserName() const {
    if (!_record.user) return std::nullopt;
    return _record.user->username;
}

template <class TGameData, class TPublicData>
std::optional<std::string> AccountProvider<TGameData, TPublicData>::GetEmail() const {
    if (!_record.user) return std::nullopt;
    return _record.user->email;
}

template <class TGameData, class TPublicData>
std::uint32_t AccountProvider<TGameData, TPublicData>::GetLocalSaveSequence() const {
    return _record.userGame ? _record.userGame->save_seq : 0;
}

template <class TGameData, class TPublicData>
std::uint32_t AccountProvider<TGameData, TPublicData>::GetLocalSaveUserGameID() const {
    return _record.userGame ? _record.userGame->id : 0;
}

template <class TGameData, class TPublicData>
std::uint32_t AccountProvider<TGameData, TPublicData>::GetStartedOn() const {
    return _record.userGame ? _record.userGame->created_on : 0;
}

template <class TGameData, class TPublicData>
std::uint32_t AccountProvider<TGameData, TPublicData>::GetUpdatedOn() const {
    return _record.userGame ? _record.userGame->updated_on : 0;
}

template <class TGameData, class TPublicData>
void AccountProvider<TGameData, TPublicData>::Invalidate() {
    const std::string path = SavePath();
    eng::logInfo("Invalidate accounts. Deleting " + path);
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
    _accountSelected = false;
    _existingAccounts.reset();
    ClearRecord();
    _keyChainManager->ClearUserID();
    EnsureRecords();
    OnLogoutRequested();
    ResolveUnconfirmedQuorrelEmail(false);
}

template <class TGameData, class TPublicData>
bool AccountProvider<TGameData, TPublicData>::LoadLocalSave() {
    EnsureRecords();
    if (LocalSaveExists()) {
        if (!ReadRecordFile()) return false;
    } else if (_keyChainManager->HasUserIDStored()) {
        _record.userAccount.account_id = _keyChainManager->GetUserID().value_or(std::string());
        _record.userAccount.account_type = GUEST;
    } else {
        return false;
    }
    SetAccount();
    return true;
}

template <class TGameData, class TPublicData>
void AccountProvider<TGameData, TPublicData>::SetAccount() {
    _accountSelected = true;
    OnAccountSelectedEvent();
}

template <class TGameData, class TPublicData>
void AccountProvider<TGameData, TPublicData>::SetLocalSaveAccountID(const std::string& accountID,
                                                                    std::int32_t accountType) {
    _record.userAccount.account_id = accountID;
    _record.userAccount.account_type = accountType;
    if (accountType == GUEST) _keyChainManager->StoreUserID(accountID);
    SaveLocalSave();
}

template <class TGameData, class TPublicData>
void AccountProvider<TGameData, TPublicData>::SetLocalSaveSequence(std::uint32_t count) {
    EnsureRecords();
    _record.userGame->save_seq = count;
    SaveLocalSave();
}

template <class TGameData, class TPublicData>
void AccountProvider<TGameData, TPublicData>::SetLocalSaveUserGameID(std::uint32_t userGameID) {
    EnsureRecords();
    eng::logInfo(eng::format("Setting local UserGameID:{0}", userGameID));
    _record.userGame->id = userGameID;
    SaveLocalSave();
}

template <class TGameData, class TPublicData>
void AccountProvider<TGameData, TPublicData>::SetLocalSaveUserID(const std::string& userID) {
    _record.userAccount.user_id = userID;
    SaveLocalSave();
}

template <class TGameData, class TPublicData>
void AccountProvider<TGameData, TPublicData>::Start() {
    if (!LoadLocalSave()) {
        eng::logInfo("Couldn't find a local save file");
        CreateNewGuestAccount();
    }
    EnsureRecords();
}

template <class TGameData, class TPublicData>
std::string AccountProvider<TGameData, TPublicData>::LoadUserData(Stagehold::ReturnedData& data) {
    auto* typed = dynamic_cast<UserDataResponse*>(&data);
    if (typed == nullptr) {
        eng::logWarning("LoadUserData didn't receive UserGame+public data");
        return {};
    }
    return LoadUserData(*typed);
}

template <class TGameData, class TPublicData>
std::string AccountProvider<TGameData, TPublicData>::LoadRecoveredAccounts(
    const Stagehold::RecoveredUserData<Stagehold::IServerPublicData>& data) {
    _existingAccounts = data.users;
    return {};
}

template <class TGameData, class TPublicData>
void AccountProvider<TGameData, TPublicData>::LoadGameDataOffline() {
    if (auto text = eng::engine().storage().readText("WorldInstance.json"))
        _gameData->FromJsonOverwrite(*text);
}

template <class TGameData, class TPublicData>
void AccountProvider<TGameData, TPublicData>::GetConfirmationForPendingEmail() {
    if (auto email = GetUnconfirmedQuorrelEmail()) {
        OnQuorrelLoginPendingEmailConfirmationEvent(*email);
    } else {
        eng::logWarning("No unconfirmed email exists for current user.");
    }
}

template <class TGameData, class TPublicData>
void AccountProvider<TGameData, TPublicData>::SetUnconfirmedQuorrelEmail(const std::string& emailAddress) {
    eng::engine().prefs().setString(UNCONFIRMED_EMAIL_KEY, emailAddress);
    eng::engine().prefs().save();
}

template <class TGameData, class TPublicData>
std::optional<std::string> AccountProvider<TGameData, TPublicData>::GetUnconfirmedQuorrelEmail() const {
    std::string stored = eng::engine().prefs().getString(UNCONFIRMED_EMAIL_KEY);
    if (stored.empty()) return std::nullopt;
    return stored;
}

template <class TGameData, class TPublicData>
void AccountProvider<TGameData, TPublicData>::ResolveUnconfirmedQuorrelEmail(bool confirmed) {
    eng::Prefs& prefs = eng::engine().prefs();
    if (!prefs.hasKey(UNCONFIRMED_EMAIL_KEY)) return;
    prefs.deleteKey(UNCONFIRMED_EMAIL_KEY);
    prefs.save();
    OnEmailConfirmationResolvedEvent(confirmed);
}

template <class TGameData, class TPublicData>
void AccountProvider<TGameData, TPublicData>::GenerateDefaultState() {
    _gameData->GenerateDefaultState();
    _gameData->SetDataCleared(true);
    static_cast<Stagehold::IServerPublicData&>(*_publicData).GenerateDefaultState();
}

template <class TGameData, class TPublicData>
bool AccountProvider<TGameData, TPublicData>::GetDataSharingConsent() const {
    return _record.userGame && _record.userGame->allow_data_sharing;
}

template <class TGameData, class TPublicData>
void AccountProvider<TGameData, TPublicData>::SetDataSharingConsent(bool consent) {
    EnsureRecords();
    _record.userGame->allow_data_sharing = consent;
    SaveLocalSave();
}

template <class TGameData, class TPublicData>
void AccountProvider<TGameData, TPublicData>::SetGDPRConsent(bool consent) {
    EnsureRecords();
    _record.userGame->gdpr_acceptance = consent;
    SaveLocalSave();
}

template <class TGameData, class TPublicData>
std::optional<std::string> AccountProvider<TGameData, TPublicData>::GetLocalSaveUserID() const {
    if (_record.userAccount.user_id.empty()) return std::nullopt;
    return _record.userAccount.user_id;
}

template <class TGameData, class TPublicData>
void AccountProvider<TGameData, TPublicData>::SaveLocalSave() {
    const std::string path = SavePath();
    std::string error;
    std::string text;
    try {
        text = RecordText();
    } catch (const std::exception& e) {
        error = e.what();
    }
    if (error.empty()) {
        std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
        if (eng::engine().storage().writeAtomic(path, bytes, &error)) return;
    }
    eng::logError("Unable to save to " + path + "!\n" + error);
    eng::logError(error);
}

template <class TGameData, class TPublicData>
std::string AccountProvider<TGameData, TPublicData>::LoadUserData(UserDataResponse& data) {
    if (data.userGame.id == 0) {
        eng::logWarning("LoadUserData didn't receive UserGame+public data");
        return {};
    }
    if (!data.userGameBucketsJson.empty()) {
        _gameData->GenerateDefaultState();
        Stagehold::JsonErrorHandler handler(data.userGameBucketsJson, JsonErrorHandling);
        eng::json::fromJsonOverwrite(data.userGameBucketsJson, *_gameData, handler.JsonSettings());
    }
    eng::logInfo("LoadUserData got userGame: " + eng::json::toJson(data.userGame));
    eng::logInfo("LoadUserData got username: " + data.user.username);
    eng::logInfo("with public " +
                 (data.userGame.public_ ? eng::json::toJson(*data.userGame.public_) : std::string("NULL")));
    _record.userGame = data.userGame;
    _record.userGame->public_ = _publicData;
    if (!data.userGamePublicJson.empty()) {
        static_cast<Stagehold::IServerPublicData&>(*_publicData).GenerateDefaultState();
        // A new user has no public data yet (null): the default state is what it reads as.
        if (data.userGamePublicJson != "null") {
            Stagehold::JsonErrorHandler handler(data.userGamePublicJson, JsonErrorHandling);
            eng::json::fromJsonOverwrite(data.userGamePublicJson, *_publicData, handler.JsonSettings());
        }
    }
    SetLocalSaveUsername(data.user.username);
    _record.userAccount.email = data.user.email;
    SaveLocalSave();
    SetLocalSaveDisplayPicture(data.user.display_picture);
    _gameData->SetDataCleared(false);
    _record.user = data.user;
    const UserGame& downloaded = data.userGame;
    SetLocalSaveUserGameID(downloaded.id);
    SetLocalSaveSequence(downloaded.save_seq);
    SetGDPRConsent(downloaded.gdpr_acceptance);
    SetDataSharingConsent(downloaded.allow_data_sharing);
    // The save's size and sequence only: the save is the player's data and stays out of the log.
    return eng::format(
        "Get User success. Server time: {0}, userGameID: {1}, userID: {2}, save_seq: {3}, user game buckets "
        "json: ({4} chars)",
        data.time, downloaded.id, data.user.id, downloaded.save_seq, data.userGameBucketsJson.size());
}

template <class TGameData, class TPublicData>
typename AccountProvider<TGameData, TPublicData>::UserData
AccountProvider<TGameData, TPublicData>::GetLocalUserData() {
    EnsureRecords();
    UserData copy;
    copy.userAccount = _record.userAccount;
    copy.user = *_record.user;
    copy.userGame = *_record.userGame;
    return copy;
}

template <class TGameData, class TPublicData>
typename AccountProvider<TGameData, TPublicData>::User& AccountProvider<TGameData, TPublicData>::LocalUser() {
    EnsureRecords();
    return *_record.user;
}

template <class TGameData, class TPublicData>
typename AccountProvider<TGameData, TPublicData>::UserGame&
AccountProvider<TGameData, TPublicData>::LocalUserGame() {
    EnsureRecords();
    return *_record.userGame;
}

template <class TGameData, class TPublicData>
std::string AccountProvider<TGameData, TPublicData>::SavePath() const {
    return (eng::engine().storage().root() / Stagehold::Constants::LOCAL_SAVE_FILE_NAME()).string();
}

template <class TGameData, class TPublicData>
void AccountProvider<TGameData, TPublicData>::SetLocalSaveUserGame(const UserGame& userGame) {
    _record.userGame = userGame;
    SaveLocalSave();
}

template <class TGameData, class TPublicData>
void AccountProvider<TGameData, TPublicData>::SetLocalSaveUsername(const std::string& username) {
    _record.userAccount.username = username;
    SaveLocalSave();
}

template <class TGameData, class TPublicData>
void AccountProvider<TGameData, TPublicData>::SetLocalSaveDisplayPicture(const std::string& displayPicture) {
    _record.userAccount.display_picture = displayPicture;
    SaveLocalSave();
}

template <class TGameData, class TPublicData>
void AccountProvider<TGameData, TPublicData>::EnsureRecords() {
    if (!_record.userGame) {
        _record.userGame = UserGame{};
        _record.userGame->public_ = _publicData;
    }
    if (!_record.user) _record.user = User{};
}

template <class TGameData, class TPublicData>
void AccountProvider<TGameData, TPublicData>::SetTokens(const std::string& tokenType,
                                                        const std::string& accessToken,
                                                        const std::string& refreshToken,
                                                        std::int64_t tokenExpireTime) {
    _record.userAccount.token_type = tokenType;
    _record.userAccount.access_token = accessToken;
    _record.userAccount.refresh_token = refreshToken;
    _record.userAccount.token_expire_time = tokenExpireTime;
}

template <class TGameData, class TPublicData>
std::string AccountProvider<TGameData, TPublicData>::RecordText() {
    LocalRecord stored = _record;
    stored.userAccount.access_token = _tokens.Protect(stored.userAccount.access_token);
    stored.userAccount.refresh_token = _tokens.Protect(stored.userAccount.refresh_token);
    return eng::json::toJson(stored);
}

template <class TGameData, class TPublicData>
bool AccountProvider<TGameData, TPublicData>::ReadRecordFile() {
    const std::string path = SavePath();
    std::string error;
    std::optional<std::string> text = eng::engine().storage().readText(path, &error);
    LocalRecord read;
    if (text) {
        eng::json::ReadResult result = eng::json::fromJsonOverwrite(*text, read);
        if (result) {
            read.userAccount.access_token = _tokens.Unprotect(read.userAccount.access_token);
            read.userAccount.refresh_token = _tokens.Unprotect(read.userAccount.refresh_token);
            _record = std::move(read);
            return true;
        }
        error = "not a local account record";
    }
    eng::logError("Unable to read the local account record " + path + ": " + error);
    std::error_code ignored;
    std::filesystem::rename(path, path + ".unreadable", ignored);
    return false;
}

}  // namespace Gatewise
