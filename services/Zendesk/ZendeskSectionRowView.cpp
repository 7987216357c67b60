/*
 * Fills a list row with its text and passes presses of its button on to the callback it was given.
 */
#include "services/Zendesk/ZendeskSectionRowView.h"

#include <utility>

#include "engine/Signals/Delegate.h"
#include "engine/UI/Button.h"
#include "engine/UI/Label.h"

namespace Quorrel::Zendesk {

void ZendeskSectionRowView::Initialise(const std::string& text, std::function<void()> onPressed) {
    if (eng::Label* shown = label.get()) shown->text = text;
    _onPressed = std::move(onPressed);
    if (eng::Button* pressed = button.get()) {
        // Unbinding first keeps a second Initialise from running the callback twice for one press.
        pressed->onClick -= eng::bind(this, &ZendeskSectionRowView::OnPressed);
        pressed->onClick += eng::bind(this, &ZendeskSectionRowView::OnPressed);
    }
}

void ZendeskSectionRowView::OnPressed() {
    if (_onPressed) _onPressed();
}

}  // namespace Quorrel::Zendesk
