#pragma once
// The milestone block under the mini-event menu's page, as far as the menu reaches it: shown and hidden
// with the page. Its gifts and their progress grow around it. Main thread only.
#include "engine/Scene/Component.h"

namespace VerrinGamePlatform::UI {

class MiniEventGiftMilestoneBlock : public eng::Component {
public:
    void ShowBlock();
    void HideBlock();
};

}  // namespace VerrinGamePlatform::UI
