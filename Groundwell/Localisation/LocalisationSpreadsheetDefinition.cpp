/*
 * Ties a spreadsheet definition to JSON under its members' own names; the SheetTabs list nests
 * entries that LocalisationSpreadsheetTab describes in its own describe.
 */
#include "Groundwell/Localisation/LocalisationSpreadsheetDefinition.h"

#include "engine/Json/Json.h"

namespace Quorrel::Groundwell::Localisation {

void LocalisationSpreadsheetDefinition::describe(eng::json::Members<LocalisationSpreadsheetDefinition>& m) {
    using T = LocalisationSpreadsheetDefinition;
    m.member("SheetName", &T::SheetName)
        .member("ConnectionPath", &T::ConnectionPath)
        .member("SheetTabs", &T::SheetTabs);
}

}  // namespace Quorrel::Groundwell::Localisation
