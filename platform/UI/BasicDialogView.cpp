#include "platform/UI/BasicDialogView.h"

#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/CanvasScaler.h"
#include "engine/UI/EventSystem/GraphicRaycaster.h"
#include "engine/UI/UiRect.h"

namespace VerrinGamePlatform::UI {

void BasicDialogView::HideAllOptionalElements() {
    if (eng::Label* text = description.get()) text->sceneObject().setActive(false);
    if (eng::Image* picture = icon.get()) picture->sceneObject().setActive(false);
}

namespace {
eng::SceneObject& Child(eng::SceneObject& parent, const char* name, eng::Vector2 anchor, eng::Vector2 size) {
    eng::SceneObject& child = parent.createChild(name);
    auto& rect = child.addComponent<eng::UiRect>();
    rect.setAnchors(anchor, anchor);
    rect.setSizeDelta(size);
    return child;
}
}  // namespace

BasicDialogView& BasicDialogView::BuildScene(eng::Scene& scene) {
    eng::SceneObject& root = scene.createObject(SceneName);
    root.addComponent<eng::UiRect>();
    root.addComponent<eng::Canvas>();
    root.addComponent<eng::CanvasScaler>();
    root.addComponent<eng::GraphicRaycaster>();
    auto& view = root.addComponent<BasicDialogView>();
    view.icon = Child(root, "Icon", {0.5f, 0.65f}, {200, 200}).addComponent<eng::Image>();
    view.description = Child(root, "Description", {0.5f, 0.5f}, {800, 200}).addComponent<eng::Label>();
    eng::SceneObject& okay = Child(root, "OkayButton", {0.35f, 0.3f}, {300, 100});
    okay.addComponent<eng::Image>();
    view.okayButton = okay.addComponent<eng::Button>();
    eng::SceneObject& cancel = Child(root, "CancelButton", {0.65f, 0.3f}, {300, 100});
    cancel.addComponent<eng::Image>();
    view.cancelButton = cancel.addComponent<eng::Button>();
    return view;
}

}  // namespace VerrinGamePlatform::UI
