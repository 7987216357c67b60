#pragma once
// The platform's fixed data: the entity-type, address and menu tables, the small vocabulary tables, the
// game selector and the numbers, texts and switches of the world, creatures, economy, social features,
// mini events, music and interface. Nothing here is loaded or downloaded.
//
// Scalars are constants; each table is built once, on first use, and never changes (a key a table does
// not hold throws std::out_of_range). The four values that code writes at run time live in the current
// engine's state: each is a function returning a reference to it.
#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Maths/Vector2.h"
#include "engine/Maths/Vector3.h"
#include "engine/Regex/Regex.h"
#include "platform/Constants/ConstantTable.h"
#include "platform/Enumerations/QuorrelGame.h"
#include "platform/Enumerations/ShopViewItemTypes.h"

namespace VerrinGamePlatform::Constants {

class VerrinConstants {
public:
    using StringTable = ConstantTable<std::string>;
    using IntTable = ConstantTable<int>;
    using ViewTypeRegex = std::vector<std::pair<Enumerations::ShopViewItemTypes, eng::Regex>>;

    // Tables, rows in their fixed order.
    static const StringTable& entityTypes();
    // The stored type names of the 12 tracked kinds, resolved through entityTypes().
    static const std::vector<std::string>& trackedEntityTypes();
    // "TYPE_" keys, not resolved.
    static const std::vector<std::string>& StorableEntityTypes();
    static const StringTable& addresses();
    static const StringTable& menus();
    static const StringTable& summonTrait();
    static const StringTable& rarity();
    static const StringTable& size();
    static const IntTable& setTypes();
    static const IntTable& decorationTypes();
    static const StringTable& limitedTimeEventTypes();
    static const StringTable& seedSprites();
    static const StringTable& gameLayers();
    static const StringTable& RewardTypes();
    static const std::vector<std::string>& FrogFoodIdentifiers();
    static const std::vector<std::string>& missionExpansionKeys();
    static const std::vector<std::string>& ExcludedPediaCreatures();
    static const std::vector<std::string>& hiddenGameLayers();
    static const std::array<int, 5>& EventSpecies1Milestones();
    static const std::array<int, 5>& EventSpecies2Milestones();
    static const ConstantTable<std::vector<std::string>>& Avatars();
    // Shop pack-id patterns, tried in this order (the first seven ignore letter case).
    static const ViewTypeRegex& VIEW_TYPE_REGEX();

    // Table readers the design names.
    // The type of the first pattern matching the pack name; Unknown when none does. A name of plain ASCII
    // is matched by hand, as the patterns would (the shop types every pack it offers, and a regular
    // expression search costs microseconds); any other name goes through the patterns.
    static Enumerations::ShopViewItemTypes ShopViewItemNameToType(std::string_view packName);
    // The same through the compiled patterns alone.
    static Enumerations::ShopViewItemTypes ShopViewItemNameToTypeByPatterns(std::string_view packName);
    // The first menu key whose scene is the name; empty when none.
    static std::string GetMenuKeyFromName(std::string_view sceneName);
    // The background of the group holding the foreground; empty when none.
    static std::string GetAvatarBackground(std::string_view foreground);
    // Whether a stored type name is one of the storable kinds (resolved in list order).
    static bool IsEntityTypeStorable(std::string_view storedType);
    // Whether a stored type name is one of the tracked kinds.
    static bool IsEntityTypeTracked(std::string_view storedType);

    // Game selector.
    static constexpr Enumerations::QuorrelGame GAME_TYPE = Enumerations::QuorrelGame::Glissom;

