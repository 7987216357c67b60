/*
 * Defines one class that carries the settings as private fields, each with a getter, a setter and
 * an entry in describe that ties it to a JSON key. Loading starts from the member initialisers at
 * the end of the class and goes through describe; readers then use the getters. Six setting groups
 * hang off shared pointers and can be replaced as a whole, while the visitor settings are stored
 * inline. The setters only store, so relations between values, such as a minimum below its
 * maximum, are up to whoever authors them.
 */
#pragma once
// The per-game configuration asset of the platform: authored values grouped in nested settings, read
// from "Configuration/VGPGameConfiguration" over the defaults below. The game scene's composition root binds
// the one asset as a single instance; nothing writes it at run time.
#include <memory>
#include <string>
#include <vector>

#include "engine/Json/Binder.h"
#include "engine/Json/Members.h"
#include "engine/Maths/Vector2.h"
#include "engine/Maths/Vector3.h"
#include "platform/Configuration/AddressSettings.h"
#include "platform/Configuration/AvatarGroup.h"
#include "platform/Configuration/GameplaySettings.h"
#include "platform/Configuration/MapSettings.h"
#include "platform/Configuration/PediaSettings.h"
#include "platform/Configuration/Period.h"
#include "platform/Configuration/ShopViewIDFormat.h"
#include "platform/Configuration/TypeSettings.h"
#include "platform/Configuration/UISettings.h"
#include "platform/Configuration/VectorJson.h"
#include "platform/Configuration/VisitorSettings.h"
#include "platform/Enumerations/QuorrelGame.h"

