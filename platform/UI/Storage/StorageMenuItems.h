#pragma once
// What the creature storage menu lists: its tabs, the kinds of tile and the sorts, and one tile's value
// record. Kept apart from the menu's view so the sorts can run (and be measured and fuzzed) without a
// scene. Two items are the same item when all their fields are equal: the selection lists find and
// remove items so.
#include <functional>
#include <memory>
#include <string>

#include "engine/Objects/Ref.h"
#include "platform/Data/SpeciesItem.h"
#include "platform/UI/GridMenuButton.h"

namespace VerrinGamePlatform::UI {

enum class MenuTabType { Forest = 0, Storage = 1 };

enum class ScrollViewItemTypes { Blank = 0, Expand = 1, EntityStorable = 2, EntityNonStorable = 3 };

enum class SortCategories {
    Name = 0,
    ID = 1,
    Coins = 2,
    Timer = 3,
    SellPrice = 4,
    Level = 5,
    Set = 6,
    Size = 7,
    Rarity = 8,
    Type = 9,
};

struct ScrollViewItem {
    eng::Ref<GridMenuButton> Button;
    std::string ItemGUID;
    ScrollViewItemTypes ItemType = ScrollViewItemTypes::Blank;
    // Never set by the menu; kept so the record compares as the menu's callers expect.
    std::function<void(const ScrollViewItem&)> OnButtonPressed;
    std::shared_ptr<Data::SpeciesItem> speciesItem;
    std::string LocalisedName;
    bool IsActiveMissionEntity = false;

    bool operator==(const ScrollViewItem& other) const {
        return Button == other.Button && ItemGUID == other.ItemGUID && ItemType == other.ItemType &&
               static_cast<bool>(OnButtonPressed) == static_cast<bool>(other.OnButtonPressed) &&
               speciesItem == other.speciesItem && LocalisedName == other.LocalisedName &&
               IsActiveMissionEntity == other.IsActiveMissionEntity;
    }
};

}  // namespace VerrinGamePlatform::UI
