/*
 * Assembles ready-made interface objects by creating a scene object and adding its components in
 * code. The child makers all go through makeRect for placement and then add their own parts. The
 * references returned are to objects held by the scene tree, not by the builder.
 */
#include "engine/UI/UiBuilder.h"

#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/CanvasScaler.h"
#include "engine/UI/EventSystem/GraphicRaycaster.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "engine/UI/RichLabel.h"
#include "engine/UI/TextInput.h"
#include "engine/UI/UiRect.h"

namespace eng {

SceneObject& UiBuilder::makeRoot(Scene& scene, const std::string& name) {
    SceneObject& root = scene.createObject(name);
    root.addComponent<UiRect>();
    root.addComponent<Canvas>();
    root.addComponent<CanvasScaler>();
    root.addComponent<GraphicRaycaster>();
    return root;
}

SceneObject& UiBuilder::makeRect(SceneObject& parent, const std::string& name, Vector2 anchor, Vector2 size) {
    SceneObject& object = parent.createChild(name);
    auto& rect = object.addComponent<UiRect>();
    // With both anchors on one point the parent's share of the size is zero, so the rectangle is
    // exactly size: in a parent 1000 wide, 1000 * (0.5 - 0.5) + 800 is 800. The default pivot of
    // 0.5 centres it.
    rect.setAnchors(anchor, anchor);
    rect.setSizeDelta(size);
    return object;
}

Label& UiBuilder::makeLabel(SceneObject& parent, const std::string& name, Vector2 anchor) {
    SceneObject& object = makeRect(parent, name, anchor, {800, 100});
    auto& label = object.addComponent<Label>();
    // Otherwise a label laid over a button could take the press.
    label.raycastTarget = false;
    return label;
}

RichLabel& UiBuilder::makeRichLabel(SceneObject& parent, const std::string& name, Vector2 anchor, Vector2 size) {
    auto& label = makeRect(parent, name, anchor, size).addComponent<RichLabel>();
    label.raycastTarget = false;
    return label;
}

TextInput& UiBuilder::makeInput(SceneObject& parent, const std::string& name, Vector2 anchor) {
    SceneObject& object = makeRect(parent, name, anchor, {700, 100});
    // Unlike the labels, nothing here turns raycasts off, because a click is what focuses the
    // input.
    object.addComponent<Image>();
    return object.addComponent<TextInput>();
}

}  // namespace eng
