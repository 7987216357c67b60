// The static-data records: each reads exactly the keys of the data format (misspellings included), in
// order; ids are texts or integers as decimal text; the after-load steps parse their text fields, and a
// record with a value they cannot parse is logged and leaves the rest of its table loading.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Json/Json.h"
#include "engine/Json/Value.h"
#include "platform/Data/CustomNewsItem.h"
#include "platform/Data/ExtraPopulationItem.h"
#include "platform/Data/FyberRewardItem.h"
#include "platform/Data/GameMapData.h"
#include "platform/Data/LocaleToCurrencyCodeItem.h"
#include "platform/Data/MatrixDataItem.h"
#include "platform/Data/MissionBirdTextItem.h"
#include "platform/Data/RecordTables.h"
#include "platform/Data/RiggerDataItem.h"
#include "platform/Data/SketchItem.h"
#include "platform/Data/SocialPointEventItem.h"
#include "platform/Data/SummonFlowerItem.h"
#include "platform/Utilities/StringUtils.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace VerrinGamePlatform::Data;
using Quorrel::Groundwell::Data::DatabaseTable;

// The keys a record is written with, in order, joined by blanks.
template <class T>
std::string keysOf() {
    // Writes a default record and reads the text back, so the list comes from the real serialiser
    // and not from a second, hand-kept table. Fields without a value are written too: the value of
    // a MiscItem is unset here and its key is still expected.
    T record;
    auto tree = eng::json::Value::parse(eng::json::toJsonField(record));
    std::string keys;
    // The blank goes in front of every key but the first, so the result has none at either end and
    // can be compared as it stands.
    for (const auto& member : *tree->asObject()) keys += (keys.empty() ? "" : " ") + member.key;
    return keys;
}

// A table read from the text, as the foundation reads one.
template <class T>
std::vector<std::shared_ptr<T>> readTable(const std::string& items, bool* ok = nullptr) {
    // The argument is the inside of the list: records separated by commas, without the square
    // brackets. The helper adds those and the flag that marks the data as valid. The after-load
    // steps of the records run as part of this read, so tests see the parsed fields.
    DatabaseTable<T> table;
    auto result =
        eng::json::fromJsonFieldOverwrite(R"({"DataValid": true, "_items": [)" + items + "]}", table);
    // Lets a caller look at the outcome itself; by default the pointer is null and only the check
    // below reports a failure.
    if (ok) *ok = result.ok();
    EXPECT_TRUE(result.ok()) << result.message();
    // The shared pointers keep the records alive after the local table is gone.
    return table.GetAllItemsSynchronous(false);
}

