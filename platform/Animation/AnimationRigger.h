#pragma once
// An authoring component: reads the rigger data and the animation matrix data it is given and builds one
// rigged animation per animation name from its object template, under its own object. Nothing in play
// calls it; authoring tools do. Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "engine/Objects/Ref.h"
#include "engine/Scene/Component.h"
#include "platform/Animation/RiggerData.h"
#include "platform/Installers/ObjectTemplate.h"

namespace eng {
class TextAsset;
}

namespace VerrinGamePlatform::Animation {

class RiggedAnimation;

class AnimationRigger : public eng::Component {
public:
    std::vector<std::string> animations;
    std::shared_ptr<eng::TextAsset> riggerData;
    std::shared_ptr<eng::TextAsset> animationData;
    // Copied once per generated animation; a RiggedAnimation is added to the copy when it has none.
    Installers::ObjectTemplate riggedAnimationTemplate;
    bool DEBUG_ANIMATION_NAMES = false;

    std::optional<RiggerDataDocument> rawRiggerData;
    std::optional<MatrixDocument> rawAnimationData;
    AnimationViews animationViews;
    AnimationMatrices animationMatrices;

    // Reads both documents unless the views are already read.
    void ProcessData();
    void ProcessRiggerData();
    void ProcessAnimationData();
    void RestoreData(RiggedAnimation& riggedAnimation, const std::string& animationName);
    void ApplyAnimationDataToRiggedAnimation(RiggedAnimation& riggedAnimation,
                                             const std::string& animationName);
    void LoadAllAnimationNames();
    void GenerateAnimations();
    // Null when the views have no such animation.
    RiggedAnimation* GenerateRiggedAnimation(const std::string& animationName);
};

}  // namespace VerrinGamePlatform::Animation
