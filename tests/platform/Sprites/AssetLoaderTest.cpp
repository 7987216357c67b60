// The sprite loader's primitives, set atlases, sizes, the shared skeletal-atlas load and the per-kind
// getters.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/Animation/SkeletonAtlasAsset.h"
#include "engine/Tasks/CancelToken.h"
#include "engine/Tasks/OperationCanceledException.h"
#include "engine/Text/Format.h"
#include "platform/Data/SummonFlowerItem.h"
#include "platform/Enumerations/Rarity.h"
#include "platform/Enumerations/Size.h"
#include "platform/Sprites/SkeletonScaleLookup.h"
#include "tests/support/AssetLoaderFixture.h"

namespace {

using VerrinGamePlatform::Sprites::LevelLockState;

class AssetLoaderTest : public test::AssetLoaderFixture {};

TEST_F(AssetLoaderTest, SpeciesSpritesComeFromTheSetAtlasByTheWholeId) {
    // Two names are here for the edge cases: 104 has its bare picture but no pupa, and 0124 shares
    // its first three characters with 012, so cutting the sprite name down to the set key would
    // return the wrong picture.
    addAtlas(setAtlasAddress("Meadow"),
             {"012", "012-butterfly", "012-portrait", "012-caterpillar", "012-pupa", "0124", "104"});
    start();
    struct Case {
        const char* name;
        AssetLoader::SpriteTask task;
        const char* expected;
    };
    // All eight requests are made while the array is initialised, before the loop waits for the
    // first, so the cases also cover several requests for one atlas made back to back.
    Case cases[] = {
        {"small", loader.GetSmallButterflySprite("012"), "012"},
        {"large", loader.GetLargeButterflySprite("012"), "012-butterfly"},
        {"portrait", loader.GetPortraitButterflySprite("012"), "012-portrait"},
        {"caterpillar", loader.GetCaterpillarSprite("012"), "012-caterpillar"},
        {"pupa", loader.GetPupaSprite("012"), "012-pupa"},
        {"missing suffix", loader.GetPupaSprite("104"), "<none>"},
        // The set is found by the first three characters, the sprite by the whole id.
        {"long id", loader.GetSmallButterflySprite("0124"), "0124"},
        {"unknown species", loader.GetSmallButterflySprite("999"), "<none>"},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(nameOf(spriteOf(c.task)), c.expected);
    }
    // Checked after the loop so that it covers every case above, including the two that find
    // nothing.
    EXPECT_TRUE(log.lines(eng::LogType::Error).empty()) << "a missing picture is nothing, never an error";
}

TEST_F(AssetLoaderTest, ASpriteAskedForTwiceLoadsItsAtlasOnce) {
    addAtlas(address("shopAtlasPath"), {"Shop_Pack"});
    start();
    auto first = spriteOf(loader.GetShopSprite("Shop_Pack"));
    auto second = spriteOf(loader.GetShopSprite("Shop_Pack"));
    ASSERT_NE(first, nullptr);
    // This compares pointers, not names: two separate loads could each give a sprite called
    // Shop_Pack, and only the same object shows that the cache answered.
    EXPECT_EQ(first, second) << "one sprite object through the atlas cache";
    // The count is read once both requests are done; a second load of the atlas would make it 2.
    EXPECT_EQ(engine.content().readCount(address("shopAtlasPath")), 1);
    // With the atlas already loaded, an empty name and a name it lacks both end as no sprite
    // rather than as a fault.
    EXPECT_EQ(nameOf(spriteOf(loader.GetShopSprite(""))), "<none>");
    EXPECT_EQ(nameOf(spriteOf(loader.GetShopSprite("Absent"))), "<none>");
}

TEST_F(AssetLoaderTest, StrictGettersFailOnAMissingAddressKeyAndLenientOnesGiveNothing) {
    start();
    // The argument order differs between the two forms: here the address key comes first and the
    // sprite name second, while TryGetSpriteFromAtlas below takes the sprite name first.
    auto strict = AssetLoader::FromAddressKey("noSuchAtlasKey", "x", {});
    // No frame has been ticked yet, so the missing key must be noticed before any load is begun.
    ASSERT_TRUE(strict.isCompleted());
    EXPECT_TRUE(strict.isFaulted()) << "the task faults; the call itself does not throw";
    // Reading the result is what raises the stored exception; a caller that neither reads nor
    // tests the task would not notice the missing key.
    EXPECT_THROW(strict.result(), std::out_of_range);
    EXPECT_EQ(nameOf(spriteOf(loader.TryGetSpriteFromAtlas("x", "noSuchAtlasKey", {}))), "<none>");
    // Keys the table holds but whose atlas the content lacks: nothing, for strict and lenient alike.
    EXPECT_EQ(nameOf(spriteOf(loader.GetSetBackingSprite("overview_back_Rare_1"))), "<none>");
    EXPECT_EQ(nameOf(spriteOf(loader.GetSocialHUDSprite("x"))), "<none>");
    // Neither the strict failure nor the lenient misses above may write an error line; the strict
    // one is reported through its task alone.
    EXPECT_TRUE(log.lines(eng::LogType::Error).empty());
}

TEST_F(AssetLoaderTest, CreatureSpritesOfThisGameReadTheCreatureIconAtlas) {
    // The names follow no common spelling (bumbleBee but Icon_Bumblebee, Carpenterbee but
    // Icon_Carpenterbee), so an icon name can't be built from the plain one. The glow bug has no
    // Icon_ name at all: its picture is stage 1 and its icon stage 3.
    addAtlas(address("creatureIcons"), {"beeflyb", "Icon_BeeFly", "Carpenterbee", "Icon_Carpenterbee",
                                        "bumbleBee", "Icon_Bumblebee", "Glowbug_Stage1", "Glowbug_Stage3"});
    start();
    struct Case {
        AssetLoader::SpriteTask task;
        const char* expected;
    };
    Case cases[] = {{loader.GetBeeFlySprite(), "beeflyb"},
                    {loader.GetBeeFlyIconSprite(), "Icon_BeeFly"},
                    {loader.GetCarpenterBeeSprite(), "Carpenterbee"},
                    {loader.GetCarpenterBeeIconSprite(), "Icon_Carpenterbee"},
                    {loader.GetBumbleBeeSprite(), "bumbleBee"},
                    {loader.GetBumbleBeeIconSprite(), "Icon_Bumblebee"},
                    {loader.GetGlowBugSprite(), "Glowbug_Stage1"},
                    {loader.GetGlowBugIconSprite(), "Glowbug_Stage3"}};
    for (Case& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(nameOf(spriteOf(c.task)), c.expected);
    }
}

TEST_F(AssetLoaderTest, ACancelledLoadRaisesExceptForTheSetAndSketchAtlases) {
    addAtlas(address("shopAtlasPath"), {"Shop_Pack"});
    // All three atlases exist in the content, so a null result further down can come only from the
    // cancellation and not from a missing atlas.
    addAtlas(setAtlasAddress("Meadow"), {"012"});
    addAtlas(address("sketchesAtlasPath"), {"sketch"});
    start();
    eng::CancelSource source;
    auto shop = loader.GetShopSprite("Shop_Pack", source.token());
    auto setAtlas = loader.GetGlissompediaSetAtlas("Meadow", source.token());
    auto sketches = loader.GetSketchAtlas(source.token());
    // The cancel falls after the three requests and before the first tick, so it reaches loads
    // that have been asked for but not yet delivered.
    source.cancel();
    ASSERT_TRUE(test::tickUntilDone(engine, shop));
    // A try block stands here instead of EXPECT_THROW because the message is checked too. FAIL()
    // returns from the test, so a result that does not raise can't slip through to the later
    // checks.
    try {
        shop.result();
        FAIL() << "the cancellation raises";
    } catch (const eng::OperationCanceledException& error) {
        EXPECT_STREQ(error.what(), "Cancellation requested during asset load.");
    }
    ASSERT_TRUE(test::tickUntilDone(engine, setAtlas));
    // For the set and sketch atlases a caller sees cancellation as a null atlas, the same answer a
    // missing atlas gives, and must test for null rather than catch.
    EXPECT_EQ(setAtlas.result(), nullptr);
    ASSERT_TRUE(test::tickUntilDone(engine, sketches));
    EXPECT_EQ(sketches.result(), nullptr);
}

TEST_F(AssetLoaderTest, AnUnknownSpeciesLooksForTheSetNamedInvalid) {
    // Only the set name falls back to "invalid"; the sprite is still looked up by the id that was
    // asked for, which is why the atlas holds a picture called 999.
    addAtlas(setAtlasAddress("invalid"), {"999"});
    start();
    EXPECT_EQ(nameOf(spriteOf(loader.GetSmallButterflySprite("999"))), "999")
        << "the set of an unknown species is \"invalid\"";
    // The opposite case: 012 is a known species, so its real set is asked for and the "invalid"
    // atlas does not stand in when Meadow has none.
    auto atlas = loader.GetSetAtlasForSpeciesID("012", {});
    ASSERT_TRUE(test::tickUntilDone(engine, atlas));
    EXPECT_EQ(atlas.result(), nullptr) << "no atlas for the set Meadow";
}

TEST_F(AssetLoaderTest, SpriteSizesComeFromThePackagedTable) {
    // Sizes are keyed by the full picture path: the sets path, the set name, then the species id
    // with ".png".
    const std::string path012 = address("glissompediaSetsPath") + "/Meadow/012.png";
    // The raw string breaks off right after an opening quote so that the path becomes the JSON
    // key. The malformed "odd" entry sits between two good ones to show that it is skipped without
    // losing its neighbours.
    content.write("resources/spriteSizes.json", R"({")" + path012 + R"(": {"Item1": 300, "Item2": 200},
        "odd": {"Item1": "wide"}, "other.png": {"Item1": 5, "Item2": 7}})");
    start();
    struct Case {
        std::string path;
        eng::Vector2 size;
    };
    const Case cases[] = {
        {path012, {300, 200}}, {"other.png", {5, 7}}, {"odd", {0, 0}}, {"absent.png", {0, 0}}};
    // A skipped entry and a path that was never listed look the same to the caller: both give (0,
    // 0).
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(loader.GetSpriteSizeForAddressablePath(c.path).x, c.size.x);
        EXPECT_EQ(loader.GetSpriteSizeForAddressablePath(c.path).y, c.size.y);
    }
    // The species id is expanded to the same path as the first entry, so its Item1 of 300 is the
    // width. 104 has no entry and falls to zero.
    EXPECT_EQ(loader.GetSpriteSizeForSpeciesID("012").x, 300.0f) << "unscaled without a scale lookup";
    EXPECT_EQ(loader.GetSpriteSizeForSpeciesID("104").x, 0.0f);
}

