#pragma once
// An interface on/off switch as plain data: its state and an event with the new state each time setting
// it changes it; setIsOnWithoutNotify stores without the event. interactable says whether a press may
// flip it (a caller setting it by code is not held back). Main thread only.
#include "engine/Scene/Component.h"
#include "engine/Signals/Multicast.h"

namespace eng {

class Toggle : public Component {
public:
    Multicast<bool> onValueChanged;
    bool interactable = true;

    bool isOn() const { return isOn_; }
    void setIsOn(bool on) {
        if (on == isOn_) return;
        isOn_ = on;
        onValueChanged(on);
    }
    void setIsOnWithoutNotify(bool on) { isOn_ = on; }
    // A player's press: flips the state while interactable.
    void press() {
        if (interactable) setIsOn(!isOn_);
    }

private:
    bool isOn_ = false;
};

}  // namespace eng
