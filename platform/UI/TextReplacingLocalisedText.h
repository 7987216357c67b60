#pragma once
// A localised label that replaces every occurrence of one piece of text in its final text before the
// label shows it. Main thread only.
#include <string>

#include "Groundwell/Localisation/LocalisedText.h"

namespace VerrinGamePlatform::UI {

class TextReplacingLocalisedText : public Quorrel::Groundwell::Localisation::LocalisedText {
public:
    std::string textToReplace;
    std::string newText;

    void SetLabelText(const std::string& finalText) override;
};

}  // namespace VerrinGamePlatform::UI
