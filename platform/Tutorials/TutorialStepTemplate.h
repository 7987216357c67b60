#pragma once
// One step of the authored tutorial chain: its step class (by name), id, previous step and banner and
// pan settings, read in the field form from the packaged "Configuration/TutorialSelector" asset. The
// selector makes a step from it by giving a new object the named class and these values.
#include <string>
#include <vector>

#include "engine/Json/Members.h"
#include "engine/Maths/Vector2.h"
#include "platform/Configuration/VectorJson.h"

namespace VerrinGamePlatform::Tutorials {

class TutorialNode;

struct TutorialStepTemplate {
    std::string StepClass;
    std::string TutorialID;
    std::string PreviousTutorialID;
    int OwlIconIndex = 0;
    int StepIndex = 0;
    int StepCount = 0;
    int BannerOrder = -1;
    int BannerPos = 1;
    bool HideBannerOnMenuOpen = false;
    bool PanCameraToTarget = false;
    float TargetZoomOffset = -1.0f;
    bool LockCameraDuringPan = false;
    bool LockCameraDuringTutorialStep = false;
    // Stored as {"x", "y"}, as the configuration's vectors are.
    eng::Vector2 PanOffset;

    // The template's values onto a step; an owl or position outside its list reads as the first.
    void ApplyTo(TutorialNode& node) const;

    template <class = void>
    static void describe(eng::json::Members<TutorialStepTemplate>& m) {
        using R = TutorialStepTemplate;
        m.member("StepClass", &R::StepClass)
            .member("TutorialID", &R::TutorialID)
            .member("PreviousTutorialID", &R::PreviousTutorialID)
            .member("OwlIconIndex", &R::OwlIconIndex)
            .member("StepIndex", &R::StepIndex)
            .member("StepCount", &R::StepCount)
            .member("BannerOrder", &R::BannerOrder)
            .member("BannerPos", &R::BannerPos)
            .member("HideBannerOnMenuOpen", &R::HideBannerOnMenuOpen)
            .member("PanCameraToTarget", &R::PanCameraToTarget)
            .member("TargetZoomOffset", &R::TargetZoomOffset)
            .member("LockCameraDuringPan", &R::LockCameraDuringPan)
            .member("LockCameraDuringTutorialStep", &R::LockCameraDuringTutorialStep)
            .member("PanOffset", &R::PanOffset);
    }
};

// The asset: the ordered list of templates.
struct TutorialChainAsset {
    std::vector<TutorialStepTemplate> TutorialNodes;
    template <class = void>
    static void describe(eng::json::Members<TutorialChainAsset>& m) {
        m.member("TutorialNodes", &TutorialChainAsset::TutorialNodes);
    }
};

}  // namespace VerrinGamePlatform::Tutorials