namespace VerrinGamePlatform::Configuration {

// Copying an instance is only partly deep. Plain fields, strings and vectors are duplicated, but
// the six shared pointers are copied as pointers, so both configurations then refer to the same
// nested groups. A change made through UI() on the copy shows up in the original, while
// SetFramerate on the copy does not.
class VGPGameConfiguration {
public:
    Enumerations::QuorrelGame Game() const { return _game; }
    void SetGame(Enumerations::QuorrelGame value) { _game = value; }
    // The const applies to the pointer and not to what it points at. A reader holding a const
    // configuration cannot swap the group, yet can still call setters on the UISettings behind it,
    // and other holders of the pointer see that change.
    const std::shared_ptr<UISettings>& UI() const { return _ui; }
    // A non-const configuration picks this overload even for plain reads. It exposes the member
    // itself, so assigning to the result replaces the group without going through the setter, and
    // resetting it leaves the configuration with a null group.
    std::shared_ptr<UISettings>& UI() { return _ui; }
    // Replaces the pointer and does not merge values into the old group. Code that copied the
    // earlier shared pointer keeps the old group alive and goes on seeing its values. A null
    // argument is stored as it is.
    void SetUI(std::shared_ptr<UISettings> value) { _ui = std::move(value); }
    const std::shared_ptr<PediaSettings>& Pedia() const { return _pedia; }
    std::shared_ptr<PediaSettings>& Pedia() { return _pedia; }
    void SetPedia(std::shared_ptr<PediaSettings> value) { _pedia = std::move(value); }
    const std::shared_ptr<MapSettings>& Map() const { return _map; }
    std::shared_ptr<MapSettings>& Map() { return _map; }
    void SetMap(std::shared_ptr<MapSettings> value) { _map = std::move(value); }
    // The one group that the import from the constants needs: with a null pointer here,
    // ImportValuesFromVerrinConstants throws. The other five groups are left alone by that import.
    const std::shared_ptr<AddressSettings>& Addresses() const { return _addresses; }
    std::shared_ptr<AddressSettings>& Addresses() { return _addresses; }
    // Passing null is accepted at this point and shows only later, when the import is called. Set
    // a real group again before importing.
    void SetAddresses(std::shared_ptr<AddressSettings> value) { _addresses = std::move(value); }
    const std::shared_ptr<TypeSettings>& Types() const { return _types; }
    std::shared_ptr<TypeSettings>& Types() { return _types; }
    void SetTypes(std::shared_ptr<TypeSettings> value) { _types = std::move(value); }
    const std::shared_ptr<GameplaySettings>& Gameplay() const { return _gameplay; }
    std::shared_ptr<GameplaySettings>& Gameplay() { return _gameplay; }
    void SetGameplay(std::shared_ptr<GameplaySettings> value) { _gameplay = std::move(value); }
    // Like the other string getters, this returns a reference to the member. It stays valid while
    // the configuration lives, but its text changes with the next set, so copy it where an old
    // value is needed.
    const std::string& SortingLayerID() const { return _sortingLayerID; }
    // The string setters take their argument by value and move it in. Callers can give up a string
    // with std::move to avoid a copy, or pass a named one and keep it.
    void SetSortingLayerID(std::string value) { _sortingLayerID = std::move(value); }
    // The import from the constants skips this flag although it fills the fields on both sides of
    // it, so it has to come from the asset or the setter.
    bool UseSetNameForEventTitle() const { return _useSetNameForEventTitle; }
    void SetUseSetNameForEventTitle(bool value) { _useSetNameForEventTitle = value; }
    float RoomLinkThreshold() const { return _roomLinkThreshold; }
    void SetRoomLinkThreshold(float value) { _roomLinkThreshold = value; }
    // Separate from DebugMarkers: switching one flag leaves the other as it was. The import fills
    // the two from different constants, so they can differ after it as well.
    bool DebugEnabled() const { return _debugEnabled; }
    void SetDebugEnabled(bool value) { _debugEnabled = value; }
    // Refers to the stored vector. Setting a new list invalidates iterators and element references
    // taken from this one, so do not call the setter while looping over the result.
    const std::vector<std::string>& HiddenGameLayers() const { return _hiddenGameLayers; }
    void SetHiddenGameLayers(std::vector<std::string> value) { _hiddenGameLayers = std::move(value); }
    // The minimum and maximum are stored apart and not compared. Setting a minimum of 5 and a
    // maximum of 2 keeps both numbers, so a change to one needs a look at the other before the
    // pair is used as a range.
    float MinimumZoom() const { return _minimumZoom; }
    void SetMinimumZoom(float value) { _minimumZoom = value; }
    float MaximumZoom() const { return _maximumZoom; }
    void SetMaximumZoom(float value) { _maximumZoom = value; }
    const std::string& AnimationControllerName() const { return _animationControllerName; }
    void SetAnimationControllerName(std::string value) { _animationControllerName = std::move(value); }
    float LegacyAnimationScaleFactor() const { return _legacyAnimationScaleFactor; }
    void SetLegacyAnimationScaleFactor(float value) { _legacyAnimationScaleFactor = value; }
    // Holds exactly one UTF-16 code unit. A character outside the Basic Multilingual Plane takes
    // two units and cannot serve as the delimiter, and text in another encoding has to be
    // converted before comparing.
    char16_t LegacyAnimationViewDelimiter() const { return _legacyAnimationViewDelimiter; }
    void SetLegacyAnimationViewDelimiter(char16_t value) { _legacyAnimationViewDelimiter = value; }
    const std::string& AnimationSpeedMultiplierName() const { return _animationSpeedMultiplierName; }
    void SetAnimationSpeedMultiplierName(std::string value) {
        _animationSpeedMultiplierName = std::move(value);
    }
    // The draggable entity, plain entity and incubator priorities are three unrelated integers.
    // Their relative order matters only to the code that compares them, so check all three when
    // changing one; equal values are accepted.
    int TouchPriorityDraggableEntity() const { return _touchPriorityDraggableEntity; }
    void SetTouchPriorityDraggableEntity(int value) { _touchPriorityDraggableEntity = value; }
    int TouchPriorityEntity() const { return _touchPriorityEntity; }
    void SetTouchPriorityEntity(int value) { _touchPriorityEntity = value; }
    int TouchPriorityIncubator() const { return _touchPriorityIncubator; }
    void SetTouchPriorityIncubator(int value) { _touchPriorityIncubator = value; }
    float MiniEventCharacterZoom() const { return _miniEventCharacterZoom; }
    void SetMiniEventCharacterZoom(float value) { _miniEventCharacterZoom = value; }
    float EntityZoom() const { return _entityZoom; }
    void SetEntityZoom(float value) { _entityZoom = value; }
    bool DebugMarkers() const { return _debugMarkers; }
    void SetDebugMarkers(bool value) { _debugMarkers = value; }
    // Returned by value, so editing a component of the result does not reach the configuration.
    // Build the new size and pass it to SetRoomSize.
    eng::Vector2 RoomSize() const { return _roomSize; }
    void SetRoomSize(eng::Vector2 value) { _roomSize = value; }
    // Stored on its own and not worked out from RoomSize. After SetRoomSize the radius still has
    // its old value, so update both when the dimensions of a room change.
    float RoomRadius() const { return _roomRadius; }
    void SetRoomRadius(float value) { _roomRadius = value; }
    int ChopsToOpen() const { return _chopsToOpen; }
    void SetChopsToOpen(int value) { _chopsToOpen = value; }
    // Not clamped to the zoom limits. With limits of 2 and 5, a start zoom of 8 is stored and
    // returned as 8.
    float StartZoom() const { return _startZoom; }
    void SetStartZoom(float value) { _startZoom = value; }
    float SequenceCameraMovementDuration() const { return _sequenceCameraMovementDuration; }
    void SetSequenceCameraMovementDuration(float value) { _sequenceCameraMovementDuration = value; }
    // From this setting to the last one, the import from the constants fills nothing. These values
    // come from the asset, a setter or the member initialisers, so running the import again does
    // not disturb them.
    eng::Vector3 CameraStartPosition() const { return _cameraStartPosition; }
    void SetCameraStartPosition(eng::Vector3 value) { _cameraStartPosition = value; }
    eng::Vector3 IncubatorPosition() const { return _incubatorPosition; }
    void SetIncubatorPosition(eng::Vector3 value) { _incubatorPosition = value; }
    float MaximumProjection() const { return _maximumProjection; }
    void SetMaximumProjection(float value) { _maximumProjection = value; }
    float MaximumCorrection() const { return _maximumCorrection; }
    void SetMaximumCorrection(float value) { _maximumCorrection = value; }
    int NumberOfNectarFlowerColours() const { return _numberOfNectarFlowerColours; }
    void SetNumberOfNectarFlowerColours(int value) { _numberOfNectarFlowerColours = value; }
    int MaximumPollenPerFlower() const { return _maximumPollenPerFlower; }
    void SetMaximumPollenPerFlower(int value) { _maximumPollenPerFlower = value; }
    // The level caps for flower, butterfly, caterpillar and pupa are four separate numbers.
    // Raising one does not raise the others, and a further life stage would need its own field,
    // accessors and describe entry.
    int FlowerMaximumLevel() const { return _flowerMaximumLevel; }
    void SetFlowerMaximumLevel(int value) { _flowerMaximumLevel = value; }
    int ButterflyMaximumLevel() const { return _butterflyMaximumLevel; }
    void SetButterflyMaximumLevel(int value) { _butterflyMaximumLevel = value; }
    int CaterpillarMaximumLevel() const { return _caterpillarMaximumLevel; }
    void SetCaterpillarMaximumLevel(int value) { _caterpillarMaximumLevel = value; }
    int PupaMaximumLevel() const { return _pupaMaximumLevel; }
    void SetPupaMaximumLevel(int value) { _pupaMaximumLevel = value; }
    // Not tied to ButtonflyMaximumLevel by any check here: a start cap of 6 beside a butterfly cap
    // of 4 is kept as authored. The same goes for the fuse cap below.
    int ButterflyMaximumStartLevel() const { return _butterflyMaximumStartLevel; }
    void SetButterflyMaximumStartLevel(int value) { _butterflyMaximumStartLevel = value; }
    int ButterflyMaximumFuseLevel() const { return _butterflyMaximumFuseLevel; }
    void SetButterflyMaximumFuseLevel(int value) { _butterflyMaximumFuseLevel = value; }
    float ButterflyFuseThreshold() const { return _butterflyFuseThreshold; }
    void SetButterflyFuseThreshold(float value) { _butterflyFuseThreshold = value; }
    // Independent of the fuse threshold and the fuse level cap; turning it on leaves both numbers
    // in place, so turning it off again restores the earlier setup.
    bool FreeFuse() const { return _freeFuse; }
    void SetFreeFuse(bool value) { _freeFuse = value; }
    float WyrmfellDragSpeed() const { return _wyrmfellDragSpeed; }
    void SetWyrmfellDragSpeed(float value) { _wyrmfellDragSpeed = value; }
    float WyrmfellMigrationSpeed() const { return _wyrmfellMigrationSpeed; }
    void SetWyrmfellMigrationSpeed(float value) { _wyrmfellMigrationSpeed = value; }
    float MixDuration() const { return _mixDuration; }
    void SetMixDuration(float value) { _mixDuration = value; }
    float ExpansionFadeDuration() const { return _expansionFadeDuration; }
    void SetExpansionFadeDuration(float value) { _expansionFadeDuration = value; }
    float ScoreAdjustedSCModifier() const { return _scoreAdjustedSCModifier; }
    void SetScoreAdjustedSCModifier(float value) { _scoreAdjustedSCModifier = value; }
    // The four sprite suffixes are kept as bare text. Nothing here adds a separator, so if the
    // sprite names use one it has to be part of the stored suffix or be added by the code that
    // joins the two.
    const std::string& PortraitButterflySpriteSuffix() const { return _portraitButterflySpriteSuffix; }
    void SetPortraitButterflySpriteSuffix(std::string value) {
        _portraitButterflySpriteSuffix = std::move(value);
    }
    const std::string& LargeButterflySpriteSuffix() const { return _largeButterflySpriteSuffix; }
    void SetLargeButterflySpriteSuffix(std::string value) { _largeButterflySpriteSuffix = std::move(value); }
    const std::string& PupaSpriteSuffix() const { return _pupaSpriteSuffix; }
    void SetPupaSpriteSuffix(std::string value) { _pupaSpriteSuffix = std::move(value); }
    const std::string& CaterpillarSpriteSuffix() const { return _caterpillarSpriteSuffix; }
    void SetCaterpillarSpriteSuffix(std::string value) { _caterpillarSpriteSuffix = std::move(value); }
    eng::Vector3 MissionSlotLandingSpotOffset() const { return _missionSlotLandingSpotOffset; }
    void SetMissionSlotLandingSpotOffset(eng::Vector3 value) { _missionSlotLandingSpotOffset = value; }
    // A single string despite the plural. The class does not split it, so a caller that expects
    // several keys must do its own parsing and cope with empty text, which is the starting value.
    const std::string& MissionExpansionKeys() const { return _missionExpansionKeys; }
    void SetMissionExpansionKeys(std::string value) { _missionExpansionKeys = std::move(value); }
    const std::string& HC() const { return _hc; }
    void SetHC(std::string value) { _hc = std::move(value); }
    const std::string& SC() const { return _sc; }
    void SetSC(std::string value) { _sc = std::move(value); }
    // Kept as plain text: the setter does not look at placeholders, so a malformed format goes
    // unnoticed until some code applies it.
    const std::string& SKUFormat() const { return _skuFormat; }
    void SetSKUFormat(std::string value) { _skuFormat = std::move(value); }
    // A bare integer and not an enumeration, so the compiler accepts any number and the setter
    // does no range check.
    int GameLoadSequence() const { return _gameLoadSequence; }
    void SetGameLoadSequence(int value) { _gameLoadSequence = value; }
    int FreePollenFlowerUpgrades() const { return _freePollenFlowerUpgrades; }
    void SetFreePollenFlowerUpgrades(int value) { _freePollenFlowerUpgrades = value; }
    int FreeEggHurries() const { return _freeEggHurries; }
    void SetFreeEggHurries(int value) { _freeEggHurries = value; }
    // A whole number, unlike the float durations in this class. Passing 1.5 through the setter
    // converts to int and stores 1, so the fraction is lost without an error at run time.
    int TutorialWaitingTime() const { return _tutorialWaitingTime; }
    void SetTutorialWaitingTime(int value) { _tutorialWaitingTime = value; }
    bool FyberCreatureImplemented() const { return _fyberCreatureImplemented; }
    void SetFyberCreatureImplemented(bool value) { _fyberCreatureImplemented = value; }
    float IncubatorSnapDistance() const { return _incubatorSnapDistance; }
    void SetIncubatorSnapDistance(float value) { _incubatorSnapDistance = value; }
    float RewardIconTextAppearSpeed() const { return _rewardIconTextAppearSpeed; }
    void SetRewardIconTextAppearSpeed(float value) { _rewardIconTextAppearSpeed = value; }
    float RewardIconSize() const { return _rewardIconSize; }
    void SetRewardIconSize(float value) { _rewardIconSize = value; }
    const std::string& LastGUIDToPlayAudio() const { return _lastGUIDToPlayAudio; }
    void SetLastGUIDToPlayAudio(std::string value) { _lastGUIDToPlayAudio = std::move(value); }
    const std::string& DefaultUserName() const { return _defaultUserName; }
    void SetDefaultUserName(std::string value) { _defaultUserName = std::move(value); }
    const std::string& DefaultUserEmail() const { return _defaultUserEmail; }
    void SetDefaultUserEmail(std::string value) { _defaultUserEmail = std::move(value); }
    // A limit that is only recorded here. Neither this number nor the daily gift limit is enforced
    // by the class, and zero has no special meaning such as unlimited at this level.
    int MaximumNumberOfFriends() const { return _maximumNumberOfFriends; }
    void SetMaximumNumberOfFriends(int value) { _maximumNumberOfFriends = value; }
    int MaximumNumberOfGiftsSentPerDay() const { return _maximumNumberOfGiftsSentPerDay; }
    void SetMaximumNumberOfGiftsSentPerDay(int value) { _maximumNumberOfGiftsSentPerDay = value; }
    int GiftBuyCost() const { return _giftBuyCost; }
    void SetGiftBuyCost(int value) { _giftBuyCost = value; }
    // Each rarity has its own integer multiplier, with no lookup by rarity in this class; the
    // caller chooses the getter. Fractions cannot be expressed: 1.5 passed to the setter becomes
    // 1. A new rarity means a new field, an accessor pair, a describe entry and a new case
    // wherever the getter is chosen.
    int SellMultiplierCommon() const { return _sellMultiplierCommon; }
    void SetSellMultiplierCommon(int value) { _sellMultiplierCommon = value; }
    int SellMultiplierUncommon() const { return _sellMultiplierUncommon; }
    void SetSellMultiplierUncommon(int value) { _sellMultiplierUncommon = value; }
    int SellMultiplierRare() const { return _sellMultiplierRare; }
    void SetSellMultiplierRare(int value) { _sellMultiplierRare = value; }
    int SellMultiplierEpic() const { return _sellMultiplierEpic; }
    void SetSellMultiplierEpic(int value) { _sellMultiplierEpic = value; }
    int SellMultiplierLegendary() const { return _sellMultiplierLegendary; }
    void SetSellMultiplierLegendary(int value) { _sellMultiplierLegendary = value; }
    // Setting this only records the number. It does not change the frame rate of a running game;
    // that takes code that reads the value and applies it.
    int Framerate() const { return _framerate; }
    void SetFramerate(int value) { _framerate = value; }
    // Kept directly on the configuration and not in the Pedia group, so replacing that group
    // through SetPedia leaves the tab height and its scalar as they were.
    float PediaTabDefaultHeight() const { return _pediaTabDefaultHeight; }
    void SetPediaTabDefaultHeight(float value) { _pediaTabDefaultHeight = value; }
    float PediaTabHeightScalar() const { return _pediaTabHeightScalar; }
    void SetPediaTabHeightScalar(float value) { _pediaTabHeightScalar = value; }
    // The lower and upper leaf scales are not ordered or swapped by the setters. Code that picks a
    // value between them relies on the authored minimum being no larger than the maximum.
    float TransitionLeafMinimumScale() const { return _transitionLeafMinimumScale; }
    void SetTransitionLeafMinimumScale(float value) { _transitionLeafMinimumScale = value; }
    float TransitionLeafMaximumScale() const { return _transitionLeafMaximumScale; }
    void SetTransitionLeafMaximumScale(float value) { _transitionLeafMaximumScale = value; }
    bool AchievementsEnabled() const { return _achievementsEnabled; }
    void SetAchievementsEnabled(bool value) { _achievementsEnabled = value; }
    bool LeaderboardsEnabled() const { return _leaderboardsEnabled; }
    void SetLeaderboardsEnabled(bool value) { _leaderboardsEnabled = value; }
    // This address and the normal backing address below sit outside the Addresses group. Neither
    // the address import nor SetAddresses changes them.
    const std::string& ButtonCostBackingAddress() const { return _buttonCostBackingAddress; }
    void SetButtonCostBackingAddress(std::string value) { _buttonCostBackingAddress = std::move(value); }
    const std::string& ButtonNormalBackingAddress() const { return _buttonNormalBackingAddress; }
    void SetButtonNormalBackingAddress(std::string value) { _buttonNormalBackingAddress = std::move(value); }
    bool IncreaseScoreOnClaim() const { return _increaseScoreOnClaim; }
    void SetIncreaseScoreOnClaim(bool value) { _increaseScoreOnClaim = value; }
    // The list is returned in its authored order, neither sorted nor stripped of duplicates: {50,
    // 10, 10} comes back as it went in. Code that walks the milestones and expects them to rise
    // depends on the asset being written that way.
    const std::vector<int>& EventSpecies1Milestones() const { return _eventSpecies1Milestones; }
    void SetEventSpecies1Milestones(std::vector<int> value) { _eventSpecies1Milestones = std::move(value); }
    // A second, independent list. The two may differ in length, so an index that is valid in one
    // need not be valid in the other. A third species would need another field, not another
    // element.
    const std::vector<int>& EventSpecies2Milestones() const { return _eventSpecies2Milestones; }
    void SetEventSpecies2Milestones(std::vector<int> value) { _eventSpecies2Milestones = std::move(value); }
    // An integer, like the ability multiplier below, so neither can hold a fractional weight.
    int MiniEventRarityValueMultiplier() const { return _miniEventRarityValueMultiplier; }
    void SetMiniEventRarityValueMultiplier(int value) { _miniEventRarityValueMultiplier = value; }
    int MiniEventAbilityValueMultiplier() const { return _miniEventAbilityValueMultiplier; }
    void SetMiniEventAbilityValueMultiplier(int value) { _miniEventAbilityValueMultiplier = value; }
    const std::string& MiniEventDefaultUIBackingString() const { return _miniEventDefaultUIBackingString; }
    void SetMiniEventDefaultUIBackingString(std::string value) {
        _miniEventDefaultUIBackingString = std::move(value);
    }
    // Text, although the name suggests a number. A caller that wants to calculate with it has to
    // parse it first and decide what empty text, the default, should mean.
    const std::string& MiniEventCompletionValueBonus() const { return _miniEventCompletionValueBonus; }
    void SetMiniEventCompletionValueBonus(std::string value) {
        _miniEventCompletionValueBonus = std::move(value);
    }
    bool ShowMultipleSliders() const { return _showMultipleSliders; }
    void SetShowMultipleSliders(bool value) { _showMultipleSliders = value; }
    // The calendar flags for pins, zodiac and lunar are separate switches. No combination is ruled
    // out, and setting one does not touch the other two.
    bool ShowCalendarEventPins() const { return _showCalendarEventPins; }
    void SetShowCalendarEventPins(bool value) { _showCalendarEventPins = value; }
    bool ShowCalendarZodiac() const { return _showCalendarZodiac; }
    void SetShowCalendarZodiac(bool value) { _showCalendarZodiac = value; }
    bool ShowCalendarLunar() const { return _showCalendarLunar; }
    void SetShowCalendarLunar(bool value) { _showCalendarLunar = value; }
    bool ShowWeatherEffects() const { return _showWeatherEffects; }
    void SetShowWeatherEffects(bool value) { _showWeatherEffects = value; }
    // Held as given, with no check of its form. It is empty until configured, so test for that
    // before opening it.
    const std::string& DoNotSellOrShareInformationURL() const { return _doNotSellOrShareInformationURL; }
    void SetDoNotSellOrShareInformationURL(std::string value) {
        _doNotSellOrShareInformationURL = std::move(value);
    }
    // Periods are kept in authored order with no test for gaps or overlaps. The ShowCalendarZodiac
    // flag is independent: switching it off does not empty this list, and an empty list does not
    // switch it off.
    const std::vector<Period>& ZodiacPeriods() const { return _zodiacPeriods; }
    void SetZodiacPeriods(std::vector<Period> value) { _zodiacPeriods = std::move(value); }
    bool ShowRemarkable() const { return _showRemarkable; }
    void SetShowRemarkable(bool value) { _showRemarkable = value; }
    bool ShowLTO() const { return _showLTO; }
    void SetShowLTO(bool value) { _showLTO = value; }
    bool ShowHCEntity() const { return _showHCEntity; }
    void SetShowHCEntity(bool value) { _showHCEntity = value; }
    eng::Vector3 GiftSpawnSearchPoint() const { return _giftSpawnSearchPoint; }
    void SetGiftSpawnSearchPoint(eng::Vector3 value) { _giftSpawnSearchPoint = value; }
    const std::string& QuorrelName() const { return _quorrelName; }
    void SetQuorrelName(std::string value) { _quorrelName = std::move(value); }
    // The groups are stored by value in the vector. A pointer or reference to one of them ends
    // with the next SetAvatarGroups, so keep a copy if it is needed for longer.
    const std::vector<AvatarGroup>& AvatarGroups() const { return _avatarGroups; }
    void SetAvatarGroups(std::vector<AvatarGroup> value) { _avatarGroups = std::move(value); }
    const std::vector<ShopViewIDFormat>& ShopViewIDFormats() const { return _shopViewIDFormats; }
    void SetShopViewIDFormats(std::vector<ShopViewIDFormat> value) { _shopViewIDFormats = std::move(value); }
    // There is one path per rarity, five in all, and no lookup by rarity here. Keep them in step
    // with the five sell multipliers when the set of rarities changes.
    const std::string& CommonSeedSpritePath() const { return _commonSeedSpritePath; }
    void SetCommonSeedSpritePath(std::string value) { _commonSeedSpritePath = std::move(value); }
    const std::string& UncommonSeedSpritePath() const { return _uncommonSeedSpritePath; }
    void SetUncommonSeedSpritePath(std::string value) { _uncommonSeedSpritePath = std::move(value); }
    const std::string& RareSeedSpritePath() const { return _rareSeedSpritePath; }
    void SetRareSeedSpritePath(std::string value) { _rareSeedSpritePath = std::move(value); }
    const std::string& EpicSeedSpritePath() const { return _epicSeedSpritePath; }
    void SetEpicSeedSpritePath(std::string value) { _epicSeedSpritePath = std::move(value); }
    const std::string& LegendarySeedSpritePath() const { return _legendarySeedSpritePath; }
    void SetLegendarySeedSpritePath(std::string value) { _legendarySeedSpritePath = std::move(value); }
    bool MenuVideoShaderOn() const { return _menuVideoShaderOn; }
    // The shader setters record a wish and nothing more. No material or shader is touched here, so
    // a change has an effect only when some code reads the flag afterwards.
    void SetMenuVideoShaderOn(bool value) { _menuVideoShaderOn = value; }
    bool WindShaderOn() const { return _windShaderOn; }
    void SetWindShaderOn(bool value) { _windShaderOn = value; }
    bool FogShaderOn() const { return _fogShaderOn; }
    void SetFogShaderOn(bool value) { _fogShaderOn = value; }
    bool RainbowShaderOn() const { return _rainbowShaderOn; }
    void SetRainbowShaderOn(bool value) { _rainbowShaderOn = value; }
    // Goes together with NumberOfCreaturesPerBatch, but turning it on does not fill in that
    // number. On a fresh configuration, SetBatchCreatureLoading(true) alone leaves a batch size of
    // 0, so set both.
    bool BatchCreatureLoading() const { return _batchCreatureLoading; }
    void SetBatchCreatureLoading(bool value) { _batchCreatureLoading = value; }
    int NumberOfCreaturesPerBatch() const { return _numberOfCreaturesPerBatch; }
    void SetNumberOfCreaturesPerBatch(int value) { _numberOfCreaturesPerBatch = value; }
    // A plain vector and not a set: duplicates and order are kept, and looking up one name takes a
    // linear search. Build a set from it if many names have to be tested.
    const std::vector<std::string>& ExcludedPediaCreatures() const { return _excludedPediaCreatures; }
    void SetExcludedPediaCreatures(std::vector<std::string> value) {
        _excludedPediaCreatures = std::move(value);
    }
    bool IgnoreWallsAndCollisions() const { return _ignoreWallsAndCollisions; }
    void SetIgnoreWallsAndCollisions(bool value) { _ignoreWallsAndCollisions = value; }
    int NumberOfEventPlantSpots() const { return _numberOfEventPlantSpots; }
    void SetNumberOfEventPlantSpots(int value) { _numberOfEventPlantSpots = value; }
    int NewsletterListID() const { return _newsletterListID; }
    void SetNewsletterListID(int value) { _newsletterListID = value; }
    int BabyAnimationsPerSkeleton() const { return _babyAnimationsPerSkeleton; }
    void SetBabyAnimationsPerSkeleton(int value) { _babyAnimationsPerSkeleton = value; }
    // The wisp and garden toasts each have their own offset, so moving one leaves the other in
    // place. A text scale exists only for the wisp toast.
    eng::Vector3 MiniEventWispEntityToastOffset() const { return _miniEventWispEntityToastOffset; }
    void SetMiniEventWispEntityToastOffset(eng::Vector3 value) { _miniEventWispEntityToastOffset = value; }
    eng::Vector3 MiniEventGardenEntityToastOffset() const { return _miniEventGardenEntityToastOffset; }
    void SetMiniEventGardenEntityToastOffset(eng::Vector3 value) {
        _miniEventGardenEntityToastOffset = value;
    }
    float MiniEventWispEntityToastTextScale() const { return _miniEventWispEntityToastTextScale; }
    void SetMiniEventWispEntityToastTextScale(float value) { _miniEventWispEntityToastTextScale = value; }
    // The rooms over which the wisps of the wisp events hover, while open.
    const std::vector<int>& WispHoverRoomIDs() const { return _wispHoverRoomIDs; }
    // Replaces the whole list and does not append. The IDs are not checked against existing rooms,
    // and duplicates stay in; to add a room, copy the current list, extend it and pass it back.
    void SetWispHoverRoomIDs(std::vector<int> value) { _wispHoverRoomIDs = std::move(value); }
    // Whole hours only: the type cannot hold half an hour, and 0.5 passed to the setter would be
    // stored as 0.
    int MiniEventOrderCooldownHours() const { return _miniEventOrderCooldownHours; }
    void SetMiniEventOrderCooldownHours(int value) { _miniEventOrderCooldownHours = value; }
    int MiniEventOrderItemsUponCaptureCount() const { return _miniEventOrderItemsUponCaptureCount; }
    void SetMiniEventOrderItemsUponCaptureCount(int value) { _miniEventOrderItemsUponCaptureCount = value; }
    // The cap on orders and the cap on items per order are held separately and are not enforced
    // here. Lowering one does not adjust the other, nor the number of items granted on a capture.
    int MiniEventMaxCustomerOrders() const { return _miniEventMaxCustomerOrders; }
    void SetMiniEventMaxCustomerOrders(int value) { _miniEventMaxCustomerOrders = value; }
    int MiniEventMaxOrderItemsPerOrder() const { return _miniEventMaxOrderItemsPerOrder; }
    void SetMiniEventMaxOrderItemsPerOrder(int value) { _miniEventMaxOrderItemsPerOrder = value; }
    bool MiniEventUseCustomerSprites() const { return _miniEventUseCustomerSprites; }
    void SetMiniEventUseCustomerSprites(bool value) { _miniEventUseCustomerSprites = value; }
    // Stored inline, so unlike the six pointer groups it cannot be null. There is only a const
    // getter: to change one visitor value, copy the object, edit the copy and pass it to
    // SetVisitingEntitySettings.
    const VisitorSettings& VisitingEntitySettings() const { return _visitingEntitySettings; }
    void SetVisitingEntitySettings(VisitorSettings value) { _visitingEntitySettings = std::move(value); }

