/*
 * Holds one string per content address and gives three ways to fill them: the plain setters, the
 * import from the constants' table, and the JSON members listed in describe. The setters store the
 * text without checking it, so whichever route writes last decides what the getters return. The
 * import covers 39 of the 46 fields; the rig data key, the four windy materials and the two snow
 * materials keep what a setter or the JSON side gave them. A new address needs a field, an
 * accessor pair and an entry in describe, plus an import line if the constants' table carries it.
 */
#pragma once
// The content addresses of the per-game configuration: sprites, atlases, data files and effects.
// RiggerData is the address key of the rig data text.
#include <memory>
#include <string>
#include <vector>

#include "engine/Json/Binder.h"
#include "engine/Json/Members.h"

namespace VerrinGamePlatform::Configuration {

// All the state is std::string members, so a copy of the object owns its own text and later
// changes to one copy do not reach the other. Nothing here locks, so a write must not overlap with
// a read on another thread.
class AddressSettings {
public:
    // The getters return a reference to the field, not a copy. It is valid as long as the object
    // lives, but a later setter call or import changes the text seen through it, so copy the
    // string to keep an old value.
    const std::string& LevelAssetsPath() const { return _levelAssetsPath; }
    // The setters take the string by value and move it into the field. A temporary is moved all
    // the way, while a named string passed in is copied once and left as it was.
    void SetLevelAssetsPath(std::string value) { _levelAssetsPath = std::move(value); }
    const std::string& MapDataPath() const { return _mapDataPath; }
    void SetMapDataPath(std::string value) { _mapDataPath = std::move(value); }
    const std::string& RiggerDataPath() const { return _riggerDataPath; }
    void SetRiggerDataPath(std::string value) { _riggerDataPath = std::move(value); }
    // Separate from RiggerDataPath, although the names are close. The import writes the table
    // entry riggerData to the path and does not touch this field, so it stays empty until
    // SetRiggerData or the JSON side supplies it.
    const std::string& RiggerData() const { return _riggerData; }
    void SetRiggerData(std::string value) { _riggerData = std::move(value); }
    const std::string& DefaultFontAssetPath() const { return _defaultFontAssetPath; }
    void SetDefaultFontAssetPath(std::string value) { _defaultFontAssetPath = std::move(value); }
    const std::string& AnimationFolderPath() const { return _animationFolderPath; }
    void SetAnimationFolderPath(std::string value) { _animationFolderPath = std::move(value); }
    // Stored independently of AnimationFolderPath. Neither value is built from the other, so
    // changing the folder does not move this address, and both have to be updated when the two
    // should change together.
    const std::string& AnimationAssetPath() const { return _animationAssetPath; }
    void SetAnimationAssetPath(std::string value) { _animationAssetPath = std::move(value); }
    // Filled from the table key glissompediaSetsPath. GlissompediaPath is a field of its own with
    // its own key, so setting one leaves the other alone.
    const std::string& PediaSetsPath() const { return _pediaSetsPath; }
    void SetPediaSetsPath(std::string value) { _pediaSetsPath = std::move(value); }
    // Easy to mix up with AnimationSpriteAtlasPath: the two names differ in Spine against Sprite,
    // and both are plain strings, so the compiler accepts either one in place of the other.
    const std::string& AnimationSpineAtlasAssetPath() const { return _animationSpineAtlasAssetPath; }
    void SetAnimationSpineAtlasAssetPath(std::string value) {
        _animationSpineAtlasAssetPath = std::move(value);
    }
    const std::string& ProfanityListPath() const { return _profanityListPath; }
    void SetProfanityListPath(std::string value) { _profanityListPath = std::move(value); }
    const std::string& BondedNamesListPath() const { return _bondedNamesListPath; }
    void SetBondedNamesListPath(std::string value) { _bondedNamesListPath = std::move(value); }
    const std::string& AnimationSpriteAtlasPath() const { return _animationSpriteAtlasPath; }
    void SetAnimationSpriteAtlasPath(std::string value) { _animationSpriteAtlasPath = std::move(value); }
    const std::string& PollenIconPath() const { return _pollenIconPath; }
    void SetPollenIconPath(std::string value) { _pollenIconPath = std::move(value); }
    const std::string& GridAssetPath() const { return _gridAssetPath; }
    void SetGridAssetPath(std::string value) { _gridAssetPath = std::move(value); }
    // This is a getter in spite of its first word: Set belongs to the name of the field
    // _setSymbolsPath. The matching setter therefore carries the word twice, as SetSetSymbolsPath.
    const std::string& SetSymbolsPath() const { return _setSymbolsPath; }
    void SetSetSymbolsPath(std::string value) { _setSymbolsPath = std::move(value); }
    // The table keys for this pair are slot_1x1 and slot_1x1_selected. The selected variant is
    // stored in full and is not formed by adding a suffix to this one.
    const std::string& Slot1X1Path() const { return _slot1X1Path; }
    void SetSlot1X1Path(std::string value) { _slot1X1Path = std::move(value); }
    const std::string& Slot1X1SelectedPath() const { return _slot1X1SelectedPath; }
    void SetSlot1X1SelectedPath(std::string value) { _slot1X1SelectedPath = std::move(value); }
    const std::string& FlowerSymbolsPath() const { return _flowerSymbolsPath; }
    void SetFlowerSymbolsPath(std::string value) { _flowerSymbolsPath = std::move(value); }
    const std::string& MothOverviewAssetsPath() const { return _mothOverviewAssetsPath; }
    void SetMothOverviewAssetsPath(std::string value) { _mothOverviewAssetsPath = std::move(value); }
    const std::string& LevelIndicatorSymbolsPath() const { return _levelIndicatorSymbolsPath; }
    void SetLevelIndicatorSymbolsPath(std::string value) { _levelIndicatorSymbolsPath = std::move(value); }
    const std::string& DragTailParticlePath() const { return _dragTailParticlePath; }
    void SetDragTailParticlePath(std::string value) { _dragTailParticlePath = std::move(value); }
    const std::string& DecorationPath() const { return _decorationPath; }
    void SetDecorationPath(std::string value) { _decorationPath = std::move(value); }
    const std::string& GlissompediaPath() const { return _glissompediaPath; }
    void SetGlissompediaPath(std::string value) { _glissompediaPath = std::move(value); }
    // Of the material addresses in this class, this is the one the import fills, from the key
    // lightRayMat. The windy and snow materials have no import line.
    const std::string& LightRayMaterialPath() const { return _lightRayMaterialPath; }
    void SetLightRayMaterialPath(std::string value) { _lightRayMaterialPath = std::move(value); }
    const std::string& AbilityEffectPath() const { return _abilityEffectPath; }
    void SetAbilityEffectPath(std::string value) { _abilityEffectPath = std::move(value); }
    const std::string& BuffAtlasPath() const { return _buffAtlasPath; }
    void SetBuffAtlasPath(std::string value) { _buffAtlasPath = std::move(value); }
    const std::string& SketchesAtlasPath() const { return _sketchesAtlasPath; }
    void SetSketchesAtlasPath(std::string value) { _sketchesAtlasPath = std::move(value); }
    const std::string& RewardWheelPath() const { return _rewardWheelPath; }
    void SetRewardWheelPath(std::string value) { _rewardWheelPath = std::move(value); }
    const std::string& ShopAtlasPath() const { return _shopAtlasPath; }
    void SetShopAtlasPath(std::string value) { _shopAtlasPath = std::move(value); }
    const std::string& CalendarPath() const { return _calendarPath; }
    void SetCalendarPath(std::string value) { _calendarPath = std::move(value); }
    // The mini event addresses do not fall back on one another. If the plant or background atlas
    // is empty, its getter returns the empty string and not this atlas.
    const std::string& MiniEventAtlasPath() const { return _miniEventAtlasPath; }
    void SetMiniEventAtlasPath(std::string value) { _miniEventAtlasPath = std::move(value); }
    const std::string& MiniEventPlantAtlasPath() const { return _miniEventPlantAtlasPath; }
    void SetMiniEventPlantAtlasPath(std::string value) { _miniEventPlantAtlasPath = std::move(value); }
    const std::string& MiniEventBackgroundAtlasPath() const { return _miniEventBackgroundAtlasPath; }
    void SetMiniEventBackgroundAtlasPath(std::string value) {
        _miniEventBackgroundAtlasPath = std::move(value);
    }
    const std::string& PanelAtlasPath() const { return _panelAtlasPath; }
    void SetPanelAtlasPath(std::string value) { _panelAtlasPath = std::move(value); }
    const std::string& EggRaritySymbolsPath() const { return _eggRaritySymbolsPath; }
    void SetEggRaritySymbolsPath(std::string value) { _eggRaritySymbolsPath = std::move(value); }
    // Another getter whose name begins with Set, after the field _setOverviewBackingsAtlasPath.
    // Calling it with an argument does not compile; writing goes through
    // SetSetOverviewBackingsAtlasPath.
    const std::string& SetOverviewBackingsAtlasPath() const { return _setOverviewBackingsAtlasPath; }
    void SetSetOverviewBackingsAtlasPath(std::string value) {
        _setOverviewBackingsAtlasPath = std::move(value);
    }
    const std::string& BumblebeeIconPath() const { return _bumblebeeIconPath; }
    void SetBumblebeeIconPath(std::string value) { _bumblebeeIconPath = std::move(value); }
    const std::string& CreaturesPath() const { return _creaturesPath; }
    void SetCreaturesPath(std::string value) { _creaturesPath = std::move(value); }
    const std::string& MiniEventWispPath() const { return _miniEventWispPath; }
    void SetMiniEventWispPath(std::string value) { _miniEventWispPath = std::move(value); }
    const std::string& MiniEventThemePath() const { return _miniEventThemePath; }
    void SetMiniEventThemePath(std::string value) { _miniEventThemePath = std::move(value); }
    // The four windy materials are reached through separate accessors, not by an index, so code
    // that picks one by number needs its own mapping from 1 to 4. The import leaves all four as
    // they are.
    const std::string& Windy1MaterialPath() const { return _windy1MaterialPath; }
    void SetWindy1MaterialPath(std::string value) { _windy1MaterialPath = std::move(value); }
    const std::string& Windy2MaterialPath() const { return _windy2MaterialPath; }
    void SetWindy2MaterialPath(std::string value) { _windy2MaterialPath = std::move(value); }
    const std::string& Windy3MaterialPath() const { return _windy3MaterialPath; }
    void SetWindy3MaterialPath(std::string value) { _windy3MaterialPath = std::move(value); }
    const std::string& Windy4MaterialPath() const { return _windy4MaterialPath; }
    void SetWindy4MaterialPath(std::string value) { _windy4MaterialPath = std::move(value); }
    // The two snow materials follow the same rule as the windy ones: their values come from the
    // setters or the JSON side, and running the import neither fills nor clears them.
    const std::string& Snow1MaterialPath() const { return _snow1MaterialPath; }
    void SetSnow1MaterialPath(std::string value) { _snow1MaterialPath = std::move(value); }
    const std::string& Snow2MaterialPath() const { return _snow2MaterialPath; }
    void SetSnow2MaterialPath(std::string value) { _snow2MaterialPath = std::move(value); }