TEST(RecordsTest, EachRecordHasTheKeysOfTheDataFormat) {
    // The keys are a string and not a pointer, because they are built while the table is filled
    // and each case has to own its text.
    struct Case {
        const char* record;
        std::string keys;
        const char* expected;
    };
    // Long key lists are split into several literals that the compiler joins without adding
    // anything, so the blank at the end of each piece is part of the expected text. Dropping one
    // would fuse two keys into one.
    const Case cases[] = {
        {"SpeciesItem", keysOf<SpeciesItem>(),
         "id name region skeleton chancePerchFly perchDurationMax location rarity size bodyLengthGame "
         "displayOrder "
         "canAccess nectarTargetConstant stageWait stageWait0 stageWait1 stageWait2 stageWait3 stageWait4 "
         "stageWait5 "
         "stageYeild0 stageYeild1 stageYeild2 stageYeild3 stageYeild4 stageYeild5 fuseCost pediaStartReward "
         "pediaStageReward pediaFinishReward remarkDifficulty remarkYieldTier babyScale wyrmfellScale "
         "abilityID "
         "extraAbilityObj tier3Cooldown flagList sciName eggValue eggFlowerName pediaShim sex"},
        {"SetDetailsItem", keysOf<SetDetailsItem>(),
         "id setID setName traitIndex completeReward maxReward specialReward miniEventReward unlockScore "
         "canAccess "
         "layMulti setType displayOrder value flowerPercent disableBuyFlower"},
        {"FlowerPercentItem", keysOf<FlowerPercentItem>(),
         "id index teir weight upgradeCost displayName symbolSuffix"},
        {"DecorationItem", keysOf<DecorationItem>(),
         "id title sciName fact desc setName anchorX anchorY effectName effectX active effectY value "
         "spriteName "
         "abilityID decorType"},
        {"CreatureDetailItem", keysOf<CreatureDetailItem>(),
         "id name iconName spriteName sciName sketchName desc flavor unlock"},
        {"NectarFlowerItem", keysOf<NectarFlowerItem>(),
         "id shiftDetails displayName yeild time cost unlock upgradeCost"},
        {"MissionItem", keysOf<MissionItem>(),
         "id cyclicMissions groupID forceCost title unlockScore time baseReward chanceBase active "
         "restrictFlags "
         "startDesc endDesc"},
        {"MissionExtraData", keysOf<MissionExtraData>(),
         "id Quips GenericYes GenericNo GenericInProgress GenericFailText ByeText ContextYes TimeTiers "
         "TrinketTeirs "
         "MissionGroupRewards"},
        {"GoalItem", keysOf<GoalItem>(),
         "id orderIndex tier name desc testID groupID testType testValue reward gameCenterID googlePlayID "
         "gameCenterIDStaging googlePlayIDStaging active currentProgress"},
        {"EventDetailItem", keysOf<EventDetailItem>(),
         "active id eventType setID setFlower numEventFlies frogFlowerChance initEventItemList unlockDelays "
         "wispIDs "
         "initalWispRolls wispSpawnChances wispCaptureChances wispColors wispMotherColors captureCost "
         "wispSpawnCooldown numWispSpawns minFunPerSpawn spawnFunArray eventIconImage eventPageURL "
         "extraEventText "
         "setFlowerChance eventGiftChance subEventPack birdEventSkin"},
        {"SocialPointRewardItem", keysOf<SocialPointRewardItem>(), "id xpNeeded rewardItems"},
        {"PerchItem", keysOf<PerchItem>(), "id markerID slotID position xScale priority"},
        {"AbilityItem", keysOf<AbilityItem>(), "id abilityType arg1 arg2 arg3 cooldown abilityLevel"},
        {"BuffItem", keysOf<BuffItem>(), "id name desc iconName multipliers weekendBonusURL"},
        {"SummoningDataItem", keysOf<SummoningDataItem>(),
         "id index traitID percent flowerName value sets flowerPercent traitType"},
        {"SummoningPoolItem", keysOf<SummoningPoolItem>(), "id summonsTier pool"},
        {"LunarPhaseItem", keysOf<LunarPhaseItem>(), "id DisplayLocKey SpeciesID LunarPhase"},
        {"ZodiacPhaseItem", keysOf<ZodiacPhaseItem>(), "id DisplayLocKey SpeciesID ZodiacPhase"},
        {"MiscItem", keysOf<MiscItem>(), "id key value"},
        {"MiscDictionaries", keysOf<MiscDictionaries>(),
         "id hurryTiers hcscConversion scPerMin premFrogRollTiers basicGiftTiers beeflyStageDetails "
         "beeflyRewards "
         "customItemValues dailyEntitySpawnPool pediaImageTiers nectarRarityMultipliers layEggRarityCost "
         "wispCaptureGoalRewards scoreMilestoneGifts videoChestRewardItems videoChestCategoryPoolItems"},
        {"HurryTierItem", keysOf<HurryTierItem>(), "index numIterations seconds"},
        {"WispCaptureGoalRewards", keysOf<WispCaptureGoalRewards>(), "index rewards"},
        {"VideoChestRewardItem", keysOf<VideoChestRewardItem>(), "index rewardID quantity rewardType"},
        {"ShopListItem", keysOf<ShopListItem>(), "id packs sortStyle"},
        {"HCShopListItem", keysOf<HCShopListItem>(), "id packs sortStyle"},
        {"ShopOfferItem", keysOf<ShopOfferItem>(), "id score packs duration daysCooldown purchaseCooldown"},
        {"ShopPackItem", keysOf<ShopPackItem>(),
         "id title ribbonText desc valueUSD priceUSD shortSku valueHC priceCurrency contents active maxBuys "
         "minLevel "
         "maxLevel relatedSpecies foregroundImage backgroundImage panelSize isGlobalPack dailyMaxBuys "
         "isMiniEventPack "
         "noSheen weeklyRotation giftAC ShowValueText"},
        {"MiniEventSeedItem", keysOf<MiniEventSeedItem>(), "id common uncommon rare epic legendary"},
        {"MiniEventWispItem", keysOf<MiniEventWispItem>(), "id common uncommon rare epic legendary"},
        {"MiniEventMiscItem", keysOf<MiniEventMiscItem>(), "id value"},
        {"MiniEventRewardItem", keysOf<MiniEventRewardItem>(),
         "id eventType eventDays points giftContents giftSize hcValue"},
        {"MiniEventCharacterItem", keysOf<MiniEventCharacterItem>(),
         "id name desc skinID narrativeIDs characterQuips seedQuips harvestQuips rewardQuips"},
        {"MiniEventCharacterNarrativeItem", keysOf<MiniEventCharacterNarrativeItem>(),
         "id quipText quipAnimation displayDayin5Days displayDayin7Days"},
        {"GameMapData", keysOf<GameMapData>(), "LayerData MapItemData"},
        {"MapDataItem", keysOf<MapDataItem>(),
         "ZPos YPos scaleY rotation scaleX XPos HexColor LayerID SymbolID GUID isMarker isTiled tileSizeX "
         "tileSizeY "
         "materialID"},
        {"MatrixDataItem", keysOf<MatrixDataItem>(), "a b c d tx ty"},
        {"RiggerDataItem", keysOf<RiggerDataItem>(), "Name SpriteName x y z w h"},
        {"CustomNewsItem", keysOf<CustomNewsItem>(),
         "id discussLink imageUrl isActive isEmailSignUp claimItems repushDelay activeScore title body"},
        {"ExtraPopulationItem", keysOf<ExtraPopulationItem>(), "id publisher extraPopulation hdCost"},
        {"FyberRewardItem", keysOf<FyberRewardItem>(), "id prize1 chance1 prize2 chance2"},
        {"LocaleToCurrencyCodeItem", keysOf<LocaleToCurrencyCodeItem>(), "id code"},
        {"MissionBirdTextItem", keysOf<MissionBirdTextItem>(),
         "id quips genericYes contextYes genericNo genericInProgress genericFailText byeText timeTiers "
         "trinketTiers "
         "groupDetails"},
        {"SketchItem", keysOf<SketchItem>(), "id spriteName width height"},
        {"SocialPointEventItem", keysOf<SocialPointEventItem>(), "id checkFunc points pointsCap"},
    };
    // The whole text is compared, so a key that is missing, added, renamed or moved fails.
    // Misspelled keys such as "teir" belong to the format: correcting one would stop the existing
    // data from reaching its field.
    for (const Case& c : cases) EXPECT_EQ(c.keys, c.expected) << c.record;
}

