/*
 * Ties one spreadsheet tab to JSON under its members' own names; LocalisationSpreadsheetDefinition
 * reaches these entries through its SheetTabs list.
 */
#include "Groundwell/Localisation/LocalisationSpreadsheetTab.h"

#include "engine/Json/Json.h"

namespace Quorrel::Groundwell::Localisation {

void LocalisationSpreadsheetTab::describe(eng::json::Members<LocalisationSpreadsheetTab>& m) {
    using T = LocalisationSpreadsheetTab;
    m.member("TabName", &T::TabName)
        .member("AssetPath", &T::AssetPath)
        .member("IsAddressable", &T::IsAddressable);
}

}  // namespace Quorrel::Groundwell::Localisation
