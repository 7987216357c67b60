#pragma once
// The game's account provider: the login library's provider over the game's save document and public
// data, with what happens after a user record is loaded from the server (schema upgrades, repair of
// duplicated saves, the client's build identifiers), and the account answers for a player of the older
// client while they are moved over. The older client's files are looked for only inside the
// application's own files folder, given as an absolute path.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Gatewise/ServerData/AccountProvider.h"
#include "game/Data/Server/GlissomGameData.h"
#include "game/Data/Server/GlissomPublicData.h"
#include "game/Data/Server/GlissomSaveRepairs.h"

// The provider over the game's data is compiled once, in GlissomAccountProvider.cpp.
extern template class Gatewise::AccountProvider<Glissom::Data::Server::GlissomGameData,
                                                Glissom::Data::Server::GlissomPublicData>;

namespace Quorrel::Forgewright {
class BuildConfiguration;
}
namespace Quorrel::Groundwell::Managers {
class TimeManager;
}

namespace Glissom::Data::Server {

// The older client's account, read from its "authentication" file.
class LegacyUserAccountContainer {
public:
    std::optional<std::string> userId;
    std::int32_t accountType = -1;
    std::optional<std::string> user_id;

    static void describe(eng::json::Members<LegacyUserAccountContainer>& m);
};

class GlissomAccountProvider : public Gatewise::AccountProvider<GlissomGameData, GlissomPublicData> {
public:
    using Base = Gatewise::AccountProvider<GlissomGameData, GlissomPublicData>;

    bool DataMigratedThisSession = false;
    bool FixPerfectionistGoalData = false;
    std::int32_t RequiredHCPayout = 0;
    bool GiveExtraDecorations = false;
    std::optional<std::string> NewDPString;

    // Hide the base's: keep the two objects for the game's own steps, then hand them on.
    void Init(GlissomGameData& gameData, GlissomPublicData& publicData, EventBus& eventBus,
              Stagehold::KeyChainManager& keyChainManager) {
        Initialise(gameData, publicData, eventBus, keyChainManager);
    }
    void Initialise(GlissomGameData& gameData, GlissomPublicData& publicData, EventBus& eventBus,
                    Stagehold::KeyChainManager& keyChainManager);

    // Both optional: without a clock the streak repair counts from time 0, without a build
    // configuration the build number is not recorded.
    void SetGameServices(Quorrel::Groundwell::Managers::TimeManager* timeManager,
                         const Quorrel::Forgewright::BuildConfiguration* buildConfiguration);

    // The public data's save version; -1 without public data.
    float SaveVersion() const;
    std::int64_t LastGameStartTime() const;
    void SetLastGameStartTime(std::int64_t value);

    std::string LoadUserData(UserDataResponse& data) override;
    using Base::LoadUserData;

    std::int32_t GetAccountType() const override;
    std::string GetLocalSaveAccountID() const override;
    std::optional<std::string> GetLocalSaveUserID() const override;
    std::int32_t GetLegacyAccountType() const;
    std::optional<std::string> GetLegacyUserID() const;
    // The base's answer; when it has no record, notes a player of the older client.
    bool LocalSaveExists() const override;
    bool GetIsSaveDataUnusualAndProbablyBroken() const override;
    bool IsSaveSequenceAboveThreshold(std::uint32_t threshold) const;
    bool IsGameProgressStarted() const override;

    bool DataDuplicationChecker();
    void SaveBuildIdentifiers();
    // Moves the older client's buckets of the raw server answer into the save, once per player.
    void MigrateData(const std::string& rawResponse, std::int64_t now);
    bool MigratingUser() const { return _migratingUser; }
    // The older mini event's converted rewards and end time, kept only when they could not be used.
    const std::optional<std::vector<std::vector<std::string>>>& GetOldMiniEventRewardList() const {
        return _oldMiniEventRewardList;
    }
    std::int64_t GetOldMiniEventEndStamp() const { return _oldMiniEventEndStamp; }
    // The game start-up settles the kept rewards in place (the running event's final reward); tests
    // set what a migration would have kept.
    std::optional<std::vector<std::vector<std::string>>>& OldMiniEventRewardList() { return _oldMiniEventRewardList; }
    void SetOldMiniEventEndStamp(std::int64_t value) { _oldMiniEventEndStamp = value; }

    // The device's own id (Android's secure setting "android_id"); where the platform gives none, the
    // installation's identifier, so the login never sends an empty id.
    std::string GetDeviceID() const override;

    // The files of the older client, inside the application's files folder.
    static constexpr const char* LegacyLocalDataFile = "localData";
    static constexpr const char* LegacyAuthenticationFile = "authentication";
    // Deletes the older client's marker file; nothing outside the files folder is touched.
    void DeleteLegacyLocalData();

private:
    GlissomSaveRepairs Manager();
    void SetLegacyUserAccountData() const;

    GlissomGameData* _game = nullptr;
    GlissomPublicData* _pub = nullptr;
    Quorrel::Groundwell::Managers::TimeManager* _timeManager = nullptr;
    const Quorrel::Forgewright::BuildConfiguration* _buildConfiguration = nullptr;
    mutable bool _migratingUser = false;
    mutable bool _legacyLoaded = false;
    mutable std::optional<LegacyUserAccountContainer> _legacyAccount;
    std::optional<std::vector<std::vector<std::string>>> _oldMiniEventRewardList;
    std::int64_t _oldMiniEventEndStamp = 0;
};

}  // namespace Glissom::Data::Server
