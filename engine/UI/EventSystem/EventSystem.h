#pragma once
// The interface's event system: it answers whether a pointer is over an interface graphic, through the
// ray casters of the loaded scenes, and hands pointer-down, pointer-up and click to the topmost graphic's
// receivers: down to the nearest object up from the graphic with a PointerDownHandler component, up to
// that same object when the pointer lifts (wherever it is then), click when the pointer lifts over the
// object that took the press's click. The left mouse button on a desktop, the first finger on a
// handheld. The current one is the last enabled one on an active object. Main thread only.
#include <vector>

#include "engine/Maths/Vector2.h"
#include "engine/Objects/Ref.h"
#include "engine/Scene/Component.h"
#include "engine/UI/EventSystem/RaycastResult.h"

namespace eng {

class SceneObject;

class EventSystem : public Component {
public:
    static EventSystem* current();

    // pointerId -1: the mouse, on a desktop (false on a handheld); else the touch with that finger id.
    bool isPointerOverGameObject(int pointerId = -1) const;
    // The graphics of every ray caster of the loaded scenes under the point, top first.
    void raycastAll(Vector2 screenPoint, std::vector<RaycastResult>& out) const;

protected:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onUpdate() override;

private:
    void press(int pointerId, Vector2 point);
    void release(int pointerId, Vector2 point);

    Ref<SceneObject> pressed_;
    Ref<SceneObject> clickCandidate_;
    int pressedPointer_ = -1;
    bool pressing_ = false;
    Vector2 pressPosition_;
    std::vector<RaycastResult> hits_;
};

}  // namespace eng
