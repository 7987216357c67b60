/*
 * Keeps two string tables, one for the current language and one for the fallback, and turns keys
 * into finished texts, durations and language-specific assets. Init must come first, as it sets
 * the pointers and the language the rest reads. LoadSystemStrings then fills the tables from
 * packaged files, and LoadLanguageStrings and LoadDLCLanguageStrings add to them, later texts
 * replacing earlier ones. GetString tries the current table, then the fallback, and Substitute
 * expands references by calling GetString again. Table loads that wait hold a weak pointer to
 * _alive, so they stop if the provider goes meanwhile.
 */
#include "Groundwell/Localisation/LocalisationProvider.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <exception>
#include <optional>
#include <utility>

#include "Groundwell/Core/CLog.h"
#include "Groundwell/DLC/DLCDataManager.h"
#include "Groundwell/DLC/DecryptionException.h"
#include "Groundwell/Data/FoundationUserData.h"
#include "Groundwell/Utilities/AddressableUtility.h"
#include "engine/Content/FontAsset.h"
#include "engine/Content/LegacyFont.h"
#include "engine/Content/PackagedResources.h"
#include "engine/Content/StyleSheetAsset.h"
#include "engine/Content/TextAsset.h"
#include "engine/Logging/Log.h"
#include "engine/Runtime/Engine.h"
#include "engine/Tasks/OperationCanceledException.h"
#include "engine/Text/Format.h"
#include "extensions/Lists/SerializableStringDictionary.h"

