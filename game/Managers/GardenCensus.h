#pragma once
// What the garden holds at one moment, as the headless run prints it each game minute: the game time, the
// rooms open and closed with the chops made on each expansion room, the population and its cap, the player's
// soft and hard currency, and each of the life cycle's entities (the incubator, eggs, caterpillars, pupae and
// butterflies) and the bees with its type, id, state, level and slot. A butterfly's state is its flight
// state; a bee's the flower it works on (or "wandering") and its ability's readiness; the others' say where
// their wait is. It reads three ways: `Lines()` with the ids and states, for the log; `Words()` as a player
// would say it
// ("a butterfly of <name>, perching, level 2, yield ready in 40 s"); and `Plan()`, a drawing of each open
// room: its walls, its free spots and a letter for each creature by its stage, under a legend.
//
// A value, taken on the main thread from the game scene's managers; it keeps nothing of them.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace VerrinGamePlatform::Entities {
class GameEntity;
}
namespace VerrinGamePlatform::Managers {
class DecorationManager;
class EntityManager;
class ForestManager;
class GoalsManager;
class MissionManager;
class PlayerInventory;
class RoomManager;
}  // namespace VerrinGamePlatform::Managers

namespace Glissom::Managers {

class GardenCensus {
public:
    struct Entry {
        Entry() = default;
        Entry(std::string type, std::string guid, std::string state, int level, std::string slot,
              std::string species = {}, std::int32_t creature = 0, std::int64_t secondsLeft = 0,
              std::string room = {}, float x = 0.0f, float y = 0.0f)
            : type(std::move(type)),
              guid(std::move(guid)),
              state(std::move(state)),
              level(level),
              slot(std::move(slot)),
              species(std::move(species)),
              creature(creature),
              secondsLeft(secondsLeft),
              room(std::move(room)),
              x(x),
              y(y) {}

        std::string type;
        std::string guid;
        std::string state;
        int level = 0;
        std::string slot;
        // For the words and the plan only: no part of the garden's sameness.
        std::string species;
        std::int32_t creature = 0;
        std::int64_t secondsLeft = 0;
        // The room it stands in (its slot's, else the nearest open room), and where.
        std::string room;
        float x = 0.0f;
        float y = 0.0f;
    };
    // A free or taken spot of an open room, for the plan.
    struct Spot {
        std::string room;
        // 'o' an egg slot (the incubator's and the grow spots'), '.' a perch, ':' a pupa slot, '%' a leaf
        // slot.
        char kind = '.';
        float x = 0.0f;
        float y = 0.0f;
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
    std::vector<Spot> spots;
    // The creatures kept in storage and its slots; the player's score.
    int stored = 0;
    int storageSlots = 0;
    // What the storage menu's part did this run, in its order; told only when there are any and no part
    // of SameGarden.
    std::vector<std::string> storageMoves;
    int score = 0;
    // The music's last forest awakeness and "baseSelection" (none until one was sent); not part of the
    // garden.
    std::optional<float> musicAwakeness;
    std::optional<int> baseSelection;
    // How the current mission stands and where its butterfly is; empty without the mission rules. Not part
    // of the garden's sameness: a mission's time runs on between two runs.
    std::string mission;
    // The chops made on each expansion room that has any, by room id; not part of the garden's sameness
    // (the rooms open say what they opened).
    std::vector<std::pair<std::string, int>> chops;
    // What the frog's cage holds by food and how the frog stands ("empty" when it holds nothing); empty
    // without the inventory.
    std::string cage;
    // The gift boxes standing in the garden and the gifts stored until a gift slot is free; each glowbug
    // by id with the seconds its fill has left (0: full, its hard currency to collect). Not part of the
    // garden's sameness; printed only when there are any.
    int giftBoxes = 0;
    int storedGifts = 0;
    // The attraction flowers held, by flower id with their counts. Not part of the garden's sameness;
    // printed only when there are any.
    std::vector<std::pair<std::string, int>> flowersHeld;
    std::vector<std::pair<std::string, std::int64_t>> glowbugs;
    // The effect flags the counted entities carry and the placed decorations' abilities with their
    // cool-downs, one line each ("the butterfly m3: trlbig1 for 12 min", "the decoration DECOR_002A on
    // spot g133: getGiftFromFrog cooling down, ready in 11 h 59 min"). Not part of the garden's sameness;
    // printed only when there are any.
    std::vector<std::string> abilities;
    // The decorations placed, as spot and decoration id in spot order. Not part of the garden's sameness;
    // printed only when there are any.
    std::vector<std::pair<std::string, std::string>> decorationsPlaced;
    // The shop packs bought, by pack name with their all-time count ("O_HC1 x1"), and the store
    // transactions the save holds as delivered. Not part of the garden's sameness; printed only when there
    // are any.
    std::vector<std::pair<std::string, int>> shopPurchases;
    int storeDeliveries = 0;
    // The exchanges of gems for coins made this run (gems, coins), as the player tells them. Not part of
    // the garden's sameness; printed only when there are any.
    std::vector<std::pair<std::int64_t, std::int64_t>> exchanges;
    // The collection book's chapters with their page counts, in page order, as the player last saw the
    // book this run. Not part of the garden's sameness; printed only once the book was opened.
    std::vector<std::pair<std::string, int>> bookPages;
    // The book's tab badges (chapter and count) as the player last read them; printed with the book.
    std::vector<std::pair<std::string, int>> bookBadges;
    // The goals in table order with their states ("counting", "unannounced", "claimable", "claimed"). Not
    // part of the garden's sameness (a start announces the goals whose notice never slid in); printed
    // only when there are any.
    std::vector<std::pair<std::string, std::string>> goals;
    // The prize wheel: the rewarded videos watched in all, whether a spin is owed, and the wedges used up
    // until the daily renewal (won once, by wheel order). Not part of the garden's sameness; printed only
    // once a video was watched or a spin is owed.
    std::int64_t videosWatched = 0;
    bool spinOwed = false;
    std::vector<int> wedgesUsedUp;

