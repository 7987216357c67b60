/*
 * Fills a reward panel's texts and rows at once, then lets a coroutine load the picture and switch
 * the panel on. DisplaySpeciesDetail and DisplayDecorDetail share the title, description and
 * picture, so each sets or hides the rows the other may have left behind. Both take a new number
 * from _displays and hand it to ShowPicture, which compares it after loading and drops a picture
 * that has been overtaken. Init must come before a species display, which needs the game data; the
 * loader, localisation and decoration manager may be null.
 */
#include "platform/UI/MiniEventSpecialRewardPanel.h"

#include <utility>

#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "engine/Logging/Log.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Sprites/Sprite.h"
#include "engine/UI/Image.h"
#include "engine/UI/RichLabel.h"
#include "engine/UI/UiBuilder.h"
#include "extensions/Awaiting/TaskExtensions.h"
#include "platform/Data/Reference.h"
#include "platform/Data/SpeciesItem.h"
#include "platform/Managers/DecorationManager.h"
#include "platform/Sprites/AssetLoader.h"
#include "platform/UI/Book/BookParts.h"
#include "platform/UI/Book/SpeciesSetIcons.h"

namespace VerrinGamePlatform::UI {

using BookParts::SetText;
using BookParts::Show;

void MiniEventSpecialRewardPanel::Init(Data::Reference& reference, Sprites::AssetLoader* assetLoader,
                                       ILocalisationProvider* localisation,
                                       Managers::DecorationManager* decorationManager) {
    _reference = &reference;
    _assetLoader = assetLoader;
    _localisation = localisation;
    _decorationManager = decorationManager;
}

// Without a localisation provider the key itself becomes the text, so a label reads "UNKNOWN"
// instead of the call going through a null pointer.
std::string MiniEventSpecialRewardPanel::Text(const std::string& key) const {
    return _localisation != nullptr ? _localisation->GetString(key) : key;
}

void MiniEventSpecialRewardPanel::DisplaySpeciesDetail(const std::string& speciesID, bool revealed) {
    // Counted before the species lookup, so even a display that fails below makes a picture still
    // loading stale. With display 1 loading, a call for an unknown ID raises the counter to 2, and
    // display 1 then ends without showing the panel.
    const std::uint64_t display = ++_displays;
    const auto species = _reference != nullptr ? _reference->GetSpecies(speciesID) : nullptr;
    if (!species) {
        eng::logError("[MiniEventSpecialRewardPanel] No species '" + speciesID + "' in the game data");
        return;
    }
    // A decoration shown earlier has hidden these three rows, so they must be turned back on.
    Show(RegionObj, true);
    Show(RarityObj, true);
    Show(SizeObj, true);
    // Set, rarity and size tell even a species still hidden.
    SetText(Title, revealed ? Text(speciesID) : Text("UNKNOWN"));
    // A null _reference leaves species null, so the return above also guards this use of the
    // pointer.
    SetText(RegionName, Text(_reference->GetSetIDForSpeciesID(speciesID)));
    SetText(RarityName, Text(species->rarity));
    SetText(SizeName, Text(species->size));
    // The icons need a real loader because it is passed on by reference; without one they keep
    // what they had.
    if (_assetLoader != nullptr)
        SpeciesSetIcons{RegionIcon, RarityIcon, SizeIcon}.Show(*species, *_reference, *_assetLoader,
                                                               _useSummonItemAsSetIcon);
    // This game shows no species ability.
    Show(AbilityObj, false);
    // The description label is shared with decorations, so an earlier decoration's text has to be
    // cleared.
    SetText(Desc, "");
    Quorrel::Awaiting::Forget(startTask(ShowPicture(display, speciesID, true, revealed)));
}

void MiniEventSpecialRewardPanel::DisplayDecorDetail(const std::string& decorID, bool revealed) {
    const std::uint64_t display = ++_displays;
    Show(RegionObj, false);
    Show(RarityObj, false);
    Show(SizeObj, false);
    const bool decorations = _decorationManager != nullptr;
    // The name needs both a revealed reward and a manager, while the description on the next line
    // needs the manager alone.
    SetText(Title, revealed && decorations ? _decorationManager->GetDecorNameByID(decorID) : Text("UNKNOWN"));
    SetText(Desc, decorations ? _decorationManager->GetDecorDescByID(decorID) : std::string());
    // The ability block follows the decoration's data and not the revealed flag, so a hidden
    // decoration that has an ability still shows it.
    const bool ability = decorations && _decorationManager->GetDecorAbilityByID(decorID) != nullptr;
    Show(AbilityObj, ability);
    if (ability) {
        SetText(AbilityName, _decorationManager->GetDecorAbilityDescriptionByID(decorID));
        SetText(AbilityCoolDown, _decorationManager->GetDecorAbilityCoolDownByID(decorID));
    }
    Quorrel::Awaiting::Forget(startTask(ShowPicture(display, decorID, false, revealed)));
}

// The ID is taken by value because the coroutine may still be loading after the caller's string is
// gone.
eng::Task<> MiniEventSpecialRewardPanel::ShowPicture(std::uint64_t display, std::string id, bool species,
                                                     bool revealed) {
    std::shared_ptr<eng::Sprite> sprite;
    // Both loads carry this component's destroyToken. With no loader the sprite stays null, and
    // the panel still opens with its texts.
    if (_assetLoader != nullptr && species)
        sprite = co_await _assetLoader->GetLargeButterflySprite(id, destroyToken());
    else if (_assetLoader != nullptr)
        sprite = co_await _assetLoader->GetDecorationSprite(id, destroyToken());
    // A later display has filled the panel meanwhile.
    if (display != _displays) co_return;
    if (eng::Image* image = SpeciesImage.get()) {
        image->sprite = sprite;
        image->color = revealed ? ACTIVE_COLOR : DISACTIVE_COLOR;
        // Alpha is written after the colour because assigning the colour also sets alpha: for a
        // hidden reward it goes from 1 to 0.7.
        image->color.a = revealed ? ACTIVE_ALPHA : DISACTIVE_ALPHA;
    }
    // The shadow takes the same sprite but no tint, so the revealed flag changes the main picture
    // alone.
    if (eng::Image* shadow = SpeciesShadow.get()) shadow->sprite = sprite;
    // Activation comes last, so a panel that was hidden opens with its new picture already in
    // place.
    sceneObject().setActive(true);
}

MiniEventSpecialRewardPanel& MiniEventSpecialRewardPanel::Build(eng::SceneObject& parent) {
    eng::SceneObject& root =
        eng::UiBuilder::makeRect(parent, "SpecialRewardPanel", {0.5f, 0.5f}, {900, 1200});
    auto& panel = root.addComponent<MiniEventSpecialRewardPanel>();
    const auto label = [](eng::SceneObject& under, const char* name, eng::Vector2 at) {
        auto& made = eng::UiBuilder::makeRect(under, name, at, {700, 80}).addComponent<eng::RichLabel>();
        made.raycastTarget = false;
        return eng::Ref<eng::RichLabel>(made);
    };
    const auto image = [](eng::SceneObject& under, const char* name, eng::Vector2 at, eng::Vector2 size) {
        return eng::Ref<eng::Image>(
            eng::UiBuilder::makeRect(under, name, at, size).addComponent<eng::Image>());
    };
    panel.BackgroundDecor = image(root, "BackgroundDecor", {0.5f, 0.8f}, {800, 300});
    // Made before SpeciesImage and set 0.02 off on both axes, so that it shows from behind the
    // picture.
    panel.SpeciesShadow = image(root, "SpeciesShadow", {0.52f, 0.68f}, {500, 500});
    panel.SpeciesImage = image(root, "SpeciesImage", {0.5f, 0.7f}, {500, 500});
    panel.Title = label(root, "Title", {0.5f, 0.92f});
    // Writes the new icon and label through the two references and returns the row object itself,
    // so hiding RegionObj, for example, takes its icon and name with it.
    const auto row = [&](const char* name, float y, eng::Ref<eng::Image>& icon,
                         eng::Ref<eng::RichLabel>& text) {
        eng::SceneObject& object = eng::UiBuilder::makeRect(root, name, {0.5f, y}, {800, 90});
        icon = image(object, "Icon", {0.1f, 0.5f}, {80, 80});
        text = label(object, "Name", {0.55f, 0.5f});
        return eng::Ref<eng::SceneObject>(object);
    };
    panel.RegionObj = row("Region", 0.42f, panel.RegionIcon, panel.RegionName);
    panel.RarityObj = row("Rarity", 0.34f, panel.RarityIcon, panel.RarityName);
    panel.SizeObj = row("Size", 0.26f, panel.SizeIcon, panel.SizeName);
    eng::SceneObject& ability = eng::UiBuilder::makeRect(root, "Ability", {0.5f, 0.16f}, {800, 120});
    panel.AbilityObj = ability;
    panel.AbilityName = label(ability, "AbilityName", {0.5f, 0.7f});
    panel.AbilityCoolDown = label(ability, "AbilityCoolDown", {0.5f, 0.3f});
    panel.Desc = label(root, "Desc", {0.5f, 0.06f});
    // Stays off until ShowPicture finishes for the latest display.
    root.setActive(false);
    return panel;
}

}  // namespace VerrinGamePlatform::UI