TEST_F(AssetLoaderTest, WithoutTheSizesResourceEverySizeIsZero) {
    // The sizes resource is deliberately not written before start(); the loader must still start,
    // with an empty table that answers every path as absent.
    start();
    EXPECT_TRUE(loader.spriteSizes().empty());
    EXPECT_EQ(loader.GetSpriteSizeForSpeciesID("012").x, 0.0f);
}

TEST_F(AssetLoaderTest, AScaleLookupScalesTheSpeciesSize) {
    // The two factors differ so that swapped axes would show: 30 x 20 becomes 60 x 10, whereas
    // swapping the factors would give 15 x 40.
    class Doubling : public VerrinGamePlatform::Sprites::SkeletonScaleLookup {
    public:
        eng::Vector2 GetScaleForSpecies(std::string_view) const override { return {2.0f, 0.5f}; }
    } doubling;
    content.write("resources/spriteSizes.json", R"({")" + address("glissompediaSetsPath") +
                                                    R"(/Meadow/012.png": {"Item1": 30, "Item2": 20}})");
    start();
    // Init runs after start() to hand the same fixture tables over again, this time with the scale
    // lookup as the last argument.
    loader.Init(reference, addressableSprites, addressableAtlases, staticAtlases, staticSprites, nullptr,
                &doubling);
    EXPECT_EQ(loader.GetSpriteSizeForSpeciesID("012").x, 60.0f);
    EXPECT_EQ(loader.GetSpriteSizeForSpeciesID("012").y, 10.0f);
    EXPECT_EQ(loader.GetSpriteSizeForSpeciesID("104").x, 0.0f) << "an absent size stays (0, 0) when scaled";
}

