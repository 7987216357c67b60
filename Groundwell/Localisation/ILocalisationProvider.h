#pragma once
// What every user of localisation holds: text lookup by key in the current language (falling back to
// English), the current language and its switch, readiness of the core and game string tables, localised
// durations and the per-language replacement assets. Bound once, for the whole run, by the foundation
// installer; main thread only.
//
// The events are members of the interface, as the users subscribe on it. Each is raised synchronously
// with the handler list as it stood when the raise began.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/Content/AssetType.h"
#include "engine/Runtime/SystemLanguage.h"
#include "engine/Signals/Multicast.h"
#include "engine/Tasks/CancelToken.h"
#include "engine/Tasks/Task.h"
#include "engine/Time/TimeSpan.h"

namespace eng {
class Asset;
class FontAsset;
class LegacyFont;
class StyleSheetAsset;
}  // namespace eng

namespace Quorrel::Groundwell::Localisation {

class ILocalisationProvider {
public:
    virtual ~ILocalisationProvider() = default;

    // Raised after a language switch has reloaded the tables, with the language asked for.
    eng::Multicast<eng::SystemLanguage> OnLanguageChanged;
    // Raised each time the packaged core tables have been loaded.
    eng::Multicast<> OnCoreLocalisationReady;
    // Raised each time the game tables have been loaded.
    eng::Multicast<> OnGameLocalisationsReady;

    virtual eng::SystemLanguage Language() const = 0;
    virtual bool DoesKeyExist(const std::string& key) const = 0;
    // The texts of SHORT_DAY, SHORT_DAYS, SHORT_HOUR, SHORT_HOURS, SHORT_MINUTE, SHORT_MINUTES,
    // SHORT_SECOND and SHORT_SECONDS, in that order.
    virtual std::array<std::string, 8> GetShortTimeSpanStrings() = 0;
    virtual std::string LanguageCode() const = 0;
    virtual bool IsCoreLocalisationReady() const = 0;
    virtual bool IsGameLocalisationsReady() const = 0;
    virtual std::vector<eng::SystemLanguage> AvailableLanguages() const = 0;

    // The replacement of a font for the language, or null to keep the current font. Fonts stay loaded.
    virtual eng::Task<std::shared_ptr<eng::FontAsset>> GetFontForLanguageAsync(
        eng::SystemLanguage language, const std::shared_ptr<eng::FontAsset>& currentFont,
        eng::CancelToken token) = 0;
    virtual eng::Task<std::shared_ptr<eng::LegacyFont>> GetFontForLanguageAsync(
        eng::SystemLanguage language, const std::shared_ptr<eng::LegacyFont>& currentFont,
        eng::CancelToken token) = 0;
    // The replacement of the named asset for the language, as an asset of kind T, or null.
    template <class T>
    eng::Task<std::shared_ptr<T>> GetObjectForLanguageAsync(eng::SystemLanguage language,
                                                            const std::string& sourceName,
                                                            eng::CancelToken token) {
        static_assert(eng::assetTypeOf<T>().has_value(), "T names its catalogue type");
        return castAsset<T>(GetObjectForLanguageAsync(language, sourceName, *eng::assetTypeOf<T>(), token));
    }
    // The same for an asset of the catalogue type; the template above is the typed form.
    virtual eng::Task<std::shared_ptr<eng::Asset>> GetObjectForLanguageAsync(eng::SystemLanguage language,
                                                                             const std::string& sourceName,
                                                                             eng::AssetType type,
                                                                             eng::CancelToken token) = 0;

    // The text of the key in the current language, else in English, else the red "Key not found" text.
    virtual std::string GetString(const std::string& key) = 0;
    // The same with "{0}", "{1}" ... replaced by the strings, one index after the other.
    virtual std::string GetString(const std::string& key, const std::vector<std::string>& strings) = 0;
    virtual std::string GetStringFallBack(const std::string& key) = 0;
    virtual void LoadDLCLanguageStrings() = 0;
    virtual std::string TimeSpanToLocalisedLongString(eng::TimeSpan time, bool includeSeconds = true,
                                                      bool includeAllTimeUnits = false) = 0;
    virtual std::string TimeSpanToLocalisedMediumString(eng::TimeSpan time, bool includeSeconds = true,
                                                        bool includeAllTimeUnits = false) = 0;
    virtual std::string TimeSpanToLocalisedShortString(eng::TimeSpan time, bool includeSeconds = true) = 0;
    virtual bool ContainsString(const std::string& key) const = 0;
    virtual eng::Task<> LoadLanguageStrings(eng::CancelToken cancellationToken, bool force = false) = 0;
    virtual void LoadSystemStrings() = 0;
    virtual eng::Task<> UpdateCurrentLanguage(eng::SystemLanguage language,
                                              eng::CancelToken cancellationToken) = 0;
    virtual std::shared_ptr<eng::StyleSheetAsset> TextStyleSheet() const = 0;

private:
    template <class T>
    static eng::Task<std::shared_ptr<T>> castAsset(eng::Task<std::shared_ptr<eng::Asset>> load) {
        std::shared_ptr<eng::Asset> asset = co_await load;
        co_return std::dynamic_pointer_cast<T>(std::move(asset));
    }
};

}  // namespace Quorrel::Groundwell::Localisation
