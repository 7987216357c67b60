#pragma once
// The localisation provider: decides the current language (the device's, the player's saved choice, the
// supported list), loads the string tables of that language and of English, resolves keys with their
// marks ("\n", "[[BR]]", "[[KEY]]" references, "{0}" arguments), switches the language at run time and
// keeps the per-language style sheet and replacement assets.
//
// A plain object the container makes once and receives its collaborators through Init (the configuration
// and the settings file, which must outlive it, and the downloaded-data manager when one is bound). Its
// tasks hold no reference to it that could outlive it: a load still running when the provider goes ends
// at its next step without touching it. Main thread only.
//
// String tables are outside input (the downloaded ones above all): a text that does not read as a table
// is logged as an error and adds nothing; the tables keep what they held. One lookup makes at most
// MaxNestedLookups nested lookups and builds at most MaxResolvedLength bytes through references, and a
// key met again on its own chain of references (A to B to A) is left as written, with an error, so no
// table can make a lookup recurse or grow without bound.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "Groundwell/Localisation/LocalisationConfiguration.h"
#include "engine/Injection/Deps.h"
#include "engine/Injection/Optional.h"
#include "engine/Text/Strings.h"

namespace eng {
class TextAsset;
}
namespace Quorrel::Groundwell::Data {
class FoundationUserData;
}
namespace Quorrel::Groundwell::DLC {
class DLCDataManager;
}

namespace Quorrel::Groundwell::Localisation {

class LocalisationProvider : public ILocalisationProvider {
public:
    using Inject = eng::Deps<const LocalisationConfiguration&, Data::FoundationUserData&,
                             eng::Optional<DLC::DLCDataManager>>;

    static constexpr const char* BundleID = "Localisation";
    // References resolved per text, as the table builder allows.
    static constexpr int MaxReferencesPerText = 21;
    // Nested lookups one top-level lookup may make in all; beyond it references stay as written.
    static constexpr int MaxNestedLookups = 1024;
    // The longest text (in bytes) references may build; a reference that would pass it stays as written.
    static constexpr std::size_t MaxResolvedLength = 1 << 20;

    LocalisationProvider();
    ~LocalisationProvider() override;
    LocalisationProvider(const LocalisationProvider&) = delete;
    LocalisationProvider& operator=(const LocalisationProvider&) = delete;

    // The creation: takes the language from the device and the settings file, picks the style sheet and
    // logs "Language is initialised: <name>".
    void Init(const LocalisationConfiguration& localisationConfiguration,
              Data::FoundationUserData& foundationUserData, DLC::DLCDataManager* dlcDataManager);

    eng::SystemLanguage Language() const override { return _language; }
    std::string LanguageCode() const override { return GetLanguageCode(_language); }
    std::string LanguageCulture() const { return GetLanguageCulture(_language); }
    static std::string GetLanguageCode(eng::SystemLanguage language);
    static std::string GetLanguageCulture(eng::SystemLanguage language);
    bool IsCoreLocalisationReady() const override { return _systemStringsLoaded; }
    bool IsGameLocalisationsReady() const override { return _customStringsLoaded; }
    std::vector<eng::SystemLanguage> AvailableLanguages() const override;

    bool DoesKeyExist(const std::string& key) const override;
    bool DoesKeyExistInFallback(const std::string& key) const;
    bool DoesKeyExistWithFallback(const std::string& key) const;
    bool ContainsString(const std::string& key) const override;

    std::string GetString(const std::string& key) override;
    std::string GetString(const std::string& key, const std::vector<std::string>& strings) override;
    std::string GetStringFallBack(const std::string& key) override;
    std::array<std::string, 8> GetShortTimeSpanStrings() override;
    std::string TimeSpanToLocalisedLongString(eng::TimeSpan time, bool includeSeconds = true,
                                              bool includeAllTimeUnits = false) override;
    std::string TimeSpanToLocalisedMediumString(eng::TimeSpan time, bool includeSeconds = true,
                                                bool includeAllTimeUnits = false) override;
    std::string TimeSpanToLocalisedShortString(eng::TimeSpan time, bool includeSeconds = true) override;