    // Fills every address with an import key from the constants' address table, in declaration order
    // (EggRaritySymbolsPath right after SketchesAtlasPath). A key the table does not hold stops the import
    // there with std::out_of_range; the addresses filled before keep their new values.
    void ImportValuesFromVerrinConstants();

    // Pairs each field with its JSON member name. Being a static member, it can form pointers to
    // the private fields without the binder needing friend access. The template parameter has a
    // default, so a caller can write describe(m) without naming a type, and the body is
    // instantiated only where it is used.
    template <class = void>
    static void describe(eng::json::Members<AddressSettings>& m) {
        // The strings repeat the C++ field names, leading underscore included, but nothing ties
        // the two together. Renaming a field and its string together changes the JSON name as
        // well, so data written under the old name would no longer match. These names are also
        // unrelated to the import keys: _pediaSetsPath here is glissompediaSetsPath in the
        // constants' table.
        m.member("_levelAssetsPath", &AddressSettings::_levelAssetsPath)
            .member("_mapDataPath", &AddressSettings::_mapDataPath)
            .member("_riggerDataPath", &AddressSettings::_riggerDataPath)
            .member("_riggerData", &AddressSettings::_riggerData)
            .member("_defaultFontAssetPath", &AddressSettings::_defaultFontAssetPath)
            .member("_animationFolderPath", &AddressSettings::_animationFolderPath)
            .member("_animationAssetPath", &AddressSettings::_animationAssetPath)
            .member("_pediaSetsPath", &AddressSettings::_pediaSetsPath)
            .member("_animationSpineAtlasAssetPath", &AddressSettings::_animationSpineAtlasAssetPath)
            .member("_profanityListPath", &AddressSettings::_profanityListPath)
            .member("_bondedNamesListPath", &AddressSettings::_bondedNamesListPath)
            .member("_animationSpriteAtlasPath", &AddressSettings::_animationSpriteAtlasPath)
            .member("_pollenIconPath", &AddressSettings::_pollenIconPath)
            .member("_gridAssetPath", &AddressSettings::_gridAssetPath)
            .member("_setSymbolsPath", &AddressSettings::_setSymbolsPath)
            .member("_slot1X1Path", &AddressSettings::_slot1X1Path)
            .member("_slot1X1SelectedPath", &AddressSettings::_slot1X1SelectedPath)
            .member("_flowerSymbolsPath", &AddressSettings::_flowerSymbolsPath)
            .member("_mothOverviewAssetsPath", &AddressSettings::_mothOverviewAssetsPath)
            .member("_levelIndicatorSymbolsPath", &AddressSettings::_levelIndicatorSymbolsPath)
            .member("_dragTailParticlePath", &AddressSettings::_dragTailParticlePath)
            .member("_decorationPath", &AddressSettings::_decorationPath)
            .member("_glissompediaPath", &AddressSettings::_glissompediaPath)
            .member("_lightRayMaterialPath", &AddressSettings::_lightRayMaterialPath)
            .member("_abilityEffectPath", &AddressSettings::_abilityEffectPath)
            .member("_buffAtlasPath", &AddressSettings::_buffAtlasPath)
            .member("_sketchesAtlasPath", &AddressSettings::_sketchesAtlasPath)
            .member("_rewardWheelPath", &AddressSettings::_rewardWheelPath)
            .member("_shopAtlasPath", &AddressSettings::_shopAtlasPath)
            .member("_calendarPath", &AddressSettings::_calendarPath)
            .member("_miniEventAtlasPath", &AddressSettings::_miniEventAtlasPath)
            .member("_miniEventPlantAtlasPath", &AddressSettings::_miniEventPlantAtlasPath)
            .member("_miniEventBackgroundAtlasPath", &AddressSettings::_miniEventBackgroundAtlasPath)
            .member("_panelAtlasPath", &AddressSettings::_panelAtlasPath)
            .member("_eggRaritySymbolsPath", &AddressSettings::_eggRaritySymbolsPath)
            .member("_setOverviewBackingsAtlasPath", &AddressSettings::_setOverviewBackingsAtlasPath)
            .member("_bumblebeeIconPath", &AddressSettings::_bumblebeeIconPath)
            .member("_creaturesPath", &AddressSettings::_creaturesPath)
            .member("_miniEventWispPath", &AddressSettings::_miniEventWispPath)
            .member("_miniEventThemePath", &AddressSettings::_miniEventThemePath)
            .member("_windy1MaterialPath", &AddressSettings::_windy1MaterialPath)
            .member("_windy2MaterialPath", &AddressSettings::_windy2MaterialPath)
            .member("_windy3MaterialPath", &AddressSettings::_windy3MaterialPath)
            .member("_windy4MaterialPath", &AddressSettings::_windy4MaterialPath)
            .member("_snow1MaterialPath", &AddressSettings::_snow1MaterialPath)
            .member("_snow2MaterialPath", &AddressSettings::_snow2MaterialPath);
    }

private:
    // No initialisers are needed, because a std::string starts out empty. An address that no route
    // has filled therefore reads as an empty string, and a caller can test for that with empty().
    std::string _levelAssetsPath;
    std::string _mapDataPath;
    std::string _riggerDataPath;
    // Listed in describe but not in the import, so a key loaded from JSON survives a later import,
    // while _riggerDataPath next to it is overwritten.
    std::string _riggerData;
    std::string _defaultFontAssetPath;
    std::string _animationFolderPath;
    std::string _animationAssetPath;
    std::string _pediaSetsPath;
    std::string _animationSpineAtlasAssetPath;
    std::string _profanityListPath;
    std::string _bondedNamesListPath;
    std::string _animationSpriteAtlasPath;
    std::string _pollenIconPath;
    std::string _gridAssetPath;
    // The leading set is part of the noun here, not a verb, which is why the accessor names look
    // doubled.
    std::string _setSymbolsPath;
    std::string _slot1X1Path;
    std::string _slot1X1SelectedPath;
    std::string _flowerSymbolsPath;
    std::string _mothOverviewAssetsPath;
    std::string _levelIndicatorSymbolsPath;
    std::string _dragTailParticlePath;
    std::string _decorationPath;
    std::string _glissompediaPath;
    std::string _lightRayMaterialPath;
    std::string _abilityEffectPath;
    std::string _buffAtlasPath;
    std::string _sketchesAtlasPath;
    std::string _rewardWheelPath;
    std::string _shopAtlasPath;
    std::string _calendarPath;
    std::string _miniEventAtlasPath;
    std::string _miniEventPlantAtlasPath;
    std::string _miniEventBackgroundAtlasPath;
    std::string _panelAtlasPath;
    // Declared after the panel atlas, here and in describe, while the import sets it earlier. On a
    // complete import the order makes no difference, since each call writes one field. It matters
    // when a key is absent, because it decides which fields already hold new values.
    std::string _eggRaritySymbolsPath;
    std::string _setOverviewBackingsAtlasPath;
    std::string _bumblebeeIconPath;
    std::string _creaturesPath;
    std::string _miniEventWispPath;
    std::string _miniEventThemePath;
    // The number is part of each field's name and JSON name. A fifth windy material would need its
    // own field, accessor pair and describe entry, as there is no list to append to.
    std::string _windy1MaterialPath;
    std::string _windy2MaterialPath;
    std::string _windy3MaterialPath;
    std::string _windy4MaterialPath;
    std::string _snow1MaterialPath;
    // Last in both the field list and the describe chain, where its entry carries the closing
    // semicolon. Move that semicolon when adding a member after it.
    std::string _snow2MaterialPath;
};

}  // namespace VerrinGamePlatform::Configuration
