/*
 * Serves screen texts from a public map that the test fills, with English as the fixed language.
 * Both forms of GetString and the fallback go through one lookup, so a missing key shows up in the
 * same way in each. The loading methods finish at once without touching the map, and both
 * readiness queries are true from the start, so no loading call has to come first. Fonts and
 * localised assets come back as null, and time spans as empty strings.
 */
#pragma once
// A localisation provider over a plain table of texts, for tests of screens: a key it does not hold
// reads as "Key not found: " and the key; "{0}", "{1}" ... are filled one index after the other.
#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "engine/Tasks/Task.h"

namespace test {

class TableLocalisationProvider : public Quorrel::Groundwell::Localisation::ILocalisationProvider {
public:
    std::map<std::string, std::string> texts;

    eng::SystemLanguage Language() const override { return eng::SystemLanguage::English; }
    bool DoesKeyExist(const std::string& key) const override { return texts.contains(key); }
    std::array<std::string, 8> GetShortTimeSpanStrings() override { return {}; }
    std::string LanguageCode() const override { return "en"; }
    bool IsCoreLocalisationReady() const override { return true; }
    bool IsGameLocalisationsReady() const override { return true; }
    std::vector<eng::SystemLanguage> AvailableLanguages() const override {
        return {eng::SystemLanguage::English};
    }
    // The task is already completed with a null font, so a caller that awaits it goes on at once
    // and has to cope with null; the fallback font passed in is not handed back.
    eng::Task<std::shared_ptr<eng::FontAsset>> GetFontForLanguageAsync(eng::SystemLanguage,
                                                                       const std::shared_ptr<eng::FontAsset>&,
                                                                       eng::CancelToken) override {
        return eng::Task<std::shared_ptr<eng::FontAsset>>::fromResult(nullptr);
    }
    eng::Task<std::shared_ptr<eng::LegacyFont>> GetFontForLanguageAsync(
        eng::SystemLanguage, const std::shared_ptr<eng::LegacyFont>&, eng::CancelToken) override {
        return eng::Task<std::shared_ptr<eng::LegacyFont>>::fromResult(nullptr);
    }
    eng::Task<std::shared_ptr<eng::Asset>> GetObjectForLanguageAsync(eng::SystemLanguage, const std::string&,
                                                                     eng::AssetType,
                                                                     eng::CancelToken) override {
        return eng::Task<std::shared_ptr<eng::Asset>>::fromResult(nullptr);
    }
    // Uses find and not operator[], so asking for a missing key does not add it to the map and
    // DoesKeyExist stays false. A key stored with an empty text counts as present and returns that
    // empty text.
    std::string GetString(const std::string& key) override {
        auto found = texts.find(key);
        return found != texts.end() ? found->second : "Key not found: " + key;
    }
    std::string GetString(const std::string& key, const std::vector<std::string>& strings) override {
        std::string text = GetString(key);
        for (std::size_t i = 0; i < strings.size(); ++i) {
            const std::string mark = "{" + std::to_string(i) + "}";
            // The search resumes behind the inserted value, so a value that contains its own mark
            // is not filled again without end. With "{0} of {1}" and the values 3 and 10, the
            // first pass gives "3 of {1}" and the second "3 of 10". Surplus values are ignored,
            // and marks without a value stay in the text.
            for (auto at = text.find(mark); at != std::string::npos;
                 at = text.find(mark, at + strings[i].size()))
                text.replace(at, mark.size(), strings[i]);
        }
        return text;
    }
    std::string GetStringFallBack(const std::string& key) override { return GetString(key); }
    void LoadDLCLanguageStrings() override {}
    std::string TimeSpanToLocalisedLongString(eng::TimeSpan, bool, bool) override { return {}; }
    std::string TimeSpanToLocalisedMediumString(eng::TimeSpan, bool, bool) override { return {}; }
    std::string TimeSpanToLocalisedShortString(eng::TimeSpan, bool) override { return {}; }
    bool ContainsString(const std::string& key) const override { return texts.contains(key); }
    eng::Task<> LoadLanguageStrings(eng::CancelToken, bool) override { return eng::completedTask(); }
    void LoadSystemStrings() override {}
    eng::Task<> UpdateCurrentLanguage(eng::SystemLanguage, eng::CancelToken) override {
        return eng::completedTask();
    }
    std::shared_ptr<eng::StyleSheetAsset> TextStyleSheet() const override { return nullptr; }
};

}  // namespace test
