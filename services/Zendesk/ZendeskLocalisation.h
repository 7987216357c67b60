#pragma once
// The language of the support texts, set by the game from its current language. Process-wide in the
// design, held in the current engine's state, so every engine starts with "English". Main thread.
#include <string>

namespace Quorrel::Zendesk {

class ZendeskLocalisation {
public:
    static void SetLanguage(const std::string& language);
    static const std::string& Language();
};

}  // namespace Quorrel::Zendesk
