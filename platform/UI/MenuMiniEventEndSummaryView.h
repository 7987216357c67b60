#pragma once
// The end-of-event summary (medal, milestones, species and harvests of the ended event), as far as its
// opener reaches it: the end record it was opened on.
#include "platform/Managers/MiniEventEndData.h"
#include "platform/UI/BasicView.h"

namespace VerrinGamePlatform::UI {

class MenuMiniEventEndSummaryView : public BasicView {
public:
    Managers::MiniEventEndData endData;
    int setUps = 0;

    void Setup(const Managers::MiniEventEndData& data) {
        endData = data;
        ++setUps;
    }
};

}  // namespace VerrinGamePlatform::UI