    void LoadSystemStrings() override;
    eng::Task<> LoadLanguageStrings(eng::CancelToken cancellationToken, bool force = false) override;
    // Adds the downloaded "LocalisationDLC_<Language>.json" tables; nothing without a data manager.
    void LoadDLCLanguageStrings() override;
    eng::Task<> UpdateCurrentLanguage(eng::SystemLanguage language,
                                      eng::CancelToken cancellationToken) override;

    // Language assets and style sheets.
    using ILocalisationProvider::GetObjectForLanguageAsync;
    eng::Task<std::shared_ptr<eng::FontAsset>> GetFontForLanguageAsync(
        eng::SystemLanguage language, const std::shared_ptr<eng::FontAsset>& currentFont,
        eng::CancelToken token) override;
    eng::Task<std::shared_ptr<eng::LegacyFont>> GetFontForLanguageAsync(
        eng::SystemLanguage language, const std::shared_ptr<eng::LegacyFont>& currentFont,
        eng::CancelToken token) override;
    eng::Task<std::shared_ptr<eng::Asset>> GetObjectForLanguageAsync(eng::SystemLanguage language,
                                                                     const std::string& sourceName,
                                                                     eng::AssetType type,
                                                                     eng::CancelToken token) override;
    std::shared_ptr<eng::StyleSheetAsset> TextStyleSheet() const override;
    // The first lookup set serving the language (cached), or null.
    const LocalisationConfiguration::LanguageLookupSet* GetFontLookupSet(eng::SystemLanguage language);
    const LocalisationConfiguration::ItemReplacement* GetReplacementForLanguage(eng::SystemLanguage language,
                                                                                const std::string& name);
    float GetLineSpacing() const;
    int GetMinFontSize() const;
    bool GetShouldDisableBestFit() const;

private:
    struct IgnoreCaseLess {
        bool operator()(const std::string& a, const std::string& b) const {
            return eng::compareOrdinalIgnoreCase(a, b) < 0;
        }
    };
    using StringTable = std::map<std::string, std::string, IgnoreCaseLess>;

    void EnsureValidLanguage();
    void LoadSystemTables(eng::SystemLanguage language, StringTable& target);
    eng::Task<> LoadGameTables(eng::SystemLanguage language, StringTable& target, eng::CancelToken token);
    static int LoadTextAsset(StringTable& target, const eng::TextAsset* asset, eng::SystemLanguage language,
                             const std::string& name);
    static int LoadText(StringTable& target, const std::string* text, eng::SystemLanguage language,
                        const std::string& name);
    std::string Substitute(const std::string& text, const std::string& key);
    std::string LocalisedDuration(eng::TimeSpan time, bool includeSeconds, bool includeAllTimeUnits,
                                  const char* const (&words)[8]);
    void StoreDefaultTextStyleSheet();
    void UpdateTextStyleSheet(eng::SystemLanguage language);
    eng::Task<std::shared_ptr<eng::Asset>> LoadLanguageObjectAsync(
        const LocalisationConfiguration::ItemReplacement* replacement, eng::AssetType type,
        eng::CancelToken token, bool release = true);

    const LocalisationConfiguration* _localisationConfiguration = nullptr;
    Data::FoundationUserData* _foundationUserData = nullptr;
    DLC::DLCDataManager* _dlcDataManager = nullptr;
    bool _systemStringsLoaded = false;
    bool _customStringsLoaded = false;
    std::shared_ptr<eng::StyleSheetAsset> _defaultStyleSheet;
    std::shared_ptr<eng::StyleSheetAsset> _languageStyleSheet;
    const LocalisationConfiguration::LanguageLookupSet* _cachedLanguageSet = nullptr;
    eng::SystemLanguage _language = eng::SystemLanguage::English;
    static constexpr eng::SystemLanguage _fallbackLanguage = eng::SystemLanguage::English;
    StringTable _localisedStrings;
    StringTable _localisedStringsFallback;

    // The keys being resolved, outermost first, and the nested lookups left to the current top-level one.
    std::vector<std::string> _resolving;
    int _lookupsLeft = 0;
    // Goes with the provider; its tasks hold it weakly and stop at their next step once it is gone.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Quorrel::Groundwell::Localisation