TEST(RecordsTest, MisspelledKeysReadIntoTheirFields) {
    // The texts give only a few keys. The others may be absent without making the read fail.
    auto species = readTable<SpeciesItem>(R"({"id": "A01", "stageYeild3": 40, "stageWait2": 1.5})");
    EXPECT_EQ(species[0]->stageYeild3, 40);
    EXPECT_FLOAT_EQ(species[0]->stageWait2, 1.5f);
    EXPECT_EQ(readTable<FlowerPercentItem>(R"({"id": "t1", "teir": 50})")[0]->teir, 50);
    EXPECT_EQ(readTable<NectarFlowerItem>(R"({"id": 2, "yeild": 120})")[0]->yeild, 120);
    // Here the misspelled key names a list of nested records, so both the list and a field within
    // its element are checked.
    auto extra =
        readTable<MissionExtraData>(R"({"id": 0, "TrinketTeirs": [{"index": 1, "numMissions": 3}]})");
    ASSERT_EQ(extra[0]->TrinketTeirs.size(), 1u);
    EXPECT_EQ(extra[0]->TrinketTeirs[0].numMissions, 3);
}

TEST(RecordsTest, IntegerIdsAreFoundAsDecimalText) {
    DatabaseTable<PerchItem> table;
    ASSERT_TRUE(
        eng::json::fromJsonFieldOverwrite(
            R"({"DataValid": true, "_items": [{"id": 7, "position": [1, 2.5, -3]}, {"id": -2}]})", table)
            .ok());
    // The id is the number 7 in the data but is looked up as text.
    auto perch = table.GetItemSynchronous("7");
    ASSERT_NE(perch, nullptr);
    // The three numbers are taken in the order x, y, z.
    EXPECT_EQ(perch->GetPos(), (eng::Vector3{1.0f, 2.5f, -3.0f}));
    ASSERT_NE(table.GetItemSynchronous("-2"), nullptr);
    // The second record has no position, so there is nothing to read the coordinates from, and
    // GetPos() throws instead of answering the origin.
    EXPECT_THROW(table.GetItemSynchronous("-2")->GetPos(), std::out_of_range);
    // Lookup compares texts, not numbers: 7 is stored as "7", so "07" finds nothing.
    EXPECT_EQ(table.GetItemSynchronous("07"), nullptr);
}

