/*
 * Declares the platform's types by name, grouped by namespace, so that headers can mention them
 * without including their definitions. A class declared here is incomplete: pointers, references
 * and function signatures may use it, but member access, inheritance, sizeof and by-value members
 * need the real header. Enums are declared with their underlying type and are complete, though
 * their enumerators stay unknown. Each declaration must keep agreeing with its definition in
 * namespace, kind, template parameters and underlying type.
 */
#pragma once
// Forward declarations of the shared game platform, for headers that only name its types.
#include <cstdint>

namespace Quorrel::Shelf {
// Declared in its own namespace first, because the alias in VerrinGamePlatform::UI further down
// refers to it.
enum class ShelfPage : std::int32_t;
}

namespace VerrinGamePlatform::Configuration {
// A std::unique_ptr to one of these can be a member, but the owner's destructor must be defined
// where the class is complete.
class AddressSettings;
class AvatarGroup;
class GameplaySettings;
class MapSettings;
class PediaSettings;
class Period;
class ShopViewIDFormat;
class TypeSettings;
class UISettings;
class VGPGameConfiguration;
class VisitorSettings;
// A scoped enum's underlying type is int unless stated, and redeclaring it with a different one is
// an error.
enum class Ease : std::int32_t;
enum class EntityTypes : std::int32_t;
}  // namespace VerrinGamePlatform::Configuration

namespace VerrinGamePlatform::Constants {
// A template's forward declaration repeats its parameter list. If a parameter has a default
// argument, only one declaration visible in a source file may give it.
template <class V>
class ConstantTable;
class VerrinConstants;
}  // namespace VerrinGamePlatform::Constants

namespace VerrinGamePlatform::Data {
// Containers of these records need care: std::vector may be named with an incomplete element type,
// but the type must be complete before any of the vector's members are used.
class AbilityItem;
class BuffItem;
class BuffMultiplier;
class CalendarPhaseItem;
class CreatureDetailItem;
class CustomItemValue;
class CustomNewsItem;
class DatabaseManager;
class DatabaseReference;
class DecorationItem;
class EntitySpawnItem;
class EventDetailItem;
class ExtraPopulationItem;
class FlowerPercentItem;
class FyberRewardItem;
class GameMapData;
class GoalItem;
class HCSCConversionItem;
class HCShopListItem;
class HurryTierItem;
class LayEggRarityCost;
class LayerDataItem;
class LocaleToCurrencyCodeItem;
class LunarPhaseItem;
class MapDataItem;
class MatrixDataItem;
class MiniEventCaptureGoalData;
class MiniEventCharacterItem;
class MiniEventCharacterNarrativeItem;
class MiniEventMiscItem;
class MiniEventRewardItem;
class MiniEventSeedItem;
class MiniEventWispItem;
class MiscDictItem;
class MiscDictionaries;
class MiscItem;
class MissionBirdGroupDetails;
class MissionBirdTextItem;
class MissionBirdTimerTiers;
class MissionBirdTrinketTiers;
// A struct among classes. The language accepts either keyword, but some compilers warn on a
// mismatch and one ABI encodes it in symbol names, so keep it the same as the definition.
struct MissionDetail;
class MissionExtraData;
class MissionGroupRewardItem;
class MissionItem;
class NectarFlowerItem;
class NectarRarityMultiplier;
class PediaImageTier;
class PerchItem;
class PoolItem;
class PremFrogRollTier;
class RewardItemTier;
class RewardStageItem;
class RiggerDataItem;
class SCPerMinItem;
class ScoreMilestoneGift;
class SetDetailsItem;
class ShopListItem;
class ShopOfferItem;
class ShopPackContent;
class ShopPackItem;
class SketchItem;
class SocialPointEventItem;
class SocialPointRewardItem;
class SpeciesItem;
class SpeechChanceTextItem;
class SpeechTextItem;
class SummonFlowerItem;
class SummoningDataItem;
class SummoningPoolItem;
class TimeTeirItem;
class TrinketTeirItem;
class VideoChestCategoryPoolItem;
class VideoChestRewardItem;
class WeightedItem;
class WispCaptureGoalRewards;
class ZodiacPhaseItem;
}  // namespace VerrinGamePlatform::Data

