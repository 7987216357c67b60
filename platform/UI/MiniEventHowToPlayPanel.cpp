/*
 * Hides its own object at injection and, on start, picks the pages listed for the active event
 * type, Undefined standing in when there is no manager.
 */
#include "platform/UI/MiniEventHowToPlayPanel.h"

#include "engine/Scene/SceneObject.h"
#include "platform/Managers/MiniEventManager.h"

namespace VerrinGamePlatform::UI {

void MiniEventHowToPlayPanel::Init(Managers::MiniEventManager* miniEventManager) {
    _miniEventManager = miniEventManager;
    sceneObject().setActive(false);
}

void MiniEventHowToPlayPanel::ActivateHowToPlayPanel(bool activate) {
    sceneObject().setActive(activate);
}

void MiniEventHowToPlayPanel::onStart() {
    if (_howToPlayPanelLookup.empty()) return;
    const Data::MiniEventType type =
        _miniEventManager != nullptr ? _miniEventManager->ActiveType() : Data::MiniEventType::Undefined;
    // Hiding comes first in a pass of its own: a panel listed under two types would otherwise be
    // hidden again by its later entry.
    for (const EventTypeHowToPanel& entry : _howToPlayPanelLookup)
        if (eng::SceneObject* panel = entry.HowToPlayPanel.get()) panel->setActive(false);
    for (const EventTypeHowToPanel& entry : _howToPlayPanelLookup)
        if (eng::SceneObject* panel = entry.HowToPlayPanel.get(); panel != nullptr && entry.eventType == type)
            panel->setActive(true);
}

}  // namespace VerrinGamePlatform::UI