    // Authoring: copies the game selector, the addresses (through the address import) and a fixed
    // selection of constants. Throws eng::InvalidOperationException before any copy past the game
    // selector when Addresses is missing, and stops wherever the address import stops.
    void ImportValuesFromVerrinConstants();

    // A template with a defaulted parameter, so it can be called without template arguments and is
    // instantiated only where used. It is static because it describes the type and not one object:
    // the member pointers it registers can be applied to any instance.
    template <class = void>
    static void describe(eng::json::Members<VGPGameConfiguration>& m) {
        // Each entry pairs a JSON key with a private field, which is reachable here because
        // describe belongs to the class. A new setting needs the field with its default, an
        // accessor pair and an entry in this chain; without the entry the code still compiles but
        // the key is not bound. The compiler checks the pointers but not the strings, so a
        // misspelt key also compiles. Keep existing strings when renaming fields, because authored
        // data refers to them.
        m.member("_game", &VGPGameConfiguration::_game)
            .member("_ui", &VGPGameConfiguration::_ui)
            .member("_pedia", &VGPGameConfiguration::_pedia)
            .member("_map", &VGPGameConfiguration::_map)
            .member("_addresses", &VGPGameConfiguration::_addresses)
            .member("_types", &VGPGameConfiguration::_types)
            .member("_gameplay", &VGPGameConfiguration::_gameplay)
            .member("_sortingLayerID", &VGPGameConfiguration::_sortingLayerID)
            .member("_useSetNameForEventTitle", &VGPGameConfiguration::_useSetNameForEventTitle)
            .member("_roomLinkThreshold", &VGPGameConfiguration::_roomLinkThreshold)
            .member("_debugEnabled", &VGPGameConfiguration::_debugEnabled)
            .member("_hiddenGameLayers", &VGPGameConfiguration::_hiddenGameLayers)
            .member("_minimumZoom", &VGPGameConfiguration::_minimumZoom)
            .member("_maximumZoom", &VGPGameConfiguration::_maximumZoom)
            .member("_animationControllerName", &VGPGameConfiguration::_animationControllerName)
            .member("_legacyAnimationScaleFactor", &VGPGameConfiguration::_legacyAnimationScaleFactor)
            .member("_legacyAnimationViewDelimiter", &VGPGameConfiguration::_legacyAnimationViewDelimiter)
            .member("_animationSpeedMultiplierName", &VGPGameConfiguration::_animationSpeedMultiplierName)
            .member("_touchPriorityDraggableEntity", &VGPGameConfiguration::_touchPriorityDraggableEntity)
            .member("_touchPriorityEntity", &VGPGameConfiguration::_touchPriorityEntity)
            .member("_touchPriorityIncubator", &VGPGameConfiguration::_touchPriorityIncubator)
            .member("_miniEventCharacterZoom", &VGPGameConfiguration::_miniEventCharacterZoom)
            .member("_entityZoom", &VGPGameConfiguration::_entityZoom)
            .member("_debugMarkers", &VGPGameConfiguration::_debugMarkers)
            .member("_roomSize", &VGPGameConfiguration::_roomSize)
            .member("_roomRadius", &VGPGameConfiguration::_roomRadius)
            .member("_chopsToOpen", &VGPGameConfiguration::_chopsToOpen)
            .member("_startZoom", &VGPGameConfiguration::_startZoom)
            .member("_sequenceCameraMovementDuration", &VGPGameConfiguration::_sequenceCameraMovementDuration)
            .member("_cameraStartPosition", &VGPGameConfiguration::_cameraStartPosition)
            .member("_incubatorPosition", &VGPGameConfiguration::_incubatorPosition)
            .member("_maximumProjection", &VGPGameConfiguration::_maximumProjection)
            .member("_maximumCorrection", &VGPGameConfiguration::_maximumCorrection)
            .member("_numberOfNectarFlowerColours", &VGPGameConfiguration::_numberOfNectarFlowerColours)
            .member("_maximumPollenPerFlower", &VGPGameConfiguration::_maximumPollenPerFlower)
            .member("_flowerMaximumLevel", &VGPGameConfiguration::_flowerMaximumLevel)
            .member("_butterflyMaximumLevel", &VGPGameConfiguration::_butterflyMaximumLevel)
            .member("_caterpillarMaximumLevel", &VGPGameConfiguration::_caterpillarMaximumLevel)
            .member("_pupaMaximumLevel", &VGPGameConfiguration::_pupaMaximumLevel)
            .member("_butterflyMaximumStartLevel", &VGPGameConfiguration::_butterflyMaximumStartLevel)
            .member("_butterflyMaximumFuseLevel", &VGPGameConfiguration::_butterflyMaximumFuseLevel)
            .member("_butterflyFuseThreshold", &VGPGameConfiguration::_butterflyFuseThreshold)
            .member("_freeFuse", &VGPGameConfiguration::_freeFuse)
            .member("_wyrmfellDragSpeed", &VGPGameConfiguration::_wyrmfellDragSpeed)
            .member("_wyrmfellMigrationSpeed", &VGPGameConfiguration::_wyrmfellMigrationSpeed)
            .member("_mixDuration", &VGPGameConfiguration::_mixDuration)
            .member("_expansionFadeDuration", &VGPGameConfiguration::_expansionFadeDuration)
            .member("_scoreAdjustedSCModifier", &VGPGameConfiguration::_scoreAdjustedSCModifier)
            .member("_portraitButterflySpriteSuffix", &VGPGameConfiguration::_portraitButterflySpriteSuffix)
            .member("_largeButterflySpriteSuffix", &VGPGameConfiguration::_largeButterflySpriteSuffix)
            .member("_pupaSpriteSuffix", &VGPGameConfiguration::_pupaSpriteSuffix)
            .member("_caterpillarSpriteSuffix", &VGPGameConfiguration::_caterpillarSpriteSuffix)
            .member("_missionSlotLandingSpotOffset", &VGPGameConfiguration::_missionSlotLandingSpotOffset)
            .member("_missionExpansionKeys", &VGPGameConfiguration::_missionExpansionKeys)
            .member("_hc", &VGPGameConfiguration::_hc)
            .member("_sc", &VGPGameConfiguration::_sc)
            .member("_skuFormat", &VGPGameConfiguration::_skuFormat)
            .member("_gameLoadSequence", &VGPGameConfiguration::_gameLoadSequence)
            .member("_freePollenFlowerUpgrades", &VGPGameConfiguration::_freePollenFlowerUpgrades)
            .member("_freeEggHurries", &VGPGameConfiguration::_freeEggHurries)
            .member("_tutorialWaitingTime", &VGPGameConfiguration::_tutorialWaitingTime)
            .member("_fyberCreatureImplemented", &VGPGameConfiguration::_fyberCreatureImplemented)
            .member("_incubatorSnapDistance", &VGPGameConfiguration::_incubatorSnapDistance)
            .member("_rewardIconTextAppearSpeed", &VGPGameConfiguration::_rewardIconTextAppearSpeed)
            .member("_rewardIconSize", &VGPGameConfiguration::_rewardIconSize)
            .member("_lastGUIDToPlayAudio", &VGPGameConfiguration::_lastGUIDToPlayAudio)
            .member("_defaultUserName", &VGPGameConfiguration::_defaultUserName)
            .member("_defaultUserEmail", &VGPGameConfiguration::_defaultUserEmail)
            .member("_maximumNumberOfFriends", &VGPGameConfiguration::_maximumNumberOfFriends)
            .member("_maximumNumberOfGiftsSentPerDay", &VGPGameConfiguration::_maximumNumberOfGiftsSentPerDay)
            .member("_giftBuyCost", &VGPGameConfiguration::_giftBuyCost)
            .member("_sellMultiplierCommon", &VGPGameConfiguration::_sellMultiplierCommon)
            .member("_sellMultiplierUncommon", &VGPGameConfiguration::_sellMultiplierUncommon)
            .member("_sellMultiplierRare", &VGPGameConfiguration::_sellMultiplierRare)
            .member("_sellMultiplierEpic", &VGPGameConfiguration::_sellMultiplierEpic)
            .member("_sellMultiplierLegendary", &VGPGameConfiguration::_sellMultiplierLegendary)
            .member("_framerate", &VGPGameConfiguration::_framerate)
            .member("_pediaTabDefaultHeight", &VGPGameConfiguration::_pediaTabDefaultHeight)
            .member("_pediaTabHeightScalar", &VGPGameConfiguration::_pediaTabHeightScalar)
            .member("_transitionLeafMinimumScale", &VGPGameConfiguration::_transitionLeafMinimumScale)
            .member("_transitionLeafMaximumScale", &VGPGameConfiguration::_transitionLeafMaximumScale)
            .member("_achievementsEnabled", &VGPGameConfiguration::_achievementsEnabled)
            .member("_leaderboardsEnabled", &VGPGameConfiguration::_leaderboardsEnabled)
            .member("_buttonCostBackingAddress", &VGPGameConfiguration::_buttonCostBackingAddress)
            .member("_buttonNormalBackingAddress", &VGPGameConfiguration::_buttonNormalBackingAddress)
            .member("_increaseScoreOnClaim", &VGPGameConfiguration::_increaseScoreOnClaim)
            .member("_eventSpecies1Milestones", &VGPGameConfiguration::_eventSpecies1Milestones)
            .member("_eventSpecies2Milestones", &VGPGameConfiguration::_eventSpecies2Milestones)
            .member("_miniEventRarityValueMultiplier", &VGPGameConfiguration::_miniEventRarityValueMultiplier)
            .member("_miniEventAbilityValueMultiplier",
                    &VGPGameConfiguration::_miniEventAbilityValueMultiplier)
            .member("_miniEventDefaultUIBackingString",
                    &VGPGameConfiguration::_miniEventDefaultUIBackingString)
            .member("_miniEventCompletionValueBonus", &VGPGameConfiguration::_miniEventCompletionValueBonus)
            .member("_showMultipleSliders", &VGPGameConfiguration::_showMultipleSliders)
            .member("_showCalendarEventPins", &VGPGameConfiguration::_showCalendarEventPins)
            .member("_showCalendarZodiac", &VGPGameConfiguration::_showCalendarZodiac)
            .member("_showCalendarLunar", &VGPGameConfiguration::_showCalendarLunar)
            .member("_showWeatherEffects", &VGPGameConfiguration::_showWeatherEffects)
            .member("_doNotSellOrShareInformationURL", &VGPGameConfiguration::_doNotSellOrShareInformationURL)
            .member("_zodiacPeriods", &VGPGameConfiguration::_zodiacPeriods)
            .member("_showRemarkable", &VGPGameConfiguration::_showRemarkable)
            .member("_showLTO", &VGPGameConfiguration::_showLTO)
            .member("_showHCEntity", &VGPGameConfiguration::_showHCEntity)
            .member("_giftSpawnSearchPoint", &VGPGameConfiguration::_giftSpawnSearchPoint)
            .member("_quorrelName", &VGPGameConfiguration::_quorrelName)
            .member("_avatarGroups", &VGPGameConfiguration::_avatarGroups)
            .member("_shopViewIDFormats", &VGPGameConfiguration::_shopViewIDFormats)
            .member("_commonSeedSpritePath", &VGPGameConfiguration::_commonSeedSpritePath)
            .member("_uncommonSeedSpritePath", &VGPGameConfiguration::_uncommonSeedSpritePath)
            .member("_rareSeedSpritePath", &VGPGameConfiguration::_rareSeedSpritePath)
            .member("_epicSeedSpritePath", &VGPGameConfiguration::_epicSeedSpritePath)
            .member("_legendarySeedSpritePath", &VGPGameConfiguration::_legendarySeedSpritePath)
            .member("_menuVideoShaderOn", &VGPGameConfiguration::_menuVideoShaderOn)
            .member("_windShaderOn", &VGPGameConfiguration::_windShaderOn)
            .member("_fogShaderOn", &VGPGameConfiguration::_fogShaderOn)
            .member("_rainbowShaderOn", &VGPGameConfiguration::_rainbowShaderOn)
            .member("_batchCreatureLoading", &VGPGameConfiguration::_batchCreatureLoading)
            .member("_numberOfCreaturesPerBatch", &VGPGameConfiguration::_numberOfCreaturesPerBatch)
            .member("_excludedPediaCreatures", &VGPGameConfiguration::_excludedPediaCreatures)
            .member("_ignoreWallsAndCollisions", &VGPGameConfiguration::_ignoreWallsAndCollisions)
            .member("_numberOfEventPlantSpots", &VGPGameConfiguration::_numberOfEventPlantSpots)
            .member("_newsletterListID", &VGPGameConfiguration::_newsletterListID)
            .member("_babyAnimationsPerSkeleton", &VGPGameConfiguration::_babyAnimationsPerSkeleton)
            .member("_miniEventWispEntityToastOffset", &VGPGameConfiguration::_miniEventWispEntityToastOffset)
            .member("_miniEventGardenEntityToastOffset",
                    &VGPGameConfiguration::_miniEventGardenEntityToastOffset)
            .member("_miniEventWispEntityToastTextScale",
                    &VGPGameConfiguration::_miniEventWispEntityToastTextScale)
            .member("_wispHoverRoomIDs", &VGPGameConfiguration::_wispHoverRoomIDs)
            .member("_miniEventOrderCooldownHours", &VGPGameConfiguration::_miniEventOrderCooldownHours)
            .member("_miniEventOrderItemsUponCaptureCount",
                    &VGPGameConfiguration::_miniEventOrderItemsUponCaptureCount)
            .member("_miniEventMaxCustomerOrders", &VGPGameConfiguration::_miniEventMaxCustomerOrders)
            .member("_miniEventMaxOrderItemsPerOrder", &VGPGameConfiguration::_miniEventMaxOrderItemsPerOrder)
            .member("_miniEventUseCustomerSprites", &VGPGameConfiguration::_miniEventUseCustomerSprites)
            .member("_visitingEntitySettings", &VGPGameConfiguration::_visitingEntitySettings);
    }

private:
    // The game assumed until the asset, the setter or the import says otherwise. The field has no
    // unset state, so reading it cannot tell an authored Glissom from the default.
    Enumerations::QuorrelGame _game = Enumerations::QuorrelGame::Glissom;
    // Each of the six groups starts as a real object with its own defaults, so on a fresh
    // configuration the pointer getters return something that can be dereferenced. Creating the
    // objects here also requires the full group types, which is why their headers are included and
    // not just forward declared.
    std::shared_ptr<UISettings> _ui = std::make_shared<UISettings>();
    std::shared_ptr<PediaSettings> _pedia = std::make_shared<PediaSettings>();
    std::shared_ptr<MapSettings> _map = std::make_shared<MapSettings>();
    // Because a group is created up front, the null check in the import passes on a freshly
    // constructed configuration.
    std::shared_ptr<AddressSettings> _addresses = std::make_shared<AddressSettings>();
    std::shared_ptr<TypeSettings> _types = std::make_shared<TypeSettings>();
    std::shared_ptr<GameplaySettings> _gameplay = std::make_shared<GameplaySettings>();
    // Strings without an initialiser start empty. Empty text therefore stands both for a value
    // that was not configured and for one authored as empty.
    std::string _sortingLayerID;
    bool _useSetNameForEventTitle = false;
    // Numbers start at zero for the same purpose: a fixed starting value in place of an
    // indeterminate one. Drop the initialiser and a default-constructed configuration would hold
    // garbage until something is assigned.
    float _roomLinkThreshold = 0.0f;
    bool _debugEnabled = false;
    std::vector<std::string> _hiddenGameLayers;
    // With both limits at 0 the default zoom range is a single point. Clamping any zoom to it
    // gives 0, so the limits need real values before they are used that way.
    float _minimumZoom = 0.0f;
    float _maximumZoom = 0.0f;
    std::string _animationControllerName;
    float _legacyAnimationScaleFactor = 0.0f;
    // The null code unit marks a delimiter that has not been configured. It is still an ordinary
    // char16_t value, so a search for it runs and simply finds no match in text without embedded
    // nulls.
    char16_t _legacyAnimationViewDelimiter = u'\0';
    std::string _animationSpeedMultiplierName;
    // All three touch priorities begin equal at 0, so the defaults express no preference among
    // draggable entities, plain entities and the incubator.
    int _touchPriorityDraggableEntity = 0;
    int _touchPriorityEntity = 0;
    int _touchPriorityIncubator = 0;
    float _miniEventCharacterZoom = 0.0f;
    float _entityZoom = 0.0f;
    bool _debugMarkers = false;
    // The vector fields carry no initialiser here; their starting components are decided by the
    // default constructors of Vector2 and Vector3.
    eng::Vector2 _roomSize;
    float _roomRadius = 0.0f;
    int _chopsToOpen = 0;
    float _startZoom = 0.0f;
    float _sequenceCameraMovementDuration = 0.0f;
    eng::Vector3 _cameraStartPosition;
    eng::Vector3 _incubatorPosition;
    float _maximumProjection = 0.0f;
    float _maximumCorrection = 0.0f;
    int _numberOfNectarFlowerColours = 0;
    int _maximumPollenPerFlower = 0;
    // The caps start at 0 and not at some large number, so an unconfigured cap reads as the
    // tightest non-negative limit and not as no limit.
    int _flowerMaximumLevel = 0;
    int _butterflyMaximumLevel = 0;
    int _caterpillarMaximumLevel = 0;
    int _pupaMaximumLevel = 0;
    int _butterflyMaximumStartLevel = 0;
    int _butterflyMaximumFuseLevel = 0;
    float _butterflyFuseThreshold = 0.0f;
    // Off by default, so an asset that leaves the key out does not get free fusing.
    bool _freeFuse = false;
    float _wyrmfellDragSpeed = 0.0f;
    float _wyrmfellMigrationSpeed = 0.0f;
    float _mixDuration = 0.0f;
    float _expansionFadeDuration = 0.0f;
    float _scoreAdjustedSCModifier = 0.0f;
    std::string _portraitButterflySpriteSuffix;
    std::string _largeButterflySpriteSuffix;
    std::string _pupaSpriteSuffix;
    std::string _caterpillarSpriteSuffix;
    eng::Vector3 _missionSlotLandingSpotOffset;
    std::string _missionExpansionKeys;
    std::string _hc;
    std::string _sc;
    std::string _skuFormat;
    int _gameLoadSequence = 0;
    int _freePollenFlowerUpgrades = 0;
    int _freeEggHurries = 0;
    int _tutorialWaitingTime = 0;
    bool _fyberCreatureImplemented = false;
    float _incubatorSnapDistance = 0.0f;
    float _rewardIconTextAppearSpeed = 0.0f;
    float _rewardIconSize = 0.0f;
    std::string _lastGUIDToPlayAudio;
    std::string _defaultUserName;
    std::string _defaultUserEmail;
    int _maximumNumberOfFriends = 0;
    int _maximumNumberOfGiftsSentPerDay = 0;
    int _giftBuyCost = 0;
    // Zero is not a neutral multiplier. A price of 25 times an unset multiplier gives 0, whereas
    // leaving the price unchanged takes an authored 1.
    int _sellMultiplierCommon = 0;
    int _sellMultiplierUncommon = 0;
    int _sellMultiplierRare = 0;
    int _sellMultiplierEpic = 0;
    int _sellMultiplierLegendary = 0;
    // Code that divides by this needs a nonzero authored value first, since integer division by
    // zero is undefined behaviour in C++.
    int _framerate = 0;
    float _pediaTabDefaultHeight = 0.0f;
    float _pediaTabHeightScalar = 0.0f;
    // Both leaf scales start at 0, so any value picked between the defaults is 0 as well.
    float _transitionLeafMinimumScale = 0.0f;
    float _transitionLeafMaximumScale = 0.0f;
    bool _achievementsEnabled = false;
    bool _leaderboardsEnabled = false;
    std::string _buttonCostBackingAddress;
    std::string _buttonNormalBackingAddress;
    bool _increaseScoreOnClaim = false;
    // Empty by default. A loop over the milestones then does nothing, but front(), back() or an
    // index into the empty vector is undefined, so check the size first.
    std::vector<int> _eventSpecies1Milestones;
    std::vector<int> _eventSpecies2Milestones;
    int _miniEventRarityValueMultiplier = 0;
    int _miniEventAbilityValueMultiplier = 0;
    std::string _miniEventDefaultUIBackingString;
    std::string _miniEventCompletionValueBonus;
    // The display flags start out false, so a feature whose key is left out of the asset stays
    // off. Changing one of these defaults changes the result for each game whose asset omits the
    // key.
    bool _showMultipleSliders = false;
    bool _showCalendarEventPins = false;
    bool _showCalendarZodiac = false;
    bool _showCalendarLunar = false;
    bool _showWeatherEffects = false;
    std::string _doNotSellOrShareInformationURL;
    std::vector<Period> _zodiacPeriods;
    bool _showRemarkable = false;
    bool _showLTO = false;
    bool _showHCEntity = false;
    eng::Vector3 _giftSpawnSearchPoint;
    std::string _quorrelName;
    // Groups and formats begin as empty lists, so a search in them has to allow for no match until
    // the asset supplies entries.
    std::vector<AvatarGroup> _avatarGroups;
    std::vector<ShopViewIDFormat> _shopViewIDFormats;
    std::string _commonSeedSpritePath;
    std::string _uncommonSeedSpritePath;
    std::string _rareSeedSpritePath;
    std::string _epicSeedSpritePath;
    std::string _legendarySeedSpritePath;
    bool _menuVideoShaderOn = false;
    bool _windShaderOn = false;
    bool _fogShaderOn = false;
    bool _rainbowShaderOn = false;
    bool _batchCreatureLoading = false;
    // Zero would give a loop that advances by this number no progress: starting at 0 and adding 0
    // stays at 0. Author a positive count wherever batches are used.
    int _numberOfCreaturesPerBatch = 0;
    // An empty list names no creature, so by default nothing is marked as excluded.
    std::vector<std::string> _excludedPediaCreatures;
    bool _ignoreWallsAndCollisions = false;
    int _numberOfEventPlantSpots = 0;
    int _newsletterListID = 0;
    int _babyAnimationsPerSkeleton = 0;
    eng::Vector3 _miniEventWispEntityToastOffset;
    eng::Vector3 _miniEventGardenEntityToastOffset;
    // A scale of 0 shrinks whatever it multiplies to nothing: a size of 12 becomes 0. Text at its
    // normal size needs an authored 1.
    float _miniEventWispEntityToastTextScale = 0.0f;
    std::vector<int> _wispHoverRoomIDs;
    int _miniEventOrderCooldownHours = 0;
    int _miniEventOrderItemsUponCaptureCount = 0;
    // Both order caps start at 0, which read as a limit allows no orders and no items, so a game
    // that uses orders has to author the two.
    int _miniEventMaxCustomerOrders = 0;
    int _miniEventMaxOrderItemsPerOrder = 0;
    bool _miniEventUseCustomerSprites = false;
    // Held as an object and not through a pointer, so copying the configuration copies these
    // settings along with it instead of sharing the object, and its default constructor decides
    // the starting values.
    VisitorSettings _visitingEntitySettings;
};

}  // namespace VerrinGamePlatform::Configuration
