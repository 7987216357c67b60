/*
 * Copies the table row's id, sort style and pack list into a row of the menu's own and keeps a
 * bare pointer to the manager, which must outlive it.
 */
#include "platform/Managers/ShopViewItemIndex.h"

#include <utility>

#include "platform/Data/ShopListItem.h"

namespace VerrinGamePlatform::Managers {

ShopViewItemIndex::ShopViewItemIndex(const Data::ShopListItem& row, std::string activePackName,
                                     Enumerations::ShopViewItemTypes viewType, ShopManager& shopManager)
    : ID(row.id),
      SortType(row.sortStyle),
      PackNames(row.Packs),
      ViewType(viewType),
      ActivedPackName(std::move(activePackName)),
      _shopManager(&shopManager) {}

}  // namespace VerrinGamePlatform::Managers
