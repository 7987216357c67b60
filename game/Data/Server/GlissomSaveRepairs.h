#pragma once
// The operations on the game's save document that the account provider runs after a user record has
// been loaded: the save-schema upgrades (every step whose version the old save falls under, in order,
// in one call) and the repairs of saves that an earlier fault duplicated. It works on the document and
// public data it is given and leaves flags that the game start-up reads.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Glissom::Data::Server {

class GlissomGameData;
class GlissomPublicData;

class GlissomSaveRepairs {
public:
    GlissomSaveRepairs(GlissomGameData& data, GlissomPublicData& publicData);

    // The upgrade asks the game start-up to grant extra decorations / repair a goal's data.
    bool GiveExtraDecorations = false;
    bool FixPerfectionistGoalData = false;
    // Runs the legacy migration for saves of the older client; unset, that step is skipped.
    std::function<void()> MigrateData;

    // The decoration slot ids of the older client's tables.
    static const std::vector<std::string>& AllDecorSlots();
    static const std::vector<std::string>& NewDecorSlots();

    // Stamps the current schema version and applies every step the loaded version falls under.
    // `now` is the game clock's time stamp and `secondsSinceMidnight` its seconds since local midnight.
    void UpgradeToNewSchema(std::int64_t now, std::int64_t secondsSinceMidnight);

    // Repairs of duplicated data; true when the tutorial list showed the duplication and was repaired.
    bool DataDuplicationChecker();
    void FixPlayerCreatureData();
    void FixPlayerCreatureDataByGUIDValue();

    // The login streak from the daily-reward calendar; answers the longest streak seen (up to 10).
    int RectifyLoginStreak(std::int64_t now, std::int64_t secondsSinceMidnight);

private:
    bool GrantStreakGoals(int days, bool& gave68, bool& gave69);
    void ExpansionScoreStep();
    void RenumberCreatures();

    GlissomGameData& _data;
    GlissomPublicData& _public;
};

}  // namespace Glissom::Data::Server
