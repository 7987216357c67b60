#pragma once
// The app-tracking permission prompt, which only one phone system has: on this platform there is no
// prompt and every call does nothing. Bound once per game scene so the game scene's services are the
// same on every platform; nothing in this game calls it.
namespace VerrinGamePlatform::Managers {

class ATTManager {
public:
    void Init() {}
    void ManualStart() {}
    void CleanupManager() {}
};

}  // namespace VerrinGamePlatform::Managers
