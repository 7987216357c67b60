// The older client's buckets in a raw server answer, moved into the current save: any text is taken
// without a crash, and the save it leaves is written as text that reads back to the same bytes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Json/Json.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzEngine.h"
#include "game/Data/Server/GlissomGameData.h"
#include "game/Data/Server/GlissomLegacyMigration.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::quietEngine();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    using Glissom::Data::Server::GlissomGameData;
    using Glissom::Data::Server::GlissomLegacyMigration;

    GlissomGameData save(true);
    GlissomLegacyMigration migration(save);
    migration.Now = 1780617600;
    (void)migration.Migrate(text);
    const std::string written = save.ToJson();
    GlissomGameData again(true);
    FUZZ_CHECK(eng::json::fromJsonOverwrite(written, again).ok());
    FUZZ_CHECK(again.ToJson() == written);
    return 0;
}
