#pragma once
// Pushes a button's graphic right and down while it is pressed and keeps the area that takes touches
// where the button was, by widening the image's hit padding against the push. What the button carries
// is read at its first frame. Main thread only.
#include "engine/Maths/Vector2.h"
#include "engine/Maths/Vector4.h"
#include "engine/Objects/Ref.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/EventSystem/PointerDownHandler.h"
#include "engine/UI/EventSystem/PointerUpHandler.h"

namespace VerrinGamePlatform::UI {

class ButtonDownStateHandler : public eng::Component, public eng::PointerDownHandler, public eng::PointerUpHandler {
public:
    eng::Ref<eng::SceneObject> buttonTransform;
    eng::Vector2 pressOffset{5.0f, -5.0f};
    bool disabled = false;
    // Left, bottom, right, top.
    eng::Vector4 initialRaycastPadding;
    bool attachedImage = true;

    void onPointerDown(const eng::PointerEventData& data) override;
    void onPointerUp(const eng::PointerEventData& data) override;
    void DisableDownState(bool active) { disabled = active; }

protected:
    void onStart() override;

private:
    void Push(float direction);
};

}  // namespace VerrinGamePlatform::UI
