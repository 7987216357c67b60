#pragma once
// Part of the one-time move of a player of the older client: the older buckets are taken by key from
// the server's raw answer, parsed with the JSON reader (a player-chosen text that holds a bucket name
// or a brace changes nothing), and their summon, expansion, creature, nectar, storage, decoration,
// user, mission, mini-event, shop, collection, rewarded-video, tutorial and goal values are written
// into the current save document.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Json/Value.h"
#include "platform/Data/EntityDataItem.h"

namespace Glissom::Data::Server {

class GlissomGameData;

class GlissomLegacyMigration {
public:
    explicit GlissomLegacyMigration(GlissomGameData& data);

    // The first object under the key, searched depth first through the answer; none when absent.
    static std::optional<eng::json::Value> FindBucket(const eng::json::Value& answer, std::string_view key);
    // "g" and the id without its leading and trailing 'm' characters.
    static std::string ConvertRoomID(const std::string& roomID);
    // A flower of the converted sets becomes "setEgg_" and the part after the first '_'; '|' becomes '_'.
    static std::string ConvertFlowerID(const std::string& flowerID);

    // Runs the steps below on the raw answer; false when the answer is not JSON (nothing changes).
    bool Migrate(std::string_view rawAnswer);

    bool HadAnyDecorations = false;
    // The game clock's time stamp, against which a glowbug's remaining days are counted.
    std::int64_t Now = 0;
    // Hard currency owed for the remaining days of every glowbug, summed; stored in the player's
    // "migrationGlowbugPayout" only when above zero.
    std::int32_t RequiredHCPayout = 0;
    bool GlowbugWasFound = false;
    int CreaturesRead = 0;
    int CreaturesLeftOut = 0;
    // The older mini event's tutorial had been played.
    bool MiniEventTutorialPlayed = false;
    // Kept when the older event's rewards could not be converted: the converted reward lists and the
    // event's end time, for the game start-up to settle.
    std::optional<std::vector<std::vector<std::string>>> OldMiniEventRewardList;
    std::int64_t OldMiniEventEndStamp = 0;

    // The current record of an older creature; none for one that is not kept.
    std::optional<VerrinGamePlatform::Data::EntityDataItem> ConvertCreatureToEntityData(
        const eng::json::Value& creature);

private:
    void MigrateSummon(const eng::json::Value& block);
    void MigrateExpansion(const eng::json::Value& block, const eng::json::Value* collection);
    void MigrateCreatures(const eng::json::Value& block);
    void MigrateNectar(const eng::json::Value& block);
    void MigrateMiniEvent(const eng::json::Value& block);
    void MigrateTutorial(const eng::json::Value& block, const eng::json::Value* decorations);
    void MigrateStorage(const eng::json::Value& block);
    void MigrateMission(const eng::json::Value& block);
    void MigrateDecorations(const eng::json::Value& block);
    void MigrateUser(const eng::json::Value& block);
    void MigrateShop(const eng::json::Value& block);
    void MigrateRewardVideos(const eng::json::Value& block);
    void MassageCollection();
    void MassageGoals();

    GlissomGameData& _data;
};

}  // namespace Glissom::Data::Server
