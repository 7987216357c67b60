/*
 * Holds the platform's fixed tables and answers questions from them: shop item names to types,
 * scene names to menu keys, avatar images to backgrounds, and whether an entity type is storable
 * or tracked. Each table is a const static inside its function, built on the first call and
 * returned by reference, so a table can use another without relying on the initialisation order of
 * source files. Searches stop at the first matching row, which makes row order matter where rows
 * overlap. The few values that change at run time live in the engine's state and are handed out as
 * writable references.
 */
#include "platform/Constants/VerrinConstants.h"

#include <algorithm>
#include <cmath>

#include "engine/Runtime/Engine.h"
#include "engine/Runtime/StateSlots.h"
#include "engine/Text/Culture.h"
#include "engine/Text/Format.h"
#include "engine/Text/Strings.h"

namespace VerrinGamePlatform::Constants {

namespace {

// The values that code changes at run time, per engine.
struct RunTimeValues {
    int freeEggHurries = 0;
    int freePollenFlowerUpgrades = 0;
    int gameLoadSequence = 0;
    bool disableAllHudElements = false;
};

// Fetched from the engine on each call and not cached in a static, so the values belong to
// whichever engine eng::engine() returns at that moment. The accessors near the end of the file
// return references into this object.
RunTimeValues& runTime() {
    return eng::engine().state().get<RunTimeValues>();
}

}  // namespace

// Rows with {0}, {1} or {2} are patterns that need their arguments filled in before use; the
// others are complete paths. In animationSpineAtlasAssetPath {1} stands twice, so the arguments
// "Frog" and "idle" give ".../AnimationAssets/Frog/idle/idle.asset". Some rows, such as
// animationFolder and gridAssetPath, name a folder and have no trailing slash. A second row with
// an existing key would never be found, because the lookup returns the first.
const VerrinConstants::StringTable& VerrinConstants::addresses() {
    static const StringTable table = {
        {"levelAssets", "Assets/Glissom/Sprites/LevelAssets/{0}.png"},
        {"mapData", "Assets/Glissom/Data/MapData/mapData.json"},
        {"riggerData", "Assets/Glissom/Data/riggerData.json"},
        {"defaultFontAsset", "Assets/Glissom/Fonts/Teen-Bold SDF.asset"},
        {"animationFolder", "Assets/Glissom/Animations"},
        {"animationAssetPath", "Assets/Glissom/Sprites/AnimationAssets"},
        {"animationSpineAtlasAssetPath", "Assets/Glissom/Sprites/AnimationAssets/{0}/{1}/{1}.asset"},
        {"profanityList", "Assets/Glissom/Data/profanityList.json"},
        {"animationSpriteAtlasPath", "Assets/Glissom/Sprites/AnimationAssets/{0}/{1}/{1}.spriteatlas"},
        {"pollenIconPath", "Assets/Glissom/Sprites/GUI/MenuSpecific/PollenMenu/PollenIcon{0}.png"},
        {"gridAssetPath", "Assets/Glissom/Sprites/GUI/Backing/Slots"},
        {"languageAssetPath", "Assets/Glissom/Data/Localisation/Glissom_{0}.json"},
        {"dragTailParticlePath", "Assets/Glissom/Prefabs/Particles/DragTailParticle.prefab"},
        {"decorationPath", "Assets/Glissom/Sprites/Decorations/Decorations.spriteatlas"},
        {"giftPath", "Assets/Glissom/Sprites/Gifts/Gifts.spriteatlas"},
        {"setSymbols", "Assets/Glissom/Sprites/GUI/Symbols/{0}/{1}{2}.png"},
        {"slot_1x1", "Assets/Glissom/Sprites/GUI/Backing/Slots/Slot_1x1.png"},
        {"slot_1x1_selected", "Assets/Glissom/Sprites/GUI/Backing/Slots/Slot_1x1-Activated.png"},
        {"flowerSymbols", "Assets/Glissom/Sprites/GUI/Symbols/{0}/{1}{2}.png"},
        {"ButtonInlays", "Assets/Glissom/Sprites/GUI/Icons/Action Inlays/{0}.png"},
        {"mothOverviewAssets", "Assets/Glissom/Sprites/GUI/Glissompedia/MothAssets/Overview/{0}/{1}/{2}.png"},
        {"levelIndicatorSymbols",
         "Assets/Glissom/Sprites/hud4444_undithered/hud/gridMenu/InventorySpecificAssets/"
         "GridMenuIndicator_{0}_{1}.png"},
        {"lightRayMat", "Assets/Glissom/Sprites/EffectMaterial/Particle/Dust.mat"},
        {"calendarPath", "Assets/Glissom/Sprites/GUI/HUD/Calendar/Zodiac/Zodiac.spriteatlas"},
        {"abilityEffectPath", "Assets/Glissom/Prefabs/Abilities"},
        {"glissompediaSetsPath", "Assets/Glissom/Sprites/GlissompediaSets"},
        {"shopAtlasPath", "Assets/Glissom/Sprites/GUI/Shop/Shop.spriteatlas"},
        {"rewardWheelPath", "Assets/Glissom/Sprites/GUI/VideoWheel/VideoWheel.spriteatlas"},
        {"buffAtlasPath", "Assets/Glissom/Sprites/GUI/Shared/Icons/buffIcons/BuffIcons.spriteatlas"},
        {"panelAtlasPath", "Assets/Glissom/Sprites/GUI/Panels/Panels.spriteatlas"},
        {"setsOverlayPath", "Assets/Glissom/Sprites/GUI/HUD/Glissompedia/setsPage/Overlay{0}.png"},
        {"storeSpecificAssets",
         "Assets/Glissom/Sprites/hud8888/hud/gridMenu/StoreSpecificAssets/StoreSpecificAssets.spriteatlas"},
        {"creatureIcons",
         "Assets/Glissom/Sprites/GUI/HUD/Glissompedia/CreaturesPage/CreatureIconsAtlas.spriteatlas"},
        {"miniEventAtlasPath", "Assets/Glissom/Sprites/GUI/MiniEvent/MiniEventAtlas.spriteatlas"},
        {"miniEventPlantAtlasPath",
         "Assets/Glissom/Sprites/AnimationAssets/animation_updates/mini_event_creatures/"
         "MiniEventPlants.spriteatlas"},
        {"miniEventBackgroundAtlasPath",
         "Assets/Glissom/Sprites/LevelAssets/Character_rooms/MiniEvent/MiniEvent.spriteatlas"},
        {"sketchesAtlasPath",
         "Assets/Glissom/Sprites/GUI/HUD/Glissompedia/sketches/SketchesAtlas.spriteatlas"},
        {"socialHUDAtlasPath", "Assets/Glissom/Sprites/GUI/HUD/Social/SocialHUDAtlas.spriteatlas"},
        {"eventBackingSpritePath", "Assets/Glissom/Sprites/GUI/HUD/Glissompedia/book/Backing_Event.png"},
        {"miniEventWispPath", "Assets/Glissom/Sprites/GUI/Wisps/Wisps.spriteatlas"},
        {"miniEventThemePath", "Assets/Glissom/Sprites/LevelAssets/Character_rooms/MiniEvent/{0}.png"},
        {"frogRoomThemingAtlasPath",
         "Assets/Glissom/Sprites/AnimationAssets/Frog/RoomTheming/RoomTheming.spriteatlas"},
        // Keys that readers and the configuration's imports ask for beyond the rows above.
        {"bondedNamesList", "Assets/Glissom/Data/bondedNamesList.json"},
        {"glissompediaPath", "Assets/Glissom/Sprites/GUI/HUD/Glissompedia/Glissompedia.spriteatlas"},
        {"glissompediaChapterPageAtlasPath",
         "Assets/Glissom/Sprites/GUI/HUD/Glissompedia/chapters/ChapterPages.spriteatlas"},
        {"creatureRoomThemingPath",
         "Assets/Glissom/Sprites/AnimationAssets/Creatures/RoomTheming/{0}.spriteatlas"},
        {"miniEventCustomerPath", "Assets/Glissom/Sprites/GUI/MiniEvent/Customers/Customers.spriteatlas"},
        {"setOverviewBackingsAtlas",
         "Assets/Glissom/Sprites/GUI/HUD/Glissompedia/setsPage/SetOverviewBackings.spriteatlas"},
        {"EggRaritySymbols", "Assets/Glissom/Sprites/GUI/Symbols/EggRarity/EggRaritySymbols.spriteatlas"},
        {"bumblebeeIcon", "Assets/Glissom/Sprites/GUI/Icons/Bumblebee.png"},
        {"creatures", "Assets/Glissom/Sprites/GUI/HUD/Glissompedia/CreaturesPage/Creatures.spriteatlas"},
    };
    return table;
}

// Maps the TYPE_ keys used in code to the type texts that the two IsEntityType checks compare
// with. The text cannot be derived from the key: TYPE_INCUBATOR is "summonSpot", TYPE_POLLEN is
// "nectarEntity" and TYPE_LAUNCHPAD begins with a capital. Go through this table for the text.
const VerrinConstants::StringTable& VerrinConstants::entityTypes() {
    // Function statics are destroyed in the reverse order of their construction, so this call also
    // makes the address table outlive this one.
    addresses();  // the address table is built first
    static const StringTable table = {
        {"TYPE_EGG", "egg"},
        {"TYPE_EGGFAKE", "eggFake"},
        {"TYPE_CATERPILLAR", "caterpillar"},
        {"TYPE_BUTTERFLY", "butterfly"},
        {"TYPE_BUTTERFLYVISITOR", "butterflyVisitor"},
        {"TYPE_PUPA", "pupa"},
        {"TYPE_CATERPILLARLEAF", "caterpillarLeaf"},
        {"TYPE_FROGFOOD", "frogFood"},
        {"TYPE_POLLENFLOWER", "hdFlower"},
        {"TYPE_POLLEN", "nectarEntity"},
        {"TYPE_SUMMONFLOWER", "summonFlower"},
        {"TYPE_MISSIONBIRD", "missionBird"},
        {"TYPE_BEEFLY", "beeFly"},
        {"TYPE_GROWSPOT", "growSpot"},
        {"TYPE_INCUBATOR", "summonSpot"},
        {"TYPE_SPECIALSPOT", "specialSpot"},
        {"TYPE_FLOWERSPOT", "flowerSpot"},
        {"TYPE_MISSIONSPOT", "missionSpot"},
        {"TYPE_PICKUPICON", "pickupIconEntity"},
        {"TYPE_HIDDENBUG", "hiddenBug"},
        {"TYPE_LEAFBUG", "leafBug"},
        {"TYPE_BARKBUG", "barkBug"},
        {"TYPE_CREEPYBUG", "creepyBug"},
        {"TYPE_CHASEFAIRYSINGLE", "chaseFairySingle"},
        {"TYPE_CHASEFAIRYFULL", "chaseFairyFull"},
        {"TYPE_CHASEPETAL", "chasePetal"},
        {"TYPE_EXPANSIONBLOCK", "expansionBlock"},
        {"TYPE_GIFT", "gift"},
        {"TYPE_CHEST", "chest"},
        {"TYPE_SPECIALBEETLE", "specialBeetle"},
        {"TYPE_BUMBLEBEE", "bumbleBee"},
        {"TYPE_OFFERBEETLE", "offerBeetle"},
        {"TYPE_WISPBABY", "wispBaby"},
        {"TYPE_WISPMOTHER", "wispMother"},
        {"TYPE_FLOWERFROG", "flowerFrog"},
        {"TYPE_MIDGROUND_RAY", "midgroundRay"},
        {"TYPE_FYBERCREATURE", "fyberCreature"},
        {"TYPE_SHARE_NEWS", "news"},
        {"TYPE_DECORATIONSLOT", "decorationSlot"},
        {"TYPE_GLOWBUG", "glowbug"},
        {"TYPE_CATERPILLARBED", "caterpillarBed"},
        {"TYPE_CARPENTERBEE", "carpenterBee"},
        {"TYPE_SCOREEXPANSION", "scorelabel"},
        {"TYPE_MISSIONEXECUTOR", "missionExecutor"},
        {"TYPE_LAUNCHPAD", "LaunchPad"},
        {"TYPE_MINIEVENT", "miniEvent"},
        // The configuration's type import asks for it too.
        {"TYPE_MINIEVENTBONUSCHEST", "miniEventBonusChest"},
    };
    return table;
}

// Holds the type texts ("egg", "summonSpot"), unlike StorableEntityTypes, which holds the keys.
// IsEntityTypeTracked can therefore compare with the list directly.
const std::vector<std::string>& VerrinConstants::trackedEntityTypes() {
    static const std::vector<std::string> list = [] {
        std::vector<std::string> out;
        // Each key must have a row in entityTypes, as at() throws std::out_of_range for a missing
        // one. The static would then stay unbuilt, and the next call would run this lambda and
        // throw again.
        for (const char* key : {"TYPE_EGG", "TYPE_EGGFAKE", "TYPE_CATERPILLAR", "TYPE_BUTTERFLY",
                                "TYPE_BUTTERFLYVISITOR", "TYPE_PUPA", "TYPE_FROGFOOD", "TYPE_POLLENFLOWER",
                                "TYPE_MISSIONBIRD", "TYPE_GROWSPOT", "TYPE_INCUBATOR", "TYPE_GIFT"})
            out.push_back(entityTypes().at(key));
        return out;
    }();
    return list;
}

// Holds TYPE_ keys, not type texts; a caller with a text such as "pupa" must use
// IsEntityTypeStorable, which translates each key first. A key added here needs a row in
// entityTypes, or that check throws when it reaches it.
const std::vector<std::string>& VerrinConstants::StorableEntityTypes() {
    static const std::vector<std::string> list = {"TYPE_EGG",          "TYPE_EGGFAKE", "TYPE_BUTTERFLY",
                                                  "TYPE_CATERPILLAR",  "TYPE_PUPA",    "TYPE_BUMBLEBEE",
                                                  "TYPE_CARPENTERBEE", "TYPE_BEEFLY",  "TYPE_GLOWBUG"};
    return list;
}

// Menu keys to scene names. GetMenuKeyFromName also reads the table backwards, so the scene names
// must stay distinct as well as the keys: of two rows with the same scene, only the first key
// would ever come back.
const VerrinConstants::StringTable& VerrinConstants::menus() {
    static const StringTable table = {
        {"FLOWER_PLACEMENT", "MenuFlowerPlacement"},
        {"STORAGE", "MenuStorage"},
        {"POLLEN", "MenuPollen"},
        {"BASIC_DIALOG", "BasicDialog"},
        {"BASIC_PROMPT", "BasicPrompt"},
        {"SWITCH_MISSION", "SwitchMissionDialog"},
        {"ERASE_DATA", "EraseDataDialog"},
        {"SHOP_DIALOG", "ShopDialog"},
        {"SETTINGS_SPLASH", "MenuSettingsSplashScreen"},
        {"BOOK", "MenuBook"},
        {"DECORATION", "MenuDecoration"},
        {"DEBUG_MENU", "MenuDebug"},
        {"SETTINGS", "MenuSettings"},
        {"SHELF", "MenuShelf"},
        {"SHOP", "MenuShop"},
        {"SHOP_OFFER", "MenuShopOffer"},
        {"HC_ENTITY", "MenuHCEntity"},
        {"CONNECT", "MenuConnect"},
        {"VIDEO", "MenuVideo"},
        {"LOGIN_QUORREL", "LoginQuorrelView"},
        {"MINIEVENT", "MenuMiniEvent"},
        {"EDIT_DISPLAYNAME", "MenuEditDisplayName"},
        {"CALENDAR", "MenuCalendar"},
        {"SOCIAL", "MenuSocial"},
        {"NEWS", "MenuNews"},
        {"MINIEVENT_END_OFFER", "MenuMiniEventEndOffer"},
        {"MINIEVENT_END_SUMMARY", "MenuMiniEventEndSummary"},
        {"MANAGE_PRIVACY", "ManagePrivacyDialog"},
        {"DATA_WIPE_RECOVERY", "LoginDataWipeHandlingView"},
        // Menus of later screens whose scene names are this game's own.
        {"MENU_BUFF", "MenuBuff"},
        {"EDIT_BONDEDNAME", "MenuEditBondedName"},
        {"EDIT_REMARKABLENAME", "MenuEditRemarkableName"},
        {"VISITING_ENTITY", "MenuVisitingEntity"},
        {"VIDEO_CHEST", "MenuVideoChest"},
        {"MINIEVENT_BONUS_CHEST", "MenuMiniEventBonusChest"},
        {"AD_TOKEN_DIALOG", "AdTokenDialog"},
        {"BASIC_MILESTONE", "BasicMilestone"},
    };
    return table;
}

const VerrinConstants::StringTable& VerrinConstants::summonTrait() {
    static const StringTable table = {{"EGG", "egg"},       {"SET", "set"},   {"REGION", "region"},
                                      {"RARITY", "rarity"}, {"SIZE", "size"}, {"SETEGG", "setEgg"}};
    return table;
}

// The keys are upper case and the values capitalised. Table lookups compare exactly, so
// at("Common") throws while at("COMMON") gives "Common".
const VerrinConstants::StringTable& VerrinConstants::rarity() {
    static const StringTable table = {{"COMMON", "Common"},
                                      {"UNCOMMON", "Uncommon"},
                                      {"RARE", "Rare"},
                                      {"EPIC", "Epic"},
                                      {"LEGENDARY", "Legendary"}};
    return table;
}

const VerrinConstants::StringTable& VerrinConstants::size() {
    static const StringTable table = {{"SMALL", "Small"}, {"MEDIUM", "Medium"}, {"LARGE", "Large"}};
    return table;
}

// The numbers are written out and do not follow from the row position, so a row can be moved
// without changing its number. They run from 1 to 9 without a gap, and 0 is no set type.
const VerrinConstants::IntTable& VerrinConstants::setTypes() {
    static const IntTable table = {{"NORMAL", 1}, {"EVENT", 2},         {"UNLOCKED_SOCIAL", 3},
                                   {"FROG", 4},   {"BEEFLY", 5},        {"LUNAR", 6},
                                   {"ZODIAC", 7}, {"LOCKED_SOCIAL", 8}, {"MINI_EVENT_REWARD", 9}};
    return table;
}

// As in setTypes the numbers are explicit, here from 1 to 10, with 0 unused.
const VerrinConstants::IntTable& VerrinConstants::decorationTypes() {
    static const IntTable table = {{"DECOR_SET_COMPLETE", 1},
                                   {"DECOR_SET_PERFECT", 2},
                                   {"DECOR_SET_PERFECT_DURING_EVENT", 3},
                                   {"DECOR_SHOP_PURCHASE", 4},
                                   {"DECOR_EVENT_SHOP_PURCHASE", 5},
                                   {"DECOR_COMPLETE_MISSION", 6},
                                   {"DECOR_MASTER_MISSION", 7},
                                   {"DECOR_SCORE_MILESTONE", 8},
                                   {"DECOR_MINI_EVENT", 9},
                                   {"DECOR_SOCIAL_MILESTONE", 10}};
    return table;
}

// Key and value are different words here: "FLOWER" stands for "BASIC_EGGFLOWER" and "WISP" for
// "CAPTURE". Searching the table with a value finds nothing.
const VerrinConstants::StringTable& VerrinConstants::limitedTimeEventTypes() {
    static const StringTable table = {{"FLOWER", "BASIC_EGGFLOWER"}, {"WISP", "CAPTURE"}};
    return table;
}

const VerrinConstants::StringTable& VerrinConstants::seedSprites() {
    static const StringTable table = {{"common_seed", "MiniGame_SeedGlow_White"},
                                      {"uncommon_seed", "MiniGame_SeedGlow_Green"},
                                      {"rare_seed", "MiniGame_SeedGlow_Blue"},
                                      {"epic_seed", "MiniGame_SeedGlow_Pink"},
                                      {"legendary_seed", "MiniGame_SeedGlow_Orange"}};
    return table;
}

// The layer numbers are kept as text, so a reader that needs a number must convert "7" or "8"
// first.
const VerrinConstants::StringTable& VerrinConstants::gameLayers() {
    static const StringTable table = {{"entities", "7"}, {"effects", "8"}};
    return table;
}

// The three EXPDRESC_ keys map to material names, while SC and HC differ from their values only in
// case.
const VerrinConstants::StringTable& VerrinConstants::RewardTypes() {
    static const StringTable table = {
        {"EXPDRESC_A", "twig"}, {"EXPDRESC_B", "leaf"}, {"EXPDRESC_C", "sap"}, {"SC", "sc"}, {"HC", "hc"}};
    return table;
}

const std::vector<std::string>& VerrinConstants::FrogFoodIdentifiers() {
    static const std::vector<std::string> list = {"FROGFOOD_A", "FROGFOOD_B", "FROGFOOD_EVENT_A",
                                                  "FROGFOOD_EVENT_B"};
    return list;
}

const std::vector<std::string>& VerrinConstants::missionExpansionKeys() {
    static const std::vector<std::string> list = {"mission"};
    return list;
}

// These are type texts as in the values of entityTypes ("offerBeetle"), not TYPE_ keys.
const std::vector<std::string>& VerrinConstants::ExcludedPediaCreatures() {
    static const std::vector<std::string> list = {"offerBeetle", "carpenterBee"};
    return list;
}

// Empty, so a loop over it does nothing and a search in it finds nothing. Callers must not take
// its first element.
const std::vector<std::string>& VerrinConstants::hiddenGameLayers() {
    static const std::vector<std::string> list;
    return list;
}

// Five rising steps. The array size is part of the return type, so adding a step means changing
// the declaration and its users too.
const std::array<int, 5>& VerrinConstants::EventSpecies1Milestones() {
    static const std::array<int, 5> milestones = {2, 4, 5, 6, 7};
    return milestones;
}

// Each step lies 7 above the one at the same index for species 1 (2 + 7 = 9, 7 + 7 = 14), so the
// two ranges do not overlap. Keep that in mind when changing either list.
const std::array<int, 5>& VerrinConstants::EventSpecies2Milestones() {
    static const std::array<int, 5> milestones = {9, 11, 12, 13, 14};
    return milestones;
}

// One row for each background, with the foreground images that go with it. GetAvatarBackground
// searches the lists, so a foreground belongs in one row only; in two rows, the earlier background
// would win. Names are compared exactly, including the lower-case "wyrmfell". The lists differ in
// length: the first and the last have seven images, the others six.
const ConstantTable<std::vector<std::string>>& VerrinConstants::Avatars() {
    static const ConstantTable<std::vector<std::string>> table = {
        {"Glissom_displayBackground",
         {"Glissom_01", "Glissom_02", "Glissom_03", "Glissom_04", "Glissom_05", "Glissom_06", "Glissom_07"}},
        {"Corvane_displayBackground",
         {"Corvane_01", "Corvane_02", "Corvane_03", "Corvane_04", "Corvane_05", "Corvane_06"}},
        {"wyrmfell_displayBackground",
         {"wyrmfell_01", "wyrmfell_02", "wyrmfell_03", "wyrmfell_04", "wyrmfell_05", "wyrmfell_06"}},
        {"Mirabow_displayBackground",
         {"Mirabow_01", "Mirabow_02", "Mirabow_03", "Mirabow_04", "Mirabow_05", "Mirabow_06"}},
        {"Kindlewood_displayBackground",
         {"Kindlewood_01", "Kindlewood_02", "Kindlewood_03", "Kindlewood_04", "Kindlewood_05",
          "Kindlewood_06"}},
        {"Wavendel_displayBackground",
         {"Wavendel_01", "Wavendel_02", "Wavendel_03", "Wavendel_04", "Wavendel_05", "Wavendel_06"}},
        {"Nocterra_displayBackground",
         {"Nocterra_01", "Nocterra_02", "Nocterra_03", "Nocterra_04", "Nocterra_05", "Nocterra_06"}},
        {"Nestory_displayBackground",
         {"Nestory_01", "Nestory_02", "Nestory_03", "Nestory_04", "Nestory_05", "Nestory_06", "Nestory_07"}},
    };
    return table;
}

// The first matching row decides. BeetleBank must stand before Basic, because "O_BASIC_005" fits
// both: the class [1-8] includes the 5. HC2SC and HardCoinBanner have no end anchor and accept any
// ending, such as "coinsMenu2". ShopViewItemNameToType repeats these rules without regular
// expressions, so a row that is added, moved or changed here must be changed there in the same
// way.
const VerrinConstants::ViewTypeRegex& VerrinConstants::VIEW_TYPE_REGEX() {
    using T = Enumerations::ShopViewItemTypes;
    constexpr auto IgnoreCase = eng::RegexOptions::IgnoreCase;
    constexpr auto Default = eng::RegexOptions::None;
    // Compiled once, on the first call, and then shared. A name of printable ASCII is decided
    // without this table, so the cost arises only when a name needs the patterns or a caller asks
    // for the table.
    static const ViewTypeRegex table = {
        {T::BeetleBank, eng::Regex(R"(^O_BASIC_005$)", IgnoreCase)},
        {T::HC2SC, eng::Regex(R"(^coinsMenu)", IgnoreCase)},
        {T::Snail, eng::Regex(R"(^snail$)", IgnoreCase)},
        {T::ExtraPopulation, eng::Regex(R"(^extraPopulation$)", IgnoreCase)},
        {T::HardCoinBanner, eng::Regex(R"(^firstHCPurchaseHeading)", IgnoreCase)},
        {T::DailyDealBanner, eng::Regex(R"(^dailyDealHeading$)", IgnoreCase)},
        {T::BumbleBee, eng::Regex(R"(^O_BEE_BUMBLE$)", IgnoreCase)},
        {T::ValuePack, eng::Regex(R"(^O_VALUEPACK_\d{3}$)", Default)},
        {T::MiniEvent, eng::Regex(R"(^O_MINIEVENT_\d{3}$)", Default)},
        {T::Event, eng::Regex(R"(^O_EVENT_\d{3}$)", Default)},
        {T::Limited, eng::Regex(R"(^O_LIMITED_\d{3}$)", Default)},
        {T::HardCoin, eng::Regex(R"(^O_HC\d{1}$)", Default)},
        {T::DailyDeal, eng::Regex(R"(^O_DAILYDEAL_\d{3}$)", Default)},
        {T::Basic, eng::Regex(R"(^O_BASIC_00[1-8]$)", Default)},
        {T::Decor, eng::Regex(R"(^(O_BASIC_009|O_BASIC_010|O_24[3-6])$)", Default)},
        {T::GlowBug, eng::Regex(R"(^O_HCCHAR_0[1-2]$)", Default)},
        {T::CarpenterBee, eng::Regex(R"(^O_BEE_CARPENTER_0[1-2]$)", Default)},
        {T::LimitedTimeOffer, eng::Regex(R"(^O_LTO_\d{3}$)", Default)},
        {T::SpecialPack, eng::Regex(R"(^O_SPECIAL_00\d{1}$)", Default)},
    };
    return table;
}

// The slower route, which ShopViewItemNameToType takes for names with other than printable ASCII
// characters. It returns at the first match, so it relies on the row order of VIEW_TYPE_REGEX.
Enumerations::ShopViewItemTypes VerrinConstants::ShopViewItemNameToTypeByPatterns(std::string_view packName) {
    for (const auto& [type, regex] : VIEW_TYPE_REGEX())
        if (regex.isMatch(packName)) return type;
    return Enumerations::ShopViewItemTypes::Unknown;
}

namespace {

// A plain range test, independent of the locale and well defined for negative char values, which
// std::isdigit is not.
bool ViewTypeAsciiDigit(char c) {
    return c >= '0' && c <= '9';
}

// Stands in for the IgnoreCase patterns that are anchored at both ends. Only A to Z are folded,
// which is enough because the caller has already sent names with non-ASCII characters to the
// patterns.
bool ViewTypeEqualsIgnoringCase(std::string_view text, std::string_view word) {
    // Equal sizes are what keep word[i] within bounds in the loop.
    if (text.size() != word.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Shifts a capital by the distance between the cases: 'B' is 66 - 65 + 97 = 98, which is
        // 'b'. Digits and underscores pass through unchanged.
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(text[i]) != lower(word[i])) return false;
    }
    return true;
}

// Stands in for the patterns without "$". A text shorter than the word is refused first; a longer
// one is cut to the word's length, so "COINSMENU_2" starts with "coinsMenu".
bool ViewTypeStartsIgnoringCase(std::string_view text, std::string_view word) {
    return text.size() >= word.size() && ViewTypeEqualsIgnoringCase(text.substr(0, word.size()), word);
}

// The prefix, then exactly `digits` ASCII digits, then the end.
bool ViewTypeNumbered(std::string_view text, std::string_view prefix, std::size_t digits) {
    // The exact length does the work of the closing "$". "O_EVENT_" has 8 characters, so with 3
    // digits just 11 pass: "O_EVENT_012" goes on, "O_EVENT_0123" is refused. It also ensures that
    // the range below starts within the text.
    if (text.size() != prefix.size() + digits || !text.starts_with(prefix)) return false;
    return std::all_of(text.begin() + static_cast<std::ptrdiff_t>(prefix.size()), text.end(),
                       ViewTypeAsciiDigit);
}

// The prefix, then one character from `low` to `high`, then the end.
bool ViewTypeLastIn(std::string_view text, std::string_view prefix, char low, char high) {
    // The length test comes first, so back() is never called on an empty text and is the one
    // character after the prefix. With "O_BASIC_00", '1' and '8', the name "O_BASIC_007" passes
    // and "O_BASIC_009" does not.
    return text.size() == prefix.size() + 1 && text.starts_with(prefix) && text.back() >= low &&
           text.back() <= high;
}

}  // namespace

