/*
 * Writes each listed label's text from its key; Init and Setup both run the same pass, so labels
 * can be localised again at any time.
 */
#include "platform/UI/Book/PageContainerHowTo.h"

#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "engine/UI/RichLabel.h"

namespace VerrinGamePlatform::UI {

void PageContainerHowTo::Init(ILocalisationProvider* localisation) {
    _localisation = localisation;
    LocaliseLabels();
}

PageContainerHowTo& PageContainerHowTo::Setup() {
    LocaliseLabels();
    return *this;
}

void PageContainerHowTo::LocaliseLabels() {
    // An entry whose label is gone is skipped; without a localisation the key itself is shown.
    for (const HowToLabelContainer& entry : LabelsToLocalise)
        if (eng::RichLabel* label = entry.HowToLabel.get())
            label->text =
                _localisation != nullptr ? _localisation->GetString(entry.HowToLabelID) : entry.HowToLabelID;
}

}  // namespace VerrinGamePlatform::UI
