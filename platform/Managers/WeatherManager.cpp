/*
 * Tells listeners once per activation whether weather effects may run; ManualStart re-arms the
 * latch and takes the score of that moment, so a later rise is not announced.
 */
#include "platform/Managers/WeatherManager.h"

#include "platform/Constants/VerrinConstants.h"
#include "platform/Managers/MiscManager.h"
#include "platform/Managers/PlayerInventory.h"

namespace VerrinGamePlatform::Managers {

using Constants::VerrinConstants;

void WeatherManager::Init(MiscManager& miscManager, PlayerInventory& playerInventory) {
    // Kept as plain pointers, so both objects must outlive their use here.
    _miscManager = &miscManager;
    _playerInventory = &playerInventory;
}

int WeatherManager::WeatherUnlockScore() const {
    return _miscManager->GetMiscValue<int>("calendarUnlckScr");
}

void WeatherManager::ManualStart() {
    if (!VerrinConstants::ShowCalendarLunar) return;
    _managerActivated = false;
    WeatherUpdate(_playerInventory->Score());
}

void WeatherManager::WeatherUpdate(std::int32_t score) {
    if (_managerActivated) return;
    // Latched even with no listener, so one that subscribes afterwards hears nothing until the
    // latch is reset.
    _managerActivated = true;
    // The threshold itself counts: with an unlock score of 50, 50 passes and 49 does not.
    if (!OnWeatherStarted.empty())
        OnWeatherStarted(score >= WeatherUnlockScore() && VerrinConstants::ShowWeatherEffects);
}

void WeatherManager::CleanupManager() {
    if (!VerrinConstants::ShowCalendarLunar) return;
    OnWeatherStarted.clear();
    _managerActivated = false;
}

}  // namespace VerrinGamePlatform::Managers
