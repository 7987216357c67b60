#pragma once
// An authoring component: one rigged sprite animation built from the two documents by its rigger (an
// AnimationRigger among its parents). Its object is named as the animation; each part is a sprite object
// inside a container object of the same name. A person applies views, skins, actions and keyframes, and
// exports an action's keyframes decomposed into positions, turns and scales. Nothing in play calls it.
// Main thread only; the skin's atlas load is tied to the component.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/Maths/Vector3.h"
#include "engine/Objects/Ref.h"
#include "engine/Scene/Component.h"
#include "engine/Tasks/Task.h"
#include "platform/Animation/RiggerData.h"

namespace eng {
class SceneObject;
}

namespace VerrinGamePlatform::Animation {

class AnimationRigger;

class RiggedAnimation : public eng::Component {
public:
    struct TempKeyframe {
        eng::Vector3 pos;
        eng::Vector3 scale{1.0f, 1.0f, 1.0f};
        // Degrees.
        eng::Vector3 rotation;
        bool enabled = true;
    };

    eng::Ref<AnimationRigger> _animationRigger;
    ViewParts viewData;
    ViewActions animationData;
    // Part name -> its sprite object (the container is its parent).
    std::map<std::string, eng::Ref<eng::SceneObject>> parts;
    std::optional<std::string> selectedSkin;
    std::optional<std::string> selectedView;
    std::optional<std::string> selectedAction;
    int selectedKeyframe = 0;
    int numKeyframes = 0;
    std::vector<std::string> skinNames;
    std::vector<std::string> viewNames;
    std::vector<std::string> actionNames;

    // The object takes the name; the skins are the animation's skin folders.
    void SetName(const std::string& animationName);
    // Only a view not yet known is added (and named in viewNames).
    void AddViewRigToAnimation(const std::string& viewName, const PartList& items);
    // An action already present is kept.
    void AddViewActionsToAnimation(const std::string& viewName, const std::string& actionName,
                                   const PartKeyframes& partKeyframes);
    // Makes a container and sprite object for every part of every view that is not under the object yet.
    void RigAnimation();
    // Builds the animation through the rigger when it has no parts yet.
    void RestoreData();
    void UpdateActionNames();
    void ApplyView(const std::string& viewName);
    // Clears every part's sprite, then gives the selected view's parts theirs from the skin's atlas.
    eng::Task<> ApplySkin(const std::optional<std::string>& skinName);
    void ApplyAction(const std::optional<std::string>& actionName);
    void ApplyKeyframe(int index);
    std::optional<std::map<std::string, std::vector<TempKeyframe>>> GetAllKeyframesForSelectedParts();
    std::vector<std::string> GetAllPartNames() const;

    // The pose of a keyframe matrix: scales from the column lengths (a mirrored matrix, of negative
    // determinant, turns x negative when a < d, else y), the turn from the first column, the position in
    // world units with the container's z; hidden when both scales are about 0.
    static TempKeyframe DecomposeMatrix4(const MatrixDataItem& matrix, float containerZ);
    // The alternative: scales never negative, the turn from either column (their disagreement logged).
    static TempKeyframe DecomposeMatrix1(const MatrixDataItem& matrix, float containerZ);

private:
    AnimationRigger* Rigger();
    eng::Task<> ApplySkinAsync(std::string address, PartList items);
};

}  // namespace VerrinGamePlatform::Animation
