#include "game/Data/Server/GlissomLegacyMigration.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <map>
#include <vector>

#include "engine/Core/Log.h"
#include "game/Data/Server/GlissomGameData.h"
#include "game/Data/Server/GlissomSaveRepairs.h"

namespace Glissom::Data::Server {

namespace {

using eng::json::Value;
using VerrinGamePlatform::Data::DecorData;

const Value* attributes(const Value& block) {
    const Value* inner = block.find("attributes");
    return inner && inner->isObject() ? inner : nullptr;
}

std::optional<std::int64_t> integer(const Value* value) {
    return value ? value->asInt64() : std::nullopt;
}

std::optional<std::int64_t> integerText(const std::string& text) {
    std::int64_t n = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return n;
}

}  // namespace

GlissomLegacyMigration::GlissomLegacyMigration(GlissomGameData& data) : _data(data) {}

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

std::string GlissomLegacyMigration::ConvertRoomID(const std::string& roomID) {
    const auto first = roomID.find_first_not_of('m');
    if (first == std::string::npos) return "g";
    const auto last = roomID.find_last_not_of('m');
    return "g" + roomID.substr(first, last - first + 1);
}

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

bool GlissomLegacyMigration::Migrate(std::string_view rawAnswer) {
    const auto answer = Value::parse(rawAnswer);
    if (!answer) {
        eng::logError("[GlissomAccountProvider] The older client's answer is not JSON; nothing was migrated");
        return false;
    }
    if (auto block = FindBucket(*answer, "SummonData")) MigrateSummon(*block);
    if (auto block = FindBucket(*answer, "DecorData")) MigrateDecorations(*block);
    if (auto block = FindBucket(*answer, "userData")) MigrateUser(*block);
    if (auto block = FindBucket(*answer, "ShopData")) MigrateShop(*block);
    MassageCollection();
    if (auto block = FindBucket(*answer, "FyberData")) MigrateRewardVideos(*block);
    MassageGoals();
    return true;
}

void GlissomLegacyMigration::MigrateSummon(const Value& block) {
    eng::logInfo("Migrating Summon Data Bucket");
    const Value* attrs = attributes(block);
    if (attrs == nullptr) return;
    auto& summon = _data.summonBucket;
    auto counts = [attrs](const char* key) {
        std::map<std::string, std::int32_t> out;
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
    summon.spawnsInWorld = counts("frogFoodInWorld");
    for (const char* dropped : {"", "FROGFOOD_A", "FROGFOOD_B"}) summon.spawnsInWorld.erase(dropped);
    static const std::map<std::string, std::string> frogFood{{"FlyFat", "FROGFOOD_A"},
                                                             {"FlyThin", "FROGFOOD_B"},
                                                             {"FlyFatEvent", "FROGFOOD_EVENT_A"},
                                                             {"FlyThinEvent", "FROGFOOD_EVENT_B"}};
    for (const auto& [key, count] : counts("frogFood")) {
        const auto it = frogFood.find(key);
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
    HadAnyDecorations =
        (inventoryItems && !inventoryItems->empty()) || (placedItems && !placedItems->empty());
    auto& decor = _data.decorationBucket;
    // A copy: later unlocks must not change the shared table.
    if (HadAnyDecorations) decor.slotUnlocked = GlissomSaveRepairs::AllDecorSlots();
    int k = 0;
    auto make = [&k](const std::string& kind) {
        DecorData item;
        item.id = "DECOR_" + kind + std::to_string(k++);
        item.decorID = kind;
        return item;
    };
    if (inventoryItems) {
        for (const auto& [kind, countText] : *inventoryItems) {
            const std::string* text = countText.asString();
            const auto count = text ? integerText(*text) : std::nullopt;
            if (!count || *count < 1) continue;
            for (std::int64_t i = 0; i < *count; ++i) {
                DecorData item = make(kind);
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
            decor.decorPlaced[ConvertRoomID(slot)] = item;
            decor.decorInventory.push_back(std::move(item));
        }
    }
}

void GlissomLegacyMigration::MigrateUser(const Value& block) {
    eng::logInfo("Migrating User Data Bucket");
    const auto piggy = integer(block.find("piggyBankSavings")).value_or(0);
    const auto beetle = integer(block.find("beetleBankSavings")).value_or(0);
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
        datum.numPurchased = static_cast<std::int32_t>(integer(pack.find("numPurchased")).value_or(0));
        datum.firstShownTimestamp = integer(pack.find("firstShownTimestamp")).value_or(0);
        _data.shopBucket.itemDataDict[id] = datum;
    }
}

void GlissomLegacyMigration::MigrateRewardVideos(const Value& block) {
    eng::logInfo("Migrating fyberBucket/rewardVideoData Bucket");
    const auto watched = integer(block.find("totalVideosWatched")).value_or(0);
    if (watched >= 1) _data.rewardVideoBucket.totalVideosWatched = watched;
}

void GlissomLegacyMigration::MassageCollection() {
    eng::logInfo("Massaging Collection Data Bucket");
    for (auto& [id, item] : _data.collectionBucket.attributes.collectionList.items) {
        item.highestLevelReached = item.pediaClaimStage;
        if (item.pediaClaimStage == -1) item.highestLevelReached = 0;
        if (item.pediaClaimStage) *item.pediaClaimStage += 1;
    }
}

void GlissomLegacyMigration::MassageGoals() {
    eng::logInfo("Massaging Goal Data Bucket");
    for (auto& [goal, value] : _data.goalBucket.attributes.completed) ++value;
}

}  // namespace Glissom::Data::Server
