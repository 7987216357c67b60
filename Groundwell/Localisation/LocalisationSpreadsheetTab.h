#pragma once
// One tab of a spreadsheet of game texts: its name is the stem of its table file
// ("<TabName>_<Language>.json").
#include <string>

#include "engine/Json/Fwd.h"

namespace Quorrel::Groundwell::Localisation {

class LocalisationSpreadsheetTab {
public:
    std::string TabName;
    // Where the table builder writes the tab's file; tools only.
    std::string AssetPath;
    bool IsAddressable = true;

    static void describe(eng::json::Members<LocalisationSpreadsheetTab>& m);
};

}  // namespace Quorrel::Groundwell::Localisation