TEST(AssetLoaderSizesTest, TheSizesTextReadsAsAnObjectOfPairs) {
    using Loader = VerrinGamePlatform::Sprites::AssetLoader;
    // An array, an empty text, an object cut off before its last brace and a bare number are each
    // refused as a whole. The cut-off text holds one complete pair, yet nothing is salvaged from
    // it.
    for (const char* notSizes : {"[1, 2]", "", "{\"a\": {\"Item1\": 1, \"Item2\": 2}", "7"})
        EXPECT_FALSE(Loader::ParseSpriteSizes(notSizes)) << notSizes;
    // Of the listed paths only "a" and "neg" survive: 3000000000 is above the 32-bit maximum of
    // 2147483647, "half" lacks Item2, and 1.5 is not whole. The second "a" must neither replace
    // the first nor add an entry.
    const auto sizes = Loader::ParseSpriteSizes(
        R"({"a": {"Item1": 1, "Item2": 2}, "a": {"Item1": 9, "Item2": 9}, "big": {"Item1": 3000000000, "Item2": 1},
            "half": {"Item1": 4}, "float": {"Item1": 1.5, "Item2": 2}, "neg": {"Item2": -3, "Item1": -4}})");
    ASSERT_TRUE(sizes);
    EXPECT_EQ(sizes->size(), 2u) << "only whole 32-bit pairs are kept";
    EXPECT_EQ(sizes->at("a"), (std::pair<int, int>{1, 2})) << "a path listed twice keeps its first size";
    // Item2 is written before Item1 here, so the pair has to be filled by field name and not by
    // position. Negative numbers are accepted.
    EXPECT_EQ(sizes->at("neg"), (std::pair<int, int>{-4, -3}));
}

