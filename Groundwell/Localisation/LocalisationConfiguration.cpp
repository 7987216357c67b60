/*
 * Reads the localisation settings from JSON and answers lookups in them. The describe functions
 * tie JSON member names to fields, and the sheet queries for game and Yarn texts share two
 * helpers, one that lists tab names and one that finds a tab with its sheet. Lookups are linear,
 * match names exactly and take the first match. Those that return pointers point into the
 * configuration's own lists, so changing the lists can leave such pointers dangling.
 */
#include "Groundwell/Localisation/LocalisationConfiguration.h"

#include "engine/Json/Json.h"

namespace Quorrel::Groundwell::Localisation {

namespace {
using Sheets = std::vector<LocalisationSpreadsheetDefinition>;

// Keeps duplicates: a sheet with tabs A and B and one with B and C give A, B, B, C.
std::vector<std::string> tabNames(const Sheets& sheets) {
    std::vector<std::string> names;
    for (const auto& sheet : sheets)
        for (const auto& tab : sheet.SheetTabs) names.push_back(tab.TabName);
    return names;
}

// The first sheet holding a tab of exactly that name, and that tab.
std::pair<const LocalisationSpreadsheetDefinition*, const LocalisationSpreadsheetTab*> findTab(
    const Sheets& sheets, const std::string& tabName) {
    // Both loops go by reference because the addresses of the elements are returned; a copy would
    // die with the loop.
    for (const auto& sheet : sheets)
        for (const auto& tab : sheet.SheetTabs)
            if (tab.TabName == tabName) return {&sheet, &tab};
    return {nullptr, nullptr};
}
}  // namespace

// The quoted names are the file format: renaming one stops it matching existing files, while the
// C++ field can be renamed freely.
void LocalisationConfiguration::ItemReplacement::describe(eng::json::Members<ItemReplacement>& m) {
    m.member("SourceName", &ItemReplacement::SourceName)
        .member("Replacement", &ItemReplacement::Replacement)
        .member("IsAddressable", &ItemReplacement::IsAddressable);
}

void LocalisationConfiguration::LanguageLookupSet::describe(eng::json::Members<LanguageLookupSet>& m) {
    m.member("Language", &LanguageLookupSet::Language)
        .member("TextStylesheet", &LanguageLookupSet::TextStylesheet)
        .member("ItemReplacements", &LanguageLookupSet::ItemReplacements);
}

const LocalisationConfiguration::ItemReplacement*
LocalisationConfiguration::LanguageLookupSet::GetItemReplacement(const std::string& sourceName) const {
    for (const auto& item : ItemReplacements)
        if (item.SourceName == sourceName) return &item;
    return nullptr;
}

std::vector<std::string> LocalisationConfiguration::GetLocalisationSheetList() const {
    return tabNames(LocalisationSpreadsheets);
}

std::vector<std::string> LocalisationConfiguration::GetYarnLocalisationSheetList() const {
    return tabNames(YarnLocalisationSpreadsheets);
}

// An empty result means either that no sheet has the tab or that its sheet has an empty path;
// GetTabDetails tells the two apart, as it gives null only for the first.
std::string LocalisationConfiguration::GetConnectionPathForTab(const std::string& tabName) const {
    const auto* sheet = findTab(LocalisationSpreadsheets, tabName).first;
    return sheet ? sheet->ConnectionPath : std::string();
}

std::string LocalisationConfiguration::GetYarnConnectionPathForTab(const std::string& tabName) const {
    const auto* sheet = findTab(YarnLocalisationSpreadsheets, tabName).first;
    return sheet ? sheet->ConnectionPath : std::string();
}

const LocalisationSpreadsheetTab* LocalisationConfiguration::GetTabDetails(const std::string& tabName) const {
    return findTab(LocalisationSpreadsheets, tabName).second;
}

const LocalisationSpreadsheetTab* LocalisationConfiguration::GetYarnTabDetails(
    const std::string& tabName) const {
    return findTab(YarnLocalisationSpreadsheets, tabName).second;
}

void LocalisationConfiguration::describe(eng::json::Members<LocalisationConfiguration>& m) {
    using C = LocalisationConfiguration;
    m.member("SupportedLanguages", &C::SupportedLanguages)
        .member("EnableLocalisation", &C::EnableLocalisation)
        .member("GracefulLocalisation", &C::GracefulLocalisation)
        .member("LanguageLookupSets", &C::LanguageLookupSets)
        .member("LocalisationSpreadsheets", &C::LocalisationSpreadsheets)
        .member("YarnLocalisationSpreadsheets", &C::YarnLocalisationSpreadsheets);
}

}  // namespace Quorrel::Groundwell::Localisation
