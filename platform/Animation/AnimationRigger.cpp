/*
 * Reads two text assets into lookup maps keyed by animation name and builds scene objects from
 * those maps. ProcessData fills both maps, LoadAllAnimationNames copies the names out of the
 * views, and GenerateAnimations sends each listed name through GenerateRiggedAnimation, which
 * makes the object and hands it to ApplyAnimationDataToRiggedAnimation. The views have to be
 * filled before names are listed or an animation is generated, because neither step loads them
 * itself.
 */
#include "platform/Animation/AnimationRigger.h"

#include "Groundwell/Core/CLog.h"
#include "engine/Content/TextAsset.h"
#include "engine/Logging/Log.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Text/Format.h"
#include "platform/Animation/RiggedAnimation.h"

namespace VerrinGamePlatform::Animation {

using Quorrel::Groundwell::Log::CLog;

// Filled views serve as the loaded flag, so neither document is read again until animationViews is
// emptied. A read that leaves the views empty does not set the flag, and the next call reads both
// documents again.
void AnimationRigger::ProcessData() {
    if (!animationViews.empty()) {
        CLog::Log("animation data still loaded");
        return;
    }
    ProcessRiggerData();
    ProcessAnimationData();
}

void AnimationRigger::ProcessRiggerData() {
    animationViews.clear();
    std::vector<std::string> errors;
    rawRiggerData = RiggerData::Read(riggerData ? riggerData->text() : std::string(), errors);
    for (const std::string& error : errors) eng::logError("[AnimationRigger] " + error);
    if (rawRiggerData) animationViews = RiggerData::BuildViews(*rawRiggerData);
    if (DEBUG_ANIMATION_NAMES)
        for (const auto& [animation, views] : animationViews)
            for (const auto& [view, items] : views) CLog::Log(eng::format("{0} => {1}", animation, view));
    CLog::Log("rigger data loaded");
}

void AnimationRigger::ProcessAnimationData() {
    animationMatrices.clear();
    std::string error;
    rawAnimationData = RiggerData::ReadMatrices(animationData ? animationData->text() : std::string(), error);
    if (!rawAnimationData) eng::logError("[AnimationRigger] the animation data does not read: " + error);
    // When the read fails, the matrices stay empty from the clear above and the views are not
    // affected.
    if (rawAnimationData) animationMatrices = RiggerData::BuildMatrices(*rawAnimationData);
    if (DEBUG_ANIMATION_NAMES)
        if (const auto found = animationMatrices.find("ButterflySmall"); found != animationMatrices.end())
            for (const auto& [view, actions] : found->second) {
                CLog::Log(eng::format("view [{0}]", view));
                for (const auto& [action, parts] : actions) {
                    CLog::Log(eng::format("   action [{0}]", action));
                    for (const auto& [part, keyframes] : parts)
                        CLog::Log(eng::format("       part [{0}]", part));
                }
            }
    CLog::Log("animation data loaded");
}

void AnimationRigger::RestoreData(RiggedAnimation& riggedAnimation, const std::string& animationName) {
    ProcessData();
    ApplyAnimationDataToRiggedAnimation(riggedAnimation, animationName);
}

void AnimationRigger::ApplyAnimationDataToRiggedAnimation(RiggedAnimation& riggedAnimation,
                                                          const std::string& animationName) {
    ProcessData();
    riggedAnimation.SetName(animationName);
    if (const auto views = animationViews.find(animationName); views != animationViews.end())
        for (const auto& [view, items] : views->second) riggedAnimation.AddViewRigToAnimation(view, items);
    if (const auto views = animationMatrices.find(animationName); views != animationMatrices.end())
        for (const auto& [view, actions] : views->second)
            for (const auto& [action, parts] : actions)
                riggedAnimation.AddViewActionsToAnimation(view, action, parts);
    // Runs last, once the name, the views and the actions have been handed over. A name found in
    // just one of the two maps is still rigged with what that map has.
    riggedAnimation.RigAnimation();
    CLog::Log(eng::format("animation {0} rigged successfully!", animationName));
}

void AnimationRigger::LoadAllAnimationNames() {
    animations.clear();
    for (const auto& [animation, views] : animationViews) animations.push_back(animation);
}

void AnimationRigger::GenerateAnimations() {
    // Walks a copy of the list, so a change to animations while one is being generated cannot
    // invalidate the loop.
    for (const std::string& animation : std::vector<std::string>(animations))
        GenerateRiggedAnimation(animation);
}

RiggedAnimation* AnimationRigger::GenerateRiggedAnimation(const std::string& animationName) {
    if (!animationViews.contains(animationName)) {
        CLog::Log(eng::format("Couldn't find {0} animation in animationViews", animationName));
        return nullptr;
    }
    // The child is made before the template is tested, so an empty template still gives an object
    // that carries a RiggedAnimation.
    eng::SceneObject& copy = sceneObject().createChild(riggedAnimationTemplate.name);
    if (riggedAnimationTemplate) riggedAnimationTemplate.build(copy);
    RiggedAnimation* rigged = copy.getComponent<RiggedAnimation>();
    if (rigged == nullptr) rigged = &copy.addComponent<RiggedAnimation>();
    // Set before the data is applied, so the link back is in place when the rigging runs.
    rigged->_animationRigger = this;
    ApplyAnimationDataToRiggedAnimation(*rigged, animationName);
    return rigged;
}

}  // namespace VerrinGamePlatform::Animation