// Shared setup for skeletal atlases, which the loader tracks in two places: loads still pending
// and atlases already loaded. Each test uses its own skin, and so its own address, and checks how
// requests move between the two.
class SkeletonAtlasTest : public test::AssetLoaderFixture {
protected:
    // The configured address is a pattern filled with the entity first and the skin second. It
    // must come out exactly as the loader builds it, or the registered asset would never be found.
    std::string atlasAddress(const char* entity, const char* skin) {
        return eng::format(address("animationSpineAtlasAssetPath"), entity, skin);
    }
    void addSkeletonAtlas(const std::string& key) {
        engine.content().addAsset(key, eng::AssetType::SkeletonAtlas,
                                  R"({"pages": ["Moth.png"], "regions": ["wing", "body"]})");
    }
};

TEST_F(SkeletonAtlasTest, ConcurrentRequestsShareOneLoadAndLaterOnesAreAnsweredFromTheMap) {
    const std::string key = atlasAddress("Moth", "Blue");
    addSkeletonAtlas(key);
    start();
    auto first = loader.GetAnimatedEntitySpineAtlasAsset("Moth", "Blue", {});
    // Made before any tick, while the first load is still pending, so it has to join that load;
    // the count of 1 below would be 2 if it had begun its own.
    auto second = loader.GetAnimatedEntitySpineAtlasAsset("Moth", "Blue", {});
    EXPECT_EQ(loader.PendingSkeletonAtlasLoads(), 1u);
    ASSERT_TRUE(test::tickUntilDone(engine, first));
    ASSERT_TRUE(test::tickUntilDone(engine, second));
    // The null check comes first because two failed loads would also compare equal.
    ASSERT_NE(first.result(), nullptr);
    EXPECT_EQ(first.result(), second.result());
    EXPECT_TRUE(first.result()->hasRegion("wing"));
    // No tick follows this request, so it can be complete only if the atlas was already at hand.
    auto third = loader.GetAnimatedEntitySpineAtlasAsset("Moth", "Blue", {});
    ASSERT_TRUE(third.isCompleted()) << "answered from the loaded map at once";
    EXPECT_EQ(third.result(), first.result());
    EXPECT_EQ(engine.content().readCount(key), 1);
    EXPECT_EQ(loader.PendingSkeletonAtlasLoads(), 0u);
}

