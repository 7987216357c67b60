/*
 * Carries the shared life of a tutorial step: asking to start, showing its text, attaching
 * guidance targets, moving the camera and ending. InitManagers and InitActions supply the services
 * and callbacks; a missing service simply switches off its part. The banner gives way to menus
 * through the _menuOpen subscription, with _tutorialTextCache and _bannerWasActive carrying it
 * across. TutorialFinish and TutorialCancel both go through End, which differs only in the
 * callback it runs.
 */
#include "platform/Tutorials/TutorialNode.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Groundwell/Camera/CameraManager.h"
#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "engine/Scene/SceneObject.h"
#include "platform/Entities/GameEntity.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/Tutorials/GuidancePanel.h"
#include "platform/UI/StaticInterfaceLayer.h"

namespace VerrinGamePlatform::Tutorials {

void TutorialNode::InitManagers(const Services& services) {
    _services = services;
}

void TutorialNode::InitActions(std::function<bool(const std::string&)> startAction,
                               std::function<void(const std::string&)> finishAction,
                               std::function<void(const std::string&)> cancelAction) {
    _startRequestAction = std::move(startAction);
    _finishAction = std::move(finishAction);
    _cancelAction = std::move(cancelAction);
}

// The mark lives in the inventory under TutorialID, not in the node, so another node with the same
// id sees it too. Without an inventory the answer is false.
bool TutorialNode::GrantGiven() const {
    const Managers::PlayerInventory* inventory = _services.playerInventory;
    return inventory != nullptr && inventory->GetTutorialStepState(TutorialID) == GrantGivenState;
}

void TutorialNode::RecordGrantGiven() {
    if (Managers::PlayerInventory* inventory = _services.playerInventory)
        inventory->SetTutorialStepState(TutorialID, GrantGivenState);
}

// With no start action set, the request counts as refused.
bool TutorialNode::RequestStart() {
    return _startRequestAction && _startRequestAction(TutorialID);
}

void TutorialNode::onStart() {
    // A value outside 0 to 1 keeps the current zoom: -1 changes nothing, 0.3 is taken over. One in
    // range also replaces a zoom set before onStart.
    if (TargetZoomOffset >= 0.0f && TargetZoomOffset <= 1.0f) PAN_CAMERA_ZOOM = TargetZoomOffset;
}

void TutorialNode::ShowBanner(const std::string& text) {
    UI::StaticInterfaceLayer* layer = _services.staticInterfaceLayer;
    if (HideBannerOnMenuOpen && layer != nullptr) {
        // Connected before the test below, so that the closing of a menu already open is heard and
        // brings up the postponed banner.
        _menuOpen = layer->OnMenuOpen.connect([this](bool opening) { HandleMenuOpened(opening); });
        if (!layer->NoMenuShowing()) {
            _tutorialTextCache = text;
            _bannerWasActive = true;
            return;
        }
    }
    std::string shown = text;
    // Falls back to the localised text for the step, then to the bare id, so that something is
    // shown.
    if (shown.empty() && _services.localisationProvider != nullptr)
        shown = _services.localisationProvider->GetString(TutorialID);
    if (shown.empty()) shown = TutorialID;
    // Keeps the text as given, not the fallback, so the localised text is looked up again when the
    // banner returns.
    _tutorialTextCache = text;
    if (_services.guidancePanel != nullptr)
        _services.guidancePanel->ShowBanner(shown, StepIndex, StepCount, OwlIconIndex, BannerOrder,
                                            BannerPos);
}

void TutorialNode::HideBanner() {
    // Goes to the panel directly, because this class's ShowBanner would overwrite
    // _tutorialTextCache, which is needed when the menu closes.
    if (_services.guidancePanel != nullptr)
        _services.guidancePanel->ShowBanner("", StepIndex, StepCount, OwlIconIndex, BannerOrder, BannerPos);
}

void TutorialNode::HandleMenuOpened(bool opening) {
    if (opening) {
        // A second menu opening finds the banner already hidden and leaves the flag set, so the
        // banner still returns.
        if (_services.guidancePanel != nullptr && _services.guidancePanel->GetIsBannerShowing()) {
            _bannerWasActive = true;
            HideBanner();
        }
        return;
    }
    if (!_bannerWasActive) return;
    // Cleared before the call, since ShowBanner sets it again if another menu is still showing;
    // clearing afterwards would lose that banner.
    _bannerWasActive = false;
    ShowBanner(_tutorialTextCache);
}

GuidanceTargetInScene* TutorialNode::AddTargetToEntity(Entities::GameEntity& entity,
                                                       GuidanceTargetNames targetName) {
    return AddTargetToObject(entity.sceneObject(), targetName);
}

GuidanceTargetInScene* TutorialNode::AddTargetToObject(eng::SceneObject& object,
                                                       GuidanceTargetNames targetName) {
    // Reuses a target of the same name on a direct child, so repeated calls do not pile up
    // targets.
    for (const auto& child : object.children())
        for (GuidanceTargetInScene* found : child->getComponents<GuidanceTargetInScene>())
            if (found->EnumName == targetName) return found;
    if (_services.sceneTargetFactory == nullptr) return nullptr;
    return &_services.sceneTargetFactory->Create(object, targetName);
}

GuidanceTargetInUI* TutorialNode::AddTargetToUI(eng::UiRect& element, GuidanceTargetNames targetName,
                                                eng::Vector2 targetOffset) {
    // The factory puts a target on a child object, so the children are searched and not the
    // element itself. A target found here keeps its old offset; targetOffset counts only for a new
    // one.
    for (const auto& child : element.sceneObject().children())
        for (GuidanceTargetInUI* found : child->getComponents<GuidanceTargetInUI>())
            if (found->EnumName == targetName) return found;
    if (_services.uiTargetFactory == nullptr) return nullptr;
    return &_services.uiTargetFactory->Create(element, targetName, targetOffset);
}

void TutorialNode::PanCameraToEntity(Entities::GameEntity& entity, float customZoom) {
    if (!PanCameraToTarget) return;
    const eng::Vector3 at = entity.sceneObject().transform().position();
    PanCameraToPos({at.x + PanOffset.x, at.y + PanOffset.y, at.z}, customZoom);
}

void TutorialNode::PanCameraToPos(eng::Vector3 pos, float customZoom) {
    if (!PanCameraToTarget || _services.cameraManager == nullptr) return;
    const float tolerance = std::max(0.000001f * std::max(std::fabs(customZoom), 1.0f),
                                     8.0f * std::numeric_limits<float>::denorm_min());
    // A customZoom of -1 means none was given. The tolerance there is 0.000001, so 0.5, which is
    // 1.5 away, counts as a custom zoom.
    const bool noCustomZoom = std::fabs(customZoom + 1.0f) < tolerance;
    // A custom zoom travels in the z of the target, and the pan call gets true to go with it;
    // otherwise z stays that of the position and the zoom is set separately.
    const eng::Vector3 target{pos.x + PanOffset.x, pos.y + PanOffset.y, noCustomZoom ? pos.z : customZoom};
    if (noCustomZoom) {
        _services.cameraManager->SetZoomLevel(PAN_CAMERA_ZOOM, true);
        _services.cameraManager->PanToPosition(target, false, LockCameraDuringPan, 1.0f);
    } else {
        _services.cameraManager->PanToPosition(target, true, LockCameraDuringPan, 1.0f);
    }
}

void TutorialNode::SetPersistentCameraLock() {
    // End releases the lock under the same flag, so LockCameraDuringTutorialStep must keep its
    // value until the step ends.
    if (LockCameraDuringTutorialStep && _services.cameraManager != nullptr)
        _services.cameraManager->SetPersistentCameraLock(true);
}

void TutorialNode::SetCustomPanZoomPercentage(float zoomPercentage) {
    // Clamps to the range, so 1.4 becomes 1. The value is used by pans without a custom zoom.
    PAN_CAMERA_ZOOM = std::clamp(zoomPercentage, 0.0f, 1.0f);
}

void TutorialNode::TutorialFinish() {
    End(_finishAction);
}

void TutorialNode::TutorialCancel() {
    End(_cancelAction);
}

void TutorialNode::End(const std::function<void(const std::string&)>& handler) {
    // A step ends once; a second end would record or pay again.
    if (_ended) return;
    // Set before the callback runs, so a callback that finishes or cancels the step again returns
    // at once.
    _ended = true;
    if (LockCameraDuringTutorialStep && _services.cameraManager != nullptr)
        _services.cameraManager->SetPersistentCameraLock(false);
    // Comes before the callback, so a banner that the callback puts up is not wiped.
    HideBanner();
    startRoutine(DestroyLater());
    // The handler is a reference to a member; the copies of it and the id stay valid even if the
    // callback replaces them.
    const std::function<void(const std::string&)> call = handler;
    const std::string id = TutorialID;
    if (call) call(id);
    // The node lives on for DestroyDelay seconds; without this, a menu closing in that time could
    // bring the banner back.
    _menuOpen = {};
}

eng::Routine TutorialNode::DestroyLater() {
    co_yield eng::WaitForSeconds{DestroyDelay};
    // Destroys the whole scene object, with whatever else is attached to it.
    sceneObject().destroy();
}

}  // namespace VerrinGamePlatform::Tutorials
