/*
 * Copies a looked-up support text into its label, changing nothing when the label or the text is
 * missing.
 */
#include "services/Zendesk/ZendeskLocalisedLabel.h"

#include "engine/UI/Label.h"
#include "services/Zendesk/ZendeskLocalisation.h"

namespace Quorrel::Zendesk {

void ZendeskLocalisedLabel::Apply() {
    const std::optional<std::string> text = ZendeskLocalisation::Get(key);
    eng::Label* shown = label.get();
    if (shown != nullptr && text && !text->empty()) shown->text = *text;
}

}  // namespace Quorrel::Zendesk
