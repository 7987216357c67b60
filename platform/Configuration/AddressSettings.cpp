/*
 * Copies content addresses from the constants' address table into the settings object, one table
 * key per setter. The key strings and the setter names do not always match, so each line is the
 * one place where that pairing is recorded. The setters all take a plain string, so swapping two
 * keys would still compile and would show up only as the wrong asset being addressed.
 */
#include "platform/Configuration/AddressSettings.h"

#include "platform/Constants/VerrinConstants.h"

namespace VerrinGamePlatform::Configuration {

void AddressSettings::ImportValuesFromVerrinConstants() {
    // The table is bound by const reference, and each setter receives its own copy of the
    // looked-up string. The table itself stays unchanged, so the import can be repeated.
    const auto& table = Constants::VerrinConstants::addresses();
    SetLevelAssetsPath(table.at("levelAssets"));
    SetMapDataPath(table.at("mapData"));
    SetRiggerDataPath(table.at("riggerData"));
    SetDefaultFontAssetPath(table.at("defaultFontAsset"));
    SetAnimationFolderPath(table.at("animationFolder"));
    SetAnimationAssetPath(table.at("animationAssetPath"));
    // The key carries a longer name than the setter. It is a different entry from
    // glissompediaPath, which feeds SetGlissompediaPath further down.
    SetPediaSetsPath(table.at("glissompediaSetsPath"));
    SetAnimationSpineAtlasAssetPath(table.at("animationSpineAtlasAssetPath"));
    SetProfanityListPath(table.at("profanityList"));
    SetBondedNamesListPath(table.at("bondedNamesList"));
    SetAnimationSpriteAtlasPath(table.at("animationSpriteAtlasPath"));
    SetPollenIconPath(table.at("pollenIconPath"));
    SetGridAssetPath(table.at("gridAssetPath"));
    SetSetSymbolsPath(table.at("setSymbols"));
    SetSlot1X1Path(table.at("slot_1x1"));
    SetSlot1X1SelectedPath(table.at("slot_1x1_selected"));
    SetFlowerSymbolsPath(table.at("flowerSymbols"));
    SetMothOverviewAssetsPath(table.at("mothOverviewAssets"));
    SetLevelIndicatorSymbolsPath(table.at("levelIndicatorSymbols"));
    SetDragTailParticlePath(table.at("dragTailParticlePath"));
    SetDecorationPath(table.at("decorationPath"));
    SetGlissompediaPath(table.at("glissompediaPath"));
    SetLightRayMaterialPath(table.at("lightRayMat"));
    SetAbilityEffectPath(table.at("abilityEffectPath"));
    SetBuffAtlasPath(table.at("buffAtlasPath"));
    SetSketchesAtlasPath(table.at("sketchesAtlasPath"));
    // This key starts with a capital letter, unlike the others here. The lookup compares exact
    // text, so eggRaritySymbols would not find it.
    SetEggRaritySymbolsPath(table.at("EggRaritySymbols"));
    SetRewardWheelPath(table.at("rewardWheelPath"));
    SetShopAtlasPath(table.at("shopAtlasPath"));
    SetCalendarPath(table.at("calendarPath"));
    SetMiniEventAtlasPath(table.at("miniEventAtlasPath"));
    SetMiniEventPlantAtlasPath(table.at("miniEventPlantAtlasPath"));
    SetMiniEventBackgroundAtlasPath(table.at("miniEventBackgroundAtlasPath"));
    SetPanelAtlasPath(table.at("panelAtlasPath"));
    SetSetOverviewBackingsAtlasPath(table.at("setOverviewBackingsAtlas"));
    SetBumblebeeIconPath(table.at("bumblebeeIcon"));
    SetCreaturesPath(table.at("creatures"));
    SetMiniEventWispPath(table.at("miniEventWispPath"));
    SetMiniEventThemePath(table.at("miniEventThemePath"));
}

}  // namespace VerrinGamePlatform::Configuration
