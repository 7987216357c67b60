/*
 * Fills a species' three icon images by one of two routes, picked by the flag. The summon-item
 * route decides which icons are visible before it loads sprites and stops early for event and
 * special sets. The symbol route swaps sprites and leaves visibility and tint as they are.
 */
#include "platform/UI/Book/SpeciesSetIcons.h"

#include <memory>
#include <string>
#include <utility>

#include "engine/Scene/SceneObject.h"
#include "engine/Sprites/Sprite.h"
#include "engine/UI/Image.h"
#include "platform/Data/Reference.h"
#include "platform/Data/SetDetailsItem.h"
#include "platform/Data/SpeciesItem.h"
#include "platform/Enumerations/Rarity.h"
#include "platform/Enumerations/SetType.h"
#include "platform/Enumerations/Size.h"
#include "platform/Sprites/AssetLoader.h"
#include "platform/UI/Book/BookParts.h"

namespace VerrinGamePlatform::UI {

void SpeciesSetIcons::Show(const Data::SpeciesItem& species, const Data::Reference& reference,
                           const Sprites::AssetLoader& assetLoader, bool useSummonItemAsSetIcon) const {
    using BookParts::ShowPart;
    // The tint returns to opaque white along with the new sprite, so a colour left on the image
    // does not carry over to the picture.
    const auto sprite = [](const eng::Ref<eng::Image>& icon, std::shared_ptr<eng::Sprite> picture) {
        if (eng::Image* shown = icon.get()) {
            shown->sprite = std::move(picture);
            shown->color = {1, 1, 1, 1};
        }
    };
    if (useSummonItemAsSetIcon) {
        using Enumerations::SetType;
        const int setType = reference.GetSetTypeFromSpeciesID(species.id);
        const bool special = setType >= 2 && setType <= 9;
        // The event test is acted on first below, so a type that met both tests would be treated
        // as an event.
        const bool event = setType == static_cast<int>(SetType::EVENT) ||
                           setType == static_cast<int>(SetType::MINI_EVENT_REWARD);
        // Visibility is set again on every call, so icons hidden for an event species come back
        // when the same icons show an ordinary one.
        for (const auto* icon : {&setIcon, &rarityIcon, &sizeIcon}) ShowPart(*icon, !event);
        if (event) return;
        sprite(setIcon, assetLoader.GetSummonItemSymbolForSet(species.region));
        ShowPart(rarityIcon, !special);
        ShowPart(sizeIcon, !special);
        if (special) return;
        sprite(rarityIcon, assetLoader.GetRarityItemSprite(static_cast<Enumerations::Rarity>(
                               reference.GetTraitIndexFromRarity(species.rarity))));
        sprite(sizeIcon, assetLoader.GetSizeItemSprite(
                             static_cast<Enumerations::Size>(reference.GetTraitIndexFromSize(species.size))));
        return;
    }
    const auto set = reference.GetSet(species);
    // A species whose set is not found asks for the symbols of trait index 0.
    const auto symbols =
        reference.GetSymbolsForSetFromTrait("set", std::to_string(set ? set->traitIndex : 0));
    const auto brown = symbols.find("brown");
    // Without a "brown" entry the sprite is cleared, so the previous species' symbol does not
    // linger.
    if (eng::Image* icon = setIcon.get())
        icon->sprite = brown != symbols.end() ? assetLoader.GetSetSymbol(brown->second) : nullptr;
    if (eng::Image* icon = rarityIcon.get())
        icon->sprite = assetLoader.GetSetSymbol(species.rarity + "Brown");
    if (eng::Image* icon = sizeIcon.get()) icon->sprite = assetLoader.GetSetSymbol(species.size + "Brown");
}

}  // namespace VerrinGamePlatform::UI
