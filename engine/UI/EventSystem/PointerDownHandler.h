#pragma once
// A component that takes the interface's pointer-down events (see EventSystem) implements this too.
#include "engine/UI/EventSystem/PointerEventData.h"

namespace eng {

class PointerDownHandler {
public:
    virtual void onPointerDown(const PointerEventData& data) = 0;

protected:
    ~PointerDownHandler() = default;
};

}  // namespace eng
