/*
 * Runs the pack countdown as a routine that asks the garden rules for the time left and writes it
 * to the bar and labels. Enabling the component in a garden event, or asking for a refresh, starts
 * a routine; disabling the component stops them all. Init has to come first, because the routine
 * uses the garden rules without testing the pointer.
 */
#include "platform/UI/MiniEventFreePackHandler.h"

#include <string>

#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Time/TimeSpan.h"
#include "engine/UI/RichLabel.h"
#include "engine/UI/Slider.h"
#include "platform/Managers/MiniEventGardenSubmanager.h"
#include "platform/Managers/MiniEventManager.h"

namespace VerrinGamePlatform::UI {

void MiniEventFreePackHandler::Init(Managers::MiniEventManager& miniEventManager,
                                    ILocalisationProvider* localisationProvider,
                                    Managers::MiniEventGardenSubmanager& gardenEventManager) {
    _miniEventManager = &miniEventManager;
    _localisationProvider = localisationProvider;
    _gardenEventManager = &gardenEventManager;
}

void MiniEventFreePackHandler::onStart() {
    if (eng::Slider* bar = slider.get()) bar->sceneObject().setActive(true);
    if (eng::RichLabel* description = descriptionLabel.get()) description->sceneObject().setActive(true);
}

void MiniEventFreePackHandler::onEnable() {
    if (_miniEventManager == nullptr || _miniEventManager->ActiveType() != Data::MiniEventType::Garden)
        return;
    startRoutine(FreePackCountingDown());
}

void MiniEventFreePackHandler::onDisable() {
    stopAllRoutines();
}

void MiniEventFreePackHandler::RefreshFreePackDisplay() {
    if (_gardenEventManager != nullptr) startRoutine(FreePackCountingDown());
}

std::string MiniEventFreePackHandler::Text(const char* key) const {
    // Without a localisation provider the key itself is shown.
    return _localisationProvider != nullptr ? _localisationProvider->GetString(key) : std::string(key);
}

eng::Routine MiniEventFreePackHandler::FreePackCountingDown() {
    _timeRemaining = _gardenEventManager->GetFreePackLeftSec();
    // The cooldown is read once, so the bar's range stays fixed for this countdown while the time
    // left is read anew.
    const int cooldown = _gardenEventManager->FreeSeedPackCD();
    eng::Slider* bar = slider.get();
    if (bar != nullptr) {
        bar->setMinValue(0.0f);
        bar->setMaxValue(static_cast<float>(cooldown));
    }
    if (eng::RichLabel* description = descriptionLabel.get()) description->text = Text("NEXT_FREE_PACK");
    while (true) {
        bar = slider.get();
        // Tested before the first wait, so a pack that is ready at the start fills the bar at once
        // and ends the routine without telling the rules.
        if (_timeRemaining < 1) {
            if (eng::RichLabel* description = descriptionLabel.get())
                description->text = Text("FREE_PACK_AVAILABLE");
            if (eng::RichLabel* time = timeLabel.get()) time->text = Text("ABILITY_READY");
            if (bar != nullptr) bar->setValue(bar->maxValue());
            co_return;
        }
        if (eng::RichLabel* time = timeLabel.get())
            time->text = eng::TimeSpan::FromSeconds(_timeRemaining).ToString();
        // The bar shows time passed: with a cooldown of 100 and 30 left it stands at 70.
        if (bar != nullptr) bar->setValue(static_cast<float>(cooldown - _timeRemaining));
        co_yield eng::WaitForSeconds{1.0f};
        _timeRemaining = _gardenEventManager->GetFreePackLeftSec();
        // The rules are told here, after a wait; the next turn of the loop then writes the ready
        // texts and ends.
        if (_timeRemaining < 1) _gardenEventManager->HandleOnStatusPanelSeedPackTimerComplete();
    }
}

}  // namespace VerrinGamePlatform::UI
