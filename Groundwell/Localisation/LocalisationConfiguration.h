#pragma once
// The localisation settings asset ("Configuration/LocalisationConfiguration" among the packaged
// resources): the languages offered, the switches, the per-language art replacements and the spreadsheets
// whose tabs name the game's string tables. Read once at start-up; never changed at run time.
#include <optional>
#include <string>
#include <vector>

#include "Groundwell/Localisation/LocalisationSpreadsheetDefinition.h"
#include "engine/Json/Fwd.h"
#include "engine/Runtime/SystemLanguage.h"

namespace Quorrel::Groundwell::Localisation {

class LocalisationConfiguration {
public:
    // One asset to swap for a language.
    class ItemReplacement {
    public:
        // The default asset's name: a mesh font's own name, a legacy font's first family name, a
        // material's name or the name a localised image gives. Matched exactly (case-sensitive).
        std::string SourceName;
        // An address key when IsAddressable, else a packaged-resource path.
        std::string Replacement;
        bool IsAddressable = true;

        static void describe(eng::json::Members<ItemReplacement>& m);
    };

    // The style sheet and replacements of one language.
    class LanguageLookupSet {
    public:
        eng::SystemLanguage Language = eng::SystemLanguage::Afrikaans;
        // A packaged-resource path; empty for none.
        std::string TextStylesheet;
        std::vector<ItemReplacement> ItemReplacements;

        // The first replacement whose SourceName is exactly sourceName, or null.
        const ItemReplacement* GetItemReplacement(const std::string& sourceName) const;

        static void describe(eng::json::Members<LanguageLookupSet>& m);
    };

    static constexpr const char* ConfigAssetPath = "Configuration/LocalisationConfiguration";

    std::vector<eng::SystemLanguage> SupportedLanguages;
    bool EnableLocalisation = false;
    bool GracefulLocalisation = false;
    std::vector<LanguageLookupSet> LanguageLookupSets;
    std::vector<LocalisationSpreadsheetDefinition> LocalisationSpreadsheets;
    std::vector<LocalisationSpreadsheetDefinition> YarnLocalisationSpreadsheets;

    eng::SystemLanguage DefaultLanguage() const { return eng::SystemLanguage::English; }

    // Every tab name of the game spreadsheets, sheets and tabs in list order.
    std::vector<std::string> GetLocalisationSheetList() const;
    std::vector<std::string> GetYarnLocalisationSheetList() const;
    // The ConnectionPath of the first sheet with a tab of exactly that name, else "".
    std::string GetConnectionPathForTab(const std::string& tabName) const;
    std::string GetYarnConnectionPathForTab(const std::string& tabName) const;
    // The first tab of exactly that name, else null.
    const LocalisationSpreadsheetTab* GetTabDetails(const std::string& tabName) const;
    const LocalisationSpreadsheetTab* GetYarnTabDetails(const std::string& tabName) const;

    static void describe(eng::json::Members<LocalisationConfiguration>& m);
};

}  // namespace Quorrel::Groundwell::Localisation
