#pragma once
// The end-of-event offer, which sells what the ended event's next reward would have been, as far as its
// opener reaches it: the end record it was opened on.
#include "platform/Managers/MiniEventEndData.h"
#include "platform/UI/BasicView.h"

namespace VerrinGamePlatform::UI {

class MenuMiniEventEndOfferView : public BasicView {
public:
    Managers::MiniEventEndData endData;
    int setUps = 0;

    void Setup(const Managers::MiniEventEndData& data) {
        endData = data;
        ++setUps;
    }
};

}  // namespace VerrinGamePlatform::UI
