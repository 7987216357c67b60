// A cache or queue file of the server client read back, as an offline call does: it reads as text or
// is refused (and deleted) with InvalidDataException, never anything else. What reads, written again
// enciphered, reads back the same; a queue list that reads grows by exactly one record.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Files/Storage.h"
#include "engine/Json/Json.h"
#include "engine/Runtime/Engine.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzEngine.h"
#include "platform-server/Constants.h"
#include "platform-server/InvalidDataException.h"
#include "platform-server/MarkAsRead.h"
#include "platform-server/ReturnedDataSerialiser.h"
#include "platform-server/ServerOfflineCache.h"

namespace {

eng::Engine& fuzzEngine() {
    eng::Engine& engine = fuzz::quietEngine();
    Stagehold::Constants::_uniqueIdentifierOverride() = "fuzz-device";
    return engine;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    eng::Engine& engine = fuzzEngine();
    const std::string content(reinterpret_cast<const char*>(data), size);
    const std::string fileName = Stagehold::Constants::CacheFileNames().at("MARK_READ");
    const std::string path = Stagehold::ReturnedDataSerialiser::FullPath(fileName);
    FUZZ_CHECK(engine.storage().writeText(path, content));

    const Stagehold::ServerOfflineCache cache;
    std::string text;
    try {
        text = cache.Deserialise(fileName);
    } catch (const Stagehold::InvalidDataException&) {
        FUZZ_CHECK(!cache.IsFilePresent("MARK_READ"));
        return 0;
    }
    // The text reader drops a UTF-8 byte-order mark, as the file reader of the design does.
    const std::string_view read =
        std::string_view(content).starts_with("\xEF\xBB\xBF") ? std::string_view(content).substr(3) : content;
    if (read.empty() || read[0] != '{') {
        // Enciphered: writing the text again gives the same file.
        FUZZ_CHECK(Stagehold::ReturnedDataSerialiser::Encode(text) == read);
    }
    cache.Serialise(text, fileName);
    FUZZ_CHECK(cache.Deserialise(fileName) == text);

    Stagehold::MarkAsRead mark;
    mark.id = 1;
    std::string grown;
    try {
        grown = mark.AddToList(text);
    } catch (const Stagehold::InvalidDataException&) {
        return 0;
    }
    std::vector<Stagehold::MarkAsRead> before, after;
    FUZZ_CHECK(eng::json::fromJsonOverwrite(grown, after).ok());
    FUZZ_CHECK(eng::json::fromJsonOverwrite(mark.AddToList(grown), before).ok());
    FUZZ_CHECK(before.size() == after.size() + 1);
    return 0;
}
