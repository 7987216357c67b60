/*
 * Applies a person's choice of view, skin, action and keyframe to the sprite objects kept in
 * parts. ApplyView, ApplySkin and ApplyAction first call RestoreData, which turns to the rigger
 * while parts is empty, then record the choice and look it up in the maps. The choices build on
 * one another: a skin or an action needs a selected view, and ApplyAction applies the selected
 * skin again before posing. A view sets a sprite's offset inside its container and the container's
 * depth; a keyframe moves, turns and scales the container and keeps that depth.
 */
#include "platform/Animation/RiggedAnimation.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "Groundwell/Core/CLog.h"
#include "Groundwell/Utilities/AddressableUtility.h"
#include "engine/Maths/FloatCompare.h"
#include "engine/Maths/Quaternion.h"
#include "engine/Rendering/SpriteRenderer.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Sprites/SpriteAtlas.h"
#include "engine/Text/Format.h"
#include "extensions/Awaiting/TaskExtensions.h"
#include "platform/Animation/AnimationRigger.h"
#include "platform/Animation/RiggedParts.h"
#include "platform/Constants/VerrinConstants.h"

namespace VerrinGamePlatform::Animation {

using Constants::VerrinConstants;
using Quorrel::Groundwell::Log::CLog;

namespace {

// 180 divided by pi, since std::atan2 gives radians and the poses hold degrees.
constexpr float kRadToDeg = 57.29578f;

// A part without an object and an object without a renderer both give null, so callers need a
// single check.
eng::SpriteRenderer* RendererOf(const eng::Ref<eng::SceneObject>& part) {
    eng::SceneObject* object = part.get();
    return object != nullptr ? object->getComponent<eng::SpriteRenderer>() : nullptr;
}

// Both decompositions end here, so the scaling of the translation, the NaN rule and the hidden
// test are the same for them.
RiggedAnimation::TempKeyframe PoseOf(const MatrixDataItem& matrix, float containerZ, float sx, float sy,
                                     float rotationZ) {
    const float k = VerrinConstants::legacyAnimationScaleFactor;
    RiggedAnimation::TempKeyframe pose;
    pose.pos = {matrix.tx * k, matrix.ty * k, containerZ};
    pose.rotation = {0.0f, 0.0f, std::isnan(rotationZ) ? 0.0f : rotationZ};
    pose.scale = {sx, sy, 1.0f};
    // Both scales must be near 0 to hide the part: (0, 0) hides it, (0, 1) leaves it enabled.
    pose.enabled = !(eng::approxEqual(sx, 0.0f) && eng::approxEqual(sy, 0.0f));
    return pose;
}

}  // namespace

RiggedAnimation::TempKeyframe RiggedAnimation::DecomposeMatrix4(const MatrixDataItem& matrix,
                                                                float containerZ) {
    float sx = std::sqrt(matrix.a * matrix.a + matrix.b * matrix.b);
    float sy = std::sqrt(matrix.c * matrix.c + matrix.d * matrix.d);
    // The square roots lose the sign of a mirrored matrix, and the determinant brings it back.
    // This has to come before the turn, which divides the first column by sx: a = -1, b = 0, c =
    // 0, d = 1 gives sx = -1 and a / sx = 1, a flip in x with a turn of 0. With sx left at 1 the
    // same matrix would turn by 180 degrees as well.
    if (matrix.a * matrix.d - matrix.b * matrix.c < 0.0f) {
        if (matrix.a < matrix.d) {
            sx = -sx;
        } else {
            sy = -sy;
        }
    }
    // An all-zero matrix divides 0 by 0: no turn.
    const float rotation = std::atan2(matrix.b / sx, matrix.a / sx) * kRadToDeg;
    return PoseOf(matrix, containerZ, sx, sy, rotation);
}

RiggedAnimation::TempKeyframe RiggedAnimation::DecomposeMatrix1(const MatrixDataItem& matrix,
                                                                float containerZ) {
    const float sx = std::sqrt(matrix.a * matrix.a + matrix.b * matrix.b);
    const float sy = std::sqrt(matrix.c * matrix.c + matrix.d * matrix.d);
    // For a pure rotation both columns give 360 plus the turn, not wrapped: a = 0, b = 1, c = -1,
    // d = 0 gives 450 from each.
    const float r1 = 360.0f - std::atan2(-matrix.b, matrix.a) * kRadToDeg;
    const float r2 = 360.0f - std::atan2(matrix.c, matrix.d) * kRadToDeg;
    const float tolerance = std::fmax(1e-6f * std::fmax(std::fabs(r1), std::fabs(r2)), 8.0f * FLT_EPSILON);
    float rotation = r1;
    // Mirrored and skewed matrices make the columns disagree: a = -1, d = 1 with b = c = 0 gives
    // 540 and 360, and the second is used. The test is negated so that a NaN angle, which fails
    // every comparison, also lands here.
    if (!(std::fabs(r1 - r2) < tolerance)) {
        CLog::Log(eng::format("this rotation is broken: {0},{1}", r1, r2));
        rotation = r2;
    }
    return PoseOf(matrix, containerZ, sx, sy, rotation);
}

AnimationRigger* RiggedAnimation::Rigger() {
    // The search through the parents is repeated on later calls until it finds a rigger; after
    // that the kept reference answers.
    if (!_animationRigger)
        if (auto* found = sceneObject().getComponentInParent<AnimationRigger>()) _animationRigger = found;
    return _animationRigger.get();
}

void RiggedAnimation::SetName(const std::string& animationName) {
    // The object's name is also a key: RestoreData passes it to the rigger and ApplySkin builds
    // the atlas address from it.
    sceneObject().setName(animationName);
    skinNames = SkinFolderNames(animationName);
}

void RiggedAnimation::AddViewRigToAnimation(const std::string& viewName, const PartList& items) {
    // Returning early keeps viewNames free of duplicates and in step with viewData. The list is
    // held by shared pointer, not copied, and must not be null, as RigAnimation and ApplyView
    // dereference it.
    if (viewData.contains(viewName)) return;
    viewData.emplace(viewName, items);
    viewNames.push_back(viewName);
}

void RiggedAnimation::AddViewActionsToAnimation(const std::string& viewName, const std::string& actionName,
                                                const PartKeyframes& partKeyframes) {
    animationData[viewName].try_emplace(actionName, partKeyframes);
}

// Can be run again without doubling objects: parts is rebuilt from the grandchildren already
// present, and what is created afterwards are the names still missing.
void RiggedAnimation::RigAnimation() {
    std::vector<std::string> names;
    // A part used by several views is collected once, so the views share one sprite object for it.
    for (const auto& [view, items] : viewData)
        for (const RiggerDataItem& item : *items)
            if (std::find(names.begin(), names.end(), item.Name) == names.end()) names.push_back(item.Name);
    parts.clear();
    const eng::SceneObject& root = sceneObject();
    for (std::size_t i = 0; i < root.childCount(); ++i) {
        const eng::SceneObject& container = *root.child(i);
        // The sprite objects sit two levels down, inside their containers. When two have the same
        // name, the first one met is kept.
        for (std::size_t j = 0; j < container.childCount(); ++j)
            parts.try_emplace(container.child(j)->name(), container.child(j));
    }
    for (const std::string& name : names) {
        if (parts.contains(name)) continue;
        eng::SceneObject& sprite = sceneObject().createChild(name).createChild(name);
        sprite.addComponent<eng::SpriteRenderer>().sortingLayerName =
            std::string(VerrinConstants::sortingLayer);
        parts.emplace(name, &sprite);
    }
}

void RiggedAnimation::RestoreData() {
    AnimationRigger* rigger = Rigger();
    // Filled parts mean the animation is already built, which makes the repeated calls from the
    // Apply methods cheap.
    if (!parts.empty() || rigger == nullptr) return;
    rigger->ProcessData();
    rigger->ApplyAnimationDataToRiggedAnimation(*this, sceneObject().name());
    UpdateActionNames();
}

void RiggedAnimation::UpdateActionNames() {
    // Without a selected view the earlier list stays. With one, the names come in the map's sorted
    // order, and a view that has no actions gives an empty list.
    if (!selectedView) return;
    actionNames.clear();
    for (const auto& [action, partKeyframes] : animationData[*selectedView]) actionNames.push_back(action);
}

void RiggedAnimation::ApplyView(const std::string& viewName) {
    RestoreData();
    CLog::Log(eng::format("trying to apply {0} view", viewName));
    selectedView = viewName;
    const auto view = viewData.find(viewName);
    if (view == viewData.end()) {
        CLog::Log(eng::format("can't find view {0} for animation {1}", viewName, sceneObject().name()));
        return;
    }
    // Parts that this view does not name keep the place they had.
    for (const RiggerDataItem& item : *view->second) {
        const auto part = parts.find(item.Name);
        if (part == parts.end() || !part->second) {
            CLog::Log(eng::format("can't find part {0} for view {1}", item.Name, viewName));
            continue;
        }
        PlacePart(item, *part->second);
    }
    UpdateActionNames();
    // The index may come from a longer action of another view, so a new view starts at the first
    // keyframe.
    selectedKeyframe = 0;
}

eng::Task<> RiggedAnimation::ApplySkin(const std::optional<std::string>& skinName) {
    RestoreData();
    selectedSkin = skinName;
    // The sprites are cleared at once, before the atlas is loaded, so parts outside the selected
    // view end up blank instead of keeping the former skin.
    for (auto& [name, part] : parts)
        if (eng::SpriteRenderer* renderer = RendererOf(part)) renderer->sprite.reset();
    if (!selectedView) {
        CLog::Log(eng::format("No selected view for skinName {0}", skinName.value_or("")));
        return eng::Task<>::fromResult();
    }
    const auto view = viewData.find(*selectedView);
    if (view == viewData.end()) return eng::Task<>::fromResult();
    std::string address = eng::format(VerrinConstants::addresses().at("animationSpriteAtlasPath"),
                                      sceneObject().name(), skinName.value_or(""));
    return startTask(ApplySkinAsync(std::move(address), view->second));
}

// The address and the list are taken by value because the coroutine outlives the caller's locals
// while it waits; the shared pointer keeps the list alive until the load is done.
eng::Task<> RiggedAnimation::ApplySkinAsync(std::string address, PartList items) {
    const std::shared_ptr<eng::SpriteAtlas> atlas =
        co_await Quorrel::Groundwell::Utilities::AddressableUtility::GetAssetAsync<eng::SpriteAtlas>(
            address, true, destroyToken());
    for (const RiggerDataItem& item : *items) {
        // Parts are looked up after the wait, so the map as it stands then is what counts.
        const auto part = parts.find(item.Name);
        eng::SpriteRenderer* renderer = part != parts.end() ? RendererOf(part->second) : nullptr;
        if (renderer == nullptr) {
            CLog::Log(eng::format("can't find part {0} for view {1}", item.Name, selectedView.value_or("")));
            continue;
        }
        renderer->sprite = FindPartSprite(atlas, item.SpriteName, false);
    }
}

void RiggedAnimation::ApplyKeyframe(int index) {
    // Must be set before ApplyAction, which reads the index from the member.
    selectedKeyframe = index;
    ApplyAction(selectedAction);
}

void RiggedAnimation::ApplyAction(const std::optional<std::string>& actionName) {
    RestoreData();
    selectedAction = actionName;
    if (!selectedView) {
        CLog::Log(eng::format("No selected view for actionName {0}", actionName.value_or("")));
        return;
    }
    // Not awaited: the poses below are set without waiting for the atlas, and the sprites appear
    // once it has loaded.
    Quorrel::Awaiting::Forget(ApplySkin(selectedSkin));
    const auto view = animationData.find(*selectedView);
    if (view == animationData.end() || !actionName) return;
    const auto action = view->second.find(*actionName);
    if (action == view->second.end()) return;
    for (const auto& [partName, keyframes] : action->second) {
        const auto part = parts.find(partName);
        eng::SceneObject* sprite = part != parts.end() ? part->second.get() : nullptr;
        eng::SceneObject* container = sprite != nullptr ? sprite->parent() : nullptr;
        if (container == nullptr || keyframes.empty()) continue;
        numKeyframes = static_cast<int>(keyframes.size());
        // An index past the end goes back to the start: index 4 with 4 keyframes becomes 0.
        if (selectedKeyframe >= numKeyframes) selectedKeyframe = 0;
        // The container's present z goes through the pose unchanged, so the depth given by
        // PlacePart survives setLocalPosition.
        const TempKeyframe pose = DecomposeMatrix4(keyframes[static_cast<std::size_t>(selectedKeyframe)],
                                                   container->transform().localPosition().z);
        if (auto* renderer = sprite->getComponent<eng::SpriteRenderer>()) renderer->setEnabled(pose.enabled);
        // The container takes the pose while the sprite keeps its offset inside it, so the part
        // turns and scales about the container's origin.
        container->transform().setLocalPosition(pose.pos);
        container->transform().setLocalRotation(eng::Quaternion::euler(0.0f, 0.0f, pose.rotation.z));
        container->transform().setLocalScale({pose.scale.x, pose.scale.y, 1.0f});
    }
}

// No value means that no view or action is selected; a selection without data gives an empty map
// instead. RestoreData is not called here, so the result rests on what is already built.
std::optional<std::map<std::string, std::vector<RiggedAnimation::TempKeyframe>>>
RiggedAnimation::GetAllKeyframesForSelectedParts() {
    if (!selectedView || !selectedAction) {
        CLog::Log(
            eng::format("You need to select a view and an action before exporting the parts for it: {0}, {1}",
                        selectedView.value_or(""), selectedAction.value_or("")));
        return std::nullopt;
    }
    std::map<std::string, std::vector<TempKeyframe>> poses;
    const auto view = animationData.find(*selectedView);
    if (view == animationData.end()) return poses;
    const auto action = view->second.find(*selectedAction);
    if (action == view->second.end()) return poses;
    for (const auto& [partName, keyframes] : action->second) {
        const auto part = parts.find(partName);
        const eng::SceneObject* sprite = part != parts.end() ? part->second.get() : nullptr;
        // A part without an object is still exported, at depth 0.
        const float z = sprite != nullptr && sprite->parent() != nullptr
                            ? sprite->parent()->transform().localPosition().z
                            : 0.0f;
        // Taken before the loop, so a part without keyframes still appears, with an empty list.
        auto& list = poses[partName];
        for (const MatrixDataItem& keyframe : keyframes) list.push_back(DecomposeMatrix4(keyframe, z));
    }
    return poses;
}

std::vector<std::string> RiggedAnimation::GetAllPartNames() const {
    std::vector<std::string> names;
    for (const auto& [name, part] : parts) names.push_back(name);
    return names;
}

}  // namespace VerrinGamePlatform::Animation