// A failed or cancelled load once left its pending entry behind, so every later request for the address
// failed the same way; and one caller's cancellation failed every caller waiting on its load.
TEST_F(SkeletonAtlasTest, AFailedLoadDoesNotPoisonItsAddress) {
    const std::string key = atlasAddress("Moth", "Red");
    addSkeletonAtlas(key);
    // The asset itself is registered and only its load is scripted to fail, so that lifting the
    // script later is enough for a retry to succeed.
    engine.content().failKey(key, "unreachable");
    start();
    auto failed = loader.GetAnimatedEntitySpineAtlasAsset("Moth", "Red", {});
    ASSERT_TRUE(test::tickUntilDone(engine, failed));
    // A failed load reaches the caller as a null atlas, not as an exception, unlike a cancelled
    // one.
    EXPECT_EQ(failed.result(), nullptr);
    EXPECT_EQ(loader.PendingSkeletonAtlasLoads(), 0u) << "the pending load is cleared on every exit";

    engine.content().clearScript(key);
    auto retried = loader.GetAnimatedEntitySpineAtlasAsset("Moth", "Red", {});
    ASSERT_TRUE(test::tickUntilDone(engine, retried));
    EXPECT_NE(retried.result(), nullptr) << "a later request loads again";
}

TEST_F(SkeletonAtlasTest, ACancelledCallerLeavesTheOthersWaitingForTheLoad) {
    const std::string key = atlasAddress("Moth", "Green");
    addSkeletonAtlas(key);
    // Holding the key keeps the load open until completeHeld, which makes sure that the
    // cancellation arrives while both callers wait.
    engine.content().holdKey(key);
    start();
    eng::CancelSource first;
    // The caller to be cancelled asks first, so it is the one whose request begins the load; this
    // is the harder case, since the second caller depends on work the first one started.
    auto cancelled = loader.GetAnimatedEntitySpineAtlasAsset("Moth", "Green", first.token());
    auto waiting = loader.GetAnimatedEntitySpineAtlasAsset("Moth", "Green", {});
    first.cancel();
    // Several frames pass so that the cancellation has time to take effect before the second
    // caller is checked.
    engine.tickFrames(3, 0.016);
    EXPECT_FALSE(waiting.isCompleted()) << "the load is still under way";
    engine.content().completeHeld(key);
    ASSERT_TRUE(test::tickUntilDone(engine, cancelled));
    ASSERT_TRUE(test::tickUntilDone(engine, waiting));
    EXPECT_THROW(cancelled.result(), eng::OperationCanceledException);
    EXPECT_NE(waiting.result(), nullptr) << "another caller's cancellation does not fail this one";
    EXPECT_EQ(loader.LoadedSkeletonAtlases(), 1u) << "the cancelled caller's load is still kept";
    EXPECT_EQ(loader.PendingSkeletonAtlasLoads(), 0u);
}

// Getters for one kind of picture each. Those backed by static atlases return the sprite directly,
// with nullptr for a miss, while those that read an addressed atlas return a task that has to be
// ticked.
class PerKindGettersTest : public test::AssetLoaderFixture {};

