#pragma once
// The weather gate: tells its listener once per activation whether weather effects may run (the score
// past "calendarUnlckScr" and the platform's switch on). This game switches the moon phases off, so it
// never activates. A plain object, one per game scene; main thread only.
#include <cstdint>

#include "engine/Injection/Deps.h"
#include "engine/Signals/Multicast.h"

namespace VerrinGamePlatform::Managers {

class MiscManager;
class PlayerInventory;

class WeatherManager {
public:
    using Inject = eng::Deps<MiscManager&, PlayerInventory&>;
    void Init(MiscManager& miscManager, PlayerInventory& playerInventory);

    eng::Multicast<bool> OnWeatherStarted;

    void ManualStart();
    void WeatherUpdate(std::int32_t score);
    void CleanupManager();
    int WeatherUnlockScore() const;
    bool ManagerActivated() const { return _managerActivated; }

private:
    MiscManager* _miscManager = nullptr;
    PlayerInventory* _playerInventory = nullptr;
    bool _managerActivated = false;
};

}  // namespace VerrinGamePlatform::Managers
