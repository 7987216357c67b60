#pragma once
// A pressable interface control: a click through the event system (or invoke()) calls its listeners,
// while it is interactable, active and enabled and no Group above it (itself included) has turned
// interaction off. Press and release are recorded for what draws the pressed state. Plain data beyond
// the listener list; main thread only.
#include "engine/Scene/Component.h"
#include "engine/Signals/Multicast.h"
#include "engine/UI/EventSystem/PointerClickHandler.h"
#include "engine/UI/EventSystem/PointerDownHandler.h"
#include "engine/UI/EventSystem/PointerUpHandler.h"

namespace eng {

class Button : public Component,
               public PointerDownHandler,
               public PointerUpHandler,
               public PointerClickHandler {
public:
    // The click listeners: add, remove and clear as on any event.
    Multicast<> onClick;
    bool interactable = true;

    // Whether a click now reaches the listeners.
    bool isInteractable() const;
    // Calls the listeners as a click would, when interactable.
    void invoke();
    bool isPressed() const { return pressed_; }

    void onPointerDown(const PointerEventData& data) override;
    void onPointerUp(const PointerEventData& data) override;
    void onPointerClick(const PointerEventData& data) override;

private:
    bool pressed_ = false;
};

}  // namespace eng
