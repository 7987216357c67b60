// The older client's account file "authentication", read for a player who is moved over from it: four
// bytes of header, then JSON whose "s" holds the account record as JSON text. Any file gives an answer
// without a crash (no account when it does not read); the account it gives, written again in the same
// form, reads back to the same account.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "Groundwell/Core/EventBus.h"
#include "engine/Files/Storage.h"
#include "engine/Json/Json.h"
#include "engine/Json/Value.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/ServerAnswer.h"
#include "game/Data/Server/GlissomAccountProvider.h"
#include "platform-server/KeyChainManager.h"

using namespace Glissom::Data::Server;

namespace {

struct Account {
    std::int32_t type = -1;
    std::optional<std::string> userId;
    std::string accountId;
    bool operator==(const Account&) const = default;
};

// A player of the older client: its marker file is there and no account record of this client.
Account readAccountFile(eng::Storage& storage, std::string_view file) {
    FUZZ_CHECK(storage.writeText(GlissomAccountProvider::LegacyAuthenticationFile, file));
    GlissomGameData gameData(true);
    GlissomPublicData publicData;
    Quorrel::Groundwell::Core::Events::EventBus eventBus;
    Stagehold::KeyChainManager keyChain;
    GlissomAccountProvider provider;
    provider.Init(gameData, publicData, eventBus, keyChain);
    FUZZ_CHECK(!provider.LocalSaveExists() && provider.MigratingUser());
    Account account{provider.GetAccountType(), provider.GetLocalSaveUserID(),
                    provider.GetLocalSaveAccountID()};
    FUZZ_CHECK(account.type == provider.GetLegacyAccountType());
    FUZZ_CHECK(account.userId == provider.GetLegacyUserID());
    FUZZ_CHECK(account.accountId == account.userId.value_or(std::string()));
    return account;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    eng::Engine& engine = fuzz::serverEngineWithConstants();
    eng::Storage& storage = engine.storage();
    storage.remove("localSaveData.json");
    FUZZ_CHECK(storage.writeText(GlissomAccountProvider::LegacyLocalDataFile, "x"));

    const Account account =
        readAccountFile(storage, std::string_view(reinterpret_cast<const char*>(data), size));

    LegacyUserAccountContainer record;
    record.userId = account.userId;
    record.accountType = account.type;
    eng::json::Value wrapper = eng::json::Value::object();
    wrapper.set("s", eng::json::Value(eng::json::toJson(record)));
    FUZZ_CHECK(readAccountFile(storage, "abcd" + wrapper.dump()) == account);
    return 0;
}
