#pragma once
// One row of the shop's lists as the menu shows it: the row's packs and the one it offers now.
// The catalogue owns the rows and shares them with the menu; the catalogue outlives both.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Enumerations/ShopViewItemTypes.h"

namespace VerrinGamePlatform::Data {
class ShopListItem;
}

namespace VerrinGamePlatform::Managers {

class ShopManager;

class ShopViewItemIndex {
public:
    ShopViewItemIndex(const Data::ShopListItem& row, std::string activePackName,
                      Enumerations::ShopViewItemTypes viewType, ShopManager& shopManager);

    // The list row's id.
    std::int32_t ID = 0;
    // The row's sortStyle: "ordered", "random" or another text.
    std::string SortType;
    // The row's packs, in table order.
    std::vector<std::string> PackNames;
    // The type of the pack chosen when the list was built.
    Enumerations::ShopViewItemTypes ViewType = Enumerations::ShopViewItemTypes::Unknown;
    // The pack the row offers now; empty for a row of an unknown sort style.
    std::string ActivedPackName;

    // A random row moves on to another of its valid packs (ShopViewItemIndexRotation.cpp).
    void ActiveAnotherPack();
    // A weekly decoration row moves on to the next pack of its list that is due.
    void ActivateNextOrderedWeeklyPack();

private:
    ShopManager* _shopManager = nullptr;
    // The weekly walk found no pack left; lasts until the game restarts.
    bool _limitedListIsExhausted = false;
};

}  // namespace VerrinGamePlatform::Managers
