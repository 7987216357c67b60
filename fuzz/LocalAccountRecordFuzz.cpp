// The local account record "localSaveData.json" as the account provider loads it at start-up. Whatever
// loads must be written back as a record that loads to the same account; a record that does not load
// is moved aside, never left for a new account to overwrite.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "Gatewise/ServerData/AccountProvider.h"
#include "Groundwell/Core/EventBus.h"
#include "engine/Files/Storage.h"
#include "engine/Json/Json.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/ServerAnswer.h"
#include "platform-server/IServerGameData.h"
#include "platform-server/IServerPublicData.h"
#include "platform-server/KeyChainManager.h"

namespace {

// The smallest save the provider template accepts: one number. It reports itself valid, neither
// cleared nor wiped, and ignores attempts to change that, so these flags are the same for every
// input.
class GameData : public Stagehold::IServerGameData {
public:
    std::int32_t coins = 0;
    bool DataWipedPreload() const override { return false; }
    void SetDataWipedPreload(bool) override {}
    // The result is dropped, so the caller is not told when the text does not read.
    void FromJsonOverwrite(const std::string& json) override {
        (void)eng::json::fromJsonOverwrite(json, *this);
    }
    std::string ToJson() const override { return eng::json::toJson(*this); }
    void ResetState() override {}
    void GenerateDefaultState() override { coins = 0; }
    bool DataValid() const override { return true; }
    bool DataCleared() const override { return false; }
    void SetDataCleared(bool) override {}
    // Reading and writing both go through this list; a field missing here would not survive the
    // round trip.
    static void describe(eng::json::Members<GameData>& m) { m.member("coins", &GameData::coins); }
};

class PublicData : public Stagehold::IServerPublicData {
public:
    std::uint32_t score = 0;
    std::uint32_t GetLevel() const override { return score; }
    std::string GetName() const override { return {}; }
    std::int64_t GetLastGameStartTime() const override { return 0; }
    float GetSaveVersion() const override { return 0; }
    IServerPublicData* AsConcrete() override { return this; }
    void GenerateDefaultState() override { score = 0; }
    static void describe(eng::json::Members<PublicData>& m) { m.member("score", &PublicData::score); }
};

using Provider = Gatewise::AccountProvider<GameData, PublicData>;

// One complete client start with its own data, bus and key chain, so a second instance shares no
// members with the first. The provider is declared last because Init hands it the others: they are
// built before it and destroyed after it. The constructor does not load; the caller does.
struct Loaded {
    GameData game;
    PublicData pub;
    Quorrel::Groundwell::Core::Events::EventBus bus;
    Stagehold::KeyChainManager keys;
    Provider provider;
    Loaded() { provider.Init(game, pub, bus, keys); }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    eng::Engine& engine = fuzz::serverEngineWithConstants();
    eng::Storage& storage = engine.storage();
    // Clears the record and the moved-aside copy of an earlier input, so that what is found
    // afterwards comes from this one.
    storage.remove("localSaveData.json");
    storage.remove("localSaveData.json.unreadable");
    FUZZ_CHECK(
        storage.writeText("localSaveData.json", std::string_view(reinterpret_cast<const char*>(data), size)));

    Loaded first;
    // A failed load is a normal outcome for arbitrary bytes. All that is asked then is that the
    // record's own name is free again; there is no account to compare.
    if (!first.provider.LoadLocalSave()) {
        FUZZ_CHECK(!storage.exists("localSaveData.json"));
        return 0;
    }
    // Written back (tokens protected) and loaded again: the same account.
    first.provider.SetLocalSaveSequence(first.provider.GetLocalSaveSequence());
    // Built only after the write, so it loads the rewritten record. The sequence was set to the
    // value it already had, which is why it can be compared below like the other fields.
    Loaded second;
    FUZZ_CHECK(second.provider.LoadLocalSave());
    // The comparison goes through the provider's getters and covers tokens, ids, type, sequence
    // and email; coins and score are not part of it. A new account field needs its own check here.
    const Provider& a = first.provider;
    const Provider& b = second.provider;
    FUZZ_CHECK(a.AccessToken() == b.AccessToken());
    FUZZ_CHECK(a.RefreshToken() == b.RefreshToken());
    FUZZ_CHECK(a.GetLocalSaveAccountID() == b.GetLocalSaveAccountID());
    FUZZ_CHECK(a.GetLocalSaveUserID() == b.GetLocalSaveUserID());
    FUZZ_CHECK(a.GetAccountType() == b.GetAccountType());
    FUZZ_CHECK(a.GetLocalSaveUserGameID() == b.GetLocalSaveUserGameID());
    FUZZ_CHECK(a.GetLocalSaveSequence() == b.GetLocalSaveSequence());
    FUZZ_CHECK(a.GetEmail() == b.GetEmail());
    return 0;
}