TEST_F(PerKindGettersTest, StaticAtlasGettersReadTheirNamedAtlas) {
    const char* atlases[] = {"FriendAvatars",  "LayerEntity1",        "SetSymbols",
                             "GoalsPage",      "CollectionAwards",    "Buttons",
                             "Backings",       "SystemDialogs",       "LunarSymbols",
                             "ZodiacSymbols",  "MiniEventDecoration", "LunarPhases",
                             "SmallMushrooms", "GlissompediaIcons"};
    // Each atlas holds a single sprite named after itself, so a getter that reads the wrong atlas
    // finds nothing instead of passing by luck.
    for (const char* name : atlases) staticAtlases.Add(name, makeAtlas(name, {std::string(name) + "_pic"}));
    start();
    using Getter = std::shared_ptr<eng::Sprite> (AssetLoader::*)(std::string_view) const;
    // Member pointers let one loop check every getter. The rows must match the atlas list above,
    // as an atlas without a row is filled but never checked.
    const std::pair<const char*, Getter> getters[] = {
        {"FriendAvatars", &AssetLoader::GetFriendAvatar},
        {"LayerEntity1", &AssetLoader::GetLayerEntitySprite},
        {"SetSymbols", &AssetLoader::GetSetSymbol},
        {"GoalsPage", &AssetLoader::GetGoalsMedalSprite},
        {"CollectionAwards", &AssetLoader::GetMiniEventCollectionAwardSprite},
        {"Buttons", &AssetLoader::GetButtonSprite},
        {"Backings", &AssetLoader::GetBackingSprite},
        {"SystemDialogs", &AssetLoader::GetSystemDialogSprite},
        {"LunarSymbols", &AssetLoader::GetLunarSymbolSprite},
        {"ZodiacSymbols", &AssetLoader::GetZodiacSymbolSprite},
        {"MiniEventDecoration", &AssetLoader::GetMiniEventDecorationSprite},
        {"LunarPhases", &AssetLoader::GetLunarPhaseSprite},
        {"SmallMushrooms", &AssetLoader::GetMushroomSprite},
        {"GlissompediaIcons", &AssetLoader::GetGlissompediaIconSprite},
    };
    for (const auto& [atlas, getter] : getters) {
        SCOPED_TRACE(atlas);
        EXPECT_EQ(nameOf((loader.*getter)(std::string(atlas) + "_pic")), std::string(atlas) + "_pic");
        EXPECT_EQ((loader.*getter)("absent"), nullptr);
    }
}