    // The garden now; a manager not given leaves its part empty.
    static GardenCensus Take(double gameSeconds, const VerrinGamePlatform::Managers::EntityManager* entities,
                             const VerrinGamePlatform::Managers::RoomManager* rooms,
                             const VerrinGamePlatform::Managers::ForestManager* forest,
                             const VerrinGamePlatform::Managers::PlayerInventory* inventory);
    // The mission line: locked, none, or the mission's id and state with where its butterfly is (on the
    // perch, away, or back by the pad); empty without the rules.
    static std::string DescribeMission(const VerrinGamePlatform::Managers::MissionManager* missions,
                                       VerrinGamePlatform::Managers::RoomManager* rooms);
    // The goals' states above; none without the goals.
    static std::vector<std::pair<std::string, std::string>> DescribeGoals(
        const VerrinGamePlatform::Managers::GoalsManager* goals);
    // The cage line: each food held (those shown and in reserve) and the frog's state.
    static std::string DescribeCage(const VerrinGamePlatform::Managers::EntityManager* entities,
                                    const VerrinGamePlatform::Managers::PlayerInventory* inventory);
    // The ability lines above, from the counted entities' flags and the save's placed decorations.
    static std::vector<std::string> DescribeAbilities(
        const VerrinGamePlatform::Managers::EntityManager* entities,
        const VerrinGamePlatform::Managers::PlayerInventory* inventory,
        const VerrinGamePlatform::Managers::DecorationManager* decorations, std::int64_t now);
    // What the census says of one entity.
    static std::string StateOf(const VerrinGamePlatform::Entities::GameEntity& entity);
    // "h:mm:ss".
    static std::string FormatGameTime(double seconds);

    // The census for the log: a heading line, then one line per entity; every line starts "Census".
    std::vector<std::string> Lines() const;
    // The census in words: a heading starting "Census at ", then one line per entity. The species' name
    // comes from the given lookup (its id when none is given).
    std::vector<std::string> Words(
        const std::function<std::string(const std::string&)>& speciesName = {}) const;
    // The plan of the open rooms, a box each with its id in the top wall, then the legend.
    std::vector<std::string> Plan() const;
    // "5 s", "2 min", "1 min 20 s", "1 h 5 min".
    static std::string FormatWait(std::int64_t seconds);
    // The same garden as another census, whatever the time: the same rooms, population, currency and
    // entities (a butterfly's flight state and perch aside: a reload starts it flying afresh; the
    // incubator's state, worked out anew a moment after each change; and a hatch or an emergence under
    // way, which a reload plays again from the ready egg or pupa) and the creatures in storage.
    bool SameGarden(const GardenCensus& other) const;
    // The entities of a stored type.
    int Count(const std::string& type) const;
};

}  // namespace Glissom::Managers
