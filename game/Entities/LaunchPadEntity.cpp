/*
 * Builds the pad's object and turns open, close and touch requests into calls on two engine
 * components. The open state lives in the animator's bool, which Open and Close write and IsOpen
 * reads back, so no second flag needs keeping in step. The touch area is switched separately:
 * opening the pad does not enable it.
 */
#include "game/Entities/LaunchPadEntity.h"

#include <memory>

#include "engine/Animation/Animator.h"
#include "engine/Animation/AnimatorController.h"
#include "engine/Physics2D/BoxShape2.h"
#include "engine/Scene/SceneObject.h"

namespace Glissom::Entities {

namespace {

// Must hash the same name that LaunchPadController registers; renaming just one leaves Open, Close
// and IsOpen addressing a parameter the controller lacks.
const int kLaunchPadOpenHash = eng::Animator::stringToHash("Open");

std::shared_ptr<const eng::AnimatorController> LaunchPadController() {
    // Built on the first call, then shared by later ones; const, since a change would reach every
    // pad's animator.
    static const std::shared_ptr<const eng::AnimatorController> shared = [] {
        auto made = std::make_shared<eng::AnimatorController>();
        made->addParameter("Open", eng::AnimatorControllerParameterType::Bool);
        made->addClipState("Closed", 0.5f, false);
        made->addClipState("Opened", 0.5f, false);
        return std::shared_ptr<const eng::AnimatorController>(std::move(made));
    }();
    return shared;
}

}  // namespace

VerrinGamePlatform::Installers::ObjectTemplate LaunchPadEntity::Template() {
    return {"LaunchPad", [](eng::SceneObject& root) {
                auto& entity = root.addComponent<LaunchPadEntity>();
                auto& box = root.addComponent<eng::BoxShape2>();
                box.size = {2.5f, 2.0f};
                box.setEnabled(false);
                entity.padTouchArea = box;
                auto& animator = root.createChild("Pad").addComponent<eng::Animator>();
                animator.setController(LaunchPadController());
                entity.animator = animator;
            }};
}

void LaunchPadEntity::Open() {
    // With no animator the request is dropped, not remembered for later.
    if (eng::Animator* held = animator.get()) held->setBool(kLaunchPadOpenHash, true);
}

void LaunchPadEntity::Close() {
    if (eng::Animator* held = animator.get()) held->setBool(kLaunchPadOpenHash, false);
}

bool LaunchPadEntity::IsOpen() const {
    const eng::Animator* held = animator.get();
    return held != nullptr && held->getBool(kLaunchPadOpenHash);
}

void LaunchPadEntity::SetTouchAreaEnabled(bool enabled) {
    if (eng::BoxShape2* box = padTouchArea.get()) box->setEnabled(enabled);
}

}  // namespace Glissom::Entities
