// Loading every static-data table of a content pack scaled to 2,000 species and 20,000 records in all,
// as the foundation's table reads a table's text (field form, after-load steps, index by ID). The goal
// is 150 MB/s of table text or more on one core.
// GCC 12 at -O3 reports a false array-bounds error inside the tables' coroutine frames (the waiter list
// of a task awaited in DatabaseTable); nothing here indexes an array.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Warray-bounds"
#endif
#include <benchmark/benchmark.h>

#include <functional>
#include <string>
#include <vector>

#include "bench/Goal.h"
#include "bench/QuietEngine.h"
#include "engine/Json/Json.h"
#include "engine/Runtime/Engine.h"
#include "platform/Data/RecordTables.h"

namespace {

using namespace VerrinGamePlatform::Data;
using Quorrel::Groundwell::Data::DatabaseTable;


// Keeps the last three decimal digits of i, padded with zeros: 7 gives "007" and 1234 gives "234".
// Numbers 1,000 apart give the same text, so an ID for more records than that needs something in
// front. i must not be negative: -123 would make a four-character text, and the unsigned 3 - 4
// would wrap to a length that std::string refuses with an exception.
std::string n3(int i) {
    std::string s = std::to_string(i % 1000);
    return std::string(3 - s.size(), '0') + s;
}

// A table's text of `count` records made by `make`, written as the data tools write them.
template <class T>
std::string tableText(int count, const std::function<void(T&, int)>& make) {
    std::string text = "{\"DataValid\":true,\"_items\":[";
    for (int i = 0; i < count; ++i) {
        // A fresh record each turn, so a list that make appends to, such as the pool of a
        // SummoningPoolItem, starts empty and carries nothing over from the record before.
        T record;
        make(record, i);
        // The comma goes before each record but the first, so the array has no trailing comma, and
        // a count of 0 gives an empty array.
        if (i) text += ',';
        text += eng::json::toJsonField(record);
    }
    text += "]}";
    return text;
}

// texts and loaders run in parallel: texts[t] must be read by loaders[t], which holds because add
// pushes one of each. The loaders share one signature, so the timed loop can walk tables of
// different record types. bytes and records are sums over the tables, used for the throughput and
// for checking the load.
struct Pack {
    std::vector<std::string> texts;
    std::vector<std::function<std::size_t(const std::string&)>> loaders;
    std::size_t bytes = 0;
    int records = 0;