    // World, camera and movement.
    static constexpr std::string_view sortingLayer = "GameLayer";
    static constexpr float roomLinkThreshold = 9.0f;
    static constexpr float minZoomLevel = -2000.0f;
    static constexpr float maxZoomLevel = -17500.0f;
    static constexpr float CAMERA_START_ZOOM = 0.45f;
    static constexpr eng::Vector3 CAMERA_START_POS{-5.0f, -13.5f, 0.0f};
    static constexpr float SEQUENCE_CAMERA_MOVEMENT_DURATION = 1.1f;
    static constexpr float missionBirdZoomLevel = -7500.0f;
    static constexpr float entityZoomLevel = -5000.0f;
    static constexpr float HCEntityZoomLevel = -6500.0f;
    static constexpr float miniEventCharacterZoomLevel = -7500.0f;
    static constexpr eng::Vector2 roomSize{7.2f, 7.0f};
    // The length of roomSize, in single precision.
    static float roomRadius();
    static constexpr int MAX_CHOPS = 5;
    static constexpr float expansionFadeDuration = 0.0f;
    static constexpr int INCUBATOR_ROOM_ID = 0;
    static constexpr bool SpawnMushroomsInRooms = false;
    static constexpr bool IgnoreWallsAndCollisions = true;
    static constexpr float maxProjection = 10.0f;
    static constexpr float maxCorrection = 0.01f;
    static constexpr eng::Vector3 MISSIONSLOT_LAUNCHPAD_OFFSET{-0.5f, 0.9f, 0.0f};
    static constexpr eng::Vector3 MISSIONSLOT_LANDINGSPOT_OFFSET{-1.0f, -0.9f, 0.0f};
    static constexpr eng::Vector3 CATERPILLAR_OFFSET{0.0f, 0.5f, 0.0f};
    static constexpr eng::Vector3 PERCH_OFFSET{0.0f, 1.5f, 0.0f};
    static constexpr eng::Vector3 giftSpawnSearchPoint{-9.5f, -7.8f, 0.0f};
    static constexpr bool debugMarkers = false;
    static constexpr int touchPriorityDraggableEntity = 12;
    static constexpr int touchPriorityEntity = 10;
    static constexpr int touchPriorityIncubator = 9;

    // Animation.
    static constexpr std::string_view animationControllerName = "animationController.controller";
    static constexpr float legacyAnimationScaleFactor = 0.01f;
    static constexpr char16_t legacyAnimationViewDelimiter = u'_';
    static constexpr std::string_view animationSpeedMultiplierName = "direction";

    // Creatures and flowers.
    static constexpr int numNectarFlowerColors = 5;
    static constexpr int maxPollenPerFlower = 1000;
    static constexpr int flowerMaxLevel = 5;
    static constexpr bool FREE_FUSE = true;
    static constexpr float butterflyFuseThreshold = 5.0f;
    static constexpr int butterflyMaxStartLevel = 1;
    static constexpr int butterflyMaxLevel = 5;
    static constexpr int butterflyMaxFuseLevel = 5;
    static constexpr int caterpillarMaxLevel = 4;
    static constexpr int pupaMaxLevel = 5;
    static constexpr float speedMothDrag = 8.0f;
    static constexpr float speedMothMigration = 4.0f;
    static constexpr bool FYBER_CREATURE_IMPLEMENTED = true;
    static constexpr int tutorialWaitingTime = 5;
    // Written at run time (the tutorials, the game manager); 0 in a new engine.
    static int& freeEggHurries();
    static int& freePollenFlowerUpgrades();
    static int& gameLoadSequence();

    // Economy and shop.
    static constexpr std::string_view HC = "HC";
    static constexpr std::string_view SC = "SC";
    static constexpr std::string_view SKU_FORMAT = "com.pellumbra.glissom.{0}";
    static constexpr int SELLMULTI_COMMON = 25;
    static constexpr int SELLMULTI_UNCOMMON = 50;
    static constexpr int SELLMULTI_RARE = 125;
    static constexpr int SELLMULTI_EPIC = 200;
    static constexpr int SELLMULTI_LEGENDARY = 300;
    static constexpr float scoreAdjustedSCModifier = 1.0f;
    static constexpr bool capScoreScaling = false;
    static constexpr int scoreScalingCap = 8000;
    static constexpr bool IncreaseScoreOnClaim = false;
    static constexpr bool scaleShopPackSC = false;
    static constexpr bool AD_TOKENS_ENABLED = false;
    static constexpr int ShopOfferGlobalCooldown = 7200;
    static constexpr bool ShowLTO = true;
    static constexpr bool ShowHCEntity = true;
    static constexpr bool DecorationHCUnlockEnabled = false;
    static constexpr bool ExpansionHCChopEnabled = false;
    static constexpr int ExpansionHCChopClearsUnlock = 0;
    static constexpr bool UseTapAgainSpendProtection = false;
    // The price-tag markup with its size filled in (60 per cent).
    static const std::string& ShopPriceTagFormatString();
    // The store product id of a pack: SKU_FORMAT with the short id in lower case.
    static std::string SkuFor(std::string_view shortSku);

