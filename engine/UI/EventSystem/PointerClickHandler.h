#pragma once
// A component that takes the interface's pointer-click events (see EventSystem) implements this too.
#include "engine/UI/EventSystem/PointerEventData.h"

namespace eng {

class PointerClickHandler {
public:
    virtual void onPointerClick(const PointerEventData& data) = 0;

protected:
    ~PointerClickHandler() = default;
};

}  // namespace eng
