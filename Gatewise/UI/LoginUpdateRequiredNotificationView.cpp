/*
 * Builds the scene for the mandatory update notice, with a text and a single button whose click
 * the view passes on as its confirm event.
 */
#include "Gatewise/UI/LoginUpdateRequiredNotificationView.h"

#include "Gatewise/UI/LoginScreenBuilder.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Signals/Delegate.h"
#include "engine/UI/Button.h"

namespace Gatewise::UI {

void LoginUpdateRequiredNotificationView::BuildScene(eng::Scene& scene) {
    // The root is made with the same SceneName that the controller passes to the loader, so both
    // sides follow one constant.
    eng::SceneObject& root = LoginScreenBuilder::MakeRoot(scene, SceneName);
    auto& view = root.addComponent<LoginUpdateRequiredNotificationView>();
    LoginScreenBuilder::MakeText(root, "Description", "UPDATE_REQUIRED_DESC", {0.5f, 0.7f});
    eng::Button& confirm = LoginScreenBuilder::MakeButton(root, "ConfirmButton", "UPDATE", {0.5f, 0.3f});
    confirm.onClick.add(eng::bind(&view, &LoginUpdateRequiredNotificationView::TriggerConfirmUpdate));
    view.ConfirmButton = &confirm;
}

}  // namespace Gatewise::UI
