// An offline queue file as the client meets it at an append and at the replay: it is deciphered and
// parsed, or moved aside whole; never lost, never a crash. After an append the queue reads as a list
// whose last record is the new one with an id of its own; the replay's read gives every record an id and
// keeps those it had, and dropping the new record's id shortens the list by one.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/Files/Storage.h"
#include "engine/Runtime/Engine.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzEngine.h"
#include "platform-server/Constants.h"
#include "platform-server/MarkAsRead.h"
#include "platform-server/OfflineQueueFile.h"
#include "platform-server/ReturnedDataSerialiser.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    eng::Engine& engine = fuzz::quietEngine();
    Stagehold::Constants::_uniqueIdentifierOverride() = "fuzz-device";
    const std::string content(reinterpret_cast<const char*>(data), size);
    const std::string fileName = Stagehold::Constants::CacheFileNames().at("MARK_READ");
    const std::string path = Stagehold::ReturnedDataSerialiser::FullPath(fileName);
    engine.storage().remove(path + ".unreadable");
    FUZZ_CHECK(engine.storage().writeText(path, content));

    // The text reader drops a UTF-8 byte-order mark, as the file reader of the design does.
    const std::string read = content.starts_with("\xEF\xBB\xBF") ? content.substr(3) : content;
    const auto parsed = Stagehold::OfflineQueueFile::Parse(read, nullptr);
    const Stagehold::OfflineQueueFile queue(fileName);
    const std::size_t before = queue.Records().size();
    if (!parsed) {
        // Moved aside whole.
        FUZZ_CHECK(before == 0);
        const auto aside = engine.storage().readBytes(path + ".unreadable");
        FUZZ_CHECK(aside && std::string(aside->begin(), aside->end()) == content);
    }
    Stagehold::MarkAsRead mark;
    mark.id = 424242;
    FUZZ_CHECK(queue.Append(mark));
    const auto records = queue.Records();
    FUZZ_CHECK(!records.empty());
    FUZZ_CHECK(records.back()["id"] == eng::json::Value(424242));
    const std::string id = Stagehold::OfflineQueueFile::IdOf(records.back());
    FUZZ_CHECK(id.size() == 32);

    // The replay's read gives every record an id and keeps the ids already there.
    const auto withIds = queue.RecordsWithIds();
    FUZZ_CHECK(withIds && withIds->size() == records.size());
    for (std::size_t i = 0; i < records.size(); ++i) {
        const std::string had = Stagehold::OfflineQueueFile::IdOf(records[i]);
        const std::string has = Stagehold::OfflineQueueFile::IdOf((*withIds)[i]);
        FUZZ_CHECK(!(*withIds)[i].isObject() || !has.empty());
        FUZZ_CHECK(had.empty() || had == has);
    }
    // Dropping the new record's id takes only it.
    queue.DropRecords({id});
    const auto rest = queue.Records();
    FUZZ_CHECK(rest.size() == records.size() - 1);
    if (!rest.empty()) {
        queue.DropFirst();
        FUZZ_CHECK(queue.Records().size() == rest.size() - 1);
    }
    queue.Delete();
    return 0;
}
