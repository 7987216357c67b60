#pragma once
// What the garden holds at one moment, as the headless run prints it each game minute: the game time, the
// rooms open and closed, the population and its cap, the player's soft and hard currency, and each of the
// life cycle's entities (the incubator, eggs, caterpillars, pupae and butterflies) with its type, id,
// state, level and slot. A butterfly's state is its flight state; the others' say where their wait is.
//
// A value, taken on the main thread from the game scene's managers; it keeps nothing of them.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace VerrinGamePlatform::Entities {
class GameEntity;
}
namespace VerrinGamePlatform::Managers {
class EntityManager;
class ForestManager;
class PlayerInventory;
class RoomManager;
}  // namespace VerrinGamePlatform::Managers

namespace Glissom::Managers {

class GardenCensus {
public:
    struct Entry {
        std::string type;
        std::string guid;
        std::string state;
        int level = 0;
        std::string slot;
        bool operator==(const Entry&) const = default;
    };

    double gameSeconds = 0.0;
    std::vector<std::string> openRooms;
    int closedRooms = 0;
    int population = 0;
    int populationCap = 0;
    std::int64_t sc = 0;
    std::int64_t hc = 0;
    // In the order of the kinds above, then by id.
    std::vector<Entry> entities;
    // The music's last forest awakeness and "baseSelection" (none until one was sent); not part of the
    // garden.
    std::optional<float> musicAwakeness;
    std::optional<int> baseSelection;

    // The garden now; a manager not given leaves its part empty.
    static GardenCensus Take(double gameSeconds, const VerrinGamePlatform::Managers::EntityManager* entities,
                             const VerrinGamePlatform::Managers::RoomManager* rooms,
                             const VerrinGamePlatform::Managers::ForestManager* forest,
                             const VerrinGamePlatform::Managers::PlayerInventory* inventory);
    // What the census says of one entity.
    static std::string StateOf(const VerrinGamePlatform::Entities::GameEntity& entity);
    // "h:mm:ss".
    static std::string FormatGameTime(double seconds);

    // The printed census: a heading line, then one line per entity; every line starts "Census".
    std::vector<std::string> Lines() const;
    // The same garden as another census, whatever the time: the same rooms, population, currency and
    // entities (a butterfly's flight state and perch aside: a reload starts it flying afresh; and the
    // incubator's state, worked out anew a moment after each change).
    bool SameGarden(const GardenCensus& other) const;
    // The entities of a stored type.
    int Count(const std::string& type) const;
};

}  // namespace Glissom::Managers
