/*
 * Edits a loaded save document in place, along two separate paths. UpgradeToNewSchema tests the
 * loaded version against rising thresholds, so a later step works on what the earlier ones left.
 * DataDuplicationChecker takes a repeated tutorial id as its signal, then trims the tutorial,
 * decoration, mini event, summon and creature buckets. The paths share the cumulative creature
 * count: RenumberCreatures sets it to the next free number, and FixPlayerCreatureData uses it as
 * the limit that numbers should stay below.
 */
#include "game/Data/Server/GlissomSaveRepairs.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <unordered_set>

#include "Groundwell/Core/GroundwellConstants.h"
#include "engine/Logging/Log.h"
#include "engine/Text/Format.h"
#include "game/Data/Server/GlissomGameData.h"
#include "game/Data/Server/GlissomPublicData.h"
#include "platform-server/ServerConstants.h"

namespace Glissom::Data::Server {

namespace {

using VerrinGamePlatform::Data::DecorData;
using VerrinGamePlatform::Data::EntityDataItem;

constexpr float kSchema = Quorrel::Groundwell::GroundwellConstants::SCHEMA_VERSION;

template <class T, class Key>
std::vector<T> distinctBy(const std::vector<T>& list, Key key) {
    std::vector<T> out;
    // decltype does not evaluate its operand, so an empty list is not read here.
    std::set<decltype(key(list.front()))> seen;
    for (const T& item : list) {
        if (seen.insert(key(item)).second) out.push_back(item);
    }
    return out;
}

std::vector<std::string> distinct(const std::vector<std::string>& list) {
    std::vector<std::string> out;
    std::unordered_set<std::string> seen;
    for (const std::string& item : list) {
        if (seen.insert(item).second) out.push_back(item);
    }
    return out;
}

// Drops an entry that contains `part` anywhere, not just an equal one: "WISP" removes both
// "WISP_2" and "OLD_WISP".
std::vector<std::string> without(const std::vector<std::string>& list, const std::string& part) {
    std::vector<std::string> out;
    for (const std::string& item : list) {
        if (item.find(part) == std::string::npos) out.push_back(item);
    }
    return out;
}

void reportSize(const std::string& name, std::size_t before, std::size_t after) {
    if (before == after) return;
    eng::logInfo(eng::format("[GlissomAccountProvider] {0} was reduced. Size Before: {1}, after: {2}", name,
                             before, after));
}

void addGoal(eng::FlatMap<std::string, std::int32_t>& completed, const std::string& goal) {
    completed.emplace(goal, 1);
}

}  // namespace

GlissomSaveRepairs::GlissomSaveRepairs(GlissomGameData& data, GlissomPublicData& publicData)
    : _data(data), _public(publicData) {}

const std::vector<std::string>& GlissomSaveRepairs::NewDecorSlots() {
    static const std::vector<std::string> slots{
        "g101200", "g101195", "g101189", "g101190", "g101188", "g101193", "g101194", "g101201",
        "g101202", "g101207", "g101205", "g101206", "g101210", "g101209", "g101208", "g101203",
        "g101204", "g101191", "g101196", "g101198", "g101199", "g101197", "g101192"};
    return slots;
}

// Holds 103 ids, the 23 of NewDecorSlots among them. UpgradeToNewSchema derives a threshold from
// both sizes, so adding an id can move it.
const std::vector<std::string>& GlissomSaveRepairs::AllDecorSlots() {
    static const std::vector<std::string> slots{
        "g21223",  "g20280",  "g20263",  "g20264",  "g20265",  "g20266",  "g20267",  "g20268",  "g20269",
        "g20270",  "g20271",  "g20272",  "g20274",  "g20275",  "g20276",  "g20277",  "g20278",  "g20279",
        "g20281",  "g20282",  "g20285",  "g20286",  "g20287",  "g20288",  "g20289",  "g20290",  "g20291",
        "g20292",  "g20293",  "g20294",  "g20295",  "g20296",  "g20297",  "g20298",  "g20299",  "g20300",
        "g101200", "g100771", "g100772", "g101195", "g100773", "g100774", "g100775", "g100785", "g101189",
        "g101190", "g101188", "g101193", "g101194", "g20301",  "g20302",  "g20303",  "g20304",  "g20306",
        "g20307",  "g20308",  "g20309",  "g20305",  "g20832",  "g20834",  "g20835",  "g20838",  "g20840",
        "g101201", "g101202", "g101207", "g100776", "g101205", "g101206", "g101210", "g100777", "g100778",
        "g101209", "g20842",  "g100779", "g100780", "g100781", "g100782", "g100783", "g101208", "g101203",
        "g101204", "g20846",  "g20848",  "g20850",  "g20852",  "g20854",  "g21092",  "g21220",  "g21221",
        "g21225",  "g21734",  "g21736",  "g21740",  "g21741",  "g21743",  "g100784", "g101191", "g101196",
        "g101198", "g101199", "g101197", "g101192"};
    return slots;
}

void GlissomSaveRepairs::UpgradeToNewSchema(std::int64_t now, std::int64_t secondsSinceMidnight) {
    // Copied before the stamp below overwrites it; the checks in this method must see the version
    // the save was loaded with.
    const float b = _public.saveVersion;
    std::string errors = "DeserialisationErrors error ";
    for (const auto& [key, value] : Stagehold::ServerConstants::deserialisationErrors()) errors += key;
    eng::logInfo(errors);

    _public.saveVersion = kSchema;
    eng::logInfo(
        eng::format("Save data version ({0}) less than required version ({1}), migrating save to new version",
                    b, kSchema));

    auto& goals = _data.goalBucket.attributes;
    // Calling an empty std::function throws, hence the last test. dataMigrated is read again
    // below, so a callback that sets it also enables the steps for migrated saves in this call.
    if (b <= 19 && !_public.dataMigrated && MigrateData) MigrateData();
    if (b <= 20) GiveExtraDecorations = true;
    if (b < 25) {
        _data.summonBucket.spawnsInWorld.erase("");
        auto& slots = _data.decorationBucket.slotUnlocked;
        // The limit is 103 - 23 - 3 = 77, three short of the 80 older slots. A migrated save with
        // 77 unlocked entries gets the full table; one with 76 keeps its own list.
        if (_public.dataMigrated && slots.size() >= AllDecorSlots().size() - NewDecorSlots().size() - 3) {
            // A copy: later unlocks must not change the shared table.
            slots = AllDecorSlots();
        }
    }
    if (b < 26) {
        RectifyLoginStreak(now, secondsSinceMidnight);
        ExpansionScoreStep();
        if (_public.dataMigrated) {
            // The streak goals g068 to g070 and the expansion goal g147, which the calls above may
            // grant, are not in this list and stay.
            for (const char* goal : {"g116", "g123", "g129", "g121", "g124", "g120", "g118", "g095", "g128",
                                     "g078", "g122", "g117", "g126", "g125", "g119"}) {
                goals.completed.erase(goal);
            }
            if (const auto done = _data.missionBucket.attributes.ttlMssCmpt) {
                const auto it = goals.counters.find("numMissns");
                const float present = it == goals.counters.end() ? 0.0f : it->second;
                // The counter can rise here but not fall: 40 missions against a counter of 25 give
                // 40, while a counter of 55 stays.
                goals.counters["numMissns"] = std::max(static_cast<float>(*done), present);
            }
        }
    }
    // Saves below 26 run this step a second time with the same result, because it sets the score
    // instead of adding to it.
    if (b < 27) ExpansionScoreStep();
    if (b < 28) {
        auto& tutorials = _data.tutorialBucket;
        tutorials.completelist = without(tutorials.completelist, "WISP");
        FixPerfectionistGoalData = true;
        tutorials.statList.clear();
        auto& skins = _data.missionBucket.attributes.ownedBirdSkins;
        skins = distinct(skins);
    }
    if (b < 30) {
        // Copies must go before the renumbering, which would give each copy a number of its own
        // and so hide it from the later check by number.
        FixPlayerCreatureDataByGUIDValue();
        RenumberCreatures();
    }
    if (b < 31) {
        _data.tutorialBucket.completelist = without(_data.tutorialBucket.completelist, "MINI_EVENT");
        auto& inventory = _data.miniEventTarsuBucket.persistentInventory;
        // Pack A is merged into pack B: 3 in A and 2 in B end as 0 and 5. The sum must come before
        // A is cleared.
        inventory.seedPackB = inventory.seedPackA.value_or(0) + inventory.seedPackB.value_or(0);
        inventory.seedPackA = 0;
    }
    if (b < 32) {
        auto& bucket = _data.miniEventTarsuBucket;
        auto& contents = bucket.rewardData.rewardContents;
        if (bucket.activeMiniEvent && bucket.activeMiniEvent->preferredRewardSet == "Event90" && contents &&
            !contents->empty()) {
            for (auto& node : *contents)
                std::replace(node.begin(), node.end(), std::string("159C"), std::string("160A"));
        }
        // Inventory, placed and stored decorations hold separate DecorData records, so the new id
        // has to be written in all three places.
        auto rename = [](DecorData& decor) {
            if (decor.decorID == "159C") decor.decorID = "160A";
        };
        auto& decor = _data.decorationBucket;
        std::for_each(decor.decorInventory.begin(), decor.decorInventory.end(), rename);
        for (auto& [slot, placed] : decor.decorPlaced) rename(placed);
        std::for_each(decor.decorStorage.begin(), decor.decorStorage.end(), rename);
    }
}

// Without a count of cleared expansions nothing changes. A count of 86 sets just the score; 87
// also adds g147.
void GlissomSaveRepairs::ExpansionScoreStep() {
    const auto cleared = _data.expansionBucket.numberExpansionsCleared;
    if (!cleared) return;
    auto& goals = _data.goalBucket.attributes;
    goals.counters["fScore"] = static_cast<float>(*cleared);
    if (goals.counters["fScore"] >= 87) addGoal(goals.completed, "g147");
}

// Goals add up: 6 days give g068 and g069 and answer false, 10 days add g070 and answer true. The
// caller keeps the two flags, so a second call skips what the first one granted.
bool GlissomSaveRepairs::GrantStreakGoals(int days, bool& gave68, bool& gave69) {
    auto& completed = _data.goalBucket.attributes.completed;
    if (days >= 2 && !gave68) {
        addGoal(completed, "g068");
        gave68 = true;
    }
    if (days >= 5 && !gave69) {
        addGoal(completed, "g069");
        gave69 = true;
    }
    if (days >= 10) addGoal(completed, "g070");
    return days >= 10;
}

// Walks the calendar from its last day backwards; a '0' ends a run. The run before the first '0'
// met is stored as the current streak, and the walk goes on to find the longest. A single month
// "0111011" stores 2 and returns 3. If no '0' is met, the stored streak and its times stay as they
// were.
int GlissomSaveRepairs::RectifyLoginStreak(std::int64_t now, std::int64_t secondsSinceMidnight) {
    auto& goals = _data.goalBucket.attributes;
    const auto& calendar = _data.userData.calendarData;
    int run = 0;
    int best = 0;
    bool metZero = false;
    bool firstReachedTen = false;
    bool gave68 = false;
    bool gave69 = false;
    bool stop = false;
    for (auto month = calendar.rbegin(); month != calendar.rend() && !stop; ++month) {
        const std::string& days = month->second;
        for (auto day = days.rbegin(); day != days.rend(); ++day) {
            // Tested before the next day is counted, so a run stops at 10. `stop` is needed
            // because break leaves only the inner loop.
            if (run > 9 || firstReachedTen) {
                stop = true;
                break;
            }
            if (*day != '0') {
                ++run;
            } else if (!metZero) {
                metZero = true;
                firstReachedTen = GrantStreakGoals(run, gave68, gave69);
                const int streak = std::max(run, 1);
                goals.DaysLoggedConsecutively = streak;
                // The coming midnight: with `now` 1000000 and 36000 seconds since midnight the
                // start is 1050400, and conDayLast is 1136800, a day later.
                goals.conDayStart = now + (86400 - secondsSinceMidnight);
                goals.conDayLast = *goals.conDayStart + 86400;
                if (const auto it = goals.counters.find("daysInRow"); it != goals.counters.end()) {
                    it->second = static_cast<float>(streak);
                }
                best = std::max(best, streak);
                run = 0;
            } else {
                best = std::max(best, run);
                run = 0;
            }
        }
    }
    // The walk can end inside a run that no '0' has closed, so that run is counted here.
    best = std::max(best, run);
    if (!firstReachedTen) GrantStreakGoals(best, gave68, gave69);
    eng::logInfo("Rectified day count for frequent flyer goals: " + std::to_string(best));
    return best;
}

// One sequence runs through all three places, so no number repeats between them: 3 creatures get 0
// to 2, 2 stored ones 3 and 4, one in missionButterfly 5, and the count becomes 6.
void GlissomSaveRepairs::RenumberCreatures() {
    std::int32_t next = 0;
    for (auto& creature : _data.creatureBucket.creatures) creature.uniqueCreatureID = next++;
    for (auto& stored : _data.storageBucket.storageItems) stored.uniqueCreatureID = next++;
    if (auto& away = _data.missionBucket.attributes.missionButterfly) away->uniqueCreatureID = next++;
    _data.creatureBucket.CumulativeCreatureCount = next;
}

bool GlissomSaveRepairs::DataDuplicationChecker() {
    auto& list = _data.tutorialBucket.completelist;
    if (list.size() < 2) return false;
    const std::string first = list.front();
    if (std::count(list.begin(), list.end(), first) < 2) return false;

    const auto n = std::count(list.begin(), list.end(), first);
    eng::logInfo(eng::format("Data was duplicated aproximately {0} times. Rectifying affected buckets.",
                             static_cast<int>(std::log2(static_cast<double>(n)))));
    const std::size_t tutorialsBefore = list.size();
    list = distinct(list);
    reportSize("Finished tutorial id list", tutorialsBefore, list.size());

    auto& decor = _data.decorationBucket;
    const std::size_t slotsBefore = decor.slotUnlocked.size();
    decor.slotUnlocked = distinct(decor.slotUnlocked);
    reportSize("DecorSlots", slotsBefore, decor.slotUnlocked.size());

    // The inventory is rebuilt, not filtered: placed pieces first, then the stored ones that are
    // kept. Its old content is dropped.
    std::vector<DecorData> inventory;
    for (const auto& [slot, placed] : decor.decorPlaced) inventory.push_back(placed);
    std::vector<DecorData> storage;
    std::set<std::optional<std::string>> ids;
    for (const DecorData& stored : decor.decorStorage) {
        if (!ids.insert(stored.id).second) continue;
        storage.push_back(stored);
        inventory.push_back(stored);
    }
    reportSize("DecorStorage", decor.decorStorage.size(), storage.size());
    decor.decorStorage = std::move(storage);
    decor.decorInventory = std::move(inventory);

    // The first 16 entries stay. The size test matters because resize would pad a shorter list.
    if (auto& contents = _data.miniEventTarsuBucket.rewardData.rewardContents;
        contents && contents->size() > 16) {
        const std::size_t before = contents->size();
        contents->resize(16);
        reportSize("MiniEvent rewardContents", before, contents->size());
    }

    auto& summon = _data.summonBucket;
    bool wiped = false;
    auto wipe = [&] {
        summon.dupePool = {};
        summon.newPool = {};
        wiped = true;
    };
    int news = 0;
    int dupes = 0;
    int others = 0;
    // The pool may hold one "new", ten "dupe" and one other entry. A second other entry replaces
    // the whole pool, so {"new", "X", "dupe", "Y"} becomes {"Y"}; a second "new" or an eleventh
    // "dupe" empties it. Each case leaves the loop, since the vector it walks has been replaced.
    for (std::size_t i = 0; i < summon.summonPool.size(); ++i) {
        // A copy, because the pool is overwritten below while the entry is still needed.
        const std::string entry = summon.summonPool[i];
        if (entry == "new") {
            ++news;
        } else if (entry == "dupe") {
            ++dupes;
        } else if (++others == 2) {
            summon.summonPool = {entry};
            wipe();
            break;
        }
        if (news > 1 || dupes >= 11) {
            summon.summonPool = {};
            wipe();
            break;
        }
    }
    // Twelve entries in either pool wipe both, but this check leaves summonPool as it is.
    if (summon.dupePool.size() > 11 || summon.newPool.size() >= 12) wipe();
    if (wiped) eng::logInfo("Summon data was duplicated and wiped for a reset");

    FixPlayerCreatureData();
    return true;
}

// With a count of 10, creature numbers 3, 3, 12 are reduced to 3, 12 and the count becomes 13.
// Each list is checked against its own sets, so a number found in both lists stays in both.
void GlissomSaveRepairs::FixPlayerCreatureData() {
    const std::int32_t cumulative = _data.creatureBucket.CumulativeCreatureCount;
    std::int32_t next = -1;
    auto fix = [&](std::vector<EntityDataItem>& list, const char* name) {
        std::set<std::int32_t> below;
        std::set<std::int32_t> above;
        std::vector<EntityDataItem> kept;
        for (const EntityDataItem& item : list) {
            const std::int32_t u = item.uniqueCreatureID;
            if (u >= 0 && u < cumulative) {
                if (below.insert(u).second) kept.push_back(item);
            } else if (u >= cumulative) {
                next = std::max(next, u + 1);
                if (above.insert(u).second) kept.push_back(item);
                eng::logInfo(eng::format("UniqueID: {0} :: Maximum ID: {1}. Setting new highest count.", u,
                                         cumulative));
                eng::logError("DATA_DUPLICATION] Player has a uniqueCreatureID higher than possible.");
            } else {
                // A negative number is never handed out; keep the record rather than lose a creature.
                kept.push_back(item);
            }
        }
        reportSize(name, list.size(), kept.size());
        list = std::move(kept);
    };
    fix(_data.creatureBucket.creatures, "CreatureData.creatures");
    fix(_data.storageBucket.storageItems, "StorageData.storageItems");
    // `next` is still -1 if no number reached the limit. Otherwise it lies above the old count, so
    // the count can only grow.
    if (next >= 0) _data.creatureBucket.CumulativeCreatureCount = next;
}

// Compares GUIDs and ignores uniqueCreatureID. A GUID that is in both lists stays in both.
void GlissomSaveRepairs::FixPlayerCreatureDataByGUIDValue() {
    auto byGuid = [](const EntityDataItem& item) { return item.GUID; };
    auto& creatures = _data.creatureBucket.creatures;
    const std::size_t creaturesBefore = creatures.size();
    creatures = distinctBy(creatures, byGuid);
    reportSize("CreatureData.creatures", creaturesBefore, creatures.size());
    auto& stored = _data.storageBucket.storageItems;
    const std::size_t storedBefore = stored.size();
    stored = distinctBy(stored, byGuid);
    reportSize("StorageData.storageItems", storedBefore, stored.size());
}

}  // namespace Glissom::Data::Server
