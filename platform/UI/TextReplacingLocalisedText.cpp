#include "platform/UI/TextReplacingLocalisedText.h"

namespace VerrinGamePlatform::UI {

void TextReplacingLocalisedText::SetLabelText(const std::string& finalText) {
    // An empty search text would match everywhere; the text then goes through as it is.
    if (textToReplace.empty()) {
        LocalisedText::SetLabelText(finalText);
        return;
    }
    std::string replaced;
    std::size_t from = 0;
    for (std::size_t at = finalText.find(textToReplace); at != std::string::npos;
         at = finalText.find(textToReplace, from)) {
        replaced.append(finalText, from, at - from).append(newText);
        from = at + textToReplace.size();
    }
    replaced.append(finalText, from);
    LocalisedText::SetLabelText(replaced);
}

}  // namespace VerrinGamePlatform::UI
