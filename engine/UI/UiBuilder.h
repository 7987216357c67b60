#pragma once
// The plain pieces that screens built by code are made of: a root canvas that takes presses, a
// rectangle centred on an anchor of its parent, a label for texts set by code and a text input. Layout is
// rough on purpose: headless screens are driven by presses at their buttons' middles and read through
// their labels. Main thread.
#include <string>

#include "engine/Maths/Vector2.h"

namespace eng {

class Label;
class RichLabel;
class Scene;
class SceneObject;
class TextInput;

class UiBuilder {
public:
    // A root object named name with a full-screen rectangle, a canvas, its scaler and a raycaster.
    static SceneObject& makeRoot(Scene& scene, const std::string& name);
    // A child with a rectangle of the given size centred on anchor (fractions of the parent).
    static SceneObject& makeRect(SceneObject& parent, const std::string& name, Vector2 anchor, Vector2 size);
    // A child with a plain label that never catches a tap meant for what lies under it.
    static Label& makeLabel(SceneObject& parent, const std::string& name, Vector2 anchor);
    // The same with a text-mesh label of the given size.
    static RichLabel& makeRichLabel(SceneObject& parent, const std::string& name, Vector2 anchor, Vector2 size);
    // A child with an image and a text input.
    static TextInput& makeInput(SceneObject& parent, const std::string& name, Vector2 anchor);
};

}  // namespace eng
