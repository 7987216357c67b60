#pragma once
// The end-of-event offer, which sells what the ended event's next reward would have been; its offer and
// purchase come with the mini-event screens.
#include "platform/UI/MenuMiniEventEndView.h"

namespace VerrinGamePlatform::UI {

class MenuMiniEventEndOfferView : public MenuMiniEventEndView {};

}  // namespace VerrinGamePlatform::UI