    // T cannot be deduced from a lambda passed as std::function, so callers name it. make runs
    // only inside this call; afterwards just the text stays, so a lambda that captures its
    // caller's locals by reference is never run after they are gone.
    template <class T>
    void add(int count, const std::function<void(T&, int)>& make) {
        texts.push_back(tableText<T>(count, make));
        bytes += texts.back().size();
        records += count;
        // Captures nothing: the record type is fixed by T. The table is made and destroyed within
        // the call, so each load starts empty, and building and freeing the records count in the
        // measured time.
        loaders.push_back([](const std::string& text) {
            DatabaseTable<T> table;
            // A refused text counts as no records, which leaves the caller's sum short of
            // Pack::records.
            if (!eng::json::fromJsonFieldOverwrite(text, table).ok()) return std::size_t{0};
            return static_cast<std::size_t>(table.Count());
        });
    }
};

// Each value comes from the record's index or is a constant, so each run loads the same text. The
// counts of the 21 tables add up to 20,000; a changed count moves the records and text_MB
// counters, and figures from before and after no longer compare.
Pack scaledPack() {
    const char* rarities[] = {"Common", "Uncommon", "Rare", "Epic", "Legendary"};
    const char* sizes[] = {"Small", "Medium", "Large"};
    Pack pack;
    pack.add<SpeciesItem>(2000, [&](SpeciesItem& s, int i) {
        // The letter advances every 1,000 records, which makes up for n3 repeating: 234 gives
        // "A234" and 1234 gives "B234". IDs stay distinct up to 26,000 species, after which the
        // letter is back at A.
        s.id = std::string(1, static_cast<char>('A' + i / 1000 % 26)) + n3(i);
        // Built from the ID, so the ID must be set first. The same order matters in the tables
        // below that derive titles, descriptions or sprite names from their ID.
        s.name = "SPECIES_" + s.id + "_NAME";
        // Ten species in a row share a region: species 1234 gets "S123". The 2,000 species thus
        // cover S000 to S199, exactly the setIDs of the 200 SetDetailsItem records.
        s.region = "S" + n3(i / 10);
        s.skeleton = i % 7;
        s.chancePerchFly = 30;
        s.perchDurationMax = 20;
        s.location = {"Europe", "Asia"};
        s.rarity = rarities[i % 5];
        s.size = sizes[i % 3];
        // Runs from 2.5 to 7.375 in steps of an eighth, which a float holds exactly.
        s.bodyLengthGame = 2.5f + static_cast<float>(i % 40) * 0.125f;
        s.displayOrder = i;
        s.canAccess = true;
        s.nectarTargetConstant = 40.5f;
        s.stageWait = 5.0f;
        s.stageWait0 = 1.0f, s.stageWait1 = 2.0f, s.stageWait2 = 4.0f, s.stageWait3 = 8.0f,
        s.stageWait4 = 16.0f;
        s.stageWait5 = 32.0f;
        s.stageYeild0 = 5, s.stageYeild1 = 10, s.stageYeild2 = 15, s.stageYeild3 = 20, s.stageYeild4 = 25;
        s.stageYeild5 = 30;
        s.fuseCost = 120;
        s.pediaStartReward = "SC:25";
        s.pediaStageReward = "SC:50";
        s.pediaFinishReward = "HC:2";
        s.remarkDifficulty = i % 4;
        s.remarkYieldTier = i % 3;
        s.babyScale = 0.6f;
        s.wyrmfellScale = 1.0f;
        // Species 0, 5, 10 and so on carry the ability and the others a dash. The rarity follows
        // the same i % 5, so the species with an ability are the "Common" ones.
        s.abilityID = i % 5 ? "-" : "ABILITY_NECTAR_BOOST";
        s.extraAbilityObj = {2, 300};
        s.tier3Cooldown = -1;
        s.flagList = {"meadow"};
        s.sciName = "Lepidoptera hortensis " + std::to_string(i);
        s.eggValue = 10 + i % 50;
        s.eggFlowerName = "set_1_010";
        s.pediaShim = {0, 0, 0};
        s.sex = "b";
    });
    pack.add<SetDetailsItem>(200, [](SetDetailsItem& s, int i) {
        s.id = "set_S" + n3(i);
        s.setID = "S" + n3(i);
        s.setName = "SET_" + s.setID + "_NAME";
        s.traitIndex = i + 1;
        s.completeReward = "decor_" + n3(i) + "A";
        s.maxReward = "decor_" + n3(i) + "B";
        s.specialReward = "HC:10";
        s.miniEventReward = "SC:150";
        s.unlockScore = i * 50;
        s.canAccess = 1;
        s.layMulti = 1;
        s.setType = 1 + i % 9;
        s.displayOrder = i;
        s.value = 20;
        s.flowerPercent = 100;
    });
    pack.add<SummoningDataItem>(300, [](SummoningDataItem& s, int i) {
        s.id = "rarity_" + std::to_string(i);
        s.index = i;
        s.traitID = "Common";
        s.percent = 50;
        s.flowerName = "FLOWER_RARITY_COMMON";
        s.value = 10;
        s.sets = {"S001", "S002", "S003"};
        s.flowerPercent = 50;
        s.traitType = "rarity";
    });
    pack.add<SummoningPoolItem>(500, [](SummoningPoolItem& s, int i) {
        s.id = "summon_" + std::to_string(i);
        s.summonsTier = i;
        // Six entries a pool, the first "new" and the rest species IDs. Pool 499 reaches i + k =
        // 504, so n3 does not wrap and each ID is one of the first thousand species.
        for (int k = 0; k < 6; ++k) s.pool.push_back({k, k == 0 ? "new" : "A" + n3(i + k), 3});
    });
    pack.add<DecorationItem>(2500, [](DecorationItem& d, int i) {
        d.id = "decor_" + std::to_string(i);
        d.title = "DECOR_" + std::to_string(i) + "_TITLE";
        d.sciName = "Mossy stone";
        d.desc = "DECOR_" + std::to_string(i) + "_DESC";
        // Twelve decorations in a row share a set name: decoration 25 gets "S002".
        d.setName = "S" + n3(i / 12);
        d.anchorX = 0.5f;
        d.effectName = "sparkle";
        d.active = 1;
        d.value = 60;
        d.spriteName = d.id;
        d.abilityID = "-";
        d.decorType = 1 + i % 10;
    });
    pack.add<MissionItem>(1000, [](MissionItem& m, int i) {
        m.id = "mission_" + std::to_string(i);
        m.groupID = i / 10;
        m.forceCost = 5;
        m.title = "MISSION_" + std::to_string(i) + "_TITLE";
        m.unlockScore = i * 3;
        m.time = 1.5f;
        m.baseReward = "SC:100";
        m.chanceBase = 1;
        m.restrictFlags = {"meadow"};
        m.startDesc = "MISSION_START";
        m.endDesc = "MISSION_END";
    });
    pack.add<GoalItem>(2000, [](GoalItem& g, int i) {
        g.id = "goal_" + std::to_string(i);
        g.tier = i % 3;
        g.name = "GOAL_" + std::to_string(i) + "_NAME";
        g.desc = "GOAL_" + std::to_string(i) + "_DESC";
        g.testID = "Goal_LayEgg";
        g.groupID = "lay_egg";
        g.testType = "Times_Sum";
        // The target is stored as text and starts at 1, so no goal has a target of zero.
        g.testValue = std::to_string(i + 1);
        g.reward = "SC:50";
        g.gameCenterID = "gc.glissom." + g.id;
        g.googlePlayID = "gp_" + g.id;
        g.active = true;
    });
    pack.add<BuffItem>(200, [](BuffItem& b, int i) {
        b.id = "B_BUFF_" + std::to_string(i);
        b.name = b.id + "_NAME";
        b.desc = b.id + "_DESC";
        b.iconName = "buff_icon";
        b.multipliers = "multEggTime:0.5,multFuseCost:0.75";
    });
    pack.add<ShopPackItem>(1500, [](ShopPackItem& p, int i) {
        p.id = "O_BASIC_" + std::to_string(i);
        p.title = p.id + "_TITLE";
        p.desc = p.id + "_DESC";
        p.shortSku = p.id;
        p.valueHC = 10.0f;
        p.priceCurrency = "HC_10";
        p.contents = {"set_1_020:1", "SC:200", "HC:5"};
        p.active = true;
        p.foregroundImage = "pack_fg";
        p.backgroundImage = "pack_bg";
        p.panelSize = {0};
        p.ShowValueText = true;
    });
    pack.add<ShopListItem>(300, [](ShopListItem& l, int i) {
        l.id = i;
        l.packs = {"O_BASIC_1", "O_BASIC_2", "O_BASIC_3"};
        l.sortStyle = "ordered";
    });
    pack.add<MiniEventRewardItem>(1000, [](MiniEventRewardItem& r, int i) {
        r.id = i;
        r.eventType = "GARDEN";
        r.eventDays = 5;
        r.points = i * 100;
        r.giftContents = {"SC:200", "HC:5"};
        r.giftSize = i % 2;
        r.hcValue = 10;
    });
    pack.add<MiscItem>(2000, [](MiscItem& m, int i) {
        m.id = i;
        m.key = "tuningKey" + std::to_string(i);
        // Records 0, 3, 6 and so on hold a bracketed list as text, the others a number as text:
        // record 4 holds "40".
        m.value = i % 3 ? std::to_string(i * 10) : "[50, 150, 400]";
    });
    pack.add<PerchItem>(3000, [](PerchItem& p, int i) {
        p.id = i;
        // Four perches share a marker and are told apart by priority 0 to 3: perches 4 to 7 all
        // belong to "branch_1".
        p.markerID = "branch_" + std::to_string(i / 4);
        p.slotID = "perch";
        p.position = {-2.25f, 1.5f, 0.0f};
        p.xScale = i % 2 ? 1 : -1;
        p.priority = i % 4;
    });
    pack.add<LunarPhaseItem>(8, [](LunarPhaseItem& l, int i) {
        l.id = std::to_string(i + 1);
        l.DisplayLocKey = "CALENDAR_MOON";
        l.SpeciesID = "A001";
        l.LunarPhase = "FullMoon";
    });
    pack.add<ZodiacPhaseItem>(12, [](ZodiacPhaseItem& z, int i) {
        z.id = std::to_string(i + 1);
        z.DisplayLocKey = "CALENDAR_ZODIAC";
        z.SpeciesID = "A002";
        z.ZodiacPhase = "Aries";
    });
    pack.add<SocialPointRewardItem>(500, [](SocialPointRewardItem& s, int i) {
        s.id = std::to_string(i);
        s.xpNeeded = std::to_string(i * 50);
        s.rewardItems = "SC:100";
    });
    pack.add<CreatureDetailItem>(200, [](CreatureDetailItem& c, int i) {
        c.id = "creature_" + std::to_string(i);
        c.name = c.id + "_NAME";
        c.iconName = c.id + "_icon";
        c.spriteName = c.id;
        c.sciName = "Rana hortensis";
        c.sketchName = c.id + "_sketch";
        c.desc = c.id + "_DESC";
        c.flavor = c.id + "_FLAVOR";
        c.unlock = c.id + "_UNLOCK";
    });
    pack.add<NectarFlowerItem>(100, [](NectarFlowerItem& n, int i) {
        n.id = i;
        n.displayName = "SHIFT_NAME";
        n.yeild = 20 * i;
        n.time = 5.0f * static_cast<float>(i);
        n.cost = i;
        n.unlock = i;
        n.upgradeCost = 100;
    });
    pack.add<EventDetailItem>(180, [](EventDetailItem& e, int i) {
        e.id = "event_" + std::to_string(i);
        e.eventType = "FLOWER";
        e.setID = "S001";
        e.setFlower = {"set_1_010", "set_1_020"};
        e.wispSpawnChances = {50, 30, 20};
        e.wispCaptureChances = {40, 30, 20};
        e.captureCost = 5;
        e.setFlowerChance = 0.25f;
        e.eventGiftChance = 0.1f;
    });
    pack.add<MiniEventCharacterNarrativeItem>(1000, [](MiniEventCharacterNarrativeItem& n, int i) {
        n.id = "quip_" + std::to_string(i);
        n.quipText = "QUIP_" + std::to_string(i);
        n.quipAnimation = "wave";
        n.displayDayin5Days = i % 5;
        n.displayDayin7Days = i % 7;
    });
    pack.add<AbilityItem>(1500, [](AbilityItem& a, int i) {
        a.id = "ABILITY_" + std::to_string(i);
        a.abilityType = i % 2 ? "SELF" : "OTHER";
        a.arg1 = 2;
        a.arg2 = 300;
        a.cooldown = 3600;
        a.abilityLevel = i % 5;
    });
    return pack;
}

// The engine and the pack are made before the loop, so writing the texts is not timed. The engine
// is declared first and therefore outlives the pack.
void LoadScaledContentPack(benchmark::State& state) {
    eng::Engine engine(bench::QuietEngine());
    const Pack pack = scaledPack();
    for (auto _ : state) {
        std::size_t loaded = 0;
        for (std::size_t t = 0; t < pack.texts.size(); ++t) loaded += pack.loaders[t](pack.texts[t]);
        // One sum checks all tables: if the species text were refused, loaded would be 18,000
        // instead of 20,000 and the run would be marked as failed rather than report a speed for
        // work not done.
        if (loaded != static_cast<std::size_t>(pack.records))
            state.SkipWithError("a table did not load whole");
        benchmark::DoNotOptimize(loaded);
    }
    // Set after the loop, when the iteration count is final. The bytes are those of the JSON text,
    // not of the records in memory. The goal below is judged on bytes_per_second, which exists
    // only because of this call.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * pack.bytes));
    state.counters["records"] = pack.records;
    state.counters["text_MB"] = static_cast<double>(pack.bytes) / 1e6;
    bench::bytesPerSecondAtLeast(state, 150e6);
}
BENCHMARK(LoadScaledContentPack)->Unit(benchmark::kMillisecond);

}  // namespace
