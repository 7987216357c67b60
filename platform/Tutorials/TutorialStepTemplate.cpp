/*
 * Copies an authored template onto a newly made step, turning its plain numbers into the step's
 * enums on the way.
 */
#include "platform/Tutorials/TutorialStepTemplate.h"

#include "platform/Tutorials/TutorialNode.h"

namespace VerrinGamePlatform::Tutorials {

void TutorialStepTemplate::ApplyTo(TutorialNode& node) const {
    node.TutorialID = TutorialID;
    node.PreviousTutorialID = PreviousTutorialID;
    // The asset can hold any integer, so the range is checked before the cast: 2 is cast as it is,
    // while 3 or -1 becomes PointOut. BannerPos below is treated the same way, with MidUp as its
    // fallback.
    node.OwlIconIndex = OwlIconIndex >= 0 && OwlIconIndex <= 2 ? static_cast<OwlIconIndexes>(OwlIconIndex)
                                                               : OwlIconIndexes::PointOut;
    node.StepIndex = StepIndex;
    node.StepCount = StepCount;
    node.BannerOrder = BannerOrder;
    node.BannerPos =
        BannerPos >= 0 && BannerPos <= 2 ? static_cast<BannerPositions>(BannerPos) : BannerPositions::MidUp;
    node.HideBannerOnMenuOpen = HideBannerOnMenuOpen;
    node.PanCameraToTarget = PanCameraToTarget;
    node.TargetZoomOffset = TargetZoomOffset;
    node.LockCameraDuringPan = LockCameraDuringPan;
    node.LockCameraDuringTutorialStep = LockCameraDuringTutorialStep;
    node.PanOffset = PanOffset;
}

}  // namespace VerrinGamePlatform::Tutorials
