#pragma once
// Owns the screen orientation of the game scene: whether the game may turn to landscape (the device's
// orientation setting, filled once by form factor and the player's progress), the screen's current shape,
// and the change event the interface follows. A component of the game scene, bound as a single from its
// object; the game's start-up calls ManualStart, its teardown CleanupManager.
//
// The settings and the save are the scene container's and outlive it; the camera manager may be absent.
// It follows its own rectangle's size through a scoped connection and listens to opened menus on the
// text message bus by handle. Main thread only.
#include <string>

#include "Groundwell/Fwd.h"
#include "engine/Injection/Deps.h"
#include "engine/Injection/Optional.h"
#include "engine/Scene/Component.h"
#include "engine/Signals/Connection.h"
#include "engine/Signals/Multicast.h"
#include "platform/Managers/Orientation.h"

namespace VerrinGamePlatform::Data {
class VerrinGameSaveData;
class VerrinLocalSettingsData;
}  // namespace VerrinGamePlatform::Data

namespace VerrinGamePlatform::Managers {

class OrientationHandler : public eng::Component {
public:
    static constexpr float UnknownDpi = 160.0f;
    static constexpr float TabletDiagonalInches = 7.0f;
    static constexpr int PortraitOnly = 1;
    static constexpr int LandscapeAllowed = 2;

    using CameraManager = Quorrel::Groundwell::CameraManager;
    using Inject =
        eng::Deps<eng::Optional<CameraManager>, Data::VerrinLocalSettingsData&, Data::VerrinGameSaveData&>;

    // Raised when the screen's shape is re-evaluated and orientation changes are allowed.
    eng::Multicast<Orientation> OnOrientationChange;
    // The application started with rotation to a landscape and to a portrait orientation enabled.
    bool AllowOrientationChange = false;
    bool LockOrientationByFormFactor = false;

    void Init(CameraManager* cameraManager, Data::VerrinLocalSettingsData& localSettingsData,
              Data::VerrinGameSaveData& verrinGameSaveData);

    Orientation currentOrientation() const { return _currentOrientation; }
    void SetcurrentOrientation(Orientation value) { _currentOrientation = value; }

    void ManualStart();
    void ApplyOrientationByFormFactor();
    static bool IsTablet();
    void OnRectTransformDimensionsChange();
    void CleanupManager();

protected:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;

private:
    void HandleMenuEnabled(std::string menuName);

    CameraManager* _cameraManager = nullptr;
    Data::VerrinLocalSettingsData* _localSettingsData = nullptr;
    Data::VerrinGameSaveData* _verrinGameSaveData = nullptr;
    Orientation _currentOrientation = Orientation::portrait;
    eng::Connection _rectSize;
};

}  // namespace VerrinGamePlatform::Managers
