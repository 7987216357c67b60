#pragma once
// One spreadsheet of game texts and its tabs, in order.
#include <string>
#include <vector>

#include "Groundwell/Localisation/LocalisationSpreadsheetTab.h"
#include "engine/Json/Fwd.h"

namespace Quorrel::Groundwell::Localisation {

class LocalisationSpreadsheetDefinition {
public:
    std::string SheetName;
    // Where the table builder fetches the sheet from; tools only.
    std::string ConnectionPath;
    std::vector<LocalisationSpreadsheetTab> SheetTabs;

    static void describe(eng::json::Members<LocalisationSpreadsheetDefinition>& m);
};

}  // namespace Quorrel::Groundwell::Localisation