// Gives the type the patterns would give, but with plain comparisons for the usual ASCII names. An
// empty name passes the character check, fits none of the tests and ends as Unknown.
Enumerations::ShopViewItemTypes VerrinConstants::ShopViewItemNameToType(std::string_view name) {
    using T = Enumerations::ShopViewItemTypes;
    // Unicode letters and digits may fold or count as the patterns' classes, and "$" also matches before a
    // final line break: names with anything but printable ASCII take the patterns.
    if (!std::all_of(name.begin(), name.end(), [](char c) { return c >= 0x20 && c < 0x7f; }))
        return ShopViewItemNameToTypeByPatterns(name);
    // In the patterns' order (VIEW_TYPE_REGEX).
    if (ViewTypeEqualsIgnoringCase(name, "O_BASIC_005")) return T::BeetleBank;
    // A prefix test, as the pattern has no "$"; the same holds for firstHCPurchaseHeading below.
    // The other tests compare the whole name.
    if (ViewTypeStartsIgnoringCase(name, "coinsMenu")) return T::HC2SC;
    if (ViewTypeEqualsIgnoringCase(name, "snail")) return T::Snail;
    if (ViewTypeEqualsIgnoringCase(name, "extraPopulation")) return T::ExtraPopulation;
    if (ViewTypeStartsIgnoringCase(name, "firstHCPurchaseHeading")) return T::HardCoinBanner;
    if (ViewTypeEqualsIgnoringCase(name, "dailyDealHeading")) return T::DailyDealBanner;
    if (ViewTypeEqualsIgnoringCase(name, "O_BEE_BUMBLE")) return T::BumbleBee;
    // From here on case counts, as in the patterns without IgnoreCase: "o_bee_bumble" is a
    // BumbleBee, but "o_event_001" is Unknown.
    if (ViewTypeNumbered(name, "O_VALUEPACK_", 3)) return T::ValuePack;
    if (ViewTypeNumbered(name, "O_MINIEVENT_", 3)) return T::MiniEvent;
    if (ViewTypeNumbered(name, "O_EVENT_", 3)) return T::Event;
    if (ViewTypeNumbered(name, "O_LIMITED_", 3)) return T::Limited;
    // One digit must end the name, so "O_HC3" fits, while "O_HCCHAR_01" is refused by its length
    // and reaches the GlowBug test.
    if (ViewTypeNumbered(name, "O_HC", 1)) return T::HardCoin;
    if (ViewTypeNumbered(name, "O_DAILYDEAL_", 3)) return T::DailyDeal;
    // "O_BASIC_005" never gets here, since the BeetleBank test at the top has taken it. In lower
    // case, "o_basic_005" is still BeetleBank, but "o_basic_004" is not Basic.
    if (ViewTypeLastIn(name, "O_BASIC_00", '1', '8')) return T::Basic;
    // Covers the two basic numbers beyond the range above and O_243 to O_246.
    if (name == "O_BASIC_009" || name == "O_BASIC_010" || ViewTypeLastIn(name, "O_24", '3', '6'))
        return T::Decor;
    if (ViewTypeLastIn(name, "O_HCCHAR_0", '1', '2')) return T::GlowBug;
    if (ViewTypeLastIn(name, "O_BEE_CARPENTER_0", '1', '2')) return T::CarpenterBee;
    if (ViewTypeNumbered(name, "O_LTO_", 3)) return T::LimitedTimeOffer;
    // The two zeros belong to the prefix, so "O_SPECIAL_007" fits and "O_SPECIAL_017" does not.
    if (ViewTypeNumbered(name, "O_SPECIAL_00", 1)) return T::SpecialPack;
    return T::Unknown;
}

