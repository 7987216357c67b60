// A save's storage bucket: the first line holds the five counts (twig, leaf, sap, gifted and purchased
// slots), each later line one stored record as "type id level". Loaded by the storage manager over an
// empty garden and database. Any bytes load without a crash; afterwards every stored record has an id
// of its own and the id list follows the records, the slots used never exceed the records, the next
// slot asks at most 10 of each resource, and changes by amount never take a resource below 0.
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Groundwell/Analytics/AnalyticsManager.h"
#include "Groundwell/Core/TimeManager.h"
#include "Groundwell/Localisation/LocalisationProvider.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzEngine.h"
#include "platform/Data/Reference.h"
#include "platform/Managers/CollectionManager.h"
#include "platform/Managers/EntityManager.h"
#include "platform/Managers/MiscManager.h"
#include "platform/Managers/RoomManager.h"
#include "platform/Managers/StorageDataContainer.h"
#include "platform/Managers/StorageManager.h"

namespace {

std::int32_t Number(const std::string& word) {
    std::int32_t value = 0;
    std::from_chars(word.data(), word.data() + word.size(), value);
    return value;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace VerrinGamePlatform;
    fuzz::quietEngine();
    static Data::Reference* reference = [] {
        auto* made = new Data::Reference();
        made->ManualStart();
        return made;
    }();
    std::istringstream text(std::string(reinterpret_cast<const char*>(data), size));
    Managers::StorageDataContainer bucket;
    std::string line;
    if (std::getline(text, line)) {
        std::istringstream counts(line);
        std::string word;
        std::int32_t* fields[] = {&bucket.ExpRsrcA, &bucket.ExpRsrcB, &bucket.ExpRsrcC, &bucket.GiftedSlots,
                                  &bucket.PurchasedSlots};
        for (std::int32_t* field : fields)
            if (counts >> word) *field = Number(word);
    }
    std::vector<Data::EntityDataItem> records;
    while (records.size() < 64 && std::getline(text, line)) {
        std::istringstream words(line);
        std::string type, id, level;
        words >> type >> id >> level;
        Data::EntityDataItem record;
        if (!type.empty()) record.entityType = type;
        if (!id.empty()) record.GUID = id;
        record.currLevel = Number(level);
        records.push_back(record);
    }
    bucket.StorageItems = records;

    Managers::MiscManager misc;
    Managers::CollectionManager collection;
    Managers::RoomManager rooms;
    Managers::EntityManager registry;
    registry.Init(*reference, nullptr, nullptr);
    rooms.Init(nullptr, &registry, nullptr, nullptr);
    Quorrel::Groundwell::Localisation::LocalisationProvider texts;
    Quorrel::Groundwell::Managers::TimeManager time;
    Quorrel::Groundwell::Managers::Analytics::AnalyticsManager analytics;
    Managers::StorageManager storage;
    storage.Init(nullptr, registry, misc, collection, rooms, nullptr, nullptr, texts, time, nullptr, analytics);
    storage.LoadStorageData(bucket);

    const auto stored = storage.GetAllStoredEntities();
    FUZZ_CHECK(stored.size() == records.size());
    std::set<std::string> ids;
    for (const auto& record : stored) FUZZ_CHECK(ids.insert(record.GUID.value_or("")).second);
    FUZZ_CHECK(storage.StoredEntityGUIDs().size() == stored.size());
    FUZZ_CHECK(storage.GetNumStoredEntities() <= static_cast<int>(stored.size()));
    FUZZ_CHECK(storage.GetNextResourcesCost() <= Managers::StorageManager::MaxResourcesCost);
    storage.CalcHCPriceToPurchaseSlot();
    storage.ChangeExpandResourcesByAmounts({bucket.ExpRsrcC, bucket.GiftedSlots, bucket.PurchasedSlots});
    FUZZ_CHECK(storage.Resources().Twig >= 0 && storage.Resources().Leaf >= 0 && storage.Resources().Sap >= 0);
    return 0;
}