namespace VerrinGamePlatform::Animation {
class AnimationCommand;
class AnimationRigger;
class AnimatorHashCache;
class AnimatorStateEventRelay;
class GameEntityAnimator;
class RiggedAnimation;
class RiggerData;
class SkeletalPlaybackTest;
class SkeletalVisibilityCuller;
// Naming a specialisation such as a reference to DataProvider of some type does not instantiate
// it, so this is enough for signatures.
template <class T>
class DataProvider;
}  // namespace VerrinGamePlatform::Animation

namespace VerrinGamePlatform::Effects {
class ChopContainer;
class CustomParticleEmission;
class DragTrailTemplate;
class EffectManager;
class GenericParticle;
class IReticleTemplate;
class ReticleTemplate;
class TrailParticles;
}  // namespace VerrinGamePlatform::Effects

namespace VerrinGamePlatform::Particles {
// Spelled with int where its neighbours use std::int32_t; the two are the same type on the usual
// platforms.
enum class UIEffectTypes : int;
class UIParticleEffect;
class UIParticleEffectFactory;
class UIParticleEffectStrategyBase;
class UIParticleInstaller;
}  // namespace VerrinGamePlatform::Particles

namespace VerrinGamePlatform::Entities {
class GameEntity;
// An interface and a like-named class are unrelated to the compiler here, so converting a pointer
// from one to the other needs the full definitions.
class IGameEntityAnimator;
class GameEntityMovementController;
class IGameEntityMovementController;
class IMiniEventEntity;
class MiniEventCharacter;
class MiniEventEntity;
class MiniEventEntityController;
class MiniEventEntityGardenController;
enum class AnimatorType : std::int32_t;
enum class MigrationType : std::int32_t;
enum class MovementType : std::int32_t;
}  // namespace VerrinGamePlatform::Entities

namespace Stagehold {
// Must come before the Enumerations namespace, whose alias makes this same type available as
// Enumerations::QuorrelGame.
enum class QuorrelGame : std::int32_t;
}  // namespace Stagehold

namespace VerrinGamePlatform::Enumerations {
using QuorrelGame = Stagehold::QuorrelGame;
// The operations classes can be named from here, but calling a static function such as
// TraitOperations::GetTrait requires its header.
class RarityOperations;
class SummonTraitOperations;
class SummonTypeOperations;
class TraitOperations;
enum class GoalStatuses : std::int32_t;
enum class LunarPhaseID : std::int32_t;
enum class MiniEventMedalType : std::int32_t;
enum class Rarity : std::int32_t;
enum class SetType : std::int32_t;
enum class ShopViewItemTypes : std::int32_t;
// With this alone, Size can be stored, passed, compared and cast from a number, but Size::Medium
// does not compile until Size.h is included.
enum class Size : std::int32_t;
enum class SummonFlowerType : std::int32_t;
enum class SummonTrait : std::int32_t;
enum class SummonType : std::int32_t;
enum class Trait : std::int32_t;
enum class ZodiacPhaseID : std::int32_t;
}  // namespace VerrinGamePlatform::Enumerations

namespace VerrinGamePlatform::HUD {
// Nested types cannot be declared ahead of their enclosing class, so code that uses something like
// IToastTemplate::Factory includes that header.
class IOffScreenIndicatorPanel;
class IOffScreenIndicatorView;
class OffScreenIndicatorPanel;
class OffScreenIndicatorSolver;
class OffScreenIndicatorView;
}  // namespace VerrinGamePlatform::HUD

namespace VerrinGamePlatform::Managers {
struct AbilityActions;
struct AbilityCheck;
class AbilityManager;
class AppRatingManager;
class BuffManager;
class CreatureManager;
class DecorationManager;
class EntitySpawnManager;
class ExpansionManager;
class FacebookManager;
class FrogFood;
class GameLayer;
class IAPListener;
class IDecorationManager;
class IEffectManager;
class IEntitySpawnManager;
class IPollenManager;
class IRemarkableManager;
class ISummonManager;
class LightingManager;
class MapItem;
class MapManager;
class IRewardVideoManager;
// Variadic, so the pack must be repeated here; MessagePost with no arguments and with several are
// distinct types.
template <class... T>
class MessagePost;
struct MiniEventEndData;
class MiniEventManager;
class MiniEventRewardNodeData;
class MiniEventSubmanager;
class MiscManager;
class MiscOverlay;
class RemarkableManager;
class RewardVideoManager;
class SpawnEntityItem;
class StorageDataContainer;
class StorageManager;
class VisitingEntityManager;
// Storing one of these by value in a header is fine, since the fixed underlying type already
// settles its size.
enum class AdPlacement : std::int32_t;
enum class MessageIDs : std::int32_t;
enum class SpawnsListType : std::int32_t;
}  // namespace VerrinGamePlatform::Managers

