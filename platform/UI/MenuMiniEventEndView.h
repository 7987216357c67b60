#pragma once
// What the two end-of-event screens share as far as their openers reach them: the end record each was
// opened on, kept as a copy.
#include "platform/Managers/MiniEventEndData.h"
#include "platform/UI/BasicView.h"

namespace VerrinGamePlatform::UI {

class MenuMiniEventEndView : public BasicView {
public:
    Managers::MiniEventEndData endData;
    int setUps = 0;

    void Setup(const Managers::MiniEventEndData& data) {
        endData = data;
        ++setUps;
    }
};

}  // namespace VerrinGamePlatform::UI
