#pragma once
// The shop dialog's glowbug hire panel: one hire button and one price label per offer, in offer order.
#include <vector>

#include "engine/Objects/Ref.h"
#include "engine/Scene/Component.h"
#include "engine/UI/Button.h"
#include "engine/UI/RichLabel.h"

namespace VerrinGamePlatform::UI {

class GlowbugDialog : public eng::Component {
public:
    std::vector<eng::Ref<eng::Button>> WMSAHireButtons;
    std::vector<eng::Ref<eng::RichLabel>> WMSAHirePriceLabels;
};

}  // namespace VerrinGamePlatform::UI
