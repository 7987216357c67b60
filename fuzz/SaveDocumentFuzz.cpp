// The game's save document read from outside text (a save file, a downloaded bucket JSON): a broken
// text is refused without a crash; whatever was read is written as text that reads back to the same
// bytes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Json/Json.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzEngine.h"
#include "game/Data/Server/GlissomGameData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::quietEngine();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    using Glissom::Data::Server::GlissomGameData;

    GlissomGameData save(true);
    (void)eng::json::fromJsonOverwrite(text, save);
    const std::string written = save.ToJson();
    GlissomGameData again(true);
    FUZZ_CHECK(eng::json::fromJsonOverwrite(written, again).ok());
    FUZZ_CHECK(again.ToJson() == written);
    return 0;
}
