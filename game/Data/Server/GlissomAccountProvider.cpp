/*
 * Takes the server's user record through the base provider and brings the save up to the current
 * schema, moving an older client's player over when the upgrade asks for it. LoadUserData drives
 * this path: base load, schema upgrade with MigrateData as a callback, duplication check, then
 * build identifiers. The account getters switch on _migratingUser, which LocalSaveExists raises
 * and MigrateData lowers once the move is done; in between they answer from the older client's
 * account file, read on first use. Initialise must have supplied the save and public data before a
 * load can do more than the base's part.
 */
#include "game/Data/Server/GlissomAccountProvider.h"

#include "Groundwell/Core/GroundwellConstants.h"
#include "Groundwell/Core/TimeManager.h"
#include "build-settings/BuildConfiguration.h"
#include "engine/Files/Storage.h"
#include "engine/Json/Json.h"
#include "engine/Logging/Log.h"
#include "engine/Runtime/Engine.h"
#include "engine/Settings/SecureSettings.h"
#include "engine/Text/Format.h"
#include "game/Data/Server/GlissomLegacyMigration.h"

namespace Glissom::Data::Server {

namespace {

// The older client wrapped its account record as JSON text under "s".
class AuthenticationDeserializer {
public:
    std::string s;

    static void describe(eng::json::Members<AuthenticationDeserializer>& m) {
        m.options(eng::json::RecordOptions::OptIn)
            .member("s", &AuthenticationDeserializer::s, eng::json::MemberFlags::Include);
    }
};

}  // namespace

void LegacyUserAccountContainer::describe(eng::json::Members<LegacyUserAccountContainer>& m) {
    using L = LegacyUserAccountContainer;
    const auto in = eng::json::MemberFlags::Include;
    m.options(eng::json::RecordOptions::OptIn)
        .member("userId", &L::userId, in)
        .member("accountType", &L::accountType, in)
        .member("user_id", &L::user_id, in);
}

void GlissomAccountProvider::SetGameServices(
    Quorrel::Groundwell::Managers::TimeManager* timeManager,
    const Quorrel::Forgewright::BuildConfiguration* buildConfiguration) {
    _timeManager = timeManager;
    _buildConfiguration = buildConfiguration;
}

void GlissomAccountProvider::Initialise(GlissomGameData& gameData, GlissomPublicData& publicData,
                                        EventBus& eventBus, Stagehold::KeyChainManager& keyChainManager) {
    _game = &gameData;
    _pub = &publicData;
    Base::Initialise(gameData, publicData, eventBus, keyChainManager);
}

float GlissomAccountProvider::SaveVersion() const {
    return _pub == nullptr ? -1.0f : _pub->saveVersion;
}

// Without public data this reads as 0 and the setter below drops its value, so neither needs
// Initialise to have run.
std::int64_t GlissomAccountProvider::LastGameStartTime() const {
    return _pub == nullptr ? 0 : _pub->lastGameStartTime;
}

void GlissomAccountProvider::SetLastGameStartTime(std::int64_t value) {
    if (_pub != nullptr) _pub->lastGameStartTime = value;
}

// Builds a new repair object over the same two documents at each call, so flags raised on one are
// not seen on the next. It dereferences both pointers, so callers check them first.
GlissomSaveRepairs GlissomAccountProvider::Manager() {
    return GlissomSaveRepairs(*_game, *_pub);
}

// The base's result is returned unchanged whatever the steps after it do; they change only the
// save, the public data and this object's flags.
std::string GlissomAccountProvider::LoadUserData(UserDataResponse& data) {
    std::string result = Base::LoadUserData(data);
    if (_game == nullptr || _pub == nullptr) return result;
    if (SaveVersion() < Quorrel::Groundwell::GroundwellConstants::SCHEMA_VERSION) {
        GlissomSaveRepairs manager = Manager();
        std::int64_t now = 0;
        std::int64_t sinceMidnight = 0;
        if (_timeManager != nullptr) {
            now = _timeManager->GetCurrentTimestamp();
            // Whole seconds since local midnight, the fraction cut off: 01:30:00 gives 5400.
            sinceMidnight = static_cast<std::int64_t>(
                _timeManager->GetCurrentTime().ToLocalTime().TimeOfDay().TotalSeconds());
        }
        const std::string raw = data.rawResponseJson;
        bool migratedNow = false;
        // The callback holds raw and migratedNow by reference, so it may run only while this block
        // is active. migratedNow tells whether the upgrade really called it, which the version
        // test alone does not show.
        manager.MigrateData = [this, &raw, now, &migratedNow] {
            MigrateData(raw, now);
            migratedNow = true;
        };
        manager.UpgradeToNewSchema(now, sinceMidnight);
        // What this load owes goes into the save itself, so a save uploaded before the game start grants
        // it (the login's own, or one on leaving the app) still owes it, and the save with the grants no
        // longer does.
        auto& owed = _game->playerBucket.attributes;
        if (migratedNow) owed.migrationDecorsPending = true;
        if (manager.GiveExtraDecorations) owed.extraDecorsPending = true;
        // Joined with the earlier value so that a second load in the same session cannot drop a
        // flag an earlier load raised.
        GiveExtraDecorations = GiveExtraDecorations || manager.GiveExtraDecorations;
        FixPerfectionistGoalData = FixPerfectionistGoalData || manager.FixPerfectionistGoalData;
    }
    // DataMigratedThisSession is not lowered again here, so once a player was moved over, later
    // loads in the session skip the check too.
    if (!DataMigratedThisSession) DataDuplicationChecker();
    SaveBuildIdentifiers();
    return result;
}

void GlissomAccountProvider::MigrateData(const std::string& rawResponse, std::int64_t now) {
    GlissomLegacyMigration migration(*_game);
    // Must be set before Migrate, which counts the days left on glowbugs from it.
    migration.Now = now;
    migration.Migrate(rawResponse);
    RequiredHCPayout = migration.RequiredHCPayout;
    _oldMiniEventRewardList = std::move(migration.OldMiniEventRewardList);
    _oldMiniEventEndStamp = migration.OldMiniEventEndStamp;
    // The older client kept the picture as a path; only its last part names it now.
    const std::string picture = GetLocalSaveDisplayPicture();
    // "icons/birds/owl" is stored as "owl"; a name without a slash is left alone, and NewDPString
    // then stays unset.
    if (const auto slash = picture.rfind('/'); !picture.empty() && slash != std::string::npos) {
        const std::string name = picture.substr(slash + 1);
        eng::logInfo("Migration: Converted DP string: " + picture + " to: " + name);
        SetLocalSaveDisplayPicture(name);
        NewDPString = name;
    }
    // From here on the player counts as moved. With the marker file deleted, LocalSaveExists
    // cannot raise _migratingUser again, and lowering it last hands the account getters back to
    // the base's answers.
    _pub->SetDataAsMigrated();
    DataMigratedThisSession = true;
    DeleteLegacyLocalData();
    _migratingUser = false;
}

std::string GlissomAccountProvider::GetDeviceID() const {
    std::string id = eng::SecureSettings::current().get("android_id");
    return id.empty() ? Base::GetDeviceID() : id;
}

bool GlissomAccountProvider::DataDuplicationChecker() {
    if (_game == nullptr || _pub == nullptr) return false;
    return Manager().DataDuplicationChecker();
}

void GlissomAccountProvider::SaveBuildIdentifiers() {
    if (_pub == nullptr) return;
    const auto platform = eng::engine().application().platform;
    // Without a build configuration the stored number stays as it was. Platforms other than
    // Android record the iOS build number.
    if (_buildConfiguration != nullptr) {
        _pub->buildVersion = static_cast<float>(platform == eng::RuntimePlatform::Android
                                                    ? _buildConfiguration->androidVersionCode
                                                    : _buildConfiguration->iosBuildNumber);
    }
    // A platform not listed keeps the name already stored.
    switch (platform) {
        case eng::RuntimePlatform::Android:
            _pub->devicePlatform = "Android";
            break;
        case eng::RuntimePlatform::IPhonePlayer:
            _pub->devicePlatform = "IPhonePlayer";
            break;
        case eng::RuntimePlatform::LinuxPlayer:
            _pub->devicePlatform = "LinuxPlayer";
            break;
    }
}

void GlissomAccountProvider::SetLegacyUserAccountData() const {
    // Set before the first early return, so a missing or unreadable file is tried once and not
    // again at each getter call. The method is const because the getters are; the fields it fills
    // are mutable.
    _legacyLoaded = true;
    auto& storage = eng::engine().storage();
    if (!storage.exists(LegacyAuthenticationFile)) return;
    const auto text = storage.readText(LegacyAuthenticationFile);
    // The JSON starts after the first four bytes. A shorter text counts as no account, since
    // substr would throw when asked to start past the end.
    if (!text || text->size() < 4) return;
    AuthenticationDeserializer wrapper;
    if (!eng::json::fromJsonOverwrite(std::string_view(*text).substr(4), wrapper).ok()) {
        eng::logWarning("[GlissomAccountProvider] The older client's account file could not be read");
        return;
    }
    LegacyUserAccountContainer account;
    // The record is JSON inside a JSON string, so it takes a second parse over the unwrapped text.
    if (!eng::json::fromJsonOverwrite(wrapper.s, account).ok()) {
        eng::logWarning("[GlissomAccountProvider] The older client's account record could not be read");
        return;
    }
    // Reached only when both parses succeeded, so a half-read record is never kept.
    _legacyAccount = std::move(account);
}

std::int32_t GlissomAccountProvider::GetLegacyAccountType() const {
    if (!_legacyLoaded) SetLegacyUserAccountData();
    return _legacyAccount ? _legacyAccount->accountType : -1;
}

std::optional<std::string> GlissomAccountProvider::GetLegacyUserID() const {
    if (!_legacyLoaded) SetLegacyUserAccountData();
    return _legacyAccount ? _legacyAccount->userId : std::nullopt;
}

std::int32_t GlissomAccountProvider::GetAccountType() const {
    return _migratingUser ? GetLegacyAccountType() : Base::GetAccountType();
}

// A missing legacy id becomes an empty string here, while GetLocalSaveUserID keeps it apart as no
// value.
std::string GlissomAccountProvider::GetLocalSaveAccountID() const {
    return _migratingUser ? GetLegacyUserID().value_or(std::string()) : Base::GetLocalSaveAccountID();
}

std::optional<std::string> GlissomAccountProvider::GetLocalSaveUserID() const {
    return _migratingUser ? GetLegacyUserID() : Base::GetLocalSaveUserID();
}

// Besides answering, this decides which account the getters speak for, so they give the legacy
// answers only after it has run. It raises the flag but never lowers it.
bool GlissomAccountProvider::LocalSaveExists() const {
    const bool exists = Base::LocalSaveExists();
    if (!exists && eng::engine().storage().exists(LegacyLocalDataFile)) _migratingUser = true;
    return exists;
}

void GlissomAccountProvider::DeleteLegacyLocalData() {
    auto& storage = eng::engine().storage();
    if (storage.exists(LegacyLocalDataFile)) storage.remove(LegacyLocalDataFile);
}

bool GlissomAccountProvider::IsGameProgressStarted() const {
    if (_game == nullptr) return false;
    // A store purchase is progress too: its delivery must reach the disk before the store order is
    // finished, also in a garden with no room opened yet.
    const auto& delivered = _game->playerBucket.iapDelivered;
    // An absent chop count reads as 0, which is no progress; one chop or one delivered purchase is
    // enough.
    return _game->expansionBucket.numberExpansionChopped.value_or(0) > 0 ||
           (delivered && !delivered->empty());
}

// The threshold itself counts: with 10, a sequence of 10 passes and 9 does not.
bool GlissomAccountProvider::IsSaveSequenceAboveThreshold(std::uint32_t threshold) const {
    return GetLocalSaveSequence() >= threshold;
}

bool GlissomAccountProvider::GetIsSaveDataUnusualAndProbablyBroken() const {
    // A save written ten times or more with no chop and no purchase is suspect; a young save with
    // the same content is just a new player.
    if (!IsSaveSequenceAboveThreshold(10) || IsGameProgressStarted()) return false;
    eng::logInfo(
        eng::format("[GlissomAccountProvider] Save data unusual and probably broken. Save sequence: {0}",
                    GetLocalSaveSequence()));
    return true;
}

}  // namespace Glissom::Data::Server

// The header declares this instantiation extern, so other units that include it rely on this one
// at link time.
template class Gatewise::AccountProvider<Glissom::Data::Server::GlissomGameData,
                                         Glissom::Data::Server::GlissomPublicData>;