namespace VerrinGamePlatform::Sprites {
class AddressableSpriteAtlasLookup;
class AddressableSpriteLookup;
class AssetLoader;
// T is only a placeholder and may be named differently in the definition; the number and kind of
// parameters must match.
template <class T>
class AssetLookup;
class ContentSpriteLookups;
class SkeletonScaleLookup;
class StaticSpriteAtlasLookup;
class StaticSpriteLookup;
}  // namespace VerrinGamePlatform::Sprites

namespace VerrinGamePlatform::Tutorials {
class GuidanceTargetInScene;
enum class SoftGuidanceKeys : std::int32_t;
}  // namespace VerrinGamePlatform::Tutorials
namespace VerrinGamePlatform::UI {
class ActivedBuffItem;
class AttentionBadge;
class BasicDialogView;
class BasicView;
class BottomButtonsLayerTemplate;
class ButtonDownStateHandler;
class CenteringGridLayoutGroup;
class CreatureContainerTemplate;
class DisplayImageOptionTemplate;
class DropdownSlideEffect;
class EntityStatusLayerTemplate;
class EntityStatusSlots;
class GameHUDHider;
class GraphicFader;
class GridMenuButton;
class IDialogManager;
class IconTextSpacer;
class InterfaceButton;
class LevelDisplay;
class LevelIndicatorTemplate;
class LoadingBar;
class MenuSceneController;
class MenuShopItem;
class MiniEventFreePackHandler;
class MiniEventWispCaptureBonusPanel;
class MiniEventUIVariantController;
// Structs declared here follow the same limits as classes: a header may take one by reference but
// not hold one by value.
struct MiniEventUIVariantTarget;
class OfflineHUDTemplate;
class OnEnableRotator;
class OnOffGraphicTinter;
class OnOffSpriteSwitcher;
class OverheadMark;
class PollenShiftButton;
class PurchaseThankYouView;
class ResourceContainerTemplate;
class ReticleUITemplate;
class RewardIconTemplate;
class RewardIconUITemplate;
class RewardItemShowUpAnim;
class SafeAreaHandler;
class ScaleUIOscillatorComponent;
class ShelfSceneLauncher;
class SlideDownPanelTemplate;
class SoftGuidanceArrowTemplate;
class SpeechBubble;
class SpineUIAnimation;
class SpinnerUI;
class SpriteProgressBar;
class StaticInterfaceContainer;
class StaticInterfaceLayer;
class TapAgainToConfirmPopup;
class TextReplacingLocalisedText;
class ToastTemplate;
class ToolTip;
class TopLeftButtonsLayerTemplate;
class TopRightItemsContainer;
class UIAnimator;
class UISwipeController;
class UIViewVGP;
class WorldWidgets;
// No underlying type is written, so it is int, and the definition must be int as well. The
// ShelfPage alias after it names the enum in Quorrel::Shelf, so UI must not define a separate type
// called ShelfPage.
enum class OverheadMarkTypes;
using ShelfPage = Quorrel::Shelf::ShelfPage;
enum class SlideDownType : std::int32_t;
enum class ToastDisplayType;
struct GridMenuButtonConfig;
struct InterfaceButtonConfig;
class RarityColours;
class RarityGraphicTinter;
class RaritySettableElement;
class RaritySettableGroup;
class RaritySpriteSwapper;
class ThemableElement;
class ThemableImage;
class ThemeGroup;
struct Theme;
}  // namespace VerrinGamePlatform::UI

namespace VerrinGamePlatform::Utilities {
// Being incomplete here, these helpers can be named or befriended, but any call to their members
// needs the defining header.
class StringUtils;
class DateUtils;
class MathUtils;
class RandomUtils;
class WeightTable;
}  // namespace VerrinGamePlatform::Utilities