TEST(RecordsTest, ParseItemAmount) {
    using VerrinGamePlatform::Utilities::StringUtils;
    EXPECT_EQ(StringUtils::ParseItemAmount("HC:1"), (std::pair<std::string, int>{"HC", 1}));
    // Blanks are removed around both the name and the number.
    EXPECT_EQ(StringUtils::ParseItemAmount("  HC :  5 "), (std::pair<std::string, int>{"HC", 5}));
    // Only the first two parts count; whatever follows a second colon is ignored.
    EXPECT_EQ(StringUtils::ParseItemAmount("a:2:3"), (std::pair<std::string, int>{"a", 2}));
    // Without a colon the name is lost as well: the answer is an empty name and 0, the same as for
    // empty text. A caller cannot tell the two apart.
    EXPECT_EQ(StringUtils::ParseItemAmount("HC"), (std::pair<std::string, int>{"", 0}));
    EXPECT_EQ(StringUtils::ParseItemAmount(""), (std::pair<std::string, int>{"", 0}));
    // Negative amounts pass through, so a caller that needs a positive count must check for
    // itself.
    EXPECT_EQ(StringUtils::ParseItemAmount("a:-4"), (std::pair<std::string, int>{"a", -4}));
    // Once there is a colon, a bad number throws. That covers letters, nothing at all, and a value
    // too large for an int, as 99999999999 is far above 2147483647. Code that parses data from
    // outside has to catch this, as the after-load steps tested below do.
    EXPECT_ANY_THROW(StringUtils::ParseItemAmount("a:x"));
    EXPECT_ANY_THROW(StringUtils::ParseItemAmount("a:"));
    EXPECT_ANY_THROW(StringUtils::ParseItemAmount("a:99999999999"));
}

// Adds the engine and the captured log, which these tests need because a bad record shows itself
// only through a logged line and default values.
class RecordsAfterLoadTest : public test::EngineTest {};

TEST_F(RecordsAfterLoadTest, SocialRewardsParseAndABadCountStopsOnlyItsRecord) {
    // Three records with the bad one in the middle, so that the third proves that loading went on.
    auto rewards = readTable<SocialPointRewardItem>(
        R"({"id": "1", "rewardItems": " HC : 5 "}, {"id": "2", "rewardItems": "HC:lots"}, {"id": "3", "rewardItems": "SC:20:9"})");
    ASSERT_EQ(rewards.size(), 3u);
    EXPECT_EQ(rewards[0]->RewardItems, (std::pair<std::string, int>{"HC", 5}));
    // The failed record stays in the table with its defaults, an empty name and 0, so positions in
    // the list do not shift.
    EXPECT_EQ(rewards[1]->RewardItems, (std::pair<std::string, int>{"", 0}));
    // "SC:20:9" is accepted as 20, since this field follows the looser rule of ParseItemAmount.
    EXPECT_EQ(rewards[2]->RewardItems, (std::pair<std::string, int>{"SC", 20}));
    EXPECT_TRUE(log.contains("[SocialPointRewardItem] Bad rewardItems 'HC:lots' in record 2"));
}

