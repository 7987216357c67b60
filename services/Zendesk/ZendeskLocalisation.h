#pragma once
// The support library's own language: one of eleven help-centre locale codes, chosen from the language
// the game sets (or else the device's), and its six interface texts in those eleven languages. The
// locale picks the help centre's content, the auto response and the locale sent to the relay.
// Process-wide in the design, held in the current engine's state, so every engine starts with no
// override. Main thread.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Runtime/SystemLanguage.h"

namespace Quorrel::Zendesk {

class ZendeskLocalisation {
public:
    static constexpr std::array<std::string_view, 11> Locales{"en-us", "fr", "it",    "de",    "es", "pt-br",
                                                              "ja",    "ko", "zh-cn", "zh-tw", "pl"};

    static void SetLanguage(eng::SystemLanguage language);
    // The override when set, else the device's language.
    static eng::SystemLanguage CurrentLanguage();
    static std::size_t LanguageIndex(eng::SystemLanguage language);
    static std::string Locale();
    // The key's text in the current language; none for an empty or unknown key.
    static std::optional<std::string> Get(std::string_view key);
};

}  // namespace Quorrel::Zendesk