    // Social.
    static constexpr int maxNumFriends = 50;
    static constexpr int maxNumGiftsSentPerDay = 5;
    static constexpr int GIFT_COST_TO_BUY = 2;
    static constexpr std::string_view defaultUserName = "unknown";
    static constexpr std::string_view FROG_NAME = "FrogProfile";
    static constexpr std::string_view QUORREL_NAME = "Quorrel";
    static constexpr int NEWSLETTER_LIST_ID = 2;

    // Mini events.
    static constexpr int miniEventRarityValueMultiplier = 5;
    static constexpr int miniEventAbilityValueMultiplier = 0;
    static constexpr int miniEventCompletionValueBonus = 10;
    static constexpr float miniEventPrestigeXPScaleStep = 0.0f;
    static constexpr float miniEventPrestigeXPScaleCap = -1.0f;
    static constexpr eng::Vector3 MiniEventWispEntityToastOffset{-0.2f, -2.587f, -20.0f};
    static constexpr eng::Vector3 MiniEventGardenEntityToastOffset{-0.2f, -3.77f, -20.0f};
    static constexpr float MiniEventWispEntityToastTextScale = 0.7f;
    static constexpr std::string_view MiniEventDefaultUIBackingString = "miniEventUI1Menu";
    static constexpr int MiniEventOrderCooldownHours = 2;
    static constexpr int MiniEventOrderItemsUponCaptureCount = 2;
    static constexpr int MiniEventMaxCustomerOrders = 3;
    static constexpr int MiniEventMaxOrderItemsPerOrder = 4;
    static constexpr int MiniEventCustomerImageCount = 0;
    static constexpr bool MiniEventCompleteEventImmediately = false;
    static constexpr int NUM_EVENT_PLANT_SPOTS = 5;
    static constexpr bool UseStandardisedEventExperienceSprite = false;

    // Music.
    static constexpr float MUSIC_VARIATION_TIME_MIN = 20.0f;
    static constexpr float MUSIC_VARIATION_TIME_MAX = 60.0f;
    static constexpr float MUSIC_RAMPUP_EXPONENT = 0.6f;
    static constexpr float MAX_SCORE_FOR_MUSIC_PURPOSES = 800.0f;
    static constexpr float MAX_MUSIC_INTENSITY = 0.7f;

    // Interface and device.
    static constexpr int FRAME_RATE = 60;
    static constexpr int DEFAULT_ORIENTATION_MODE = 0;
    static constexpr float TransitionLeafMinScale = 1.5f;
    static constexpr float TransitionLeafMaxScale = 2.5f;
    static constexpr float RewardIconTextAppearSpeed = 0.25f;
    static constexpr float RewardIconSize = 1.0f;
    static constexpr float PediaTabDefaultHeight = 150.0f;
    static constexpr float PediaTabHeightScalar = 1.2f;
    static constexpr std::string_view buttonCostBacking = "ButtonCommonFancy";
    static constexpr std::string_view buttonNormalBacking = "SquareBacking";
    static constexpr std::string_view largeButterlySpriteSuffix = "-butterfly";
    static constexpr std::string_view portraitButterlySpriteSuffix = "-portrait";
    static constexpr std::string_view pupaSpriteSuffix = "-pupa";
    static constexpr std::string_view caterpillarSpriteSuffix = "-caterpillar";
    static constexpr bool ShowCalendarZodiac = GAME_TYPE != Enumerations::QuorrelGame::Glissom;
    static constexpr bool ShowCalendarLunar = false;
    static constexpr bool ShowCalendarEventPins = true;
    static constexpr bool ShowMultipleSliders = false;
    static constexpr bool ShowRemarkable = false;
    static constexpr bool ShowWeatherEffects = false;
    // Written at run time (the debug menu); false in a new engine.
    static bool& DisableAllHudElements();
    static constexpr bool MenuVideoShaderOn = false;
    static constexpr bool PreloadWebview = true;
    static constexpr bool AchievementsEnabled = true;
    // The privacy-contact section of the maker's privacy page; set per deployment.
    static constexpr std::string_view doNotSellOrShareInformationURL =
        "http://127.0.0.1:8080/legal/privacy#contact";
    static constexpr bool DEBUG = true;

    VerrinConstants() = delete;
};

}  // namespace VerrinGamePlatform::Constants
