#pragma once
// The end-of-event summary: the medal, milestones, species and harvests of the ended event, drawn by the
// mini-event screens.
#include "platform/UI/MenuMiniEventEndView.h"

namespace VerrinGamePlatform::UI {

class MenuMiniEventEndSummaryView : public MenuMiniEventEndView {};

}  // namespace VerrinGamePlatform::UI