TEST_F(RecordsAfterLoadTest, ShopPackContentsNeedExactlyOneColon) {
    // The first pack mixes good and bad entries: two plain ones, one with two colons, one with
    // none, and one with blanks to trim.
    auto packs = readTable<ShopPackItem>(
        R"({"id": "O_BASIC_001", "contents": ["HC:50", "decor_007A:1", "a:b:c", "plain", " sc : 7 "]},
           {"id": "O_BASIC_002", "contents": ["HC:many"]}, {"id": "O_BASIC_003", "contents": ["SC:1"]})");
    ASSERT_EQ(packs.size(), 3u);
    const auto& c = packs[0]->Contents;
    // Bad entries are kept as empty ones, so Contents lines up with contents index by index.
    ASSERT_EQ(c.size(), 5u);
    EXPECT_EQ(c[0].itemName, "HC");
    EXPECT_EQ(c[0].itemCount, 50);
    EXPECT_EQ(c[1].itemName, "decor_007A");
    // Stricter than ParseItemAmount: "a:b:c" has two colons and gives an empty entry, where the
    // other would try to read "b" as the amount.
    EXPECT_EQ(c[2].itemName, "");
    EXPECT_EQ(c[3].itemCount, 0);
    EXPECT_EQ(c[4].itemName, "sc");
    EXPECT_EQ(c[4].itemCount, 7);
    // "HC:many" has the right shape but a bad count, and then the name is dropped too, so no entry
    // is left with a name and no amount.
    EXPECT_EQ(packs[1]->Contents[0].itemName, "");
    EXPECT_EQ(packs[2]->Contents[0].itemCount, 1) << "the table goes on after a bad count";
    EXPECT_TRUE(log.contains("[ShopPackItem] Bad count in 'HC:many' of pack O_BASIC_002"));
}

TEST_F(RecordsAfterLoadTest, ShopPackIdsAreTrimmed) {
    auto lists =
        readTable<ShopListItem>(R"({"id": 1, "packs": [" O_BASIC_001 ", "O_HC1"], "sortStyle": "ordered"})");
    // The trimmed ids go into a second list, while the one read from the data keeps its blanks.
    // Lookups should use the trimmed list, or " O_BASIC_001 " would match no pack.
    EXPECT_EQ(lists[0]->Packs, (std::vector<std::string>{"O_BASIC_001", "O_HC1"}));
    EXPECT_EQ(lists[0]->packs[0], " O_BASIC_001 ");
    auto hc = readTable<HCShopListItem>(R"({"id": 4, "packs": ["\tO_HC2"]})");
    // A tab counts as a blank for trimming, not only the space.
    EXPECT_EQ(hc[0]->Packs, (std::vector<std::string>{"O_HC2"}));
    EXPECT_EQ(hc[0]->ID(), "4");
    auto offers =
        readTable<ShopOfferItem>(R"({"id": "LTO1", "packs": ["O_LTO_001 "], "duration": 5000000000})");
    EXPECT_EQ(offers[0]->Packs, (std::vector<std::string>{"O_LTO_001"}));
    // Five thousand million does not fit into 32 bits, whose signed limit is 2147483647, so this
    // fails if the field is ever narrowed.
    EXPECT_EQ(offers[0]->duration, 5000000000);
}

TEST_F(RecordsAfterLoadTest, BuffMultipliersStopAtTheFirstBadItem) {
    // The three cases are a good text with uneven blanks, one that breaks in the middle, and an
    // empty one.
    auto buffs = readTable<BuffItem>(
        R"({"id": "B_FAST", "multipliers": "multEggTime: 0.5, multFuseCost:0.75"},
           {"id": "B_BAD", "multipliers": "multCoinHarvest:2,multEggTime:fast,multFuseCost:3"},
           {"id": "B_NONE", "multipliers": ""})");
    ASSERT_EQ(buffs[0]->Multipliers.size(), 2u);
    // The blank after the comma is trimmed; left in place, the name would not match.
    EXPECT_EQ(buffs[0]->Multipliers[1].multiplierName, "multFuseCost");
    EXPECT_FLOAT_EQ(buffs[0]->Multipliers[0].coefficient, 0.5f);
    // The first multiplier is kept, "fast" cannot be read as a number, and the good third one is
    // never reached. The order within the text therefore decides how much of a faulty buff
    // survives.
    ASSERT_EQ(buffs[1]->Multipliers.size(), 1u);
    EXPECT_TRUE(log.contains(
        "Incorrect format when trying to parse buff data's coefficient. Item: multEggTime:fast"));
    // Empty text means no multipliers, not one with an empty name.
    EXPECT_TRUE(buffs[2]->Multipliers.empty());
}