TEST_F(PerKindGettersTest, LevelIndicatorNamesJoinThePrefixAndTheLevel) {
    // The atlas holds both indicator_Full and indicator_Full_3, so the getter without a level and
    // the one with a level can't be mistaken for each other.
    staticAtlases.Add(
        "LevelIndicator",
        makeAtlas("LevelIndicator", {"indicator_Empty_0", "indicator_Empty_12", "indicator_Full_3",
                                     "indicator_Locked_1", "indicator_Full", "indicator_Remarkable"}));
    start();
    struct Case {
        LevelLockState state;
        int level;
        const char* expected;
    };
    // The level is appended as it is, without padding: Empty and 12 give indicator_Empty_12.
    // Locked at level 2 has a valid name but no picture, and gives nothing.
    const Case cases[] = {{LevelLockState::Empty, 0, "indicator_Empty_0"},
                          {LevelLockState::Empty, 12, "indicator_Empty_12"},
                          {LevelLockState::Full, 3, "indicator_Full_3"},
                          {LevelLockState::Locked, 1, "indicator_Locked_1"},
                          {LevelLockState::Locked, 2, "<none>"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(nameOf(loader.GetLevelIndicatorSprite(c.state, c.level)), c.expected);
    }
    EXPECT_EQ(nameOf(loader.GetFullLevelIndicatorSprite()), "indicator_Full");
    EXPECT_EQ(nameOf(loader.GetRemarkableLevelIndicatorSprite()), "indicator_Remarkable");
    // A state with no prefix raises, whereas a valid state with a missing picture only returns
    // null.
    EXPECT_THROW(loader.GetLevelIndicatorSprite(static_cast<LevelLockState>(7), 1), std::out_of_range);
}

TEST_F(PerKindGettersTest, FlowerSymbolsFollowTheFlowerIdOfTheTrait) {
    start();
    // The expected sprite names are read from the flower table, so the test pins the flower id
    // each trait leads to (Legendary to rarity_5_100, Small to size_1_100) and not the picture's
    // name.
    const std::string legendary = reference.GetFlowerDataItemForFlowerID("rarity_5_100")->flowerSprite;
    const std::string small = reference.GetFlowerDataItemForFlowerID("size_1_100")->flowerSprite;
    const std::string specialSet = reference.GetFlowerDataItemForFlowerID("setEgg_4_100")->flowerSprite;
    const std::string ordinarySet = reference.GetFlowerDataItemForFlowerID("set_12_100")->flowerSprite;
    staticAtlases.Add("AttractionFlowers",
                      makeAtlas("AttractionFlowers", {legendary, small, specialSet, ordinarySet}));
    EXPECT_EQ(nameOf(loader.GetRarityItemSprite(VerrinGamePlatform::Enumerations::Rarity::Legendary)),
              legendary);
    // The flower for Epic was left out of the atlas, so the getter must return null and not settle
    // for another rarity's flower.
    EXPECT_EQ(loader.GetRarityItemSprite(VerrinGamePlatform::Enumerations::Rarity::Epic), nullptr);
    EXPECT_EQ(nameOf(loader.GetSizeItemSprite(VerrinGamePlatform::Enumerations::Size::Small)), small);
    EXPECT_EQ(nameOf(loader.GetSummonItemSymbolForSet("Fest")), specialSet)
        << "a special set shows its egg flower";
    EXPECT_EQ(nameOf(loader.GetSummonItemSymbolForSet("Meadow")), ordinarySet);
}

TEST_F(PerKindGettersTest, EggRaritySymbolsUseTheLowerCaseRarity) {
    staticAtlases.Add("EggRaritySymbols",
                      makeAtlas("EggRaritySymbols", {"Egg_Rarity_rare", "Egg_Rarity_common"}));
    start();
    EXPECT_EQ(nameOf(loader.GetEggRaritySprite(std::string_view("104"))), "Egg_Rarity_rare");
    EXPECT_EQ(nameOf(loader.GetEggRaritySprite(std::string_view("012"))), "Egg_Rarity_common");
    // This species matches neither of the two rarity pictures in the atlas, and there is no
    // default symbol to fall back on.
    EXPECT_EQ(loader.GetEggRaritySprite(std::string_view("201")), nullptr);
}

TEST_F(PerKindGettersTest, SeedSpritesAreLookedUpInTheSeedTableFirst) {
    addAtlas(address("miniEventPlantAtlasPath"), {"MiniGame_SeedGlow_White", "odd_seed"});
    start();
    // The item name common_seed is not in the atlas at all; only the table's translation to
    // MiniGame_SeedGlow_White finds a picture.
    EXPECT_EQ(nameOf(spriteOf(loader.GetMiniEventSeedSprite("common_seed"))), "MiniGame_SeedGlow_White");
    EXPECT_EQ(nameOf(spriteOf(loader.GetMiniEventSeedSprite("odd_seed"))), "odd_seed")
        << "unknown names stay";
}

TEST_F(PerKindGettersTest, RoomThemingSpritesStopAtTheFirstGap) {
    const std::string path = address("creatureRoomThemingPath") + "/Frog/Frog.spriteatlas";
    // Number 3 is missing on purpose: counting up from 1 ends there, so entity_4 is never returned
    // although it exists. The last name has no number and covers a single unnumbered picture.
    addAtlas(path, {"entity_1", "entity_2", "entity_4", "plain"});
    start();
    auto numbered = loader.GetCreatureRoomThemingSprites("Frog", "entity");
    ASSERT_TRUE(test::tickUntilDone(engine, numbered));
    // The size is asserted before index 1 is read, since a shorter list would make that access
    // undefined.
    ASSERT_EQ(numbered.result().size(), 2u);
    EXPECT_EQ(numbered.result()[1]->name(), "entity_2");
    auto plain = loader.GetCreatureRoomThemingSprites("Frog", "plain");
    ASSERT_TRUE(test::tickUntilDone(engine, plain));
    EXPECT_EQ(plain.result().size(), 1u);
    auto none = loader.GetCreatureRoomThemingSprites("Frog", "absent");
    ASSERT_TRUE(test::tickUntilDone(engine, none));
    EXPECT_TRUE(none.result().empty());
}

TEST_F(PerKindGettersTest, EveryRewardWedgeAsksForTheSameAddress) {
    addAtlas(address("rewardWheelPath"), {"x"});
    start();
    // Without a placeholder in the address the reward name can't change it, so this check is what
    // makes the one request below speak for every wedge.
    EXPECT_EQ(address("rewardWheelPath").find("{0}"), std::string::npos);
    auto wedge = loader.GetRewardWedgeSprite("Reward_HC_5");
    ASSERT_TRUE(test::tickUntilDone(engine, wedge));
    EXPECT_EQ(wedge.result(), nullptr) << "the address holds an atlas, not a sprite";
}

}  // namespace
