#pragma once
// Presses an interface button as a finger would: a tap at the middle of its rectangle on the screen,
// through the event system, over the next two frames.
#include "engine/Input/Input.h"
#include "engine/Runtime/Engine.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/EventSystem/ScreenRects.h"
#include "engine/UI/UiRect.h"

namespace test {

inline void pressButton(eng::Engine& engine, const eng::Button& button) {
    const eng::Rect rect = eng::ScreenRects::screenRectOf(*button.sceneObject().getComponent<eng::UiRect>());
    eng::input().script().tap({rect.x + rect.width / 2, rect.y + rect.height / 2});
    engine.tickFrames(2);
}

}  // namespace test