// Reads the menus table backwards, row by row, with an exact comparison: "MenuShop" gives "SHOP"
// and is not confused with "MenuShopOffer". The result is a copy, so it does not depend on the
// table. An empty string means no menu has that scene, and must be checked before it is passed to
// at(), which would throw.
std::string VerrinConstants::GetMenuKeyFromName(std::string_view sceneName) {
    for (const auto& [key, scene] : menus())
        if (scene == sceneName) return key;
    return {};
}

// Looks through the image list of each row and returns the row's key: "Corvane_03" gives
// "Corvane_displayBackground". An unlisted image, or the name of a background itself, gives an
// empty string.
std::string VerrinConstants::GetAvatarBackground(std::string_view foreground) {
    for (const auto& [background, foregrounds] : Avatars())
        if (std::find(foregrounds.begin(), foregrounds.end(), foreground) != foregrounds.end())
            return background;
    return {};
}

// Expects the type text, not the key: "egg" is storable, while "TYPE_EGG" is compared with the
// texts and gives false. The storable and tracked sets differ: "gift" is tracked but not storable,
// "bumbleBee" the reverse.
bool VerrinConstants::IsEntityTypeStorable(std::string_view storedType) {
    for (const std::string& key : StorableEntityTypes())
        if (entityTypes().at(key) == storedType) return true;
    return false;
}

