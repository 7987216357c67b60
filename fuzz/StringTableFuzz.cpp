// A downloaded or packaged string table ({"_dict": [{"K": key, "V": text}, ...]}) loaded by the
// localisation provider as a game table, then looked up with references ("[[KEY]]"), line breaks and
// arguments: no crash, no hang, and a looked-up text never grows past the provider's limit.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "Groundwell/Data/FoundationUserData.h"
#include "Groundwell/Localisation/LocalisationConfiguration.h"
#include "Groundwell/Localisation/LocalisationProvider.h"
#include "Groundwell/Localisation/LocalisationSpreadsheetDefinition.h"
#include "Groundwell/Localisation/LocalisationSpreadsheetTab.h"
#include "engine/Content/AssetDatabase.h"
#include "engine/Runtime/Engine.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzEngine.h"

namespace {

using Quorrel::Groundwell::Localisation::LocalisationProvider;

// Registers the input as a text asset, has a provider load it as the English table of a single
// tab, then looks up a fixed set of keys with and without arguments. The tab name Fz set here is
// also the start of the asset name Fz_English.json, so the two change together. Loading is driven
// by engine frames, so the lookups wait until the ticks have completed it.
Quorrel::Groundwell::Localisation::LocalisationConfiguration makeConfiguration() {
    Quorrel::Groundwell::Localisation::LocalisationConfiguration config;
    config.SupportedLanguages = {eng::SystemLanguage::English};
    config.EnableLocalisation = true;
    Quorrel::Groundwell::Localisation::LocalisationSpreadsheetDefinition sheet;
    sheet.SheetName = "Texts";
    Quorrel::Groundwell::Localisation::LocalisationSpreadsheetTab tab;
    tab.TabName = "Fz";
    sheet.SheetTabs.push_back(tab);
    config.LocalisationSpreadsheets.push_back(sheet);
    return config;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    eng::Engine& engine = fuzz::quietEngine();
    engine.content().addTextAsset("Fz_English.json", std::string(reinterpret_cast<const char*>(data), size));
    // Built once and shared by all runs, as it does not depend on the input.
    static const auto config = makeConfiguration();
    Quorrel::Groundwell::Data::FoundationUserData userData;
    userData.SetLoadComplete();
    userData.UserSelectedLanguage = eng::SystemLanguage::English;
    {
        LocalisationProvider provider;
        provider.Init(config, userData, nullptr);
        auto load = provider.LoadLanguageStrings({});
        engine.tickFrames(3);
        // Three frames have to be enough for any input, a malformed table included.
        FUZZ_CHECK(load.isCompleted());
        for (const char* key : {"A", "B", "C", "a", "KEY", "[[A]]", ""}) {
            const std::string text = provider.GetString(key);
            // The allowance grows with the key: for "KEY" it is MaxResolvedLength + 67.
            FUZZ_CHECK(text.size() <=
                       LocalisationProvider::MaxResolvedLength + 64 + std::string_view(key).size());
            (void)provider.GetString(key, {"x", "{0}", "[[A]]"});
        }
    }
    // The provider was destroyed with its block, so this frame runs without it.
    engine.tickFrames(1);
    return 0;
}
