/*
 * Builds the scene for the optional update notice: a text and two buttons under one root, with the
 * view component on that root. A click goes from the button to the view's trigger method and on to
 * whoever listens to its event.
 */
#include "Gatewise/UI/LoginUpdateRecommendedNotificationView.h"

#include "Gatewise/UI/LoginScreenBuilder.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Signals/Delegate.h"
#include "engine/UI/Button.h"

namespace Gatewise::UI {

void LoginUpdateRecommendedNotificationView::BuildScene(eng::Scene& scene) {
    eng::SceneObject& root = LoginScreenBuilder::MakeRoot(scene, SceneName);
    auto& view = root.addComponent<LoginUpdateRecommendedNotificationView>();
    LoginScreenBuilder::MakeText(root, "Description", "UPDATE_RECOMMENDED_DESC", {0.5f, 0.7f});
    eng::Button& confirm = LoginScreenBuilder::MakeButton(root, "ConfirmButton", "UPDATE", {0.5f, 0.4f});
    eng::Button& skip = LoginScreenBuilder::MakeButton(root, "SkipButton", "SKIP", {0.5f, 0.25f});
    confirm.onClick.add(eng::bind(&view, &LoginUpdateRecommendedNotificationView::TriggerConfirmUpdate));
    skip.onClick.add(eng::bind(&view, &LoginUpdateRecommendedNotificationView::TriggerSkipUpdate));
    // The view keeps handles to its buttons, so other code can reach them without searching the
    // scene.
    view.ConfirmButton = &confirm;
    view.SkipButton = &skip;
}

}  // namespace Gatewise::UI
