/*
 * Composes an event's text from its type, kind and story title, then shapes a small card around
 * it. Init hands over the services EventText reads, onEnable looks up the background's rectangle,
 * and ShowEvent writes the text before it measures, because the background is sized from what the
 * label reports for that text. ChangeSelectingState works apart from this, on the scale of the
 * whole object.
 */
#include "platform/UI/CalendarView/CalendarEventCard.h"

#include <algorithm>
#include <cmath>

#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Image.h"
#include "engine/UI/RichLabel.h"
#include "engine/UI/UiBuilder.h"
#include "engine/UI/UiRect.h"
#include "platform/Managers/CalendarEvent.h"
#include "platform/Managers/MiniEventManager.h"

namespace VerrinGamePlatform::UI {

using Managers::CalendarEvent;

void CalendarEventCard::Init(ILocalisationProvider* localisationProvider,
                             Managers::CalendarManager* calendarManager,
                             Managers::MiniEventManager* miniEventManager) {
    _localisationProvider = localisationProvider;
    _calendarManager = calendarManager;
    _miniEventManager = miniEventManager;
}

// Looks the rectangle up once and keeps it; ShowEvent tries again if it is still missing by then.
void CalendarEventCard::onEnable() {
    if (eng::Image* background = labelBackground.get())
        _labelBackgroundRect = background->sceneObject().getComponent<eng::UiRect>();
}

std::string CalendarEventCard::EventText(const CalendarEvent& eventItem) const {
    // With no provider the key itself becomes the text, so a variant "X" reads "X_TITLE".
    const auto localised = [this](const std::string& key) {
        return _localisationProvider != nullptr ? _localisationProvider->GetString(key) : key;
    };
    if (eventItem.EventType() == CalendarEvent::EventTypes::Event) {
        const std::string kind = _miniEventManager != nullptr
                                     ? _miniEventManager->GetEventNameForType(eventItem.MiniEventType())
                                     : "";
        // An event told no story shows its kind alone.
        if (eventItem.NarrativeVariant().empty()) return kind;
        return kind + " (" + localised(eventItem.NarrativeVariant() + "_TITLE") + ")";
    }
    return localised(eventItem.ID() + "_NAME");
}

void CalendarEventCard::ShowEvent(const CalendarEvent& eventItem, float widthModifier) {
    eng::RichLabel* label = eventLabel.get();
    if (label == nullptr) return;
    label->text = EventText(eventItem);
    if (!_labelBackgroundRect)
        if (eng::Image* background = labelBackground.get())
            _labelBackgroundRect = background->sceneObject().getComponent<eng::UiRect>();
    eng::UiRect* labelRect = label->sceneObject().getComponent<eng::UiRect>();
    eng::UiRect* backgroundRect = _labelBackgroundRect.get();
    if (labelRect == nullptr || backgroundRect == nullptr) return;
    // The modifier multiplies the present width, so it suits one call on a new card; a second call
    // with 0.5 would halve the label again.
    backgroundRect->setSizeDelta({backgroundRect->size().x * widthModifier, backgroundRect->sizeDelta().y});
    labelRect->setSizeDelta({labelRect->size().x * widthModifier, labelRect->sizeDelta().y});
    // The background reaches round the text as drawn in its label, with the label's inset on both sides.
    const float drawn = std::min(label->preferredWidth(), labelRect->size().x);
    // With the template's label offset of 10 against a background at 0, a text 150 wide gets a
    // background of 150 + 2 * 10 = 170. A text wider than the label counts only as the label's
    // width.
    const float inset = std::fabs(backgroundRect->anchoredPosition().x - labelRect->anchoredPosition().x);
    backgroundRect->setSizeDelta({drawn + 2.0f * inset, label->preferredHeight() * PADDING_SCALE});
}

void CalendarEventCard::ChangeSelectingState(bool isSelected) {
    // The scale is set outright, not multiplied, so repeated calls do not add up.
    const float scale = isSelected ? SELECTING_SCALE : 1.0f;
    sceneObject().transform().setLocalScale({scale, scale, scale});
}

void CalendarEventCard::BuildTemplate(eng::SceneObject& object) {
    object.addComponent<eng::UiRect>().setSizeDelta({240.0f, 60.0f});
    auto& card = object.addComponent<CalendarEventCard>();
    eng::SceneObject& background =
        eng::UiBuilder::makeRect(object, "LabelBackground", {0.5f, 0.5f}, {240.0f, 60.0f});
    card.labelBackground = background.addComponent<eng::Image>();
    card.labelBackground->raycastTarget = false;
    // The label is a child of the background and moves with it.
    eng::SceneObject& text =
        eng::UiBuilder::makeRect(background, "EventLabel", {0.5f, 0.5f}, {220.0f, 50.0f});
    text.getComponent<eng::UiRect>()->setAnchoredPosition({10.0f, 0.0f});
    card.eventLabel = text.addComponent<eng::RichLabel>();
    card.eventLabel->raycastTarget = false;
    card.eventLabel->fontSize = 28.0f;
}

}  // namespace VerrinGamePlatform::UI
