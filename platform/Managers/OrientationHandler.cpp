/*
 * Keeps the recorded orientation in step with the screen and sets which rotations the display may
 * use. Size changes, opened menus and ManualStart lead to OnRectTransformDimensionsChange, which
 * stores the shape and, if turning is allowed, tells the camera and then the listeners.
 * ApplyOrientationByFormFactor fills in a missing setting, then turns it into the display's
 * rotation flags. onCreate must run before ManualStart, since it computes the flags that steer
 * these steps.
 */
#include "platform/Managers/OrientationHandler.h"

#include <cmath>

#include "Groundwell/Camera/CameraManager.h"
#include "engine/Logging/Log.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Signals/Delegate.h"
#include "engine/Text/Format.h"
#include "engine/UI/Display.h"
#include "engine/UI/UiRect.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Data/VerrinGameSaveData.h"
#include "platform/Data/VerrinLocalSettingsData.h"
#include "platform/Managers/MessagePost.h"

namespace VerrinGamePlatform::Managers {

using Constants::VerrinConstants;

void OrientationHandler::Init(CameraManager* cameraManager, Data::VerrinLocalSettingsData& localSettingsData,
                              Data::VerrinGameSaveData& verrinGameSaveData) {
    _cameraManager = cameraManager;
    _localSettingsData = &localSettingsData;
    _verrinGameSaveData = &verrinGameSaveData;
}

void OrientationHandler::onCreate() {
    const eng::Display& screen = eng::display();
    // Needs one landscape and one portrait side: landscape left with portrait gives true, both
    // landscape sides alone give false.
    AllowOrientationChange = (screen.autoRotateLandscapeLeft || screen.autoRotateLandscapeRight) &&
                             (screen.autoRotatePortrait || screen.autoRotatePortraitUpsideDown);
    if (VerrinConstants::DEFAULT_ORIENTATION_MODE == 1) LockOrientationByFormFactor = true;
}

void OrientationHandler::onEnable() {
    if (auto* rect = sceneObject().getComponent<eng::UiRect>())
        _rectSize = rect->sizeChanged.connect([this] { OnRectTransformDimensionsChange(); });
}

void OrientationHandler::onDisable() {
    _rectSize = {};
}

bool OrientationHandler::IsTablet() {
    const eng::Display& screen = eng::display();
    const float dpi = screen.dpi() > 0.0f ? screen.dpi() : UnknownDpi;
    const float width = static_cast<float>(screen.width()) / dpi;
    const float height = static_cast<float>(screen.height()) / dpi;
    // Pixels over dots per inch give inches: 1200 by 1920 at 240 dpi is 5 by 8, a diagonal of
    // about 9.4 and so a tablet; 1080 by 2400 at 400 dpi is 2.7 by 6, about 6.6 and no tablet.
    return std::sqrt(width * width + height * height) >= TabletDiagonalInches;
}

void OrientationHandler::ApplyOrientationByFormFactor() {
    const bool tablet = IsTablet();
    // A stored value of 1 or more stands, so the choice below is made once and a later gain in
    // score does not change it.
    if (_localSettingsData->OrientationSetting.Value() < 1) {
        int setting = VerrinConstants::DEFAULT_ORIENTATION_MODE;
        if (setting < 1) {
            const auto& score = _verrinGameSaveData->playerBucket.Inventory.score;
            // A phone with no score or a score of 0 gets PortraitOnly, while a phone with a score
            // of 10, or a tablet at any score, gets LandscapeAllowed.
            setting = tablet || score.value_or(0) > 0 ? LandscapeAllowed : PortraitOnly;
        }
        _localSettingsData->OrientationSetting.SetValue(setting);
    }
    eng::logInfo(eng::format("Locking rotation: isTablet? {0}", tablet));
    const int setting = _localSettingsData->OrientationSetting.Value();
    eng::Display& screen = eng::display();
    if (setting != LandscapeAllowed) screen.setOrientation(eng::DisplayOrientation::Portrait);
    screen.autoRotatePortrait = true;
    screen.autoRotatePortraitUpsideDown = true;
    screen.autoRotateLandscapeLeft = setting == LandscapeAllowed;
    screen.autoRotateLandscapeRight = setting == LandscapeAllowed;
    // The screen follows the device within the enabled orientations: the headless display has no other
    // mode to switch to.
}

void OrientationHandler::OnRectTransformDimensionsChange() {
    const eng::Display& screen = eng::display();
    // A square screen counts as landscape, since width must be smaller than height for portrait.
    _currentOrientation = screen.width() < screen.height() ? Orientation::portrait : Orientation::landscape;
    if (!AllowOrientationChange) return;
    if (_cameraManager != nullptr) _cameraManager->CheckToSnapCameraBackInBounds();
    if (!OnOrientationChange.empty()) OnOrientationChange(_currentOrientation);
}

void OrientationHandler::ManualStart() {
    OnRectTransformDimensionsChange();
    // Each opened menu re-evaluates the screen; the bus is emptied at teardown.
    MessagePost<std::string>::Instance().Listen(MessageIDs::OnMenuEnabled,
                                                eng::bind(this, &OrientationHandler::HandleMenuEnabled));
    if (LockOrientationByFormFactor) ApplyOrientationByFormFactor();
}

void OrientationHandler::HandleMenuEnabled(std::string) {
    OnRectTransformDimensionsChange();
}

void OrientationHandler::CleanupManager() {
    OnOrientationChange.clear();
}

}  // namespace VerrinGamePlatform::Managers