TEST_F(RecordsAfterLoadTest, CalendarPhasesTakeTheirPhaseFromTheId) {
    auto moons = readTable<LunarPhaseItem>(
        R"({"id": "5", "SpeciesID": "L05", "LunarPhase": "Full"}, {"id": "moon", "SpeciesID": "L09"})");
    // The id "5" gives the phase; the text in LunarPhase is only data beside it.
    EXPECT_EQ(moons[0]->lunarPhaseID, VerrinGamePlatform::Enumerations::LunarPhaseID::FullMoon);
    // An id that is not a number leaves -1, which is no named phase, so code that switches on the
    // phase or uses it as an index has to allow for it.
    EXPECT_EQ(static_cast<int>(moons[1]->lunarPhaseID), -1);
    EXPECT_TRUE(log.contains("[LunarPhaseItem] Bad id 'moon'"));
    auto signs = readTable<ZodiacPhaseItem>(R"({"id": "12", "ZodiacPhase": "Pisces"})");
    EXPECT_EQ(signs[0]->zodiacPhaseID, VerrinGamePlatform::Enumerations::ZodiacPhaseID::Pisces);
    // Reading the phase does not change the id, which stays the text the table is searched by.
    EXPECT_EQ(signs[0]->ID(), "12");
}

TEST(RecordsTest, GoalsAsAchievements) {
    GoalItem goal;
    goal.gameCenterID = "gc.goal.1";
    goal.testValue = "12";
    // The achievement id is the Game Center one, although a goal also has fields for Google Play
    // and for staging.
    EXPECT_EQ(goal.AchievementID(), "gc.goal.1");
    EXPECT_EQ(goal.TargetValue(), 12);
    goal.testValue = "abc";
    // A target that cannot be read falls back to 1 and not 0, so such a goal is not already met at
    // a progress of 0.
    EXPECT_EQ(goal.TargetValue(), 1);
    EXPECT_FALSE(goal.IsGoogleIncremental());
    // Two to the power of 40 is beyond 32 bits, so this shows that progress is kept in 64 bits all
    // the way.
    goal.SetCurrentValue(1LL << 40);
    EXPECT_EQ(goal.currentProgress, 1LL << 40);
}

TEST(RecordsTest, SummonFlowerTraitTypesCompareExactly) {
    using VerrinGamePlatform::Enumerations::SummonFlowerType;
    // One flower is used for all cases, so the type must be worked out from the current text at
    // each call and not remembered from the first.
    SummonFlowerItem flower;
    // "Set" with a capital is not "set" and falls to Special, as does empty text. A slip of case
    // in the data therefore raises no error and quietly changes the kind of flower.
    const std::pair<const char*, SummonFlowerType> cases[] = {{"set", SummonFlowerType::Region},
                                                              {"rarity", SummonFlowerType::Rarity},
                                                              {"size", SummonFlowerType::Size},
                                                              {"Set", SummonFlowerType::Special},
                                                              {"", SummonFlowerType::Special}};
    for (const auto& [word, type] : cases) {
        flower.traitType = word;
        EXPECT_EQ(flower.TraitType(), type) << word;
    }
}

TEST(RecordsTest, MiscValuesTellNoValueFromEmptyText) {
    // Three ways to say little: an explicit null, an empty text and a key left out. Null and the
    // missing key both give no value, while the empty text is a value of its own.
    auto items =
        readTable<MiscItem>(R"({"id": 1, "key": "a", "value": null}, {"id": 2, "key": "b", "value": ""},
                                        {"id": 3, "key": "c"})");
    EXPECT_FALSE(items[0]->value.has_value());
    // Compared as an optional, so this fails both when the value is missing and when it is not
    // empty.
    EXPECT_EQ(items[1]->value, std::optional<std::string>(""));
    EXPECT_FALSE(items[2]->value.has_value());
    EXPECT_EQ(items[2]->ID(), "3");
}

}  // namespace
