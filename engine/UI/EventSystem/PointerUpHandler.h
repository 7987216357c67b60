#pragma once
// A component that takes the interface's pointer-up events (see EventSystem) implements this too.
#include "engine/UI/EventSystem/PointerEventData.h"

namespace eng {

class PointerUpHandler {
public:
    virtual void onPointerUp(const PointerEventData& data) = 0;

protected:
    ~PointerUpHandler() = default;
};

}  // namespace eng
