// Entity ids from outside (the saved records of a downloaded or local save, the map's items), one a line,
// registered as entities, each also told to the room lookup under the next line as its room. Any bytes
// register without a crash; every entity stays registered under an id of its own; the next new id is
// free and above every number the ids carry that the counter counts; the clean-up leaves nothing.
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "engine/Scene/SceneObject.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzEngine.h"
#include "platform/Entities/GameEntity.h"
#include "platform/Managers/EntityManager.h"

namespace {

using VerrinGamePlatform::Entities::GameEntity;
using VerrinGamePlatform::Managers::EntityManager;

class FuzzEntity : public GameEntity {
public:
    void Wire(EntityManager& registry) { _entityManager = &registry; }
};

// The number after the first character, when it reads as a 64-bit decimal the counter counts.
bool Number(const std::string& id, std::int64_t& out) {
    if (id.size() < 2) return false;
    std::int64_t value = 0;
    auto [end, error] = std::from_chars(id.data() + 1, id.data() + id.size(), value);
    if (error != std::errc() || end != id.data() + id.size() || value > EntityManager::HighestCountedGUID)
        return false;
    out = value;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    eng::Engine& engine = fuzz::quietEngine();
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> lines;
    for (std::size_t start = 0; start <= text.size() && lines.size() < 64;) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }

    EntityManager registry;
    std::vector<FuzzEntity*> entities;
    std::int64_t highest = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        auto& entity = engine.createObject("entity").addComponent<FuzzEntity>();
        entity.Wire(registry);
        entity.data.entityType = i % 2 == 0 ? "egg" : "beeFly";
        entity.data.GUID = lines[i];
        std::int64_t number = 0;
        if (Number(lines[i], number) && number > highest) highest = number;
        registry.UpdateEntityHomeRoomIDLookup(entity, std::nullopt, lines[(i + 1) % lines.size()]);
        entity.RegisterEntityWithEntityManager();
        entities.push_back(&entity);
    }

    std::set<std::string> ids;
    for (FuzzEntity* entity : entities) {
        FUZZ_CHECK(entity->data.GUID.has_value() && !entity->data.GUID->empty());
        FUZZ_CHECK(ids.insert(*entity->data.GUID).second);
        FUZZ_CHECK(registry.GetEntityByGUID(*entity->data.GUID) == entity);
    }
    FUZZ_CHECK(registry.GetAllEntities().size() == entities.size());
    const std::string next = registry.GetNewGUID();
    FUZZ_CHECK(!registry.IsEntityGUIDInUse(next));
    // The counter goes on past the 32-bit range, so the next id reads as a 64-bit number.
    std::int64_t nextNumber = 0;
    auto [end, error] = std::from_chars(next.data() + 1, next.data() + next.size(), nextNumber);
    FUZZ_CHECK(next[0] == 'g' && error == std::errc() && end == next.data() + next.size());
    FUZZ_CHECK(nextNumber > highest);

    registry.CleanupManager();
    FUZZ_CHECK(registry.GetAllEntities().empty());
    FUZZ_CHECK(registry.GetRoomIDsContainingEntityOfType("egg").empty());
    FUZZ_CHECK(registry.GetNewGUID() == "g1");
    engine.tick(0.0f);
    return 0;
}
