#pragma once
// A provider over a content folder the test fills: packaged core tables under resources/Localisation,
// addressable game tables by key, a configuration offering English and French with one game sheet tab
// ("Game"), and a settings file that may be saved.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Groundwell/DLC/DLCDataManager.h"
#include "Groundwell/Data/FoundationUserData.h"
#include "Groundwell/Localisation/LocalisationConfiguration.h"
#include "Groundwell/Localisation/LocalisationProvider.h"
#include "engine/Content/AssetDatabase.h"
#include "tests/support/EngineTest.h"

namespace test {

using Pairs = std::vector<std::pair<std::string, std::string>>;

// A string table file: {"_dict": [{"K": key, "V": text}, ...]}.
inline std::string stringTable(const Pairs& pairs) {
    const auto quoted = [](const std::string& text) {
        std::string out = "\"";
        for (char c : text) {
            if (c == '"' || c == '\\') out += '\\';
            out += c;
        }
        return out + "\"";
    };
    std::string json = "{\"_dict\": [";
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        if (i > 0) json += ", ";
        json += "{\"K\": " + quoted(pairs[i].first) + ", \"V\": " + quoted(pairs[i].second) + "}";
    }
    return json + "]}";
}

class LocalisationTest : public ContentEngineTest {
protected:
    using Language = eng::SystemLanguage;
    using Provider = Quorrel::Groundwell::Localisation::LocalisationProvider;

    LocalisationTest() {
        config.SupportedLanguages = {Language::English, Language::French};
        config.EnableLocalisation = true;
        Quorrel::Groundwell::Localisation::LocalisationSpreadsheetDefinition sheet;
        sheet.SheetName = "Texts";
        for (const char* tab : {"Core", "GameCore", "Game"}) {
            Quorrel::Groundwell::Localisation::LocalisationSpreadsheetTab t;
            t.TabName = tab;
            sheet.SheetTabs.push_back(t);
        }
        config.LocalisationSpreadsheets.push_back(sheet);
        userData.SetLoadComplete();
    }

    void packaged(const std::string& name, const Pairs& pairs) {
        content.write("resources/Localisation/" + name + ".json", stringTable(pairs));
    }
    void addressable(const std::string& key, const Pairs& pairs) {
        engine.content().addTextAsset(key, stringTable(pairs));
    }

    // A provider of the given type, created as the container would.
    template <class P = Provider>
    P& make(Language chosen = Language::Unknown, Quorrel::Groundwell::DLC::DLCDataManager* dlc = nullptr) {
        userData.UserSelectedLanguage = chosen;
        auto made = std::make_unique<P>();
        P& ref = *made;
        made->Init(config, userData, dlc);
        provider = std::move(made);
        return ref;
    }

    bool hasWarning(const std::string& fragment) const { return hasLine(eng::LogType::Warning, fragment); }
    bool hasError(const std::string& fragment) const { return hasLine(eng::LogType::Error, fragment); }
    bool hasLine(eng::LogType type, const std::string& fragment) const {
        for (const auto& line : log.lines(type))
            if (line.find(fragment) != std::string::npos) return true;
        return false;
    }

    Quorrel::Groundwell::Localisation::LocalisationConfiguration config;
    Quorrel::Groundwell::Data::FoundationUserData userData;
    std::unique_ptr<Provider> provider;
};

}  // namespace test