bool VerrinConstants::IsEntityTypeTracked(std::string_view storedType) {
    // Already holds type texts, so no lookup in entityTypes is needed here after the list's first
    // use.
    const auto& tracked = trackedEntityTypes();
    return std::find(tracked.begin(), tracked.end(), storedType) != tracked.end();
}

// The length of the full diagonal of roomSize, not half of it: a size of 3 by 4 would give 5. It
// is worked out on the first call and kept, so the square root is taken once.
float VerrinConstants::roomRadius() {
    static const float radius = std::sqrt(roomSize.x * roomSize.x + roomSize.y * roomSize.y);
    return radius;
}

// Returns a reference into the engine's state, so callers read and change the value through it and
// no setter is needed. Copying it into a plain int cuts that link. The three accessors below work
// the same way.
int& VerrinConstants::freeEggHurries() {
    return runTime().freeEggHurries;
}
int& VerrinConstants::freePollenFlowerUpgrades() {
    return runTime().freePollenFlowerUpgrades;
}
int& VerrinConstants::gameLoadSequence() {
    return runTime().gameLoadSequence;
}
bool& VerrinConstants::DisableAllHudElements() {
    return runTime().disableAllHudElements;
}

// Formatting replaces only {0}, giving "<size=60%>"; "$1" is outside the braces and stays in the
// text as a placeholder for a later replacement. The invariant culture keeps the number's form
// independent of the user's language, and the finished text is built once and shared.
const std::string& VerrinConstants::ShopPriceTagFormatString() {
    static const std::string text = eng::format(
        eng::Culture::invariant(), "<space=0.03em><voffset=0.27em><size={0}%>$1</size></voffset>", 60);
    return text;
}

// Only the short name is put in lower case; letters in SKU_FORMAT itself stay as they are. Names
// that differ just in ASCII case therefore give the same result. The invariant lowering matters
// because language rules can differ, as with the Turkish capital I, and would change the
// identifier.
std::string VerrinConstants::SkuFor(std::string_view shortSku) {
    return eng::format(eng::Culture::invariant(), SKU_FORMAT, eng::toLowerInvariant(shortSku));
}

}  // namespace VerrinGamePlatform::Constants