namespace Quorrel::Groundwell::Localisation {

namespace {

using eng::SystemLanguage;
using Log::CLog;

std::string nameOf(SystemLanguage language) {
    return std::string(eng::systemLanguageName(language));
}

struct LanguageInfo {
    const char* code;
    const char* culture;
};

// Languages 6 to 41, in value order; every other value reads as English.
constexpr LanguageInfo knownLanguages[] = {
    {"zh-Hans", "zh-Hans"}, {"en", "en-US"}, {"da", "da-DK"},    {"nl", "nl-NL"}, {"en", "en-US"},
    {"en", "en-US"},        {"en", "en-US"}, {"fi", "fi-FI"},    {"fr", "fr-FR"}, {"de", "de-DE"},
    {"el", "el-GR"},        {"en", "en-US"}, {"en", "en-US"},    {"en", "en-US"}, {"id", "id-ID"},
    {"it", "it-IT"},        {"ja", "ja-JP"}, {"ko", "ko-KR"},    {"en", "en-US"}, {"en", "en-US"},
    {"nb", "nb-NO"},        {"pl", "pl-PL"}, {"pt-br", "pt-BR"}, {"en", "en-US"}, {"ru", "ru-RU"},
    {"en", "en-US"},        {"en", "en-US"}, {"en", "en-US"},    {"es", "es-ES"}, {"sv", "sv-SE"},
    {"th", "th-TH"},        {"tr", "tr-TR"}, {"en", "en-US"},    {"vi", "vi-VN"}, {"zh-Hans", "zh-Hans"},
    {"zh-Hant", "zh-Hant"},
};
constexpr int firstKnownLanguage = 6;

// A value outside the table reads as English instead of indexing past the end. Value 8 gives index
// 2, the Danish entry; value 42 gives index 36, one past the last of the 36 entries, and so
// English.
LanguageInfo infoOf(SystemLanguage language) {
    const int index = static_cast<int>(language) - firstKnownLanguage;
    if (index < 0 || index >= static_cast<int>(std::size(knownLanguages))) return {"en", "en-US"};
    return knownLanguages[index];
}

void replaceAll(std::string& text, std::string_view from, std::string_view to) {
    if (from.empty()) return;
    std::size_t at = 0;
    while ((at = text.find(from, at)) != std::string::npos) {
        text.replace(at, from.size(), to);
        // The search goes on after the inserted text, so a replacement that contains the pattern
        // is not replaced again: "a" to "aa" turns "ba" into "baa" and stops.
        at += to.size();
    }
}

std::string missingKeyText(const std::string& key) {
    return "Key not found: \"<color=red>" + key + "</color>\"";
}

// Pops the key off the chain of keys being resolved, however the resolution ends.
class ResolvingScope {
public:
    // The destructor pops on an early return or an exception too, so a failed lookup leaves no key
    // behind to be taken for a cycle later. Copying is deleted because a copy would pop a second
    // time.
    ResolvingScope(std::vector<std::string>& chain, const std::string& key) : chain_(chain) {
        chain_.push_back(key);
    }
    ~ResolvingScope() { chain_.pop_back(); }
    ResolvingScope(const ResolvingScope&) = delete;
    ResolvingScope& operator=(const ResolvingScope&) = delete;

private:
    std::vector<std::string>& chain_;
};

}  // namespace

LocalisationProvider::LocalisationProvider() = default;

// _alive goes with the provider; a table load that resumes later finds its weak pointer expired
// and leaves without touching a member.
LocalisationProvider::~LocalisationProvider() = default;

// Keeps addresses, not copies, so the configuration and the user data must outlive the provider. A
// null dlcDataManager means DLC texts are skipped. The order counts: EnsureValidLanguage needs
// both pointers and corrects the system language set just before it, and the style sheet is chosen
// for the corrected language.
void LocalisationProvider::Init(const LocalisationConfiguration& localisationConfiguration,
                                Data::FoundationUserData& foundationUserData,
                                DLC::DLCDataManager* dlcDataManager) {
    _localisationConfiguration = &localisationConfiguration;
    _foundationUserData = &foundationUserData;
    _dlcDataManager = dlcDataManager;
    _language = eng::engine().application().systemLanguage;
    EnsureValidLanguage();
    StoreDefaultTextStyleSheet();
    CLog::LogFormat("Language is initialised: {0}", nameOf(_language));
}

std::string LocalisationProvider::GetLanguageCode(SystemLanguage language) {
    return infoOf(language).code;
}

std::string LocalisationProvider::GetLanguageCulture(SystemLanguage language) {
    return infoOf(language).culture;
}

std::vector<SystemLanguage> LocalisationProvider::AvailableLanguages() const {
    return _localisationConfiguration->SupportedLanguages;
}

// Takes the user's stored choice or, when there is none, stores the language already in _language
// as the choice. The corrections that follow change _language alone: a stored Thai with only
// English and French supported gives English, and the stored choice stays Thai.
void LocalisationProvider::EnsureValidLanguage() {
    if (_foundationUserData->UserSelectedLanguage == SystemLanguage::Unknown) {
        _foundationUserData->UserSelectedLanguage = _language;
    } else {
        _language = _foundationUserData->UserSelectedLanguage;
    }
    if (_language == SystemLanguage::Chinese) _language = SystemLanguage::ChineseTraditional;
    const auto& supported = _localisationConfiguration->SupportedLanguages;
    if (std::find(supported.begin(), supported.end(), _language) == supported.end()) {
        _language = SystemLanguage::English;
    }
    if (!_localisationConfiguration->EnableLocalisation) _language = SystemLanguage::English;
}

// ---- Loading ----

void LocalisationProvider::LoadSystemStrings() {
    if (_systemStringsLoaded) return;
    EnsureValidLanguage();
    LoadSystemTables(_language, _localisedStrings);
    LoadSystemTables(_fallbackLanguage, _localisedStringsFallback);
    // Set before the event, so a handler that calls this method again returns at once instead of
    // loading and raising in a loop.
    _systemStringsLoaded = true;
    OnCoreLocalisationReady();
}

void LocalisationProvider::LoadSystemTables(SystemLanguage language, StringTable& target) {
    const std::string corePath = "Localisation/Core_" + nameOf(language);
    auto core = eng::PackagedResources::load<eng::TextAsset>(corePath);
    // A missing Core table brings a warning and adds nothing, while GameCore is optional and its
    // absence is only noted. GameCore comes second, so its text wins when both hold a key.
    LoadTextAsset(target, core.get(), language, corePath);
    const std::string gameCorePath = "Localisation/GameCore_" + nameOf(language);
    if (auto gameCore = eng::PackagedResources::load<eng::TextAsset>(gameCorePath)) {
        LoadTextAsset(target, gameCore.get(), language, gameCorePath);
    } else {
        eng::logInfo("No fact text to load. Add to '" + gameCorePath + "' localisation sheet");
    }
}

eng::Task<> LocalisationProvider::LoadLanguageStrings(eng::CancelToken cancellationToken, bool force) {
    // Returning here raises no event. A forced reload does not clear the tables: new texts
    // overwrite old ones, and keys no longer in the files stay.
    if (!force && _customStringsLoaded) co_return;
    // Taken before the first wait and tested after each one, before any member is used, as the
    // provider may be gone by then.
    std::weak_ptr<bool> alive = _alive;
    co_await LoadGameTables(_language, _localisedStrings, cancellationToken);
    if (alive.expired()) co_return;
    co_await LoadGameTables(_fallbackLanguage, _localisedStringsFallback, cancellationToken);
    if (alive.expired()) co_return;
    UpdateTextStyleSheet(_language);
    // Reached only when both loads end without an exception; otherwise the flag stays unset and
    // the next call tries again. A file that merely gave no asset does not hold it back.
    _customStringsLoaded = true;
    OnGameLocalisationsReady();
}

eng::Task<> LocalisationProvider::LoadGameTables(SystemLanguage language, StringTable& target,
                                                 eng::CancelToken token) {
    std::vector<std::string> files;
    for (const auto& tab : _localisationConfiguration->GetLocalisationSheetList()) {
        // LoadSystemTables reads these two from packaged files. Each other tab gives one file:
        // "Items" becomes "Items_", the language name and ".json".
        if (tab == "Core" || tab == "GameCore") continue;
        files.push_back(tab + "_" + nameOf(language) + ".json");
    }
    if (files.empty()) {
        eng::logWarning("No language asset files found for language : " + nameOf(language));
        co_return;
    }
    std::weak_ptr<bool> alive = _alive;
    for (const auto& file : files) {
        auto asset =
            co_await Utilities::AddressableUtility::GetAssetAsync<eng::TextAsset>(file, false, token);
        // The target table is the provider's own: it is gone with the provider.
        if (alive.expired()) co_return;
        if (asset) {
            CLog::Log("loading Language asset:" + file);
            LoadTextAsset(target, asset.get(), language, file);
        } else {
            eng::logWarning("Unable to load Localisation asset " + file + " from bundle " + BundleID);
        }
    }
}

void LocalisationProvider::LoadDLCLanguageStrings() {
    if (!_dlcDataManager) return;
    const std::pair<SystemLanguage, StringTable*> targets[] = {
        {_language, &_localisedStrings}, {_fallbackLanguage, &_localisedStringsFallback}};
    // Each language is tried on its own, so a damaged first file still lets the second load. When
    // LoadAndDecrypt gives no text, LoadText gets a null pointer and only warns.
    for (const auto& [language, table] : targets) {
        const std::string file = "LocalisationDLC_" + nameOf(language) + ".json";
        std::optional<std::string> text;
        try {
            text = _dlcDataManager->LoadAndDecrypt(file);
        } catch (const DLC::DecryptionException& e) {
            // A damaged download: report it and keep the tables as they are.
            eng::logError("[LocalisationProvider] Unable to decrypt " + file + ": " + e.what());
            continue;
        }
        LoadText(*table, text ? &*text : nullptr, language, file);
    }
}

int LocalisationProvider::LoadTextAsset(StringTable& target, const eng::TextAsset* asset,
                                        SystemLanguage language, const std::string& name) {
    if (!asset) {
        CLog::LogWarningFormat("Unable to load Localisation asset {0} from {1}", nameOf(language), name);
        return 0;
    }
    const int count = LoadText(target, &asset->text(), language, name);
    CLog::LogFormat("Loaded {0} strings for {1} from {2} in {3}", count, nameOf(language), asset->name(),
                    name);
    return count;
}

int LocalisationProvider::LoadText(StringTable& target, const std::string* text, SystemLanguage language,
                                   const std::string& name) {
    if (!text || text->empty()) {
        CLog::LogWarningFormat("Unable to load Localisation asset {0} from {1}", nameOf(language), name);
        return 0;
    }
    Lists::SerializableStringDictionary table;
    // The text is parsed in full into a table of its own before the target is touched, so a broken
    // file can't leave half its entries behind.
    const eng::json::ReadResult result = table.LoadJson(*text);
    if (!result.ok()) {
        // Tables come from outside (downloads above all): a broken one adds nothing and stops nothing.
        eng::logError("[LocalisationProvider] Unable to read the Localisation table " + name + " for " +
                      nameOf(language) + ": " + result.message());
        return 0;
    }
    int count = 0;
    for (const auto& pair : table) {
        // Counts pairs read, not keys added: A=1, A=2 and a pair without a key give 3, while the
        // target gains only A=2.
        ++count;
        if (!pair.K) continue;  // a pair without a key names nothing
        // A key without a value is stored as an empty text, so it counts as found and does not
        // fall back.
        target.insert_or_assign(*pair.K, pair.V.value_or(std::string()));
    }
    return count;
}

eng::Task<> LocalisationProvider::UpdateCurrentLanguage(SystemLanguage language,
                                                        eng::CancelToken cancellationToken) {
    if (language == _language) co_return;
    eng::logInfo("Updating local language from " + nameOf(_language) + " to " + nameOf(language));
    _language = language;
    // Must be set before LoadSystemStrings, whose EnsureValidLanguage takes _language from this
    // choice again; the old choice would undo the switch.
    _foundationUserData->UserSelectedLanguage = language;
    _foundationUserData->SaveState(true);
    _localisedStrings.clear();
    _localisedStringsFallback.clear();
    // Both flags must drop, or the loaders would return early and leave the cleared tables empty.
    _systemStringsLoaded = false;
    _customStringsLoaded = false;
    LoadSystemStrings();
    std::weak_ptr<bool> alive = _alive;
    co_await LoadLanguageStrings(cancellationToken, false);
    if (alive.expired()) co_return;
    // Carries the language asked for, which can differ from _language: when Thai is asked for but
    // not supported, the tables hold English texts and the handlers get Thai.
    OnLanguageChanged(language);
}

// ---- Key tests ----

bool LocalisationProvider::DoesKeyExist(const std::string& key) const {
    if (key.empty()) {
        eng::logWarning("Null key passed to localisation manager!");
        return false;
    }
    return _localisedStrings.contains(key);
}

bool LocalisationProvider::DoesKeyExistInFallback(const std::string& key) const {
    if (key.empty()) {
        eng::logWarning("Null key passed to localisation manager!");
        return false;
    }
    return _localisedStringsFallback.contains(key);
}

bool LocalisationProvider::DoesKeyExistWithFallback(const std::string& key) const {
    return DoesKeyExist(key) || DoesKeyExistInFallback(key);
}

bool LocalisationProvider::ContainsString(const std::string& key) const {
    return _localisedStrings.contains(key) || _localisedStringsFallback.contains(key);
}

// ---- Lookup ----

std::string LocalisationProvider::GetString(const std::string& key) {
    if (key.empty()) return std::string();
    auto found = _localisedStrings.find(key);
    if (found != _localisedStrings.end()) {
        // Works on a copy, so the table keeps the text as loaded. The pattern is the two
        // characters backslash and n, which become a real line break.
        std::string text = found->second;
        replaceAll(text, "\\n", "\n");
        return Substitute(text, key);
    }
    CLog::LogWarningFormat(
        "Key: \"<color=red>{0}</color>\" not found for Language {1}. Falling back to language: {2}", key,
        nameOf(_language), nameOf(_fallbackLanguage));
    return GetStringFallBack(key);
}

std::string LocalisationProvider::GetStringFallBack(const std::string& key) {
    auto found = _localisedStringsFallback.find(key);
    if (found != _localisedStringsFallback.end()) return Substitute(found->second, key);
    return missingKeyText(key);
}

std::string LocalisationProvider::GetString(const std::string& key, const std::vector<std::string>& strings) {
    std::string text = GetString(key);
    // The indexes are replaced in turn, so an inserted "{1}" is filled by the next round:
    // "{0}/{1}" with "{1}" and "5" becomes "{1}/{1}" and then "5/5".
    for (std::size_t i = 0; i < strings.size(); ++i)
        replaceAll(text, "{" + std::to_string(i) + "}", strings[i]);
    return text;
}

// Expands each [[KEY]] with the text of KEY from GetString, which comes back here for nested
// references. References are gathered first and replaced afterwards, so brackets that arrive with
// a resolved text are not gathered at this level. A refused reference is logged and left as
// written, and the others go on.
std::string LocalisationProvider::Substitute(const std::string& text, const std::string& key) {
    std::string result = text;
    // Done before the references are gathered, so that BR is not looked up as a key.
    replaceAll(result, "[[BR]]", "\n");

    // The references, in order: each "]]" is searched only after its own "[[", so a stray "]]" before
    // it is plain text.
    std::vector<std::string> pieces;
    // Each reference found is cut from this copy, so the next search can start from the front;
    // result keeps the full text for the replacing below.
    std::string copy = result;
    for (std::size_t open = copy.find("[["); open != std::string::npos; open = copy.find("[[")) {
        if (static_cast<int>(pieces.size()) >= MaxReferencesPerText) break;
        const std::size_t close = copy.find("]]", open + 2);
        if (close == std::string::npos) break;
        pieces.push_back(copy.substr(open, close + 2 - open));
        copy.erase(open, close + 2 - open);
    }
    if (pieces.empty()) return result;

    // A top-level lookup starts a fresh budget of nested lookups.
    if (_resolving.empty()) _lookupsLeft = MaxNestedLookups;
    // Pushed after the emptiness test above, which would otherwise never see an empty chain and
    // never renew the budget.
    ResolvingScope scope(_resolving, key);
    std::vector<std::string> done;
    for (const auto& piece : pieces) {
        // Every occurrence went with the first replacement; a second pass would only re-expand texts.
        if (std::find(done.begin(), done.end(), piece) != done.end()) continue;
        done.push_back(piece);
        // Drops two brackets at each end: "[[NAME]]" has 8 characters, and the 4 from position 2
        // are "NAME".
        const std::string inner = piece.substr(2, piece.size() - 4);
        if (eng::equalsOrdinalIgnoreCase(inner, key)) {
            eng::logError("Localisation Key " + key + " references itself in the string: " + text);
            continue;
        }
        // Catches longer loops, ignoring case. With A = "[[B]]" and B = "[[A]]", looking up A puts
        // A and then B on the chain; B's reference to A is refused, so the result is "[[A]]".
        const bool onChain = std::any_of(_resolving.begin(), _resolving.end(), [&](const std::string& outer) {
            return eng::equalsOrdinalIgnoreCase(outer, inner);
        });
        if (onChain) {
            eng::logError("Localisation Key " + key + " references " + inner +
                          ", which refers back to it, in the string: " + text);
            continue;
        }
        // One budget serves all levels of a top-level lookup. The chain only stops loops; this
        // also bounds references that fan out without ever forming one.
        if (_lookupsLeft <= 0) {
            eng::logError("Localisation Key " + key + " nests more than " + std::to_string(MaxNestedLookups) +
                          " references; " + piece + " is left as written");
            continue;
        }
        --_lookupsLeft;
        const std::string resolved = GetString(inner);
        // Growth is the extra length times the occurrences: an 8-byte reference, a 20-byte text
        // and 3 occurrences add 36 bytes. In the test below, checking for a longer text first and
        // capping the current size at the limit keep both unsigned subtractions from wrapping
        // round.
        std::size_t occurrences = 0;
        for (std::size_t at = result.find(piece); at != std::string::npos;
             at = result.find(piece, at + piece.size()))
            ++occurrences;
        // Repeated references multiply at every level; a text that would outgrow the limit stays as written.
        if (resolved.size() > piece.size() &&
            (resolved.size() - piece.size()) * occurrences >
                MaxResolvedLength - std::min(result.size(), MaxResolvedLength)) {
            eng::logError("Localisation Key " + key + " would grow past " +
                          std::to_string(MaxResolvedLength) + " bytes; " + piece + " is left as written");
            continue;
        }
        replaceAll(result, piece, resolved);
    }
    return result;
}

// ---- Durations ----

namespace {
// The unit words of one duration form: seconds (one, many), days, hours, minutes.
constexpr const char* longWords[8] = {"SECOND", "SECONDS", "DAY",    "DAYS",
                                      "HOUR",   "HOURS",   "MINUTE", "MINUTES"};
// LocalisedDuration picks words by position, so this table must keep the order of longWords.
constexpr const char* mediumWords[8] = {"MED_SEC",  "MED_SECS",  "MED_DAY", "MED_DAYS",
                                        "MED_HOUR", "MED_HOURS", "MED_MIN", "MED_MINS"};
}  // namespace

std::string LocalisationProvider::LocalisedDuration(eng::TimeSpan time, bool includeSeconds,
                                                    bool includeAllTimeUnits, const char* const (&words)[8]) {
    const double totalSeconds = time.TotalSeconds();
    // Under two minutes the time is given in seconds alone, whatever includeSeconds says: 90
    // seconds gives 90 and the plural word. From 120 up, some unit below is above zero, so the
    // joined text has at least one part.
    if (totalSeconds < 120.0) {
        return eng::format("{0} {1}", totalSeconds, GetString(totalSeconds > 1.0 ? words[1] : words[0]));
    }
    std::vector<std::string> parts;
    // The plural word above 1; days are at least 1 here, so "exactly 1" reads the same.
    const auto add = [&](int value, const char* one, const char* many) {
        parts.push_back(eng::format("{0} {1}", value, GetString(value > 1 ? many : one)));
    };
    // Stays true after a unit is written only when all units are asked for: 1 day, 2 hours and 5
    // minutes gives the day alone, or else all three.
    bool more = true;
    if (time.Days() >= 1) {
        add(time.Days(), words[2], words[3]);
        more = includeAllTimeUnits;
    }
    if (more && time.Hours() > 0) {
        add(time.Hours(), words[4], words[5]);
        more = includeAllTimeUnits;
    }
    if (more && time.Minutes() > 0) {
        add(time.Minutes(), words[6], words[7]);
        // Seconds are tied to minutes: 2 minutes 5 seconds can show both, while 3 hours 0 minutes
        // 20 seconds shows the hours only, even with all units asked for.
        if (includeSeconds && time.Seconds() > 0) add(time.Seconds(), words[0], words[1]);
    }
    std::string joined;
    for (const auto& part : parts) {
        if (!joined.empty()) joined += ' ';
        joined += part;
    }
    return joined;
}

std::string LocalisationProvider::TimeSpanToLocalisedLongString(eng::TimeSpan time, bool includeSeconds,
                                                                bool includeAllTimeUnits) {
    return LocalisedDuration(time, includeSeconds, includeAllTimeUnits, longWords);
}

std::string LocalisationProvider::TimeSpanToLocalisedMediumString(eng::TimeSpan time, bool includeSeconds,
                                                                  bool includeAllTimeUnits) {
    return LocalisedDuration(time, includeSeconds, includeAllTimeUnits, mediumWords);
}

// Unlike the longer forms, this one puts no space before the unit and shows every unit above zero,
// seconds only when asked for: 1 day, 0 hours and 5 minutes gives days and minutes. Below 120
// seconds it gives whole seconds even when includeSeconds is false, so 119.9 becomes 119.
std::string LocalisationProvider::TimeSpanToLocalisedShortString(eng::TimeSpan time, bool includeSeconds) {
    const double totalSeconds = time.TotalSeconds();
    if (totalSeconds < 120.0) {
        // Whole seconds toward zero; a time span's seconds always fit 64 bits.
        const auto whole = static_cast<std::int64_t>(std::trunc(totalSeconds));
        return std::to_string(whole) + GetString("S");
    }
    std::string joined;
    const auto add = [&](int value, const char* word) {
        if (value <= 0) return;
        if (!joined.empty()) joined += ' ';
        joined += std::to_string(value) + GetString(word);
    };
    add(time.Days(), "D");
    add(time.Hours(), "H");
    add(time.Minutes(), "M");
    if (includeSeconds) add(time.Seconds(), "S");
    return joined;
}

std::array<std::string, 8> LocalisationProvider::GetShortTimeSpanStrings() {
    return {GetString("SHORT_DAY"),    GetString("SHORT_DAYS"),   GetString("SHORT_HOUR"),
            GetString("SHORT_HOURS"),  GetString("SHORT_MINUTE"), GetString("SHORT_MINUTES"),
            GetString("SHORT_SECOND"), GetString("SHORT_SECONDS")};
}

// ---- Language assets and style sheets ----

const LocalisationConfiguration::LanguageLookupSet* LocalisationProvider::GetFontLookupSet(
    SystemLanguage language) {
    // The remembered set is a pointer into the configuration's list, which must not change while
    // the provider uses it. A language without a set leaves the old pointer in place, and this
    // comparison keeps it from being returned for the wrong language.
    if (_cachedLanguageSet && _cachedLanguageSet->Language == language) return _cachedLanguageSet;
    for (const auto& set : _localisationConfiguration->LanguageLookupSets) {
        if (set.Language == language) {
            _cachedLanguageSet = &set;
            return &set;
        }
    }
    return nullptr;
}

const LocalisationConfiguration::ItemReplacement* LocalisationProvider::GetReplacementForLanguage(
    SystemLanguage language, const std::string& name) {
    const auto* set = GetFontLookupSet(language);
    return set ? set->GetItemReplacement(name) : nullptr;
}

eng::Task<std::shared_ptr<eng::Asset>> LocalisationProvider::LoadLanguageObjectAsync(
    const LocalisationConfiguration::ItemReplacement* replacement, eng::AssetType type,
    eng::CancelToken token, bool release) {
    if (!replacement) co_return nullptr;
    // The record lives in the configuration, which outlives the provider; the key is copied all the same,
    // as the load outlives this call.
    const std::string key = replacement->Replacement;
    // A packaged asset is loaded by its type without waiting; for an address the type is not used,
    // and the caller's cast checks the kind instead.
    if (!replacement->IsAddressable) co_return eng::PackagedResources::load(key, type);
    std::shared_ptr<eng::Asset> asset;
    try {
        asset = co_await Utilities::AddressableUtility::GetAssetAsync<eng::Asset>(key, release, token);
    } catch (const eng::OperationCanceledException&) {
        // Cancelling is no failure, so it gives null without an error. This handler must stand
        // before the general one, which logs.
        co_return nullptr;
    } catch (const std::exception& e) {
        eng::logError("Unable to load replacement font " + key + " " + e.what());
        co_return nullptr;
    }
    co_return asset;
}

eng::Task<std::shared_ptr<eng::Asset>> LocalisationProvider::GetObjectForLanguageAsync(
    SystemLanguage language, const std::string& sourceName, eng::AssetType type, eng::CancelToken token) {
    // This is not a coroutine: the replacement is looked up before the task is returned, so
    // sourceName is needed only during the call.
    return LoadLanguageObjectAsync(GetReplacementForLanguage(language, sourceName), type, std::move(token),
                                   true);
}

namespace {
// Gives null when the loaded asset is of another kind than T. The task is taken by value, so it
// lives in the coroutine's frame while it is awaited.
template <class T>
eng::Task<std::shared_ptr<T>> castFont(eng::Task<std::shared_ptr<eng::Asset>> load) {
    std::shared_ptr<eng::Asset> asset = co_await load;
    co_return std::dynamic_pointer_cast<T>(std::move(asset));
}
}  // namespace

eng::Task<std::shared_ptr<eng::FontAsset>> LocalisationProvider::GetFontForLanguageAsync(
    SystemLanguage language, const std::shared_ptr<eng::FontAsset>& currentFont, eng::CancelToken token) {
    // Without a font the name is empty, which matches only a replacement with an empty SourceName.
    // Fonts pass false for release, as they are to stay loaded.
    const std::string name = currentFont ? currentFont->name() : std::string();
    return castFont<eng::FontAsset>(LoadLanguageObjectAsync(GetReplacementForLanguage(language, name),
                                                            eng::AssetType::Font, std::move(token), false));
}

eng::Task<std::shared_ptr<eng::LegacyFont>> LocalisationProvider::GetFontForLanguageAsync(
    SystemLanguage language, const std::shared_ptr<eng::LegacyFont>& currentFont, eng::CancelToken token) {
    const std::string name = currentFont ? currentFont->firstFamilyName() : std::string();
    return castFont<eng::LegacyFont>(LoadLanguageObjectAsync(GetReplacementForLanguage(language, name),
                                                             eng::AssetType::Font, std::move(token), false));
}

void LocalisationProvider::StoreDefaultTextStyleSheet() {
    _defaultStyleSheet = eng::StyleSheetAsset::defaultStyleSheet();
    UpdateTextStyleSheet(_language);
}

void LocalisationProvider::UpdateTextStyleSheet(SystemLanguage language) {
    eng::logInfo("Language Changed to " + nameOf(language));
    // Starts from the default, so a language without a sheet of its own does not keep the previous
    // language's.
    _languageStyleSheet = _defaultStyleSheet;
    const auto* set = GetFontLookupSet(language);
    if (set && !set->TextStylesheet.empty()) {
        eng::logInfo("Updating Language Stylesheet asset to:" + set->TextStylesheet);
        _languageStyleSheet = eng::PackagedResources::load<eng::StyleSheetAsset>(set->TextStylesheet);
    }
}

std::shared_ptr<eng::StyleSheetAsset> LocalisationProvider::TextStyleSheet() const {
    // A named sheet that could not be loaded leaves null here, and the default takes its place.
    return _languageStyleSheet ? _languageStyleSheet : _defaultStyleSheet;
}

// ---- Typography by language ----

float LocalisationProvider::GetLineSpacing() const {
    switch (_language) {
        case SystemLanguage::Chinese:
        case SystemLanguage::Japanese:
        case SystemLanguage::ChineseSimplified:
        case SystemLanguage::ChineseTraditional:
            return 1.0f;
        case SystemLanguage::Korean:
            return 0.8f;
        default:
            return 0.7f;
    }
}

int LocalisationProvider::GetMinFontSize() const {
    // The grouping differs from GetLineSpacing: Korean shares the smallest size with Chinese, and
    // Japanese has the largest.
    switch (_language) {
        case SystemLanguage::Chinese:
        case SystemLanguage::Korean:
        case SystemLanguage::ChineseSimplified:
        case SystemLanguage::ChineseTraditional:
            return 60;
        case SystemLanguage::Japanese:
            return 80;
        default:
            return 70;
    }
}

bool LocalisationProvider::GetShouldDisableBestFit() const {
    // Korean is not in this group, so it gets false like the other languages of the default case.
    switch (_language) {
        case SystemLanguage::Chinese:
        case SystemLanguage::Japanese:
        case SystemLanguage::ChineseSimplified:
        case SystemLanguage::ChineseTraditional:
            return true;
        default:
            return false;
    }
}

}  // namespace Quorrel::Groundwell::Localisation
