/*
 * Converts the older client's server answer, a loose JSON tree, into the buckets of the current
 * save. Migrate parses the answer, finds each old block by name at whatever depth it sits, and
 * hands it to one converter per bucket. Creatures in the world, in storage and away on a mission
 * share one conversion, which also adds up the payout owed for unexpired glowbugs. The converters
 * depend on their order, because later ones read what earlier ones left in the save or in this
 * object's flags. Missing or empty blocks are skipped, and wrongly typed values mostly fall back
 * to a default.
 */
#include "game/Data/Server/GlissomLegacyMigration.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/Json/Json.h"
#include "engine/Logging/Log.h"
#include "engine/Text/Format.h"
#include "game/Data/Server/GlissomGameData.h"
#include "game/Data/Server/GlissomSaveRepairs.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Data/BucketDataMigration.h"
#include "platform/Data/MiniEventBucket.h"

namespace Glissom::Data::Server {

namespace {

using eng::json::Value;
using VerrinGamePlatform::Constants::VerrinConstants;
using VerrinGamePlatform::Data::DecorData;
using VerrinGamePlatform::Data::EntityDataItem;

// Null covers both a missing member and one that is not an object, so callers need a single test.
const Value* attributes(const Value& block) {
    const Value* inner = block.find("attributes");
    return inner && inner->isObject() ? inner : nullptr;
}

// Accepts the null of a failed lookup, which lets callers chain a find, this and value_or without
// a check between.
std::optional<std::int64_t> integer(const Value* value) {
    return value ? value->asInt64() : std::nullopt;
}

// The whole text must be one number: "12" gives 12, while "12a", " 12", an empty text and a number
// beyond 64 bits give nothing.
std::optional<std::int64_t> integerText(const std::string& text) {
    std::int64_t n = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return n;
}

// The ids are in the older "m" form, so a lookup has to come before ConvertRoomID. The order of
// the table matters as much as the positions: roomPlace sorts by it and MigrateExpansion opens
// extra rooms along it.
struct RoomPosition {
    const char* id;
    float x;
    float y;
};

// The older client's rooms in their order, with their world positions.
constexpr RoomPosition kRooms[] = {
    {"m19720", -0.6800001f, 1.26f},  {"m14707", -5.3f, -17.27f},       {"m14711", -8.47f, -11.36f},
    {"m14710", -2.04f, -11.38f},     {"m15601", -5.43f, -6.04f},       {"m14721", -8.71f, -23.05f},
    {"m14722", -2.3f, -23.09f},      {"m14719", -12.06f, -5.88f},      {"m14720", 1.33f, -5.88f},
    {"m15580", 4.56f, -22.66f},      {"m15581", 8.099999f, -28.41f},   {"m15583", 11.47f, -22.83f},
    {"m15582", 14.81f, -28.62f},     {"m15584", 11.52f, -34.12f},      {"m20474", 17.93f, -22.8f},
    {"m20475", 21.17f, -28.24f},     {"m20476", 18.02f, -33.91f},      {"m20477", 14.93f, -39.45f},
    {"m21234", 24.62f, -22.49f},     {"m21235", 28.04f, -16.91f},      {"m21236", 31.25f, -11.36f},
    {"m21648", 24.5f, -33.74f},      {"m21649", 21.39f, -39.38f},      {"m21650", 31.46f, -33.89f},
    {"m15586", -12.23f, -28.29f},    {"m15587", -18.57f, -28.45f},     {"m15693", -8.68f, -34.18f},
    {"m15591", -15.29f, -33.98f},    {"m15590", -11.98f, -39.7f},      {"m15589", -18.71f, -39.76f},
    {"m15588", -21.96f, -34.21f},    {"m15585", -5.19f, -39.66f},      {"m21687", -24.98f, -39.37f},
    {"m14724", 7.93f, -5.969999f},   {"m14723", 11.45f, -11.8f},       {"m14726", 11.33f, -0.2199996f},
    {"m14727", 14.59f, 5.35f},       {"m14728", 8.05f, 5.35f},         {"m14807", 4.58f, 10.98f},
    {"m14729", 11.5f, 10.9f},        {"m20478", 17.88f, -0.2500002f},  {"m20479", 21.05f, 5.34f},
    {"m20480", 17.82f, 10.9f},       {"m20482", 8.11f, 16.57f},        {"m20481", 14.46f, 16.45f},
    {"m21238", 24.55f, -0.3399994f}, {"m21237", 28.07f, -5.83f},       {"m21579", 21.37f, 16.63f},
    {"m21578", 24.49f, 10.84f},      {"m21577", 31.07f, 10.84f},       {"m100383", 27.8f, 16.57f},
    {"m100382", 30.5f, 22.71f},      {"m100381", 24.5f, 22.67f},       {"m100380", 17.76f, 22.62f},
    {"m100379", 11.52f, 22.57f},     {"m100378", 5.11f, 22.57f},       {"m100387", 8.11f, 28.57f},
    {"m100386", 14.11f, 28.57f},     {"m100384", 20.97f, 28.45f},      {"m100385", 27.47f, 28.47f},
    {"m100537", 33.46f, 28.47f},     {"m100536", 30.46f, 34.24f},      {"m100535", 24.08f, 34.17f},
    {"m14718", -18.75f, -5.79f},     {"m15695", -21.99f, -0.1200001f}, {"m14717", -18.66f, 5.41f},
    {"m14712", -25.32f, 5.4f},       {"m14713", -22.11f, 10.86f},      {"m14716", -12.34f, 5.02f},
    {"m14715", -15.8f, 10.86f},      {"m14714", -12.0f, 16.65f},       {"m14806", -8.59f, 10.65f},
    {"m21689", -18.54f, 16.39f},     {"m100372", -25.08f, 16.32f},     {"m100373", -31.29f, 16.37f},
    {"m100374", -28.29f, 22.44f},    {"m100371", -21.54f, 22.65f},     {"m100370", -15.3f, 22.65f},
    {"m100375", -8.51f, 22.58f},     {"m100377", -5.93f, 28.74f},      {"m100376", -12.04f, 28.7f},
    {"m100388", -18.47f, 28.65f},    {"m100389", -24.89f, 28.53f},     {"m100538", -30.89f, 28.53f},
    {"m100541", -21.89f, 34.52f},    {"m100540", -27.89f, 34.52f},     {"m100542", -36.89f, 28.53f},
    {"m100539", -33.89f, 34.52f},
};

// The room's place in the older client's order; -1 for a room not in it.
int roomPlace(const std::string& id) {
    for (std::size_t i = 0; i < std::size(kRooms); ++i) {
        if (id == kRooms[i].id) return static_cast<int>(i);
    }
    // Lower than any real place, so the sort in MigrateExpansion puts unknown rooms ahead of the
    // known ones.
    return -1;
}

// A block that holds nothing is treated as absent.
bool holds(const std::optional<Value>& block) {
    return block && block->isObject() && !block->asObject()->empty();
}

// Null for a room not in the table; the creature conversion then sets no position.
const RoomPosition* findRoom(const std::string& id) {
    for (const RoomPosition& room : kRooms) {
        if (id == room.id) return &room;
    }
    return nullptr;
}

// Gives a pointer rather than a copy, so it is to be used while the parsed object is alive. Null
// stands for a missing key and for a value that is not text.
const std::string* text(const Value& object, std::string_view key) {
    const Value* value = object.find(key);
    return value ? value->asString() : nullptr;
}

std::optional<std::string> optionalText(const Value& object, std::string_view key) {
    const std::string* value = text(object, key);
    return value ? std::optional<std::string>(*value) : std::nullopt;
}

// Changes the first letter only, and only A to Z: "PollenFlower" becomes "pollenFlower". Absent
// and empty values pass through.
void lowerFirst(std::optional<std::string>& value) {
    if (value && !value->empty() && (*value)[0] >= 'A' && (*value)[0] <= 'Z')
        (*value)[0] = static_cast<char>((*value)[0] - 'A' + 'a');
}

// More decorations than the older client could hold.
constexpr std::int64_t kMaxDecorations = 10000;

// How long a glowbug of the species lasts from its purchase, and what each whole day left is worth
// when it is moved over.
struct Glowbug {
    const char* species;
    std::int64_t days;
    std::int64_t hcPerDay;
};
// The first kind owes nothing per day but still needs its row, since its end time is worked out
// from the days.
constexpr Glowbug kGlowbugs[] = {
    {"glowbug1", 10, 0}, {"glowbug2", 30, 5}, {"glowbug3", 90, 10}, {"glowbug4", 365, 15}};

}  // namespace

GlissomLegacyMigration::GlissomLegacyMigration(GlissomGameData& data) : _data(data) {}

// Searches depth first, but looks through an object's own members before going into them, so a
// match at this level wins over a deeper one. A member with the right name that is not an object
// does not match, though the search still goes inside it. The result is a copy and does not depend
// on the answer staying alive.
std::optional<Value> GlissomLegacyMigration::FindBucket(const Value& answer, std::string_view key) {
    if (const auto* object = answer.asObject()) {
        for (const auto& member : *object) {
            if (member.key == key && member.value.isObject()) return member.value;
        }
        for (const auto& member : *object) {
            if (auto found = FindBucket(member.value, key)) return found;
        }
    } else if (const auto* array = answer.asArray()) {
        for (const auto& element : *array) {
            if (auto found = FindBucket(element, key)) return found;
        }
    }
    return std::nullopt;
}

// Strips "m" from both ends and puts "g" in front: "m14707" becomes "g14707". An id that is empty
// or all "m" becomes just "g".
std::string GlissomLegacyMigration::ConvertRoomID(const std::string& roomID) {
    const auto first = roomID.find_first_not_of('m');
    if (first == std::string::npos) return "g";
    const auto last = roomID.find_last_not_of('m');
    return "g" + roomID.substr(first, last - first + 1);
}

// Turns separators into underscores, with three sets renamed on the way: "set_11|blue" becomes
// "setEgg_11_blue", while "set_12|red" becomes "set_12_red". An id without a separator is compared
// as a whole.
std::string GlissomLegacyMigration::ConvertFlowerID(const std::string& flowerID) {
    std::string id = flowerID;
    const std::string prefix = id.substr(0, id.find('|'));
    if (prefix == "set_11" || prefix == "set_17" || prefix == "set_18") {
        const auto underscore = id.find('_');
        id = "setEgg_" + id.substr(underscore + 1);
    }
    std::replace(id.begin(), id.end(), '|', '_');
    return id;
}

// False only when the answer is not JSON, in which case the save is untouched; blocks that are
// absent do not make it fail.
bool GlissomLegacyMigration::Migrate(std::string_view rawAnswer) {
    const auto answer = Value::parse(rawAnswer);
    if (!answer) {
        eng::logError("[GlissomAccountProvider] The older client's answer is not JSON; nothing was migrated");
        return false;
    }
    // Gives only blocks that are objects with at least one member, which is why the converters may
    // dereference asObject on their block without a test.
    auto block = [&answer](std::string_view key) {
        auto found = FindBucket(*answer, key);
        return holds(found) ? found : std::nullopt;
    };
    // These two are fetched ahead because a second converter needs them: the expansion step reads
    // the collection, the tutorial step asks whether decorations existed.
    const auto collection = block("CollectionData");
    const auto decorations = block("DecorData");
    // Comes before the creatures: it assigns spawnsInWorld as a whole, and pickup icons met among
    // the creatures are then added to it. The other way round those would be lost.
    if (auto summon = block("SummonData")) MigrateSummon(*summon);
    if (auto expansion = block("ExpansionData"))
        MigrateExpansion(*expansion, collection ? &*collection : nullptr);
    if (auto creatures = block("CreatureData")) MigrateCreatures(*creatures);
    // Needs the converted creatures, since it hangs the nectar on the pollen flowers among them.
    if (auto nectar = block("NectarData")) MigrateNectar(*nectar);
    if (auto storage = block("ButterflyStorage")) MigrateStorage(*storage);
    if (decorations) MigrateDecorations(*decorations);
    if (auto user = block("userData")) MigrateUser(*user);
    if (auto mission = block("MissionData")) MigrateMission(*mission);
    if (auto miniEvent = block("MiniEventData")) MigrateMiniEvent(*miniEvent);
    if (auto shop = block("ShopData")) MigrateShop(*shop);
    // Works on what the save's collection bucket already holds, not on an old block, so it runs
    // whether or not one was found.
    MassageCollection();
    if (auto videos = block("FyberData")) MigrateRewardVideos(*videos);
    // Comes after summons, creatures, decorations and the mini event, because it derives finished
    // tutorial steps from all of them.
    if (auto tutorial = block("TutorialData"))
        MigrateTutorial(*tutorial, decorations ? &*decorations : nullptr);
    MassageGoals();
    // Written at the end because creatures, storage and the mission can each add to the payout.
    // With nothing owed the field is left as it was.
    if (RequiredHCPayout > 0) _data.playerBucket.attributes.migrationGlowbugPayout = RequiredHCPayout;
    return true;
}

// Gives nothing for a value that is not an object and for things that are no longer entities. It
// is not a pure conversion: pickup icons raise the summon counts, and glowbugs raise the payout,
// the end time and GlowbugWasFound, so converting the same creature twice would count it twice.
std::optional<EntityDataItem> GlissomLegacyMigration::ConvertCreatureToEntityData(const Value& creature) {
    if (!creature.isObject()) return std::nullopt;
    static const Value empty = Value::object();
    const Value* found = attributes(creature);
    // An empty object takes the place of missing attributes, so the lookups below give their
    // defaults. It is static so that the reference outlives this statement.
    const Value& attrs = found ? *found : empty;
    EntityDataItem item;
    item.entityType = optionalText(creature, "entityType");
    item.GUID = optionalText(creature, "GUID");
    item.speciesIdentifier = optionalText(creature, "speciesIdentifier");
    item.lastTimeStamp = integer(creature.find("lastTimeStamp")).value_or(0);
    item.homeRoomID = optionalText(creature, "homeRoomID");
    item.fuseLevel = static_cast<std::int32_t>(integer(attrs.find("fuseLevel")).value_or(0));
    item.currLevel = static_cast<std::int32_t>(integer(attrs.find("currLevel")).value_or(0));
    item.currNectar = static_cast<std::int32_t>(integer(attrs.find("currNectar")).value_or(0));
    item.colorID = static_cast<std::int32_t>(integer(attrs.find("colorID")).value_or(0));
    const Value* altForm = attrs.find("altFormOn");
    item.altFormOn = altForm && altForm->asBool().value_or(false) ? 1 : 0;
    item.layerID = VerrinConstants::gameLayers().at("entities");
    item.effectFlag.emplace();
    // Must come before the type comparisons, which use the lower-case form: "Glowbug" would
    // otherwise miss its branch.
    lowerFirst(item.entityType);
    const std::string* shift = text(attrs, "shift");
    // The older record holds this as text: "3" gives 3, while a missing or unreadable text gives
    // 0.
    item.shift = static_cast<std::int32_t>(shift ? integerText(*shift).value_or(0) : 0);

    // A copy, so the tests below still see the old type after entityType is changed.
    const std::string type = item.entityType.value_or("");
    if (type == "eggFake") item.entityType = "egg";
    // A caterpillar's level sits under another key, so this replaces the currLevel read above,
    // with 0 when the key is missing.
    if (type == "caterpillar")
        item.currLevel = static_cast<std::int32_t>(integer(attrs.find("growStage")).value_or(0));
    if (type == "pupa") item.currLevel = 4;
    if (type == "pickupIconEntity") {
        // A pickup becomes a count under its converted flower id instead of an entity; one without
        // a species is dropped.
        if (item.speciesIdentifier)
            ++_data.summonBucket.spawnsInWorld[ConvertFlowerID(*item.speciesIdentifier)];
        return std::nullopt;
    }
    if (type == "gift") return std::nullopt;
    if (type == "glowbug") {
        const std::string species = item.speciesIdentifier.value_or("");
        for (const Glowbug& kind : kGlowbugs) {
            if (species != kind.species) continue;
            const Value* misc = attrs.find("misc");
            const std::int64_t bought = misc ? integer(misc->find("timeBought")).value_or(0) : 0;
            // Held in 64 bits: a purchase near 2038 plus its days must not wrap.
            const std::int64_t end = bought + kind.days * 86400;
            // The division drops the part day. A glowbug2 bought at 1000000 ends at 3592000; with
            // Now at 1907200 there are 1684800 seconds left, which is 19 whole days, and 19 times
            // 5 gives 95.
            const std::int64_t owed = (end - Now) / 86400 * kind.hcPerDay;
            // An expired glowbug owes nothing; each one adds to what earlier ones owe.
            if (owed > 0) RequiredHCPayout += static_cast<std::int32_t>(owed);
            // All four kinds share this key, so with several glowbugs the last one converted sets
            // the end time.
            _data.creatureBucket.creatureEndTimes["glowbug"] = end;
        }
        GlowbugWasFound = true;
        // The four older species become one; from here on only the end time tells how long it
        // stays.
        item.speciesIdentifier = "glowbug";
    }
    lowerFirst(item.speciesIdentifier);
    // A creature without a species takes its type's name, after eggFake has become egg, so such an
    // egg has the species "egg".
    if (!item.speciesIdentifier || item.speciesIdentifier->empty()) item.speciesIdentifier = item.entityType;
    // A creature without a home is placed in room m14707, but its homeRoomID stays empty. The
    // lookup uses the older id, so the conversion of homeRoomID has to wait until after it.
    const RoomPosition* room =
        findRoom(item.homeRoomID && !item.homeRoomID->empty() ? *item.homeRoomID : "m14707");
    if (room != nullptr) item.SetPos(room->x, room->y, 0);
    if (item.homeRoomID && !item.homeRoomID->empty()) item.homeRoomID = ConvertRoomID(*item.homeRoomID);
    return item;
}

void GlissomLegacyMigration::MigrateCreatures(const Value& block) {
    eng::logInfo("Migrating Creature Data Bucket");
    for (const auto& [key, creature] : *block.asObject()) {
        // Counted before the conversion, so what was read equals what was kept plus what was left
        // out.
        ++CreaturesRead;
        auto item = ConvertCreatureToEntityData(creature);
        if (!item) {
            ++CreaturesLeftOut;
            continue;
        }
        _data.creatureBucket.creatures.push_back(std::move(*item));
    }
}

// Returns before touching the expansion bucket when the block has no attributes, so the save's own
// map survives; otherwise the map is rebuilt from scratch.
void GlissomLegacyMigration::MigrateExpansion(const Value& block, const Value* collection) {
    const Value* collectionAttrs = collection ? attributes(*collection) : nullptr;
    const auto population =
        collectionAttrs ? integer(collectionAttrs->find("playerExtraPopulation")).value_or(0) : 0;
    // Two extra population are worth one cleared room, odd ones rounding down: 5 gives 2 and 1
    // gives 0.
    const int extra = population >= 1 ? static_cast<int>(population / 2) : 0;
    eng::logInfo("Migrating Expansion Data Bucket");
    const Value* attrs = attributes(block);
    if (attrs == nullptr) return;
    constexpr int maxChops = VerrinConstants::MAX_CHOPS;
    auto& expansion = _data.expansionBucket;
    const int cleared = static_cast<int>(integer(attrs->find("numberExpansionsCleared")).value_or(0)) + extra;
    // Each extra room counts as fully chopped, so the chop total grows by maxChops for each, in
    // step with the cleared count.
    expansion.numberExpansionChopped =
        maxChops * extra + static_cast<int>(integer(attrs->find("numberExpansionChopped")).value_or(0));
    expansion.numberExpansionsCleared = cleared;

    // The older map in its own order, room id to stage.
    std::vector<std::pair<std::string, std::int32_t>> rooms;
    if (const Value* map = attrs->find("expStgMap"); map && map->isObject()) {
        for (const auto& [room, stage] : *map->asObject())
            rooms.emplace_back(room, static_cast<std::int32_t>(stage.asInt64().value_or(0)));
    }
    auto listed = [&rooms](const std::string& id) {
        return std::any_of(rooms.begin(), rooms.end(), [&id](const auto& room) { return room.first == id; });
    };
    // Fills up the map when it lists fewer rooms than count as cleared, taking rooms from the
    // table's start and passing over those listed. With extra 2 and only m19720 listed, m14707,
    // m14711 and m14710 are added, each at full chops.
    if (static_cast<int>(rooms.size()) < cleared) {
        int added = 0;
        for (const RoomPosition& room : kRooms) {
            if (added >= extra + 1) break;
            if (listed(room.id)) continue;
            rooms.emplace_back(room.id, maxChops);
            ++added;
        }
        eng::logInfo(eng::format("Added {0} extra rooms and {1} chops.", extra, maxChops * extra));
    }
    // Puts added rooms among the saved ones in table order. Being stable, it keeps rooms unknown
    // to the table, which all compare equal, in the order the save had them.
    std::stable_sort(rooms.begin(), rooms.end(),
                     [](const auto& a, const auto& b) { return roomPlace(a.first) < roomPlace(b.first); });
    expansion.expStgMap.clear();
    // Ids are converted only now, since both the fill and the sort look them up in the older form.
    for (const auto& [room, stage] : rooms) expansion.expStgMap[ConvertRoomID(room)] = stage;
}

// Matches on converted room ids, so the creatures must already be in the save with their homes in
// the "g" form.
void GlissomLegacyMigration::MigrateNectar(const Value& block) {
    eng::logInfo("Migrating Nectar Data Bucket");
    const Value* attrs = attributes(block);
    const Value* nectar = attrs ? attrs->find("generatedNectar") : nullptr;
    if (nectar == nullptr || !nectar->isArray()) return;
    // Grouped by room, rooms in first-seen order.
    std::vector<std::pair<std::string, std::vector<std::string>>> groups;
    for (const Value& entry : *nectar->asArray()) {
        const std::string* text = entry.asString();
        if (text == nullptr) continue;
        std::string id = *text;
        // "m14707_2" becomes "g14707_2", whose part before the underscore, "g14707", is the form
        // ConvertRoomID gives a creature's home.
        std::replace(id.begin(), id.end(), 'm', 'g');
        const std::string room = id.substr(0, id.find('_'));
        auto group =
            std::find_if(groups.begin(), groups.end(), [&room](const auto& g) { return g.first == room; });
        // The iterator is taken again from insert, as growing the vector may invalidate the old
        // one.
        if (group == groups.end()) group = groups.insert(groups.end(), {room, {}});
        group->second.push_back(std::move(id));
    }
    const std::string& flowerType = VerrinConstants::entityTypes().at("TYPE_POLLENFLOWER");
    for (auto& [room, ids] : groups) {
        // The first pollen flower in the room takes the room's whole list, and the break keeps a
        // second one from getting the same nectar. Nectar of a room without such a flower is not
        // carried over.
        for (EntityDataItem& creature : _data.creatureBucket.creatures) {
            if (creature.entityType == flowerType && creature.homeRoomID == room) {
                creature.generatedNectar = ids;
                break;
            }
        }
    }
}

void GlissomLegacyMigration::MigrateMiniEvent(const Value& block) {
    eng::logInfo("Migrating MiniEvent Data Bucket");
    auto old = std::make_shared<VerrinGamePlatform::Data::MiniEventBucket>();
    // Goes back through text so that the bucket's own member table does the reading; a failure
    // leaves the current event as it was.
    if (!eng::json::fromJsonOverwrite(block.dump(), *old).ok()) {
        eng::logWarning("[GlissomAccountProvider] The older mini-event bucket could not be read");
        return;
    }
    if (!old->attributes) return;
    const auto& tutorial = old->attributes->tutorialData;
    // Noted before the conversion and before its early returns, because MigrateTutorial needs it
    // whichever way the event itself turns out.
    MiniEventTutorialPlayed = tutorial && tutorial->AnyPlayed();
    auto& current = _data.miniEventTarsuBucket;
    VerrinGamePlatform::Data::BucketDataMigration conversion;
    conversion.MigrateAndCleanMiniEventBucket(old, current);
    if (!conversion.FinalMiniEventRewardInvalid) return;
    // A final reward that could not be used is set aside here with the event's end time, 0 without
    // an event, and then taken out of the save. The account provider picks both up after Migrate.
    OldMiniEventEndStamp = current.activeMiniEvent ? current.activeMiniEvent->endTime : 0;
    OldMiniEventRewardList = current.rewardData.rewardContents;
    current.rewardData.rewardContents.reset();
}

// Carries the old lists over, then adds steps the player must have passed, judged by progress. The
// decorations argument is used only for whether it is there.
void GlissomLegacyMigration::MigrateTutorial(const Value& block, const Value* decorations) {
    eng::logInfo("Migrating Tutorial Data Bucket");
    const Value* attrs = attributes(block);
    if (attrs == nullptr) return;
    auto& tutorial = _data.tutorialBucket;
    const Value* firstTime = attrs->find("firstTime");
    const Value* complete = attrs->find("complete");
    tutorial.firstTime = firstTime && firstTime->asBool().value_or(false);
    tutorial.allComplete = complete && complete->asBool().value_or(false);
    // The older client wrote an empty list as {}: anything but an array reads as no list.
    std::vector<std::string> list;
    if (const Value* items = attrs->find("completelist"); items && items->isArray()) {
        for (const Value& item : *items->asArray()) {
            if (const std::string* id = item.asString()) list.push_back(*id);
        }
    }
    // Renames the step in place, so it keeps its position in the list.
    if (auto fly = std::find(list.begin(), list.end(), "feedFly"); fly != list.end()) *fly = "feedFrog";
    tutorial.completelist = std::move(list);
    if (const Value* stats = attrs->find("statList"); stats && stats->isObject()) {
        for (const auto& [id, state] : *stats->asObject()) {
            VerrinGamePlatform::Data::StatItem stat;
            stat.tutorialID = id;
            stat.state = state.asInt64().value_or(0);
            tutorial.statList.push_back(std::move(stat));
        }
    }
    auto& done = tutorial.completelist;
    // Appends without looking for ids already present, which is why hrryEgg is looked up before it
    // is added.
    auto add = [&done](std::initializer_list<const char*> ids) {
        done.insert(done.end(), ids.begin(), ids.end());
    };
    const auto summons = _data.summonBucket.numSummons;
    // The count MigrateSummon stored earlier, or the save's own if the answer had none. An absent
    // count adds no steps, as does anything below 10.
    if (summons && *summons >= 10) {
        add({"collectFly", "atrct4"});
        if (std::find(done.begin(), done.end(), "hrryEgg") == done.end()) add({"hrryEgg"});
    }
    const auto score = _data.playerBucket.Inventory.score;
    if (score && *score >= 400) add({"unlockFrog", "feedFrog"});
    // Without a decoration block none of the groups below is added, whatever the score. The block
    // may be present and still hold no decoration, hence the separate flag.
    if (decorations == nullptr) return;
    if (HadAnyDecorations) add({"clearingSpot", "placeDecor"});
    if (MiniEventTutorialPlayed) {
        add({"MINI_EVENT_TUT_CLAIMSEEDS", "MINI_EVENT_TUT_OPENSEEDS", "MINI_EVENT_TUT_FERTILISER",
             "MINI_EVENT_TUT_PLANTSEEDS", "MINI_EVENT_TUT_HARVESTPLANT", "MINI_EVENT_TUT_CLAIMREWARD"});
    }
    // Either a score of 450 or a glowbug met during conversion shows that the player got this far.
    if ((score && *score >= 450) || GlowbugWasFound) add({"spawnGlowbug", "unlockGlowbug", "leavingGlowbug"});
}

void GlissomLegacyMigration::MigrateStorage(const Value& block) {
    eng::logInfo("Migrating Storage Data Bucket");
    const Value* attrs = attributes(block);
    if (attrs == nullptr) return;
    auto& storage = _data.storageBucket;
    // Overwrites only when the answer holds a whole number, so a missing key keeps the save's
    // value instead of turning it into 0.
    auto take = [attrs](const char* key, std::optional<std::int32_t>& into) {
        if (const auto n = integer(attrs->find(key))) into = static_cast<std::int32_t>(*n);
    };
    take("expRsrcA", storage.expRsrcA);
    take("expRsrcB", storage.expRsrcB);
    take("expRsrcC", storage.expRsrcC);
    take("giftedSlots", storage.giftedSlots);
    take("purchasedSlots", storage.purchasedSlots);
    const Value* items = attrs->find("storageItems");
    if (items == nullptr || !items->isObject()) return;
    for (const auto& [key, creature] : *items->asObject()) {
        // Uses the same conversion as the world's creatures, so a stored glowbug also adds to the
        // payout; CreaturesRead and CreaturesLeftOut do not cover these.
        if (auto item = ConvertCreatureToEntityData(creature))
            storage.storageItems.push_back(std::move(*item));
    }
}

void GlissomLegacyMigration::MigrateMission(const Value& block) {
    eng::logInfo("Migrating Mission Data Bucket");
    const Value* attrs = attributes(block);
    const Value* away = attrs ? attrs->find("missionButterfly") : nullptr;
    if (away == nullptr || !away->isObject()) return;
    if (auto item = ConvertCreatureToEntityData(*away)) {
        // Replaces the home room's position that the conversion set, since this creature is away
        // from the garden.
        item->SetPos(1, 4, -40);
        _data.missionBucket.attributes.missionButterfly = std::make_shared<EntityDataItem>(std::move(*item));
    }
}

void GlissomLegacyMigration::MigrateSummon(const Value& block) {
    eng::logInfo("Migrating Summon Data Bucket");
    const Value* attrs = attributes(block);
    if (attrs == nullptr) return;
    auto& summon = _data.summonBucket;
    // A missing or wrongly typed map gives an empty result, and within a map the entries that are
    // not whole numbers are skipped one by one.
    auto counts = [attrs](const char* key) {
        eng::FlatMap<std::string, std::int32_t> out;
        const Value* map = attrs->find(key);
        if (map == nullptr || !map->isObject()) return out;
        for (const auto& [name, count] : *map->asObject()) {
            if (const auto n = count.asInt64()) out[name] = static_cast<std::int32_t>(*n);
        }
        return out;
    };
    // The older client wrote an empty list as {}: anything but an array reads as no list.
    auto list = [attrs](const char* key) {
        std::vector<std::string> out;
        const Value* items = attrs->find(key);
        if (items == nullptr || !items->isArray()) return out;
        for (const Value& item : *items->asArray()) {
            if (const std::string* text = item.asString()) out.push_back(*text);
        }
        return out;
    };
    if (const auto size = integer(attrs->find("spawnCurrPoolSize"))) {
        summon.spawnChance = static_cast<std::int32_t>(*size);
    }
    // Replaces the save's counts rather than adding to them.
    summon.spawnsInWorld = counts("frogFoodInWorld");
    for (const char* dropped : {"", "FROGFOOD_A", "FROGFOOD_B"}) summon.spawnsInWorld.erase(dropped);
    static const std::map<std::string, std::string> frogFood{{"FlyFat", "FROGFOOD_A"},
                                                             {"FlyThin", "FROGFOOD_B"},
                                                             {"FlyFatEvent", "FROGFOOD_EVENT_A"},
                                                             {"FlyThinEvent", "FROGFOOD_EVENT_B"}};
    for (const auto& [key, count] : counts("frogFood")) {
        const auto it = frogFood.find(key);
        // Added rather than assigned, because two old names can meet under one new one: "FlyFat"
        // with 3 and "FROGFOOD_A" with 2 add 5 to FROGFOOD_A. Names not in the table keep their
        // own key.
        summon.spawnsInCage[it == frogFood.end() ? key : it->second] += count;
    }
    for (const auto& [flower, count] : counts("flowerInvntry")) {
        VerrinGamePlatform::Data::CompletedTag tag;
        tag.id = ConvertFlowerID(flower);
        tag.tag = count;
        summon.flowerInvntry.push_back(std::move(tag));
    }
    summon.summonPool = list("summonPool");
    summon.dupePool = list("dupePool");
    summon.newPool = list("newPool");
    if (const auto n = integer(attrs->find("numSummons"))) {
        // The older client had one count, so both of the newer counters start from it.
        summon.numSummons = static_cast<std::int32_t>(*n);
        summon.numRandomSummons = static_cast<std::int32_t>(*n);
    }
}

void GlissomLegacyMigration::MigrateDecorations(const Value& block) {
    eng::logInfo("Migrating Decoration Data Bucket");
    const Value* attrs = attributes(block);
    if (attrs == nullptr) return;
    const Value* inventory = attrs->find("decorInventory");
    const Value* placed = attrs->find("decorPlaced");
    const auto* inventoryItems = inventory ? inventory->asObject() : nullptr;
    const auto* placedItems = placed ? placed->asObject() : nullptr;
    // Judged by the raw maps, so it is true even if every entry is then skipped as unreadable.
    // MigrateTutorial reads it later.
    HadAnyDecorations =
        (inventoryItems && !inventoryItems->empty()) || (placedItems && !placedItems->empty());
    auto& decor = _data.decorationBucket;
    // A copy: later unlocks must not change the shared table.
    if (HadAnyDecorations) decor.slotUnlocked = GlissomSaveRepairs::AllDecorSlots();
    int k = 0;
    // The counter runs on across stored and placed decorations, which keeps ids apart: two of
    // "bench" and a placed "lamp" become DECOR_bench0, DECOR_bench1 and DECOR_lamp2.
    auto make = [&k](const std::string& kind) {
        DecorData item;
        item.id = "DECOR_" + kind + std::to_string(k++);
        item.decorID = kind;
        return item;
    };
    if (inventoryItems) {
        for (const auto& [kind, countText] : *inventoryItems) {
            const std::string* text = countText.asString();
            // Counts are held as text here, so an entry with a JSON number is skipped like any
            // unreadable one.
            const auto count = text ? integerText(*text) : std::nullopt;
            // A count past any real inventory is not taken: the answer comes from outside, and such
            // a text would otherwise make records until memory runs out.
            if (!count || *count < 1) continue;
            // The limit covers all kinds together, and a kind is taken whole or not at all: with
            // 9990 held, a count of 10 is taken and 11 is not. Subtracting from the limit avoids
            // adding to a count that may be near the 64-bit end.
            if (*count > kMaxDecorations - static_cast<std::int64_t>(decor.decorInventory.size())) continue;
            for (std::int64_t i = 0; i < *count; ++i) {
                DecorData item = make(kind);
                // The inventory lists every decoration owned, the storage only those not placed;
                // both entries carry the same id.
                decor.decorInventory.push_back(item);
                decor.decorStorage.push_back(std::move(item));
            }
        }
    }
    if (placedItems) {
        for (const auto& [slot, kind] : *placedItems) {
            const std::string* kindText = kind.asString();
            if (kindText == nullptr) continue;
            DecorData item = make(*kindText);
            // Keyed by the converted room id, matching the keys of the expansion map.
            decor.decorPlaced[ConvertRoomID(slot)] = item;
            decor.decorInventory.push_back(std::move(item));
        }
    }
}

void GlissomLegacyMigration::MigrateUser(const Value& block) {
    eng::logInfo("Migrating User Data Bucket");
    const auto piggy = integer(block.find("piggyBankSavings")).value_or(0);
    const auto beetle = integer(block.find("beetleBankSavings")).value_or(0);
    // The larger of the two savings is kept, not their sum: 120 and 80 give 120. These fields sit
    // in the block itself, with no attributes level between.
    _data.userData.beetleBankSavings = static_cast<std::int32_t>(std::max(piggy, beetle));
}

void GlissomLegacyMigration::MigrateShop(const Value& block) {
    eng::logInfo("Migrating Shop Data Bucket");
    if (const auto version = integer(block.find("shopVersion"))) {
        _data.shopBucket.shopVersion = static_cast<std::int32_t>(*version);
    }
    const Value* packs = block.find("savedPackData");
    if (packs == nullptr || !packs->isObject()) return;
    for (const auto& [id, pack] : *packs->asObject()) {
        VerrinGamePlatform::Data::ShopBucketItemDatum datum;
        // Missing numbers become 0, and an entry the save already holds for this pack is replaced.
        datum.numPurchased = static_cast<std::int32_t>(integer(pack.find("numPurchased")).value_or(0));
        datum.firstShownTimestamp = integer(pack.find("firstShownTimestamp")).value_or(0);
        _data.shopBucket.itemDataDict[id] = datum;
    }
}

void GlissomLegacyMigration::MigrateRewardVideos(const Value& block) {
    eng::logInfo("Migrating fyberBucket/rewardVideoData Bucket");
    const auto watched = integer(block.find("totalVideosWatched")).value_or(0);
    // A missing or zero total leaves the save's own count in place.
    if (watched >= 1) _data.rewardVideoBucket.totalVideosWatched = watched;
}

void GlissomLegacyMigration::MassageCollection() {
    eng::logInfo("Massaging Collection Data Bucket");
    for (auto& [id, item] : _data.collectionBucket.attributes.collectionList.items) {
        // The level is copied before the stage moves up: stage 2 gives level 2 and stage 3, while
        // -1 gives level 0 and stage 0. A second run would shift the stages again, so this must
        // happen once per player.
        item.highestLevelReached = item.pediaClaimStage;
        if (item.pediaClaimStage == -1) item.highestLevelReached = 0;
        if (item.pediaClaimStage) *item.pediaClaimStage += 1;
    }
}

void GlissomLegacyMigration::MassageGoals() {
    eng::logInfo("Massaging Goal Data Bucket");
    // Moves each stored value up by one, so like the collection step it must not run twice on the
    // same save.
    for (auto& [goal, value] : _data.goalBucket.attributes.completed) ++value;
}

}  // namespace Glissom::Data::Server
