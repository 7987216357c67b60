#pragma once
// The shop's small dialog: a root container with two panels, of which the calling dialog shows one: the
// exchange of hard for soft currency (a slider, the two amounts and the buy button) and the glowbug hire
// offers. A basic view.
#include "engine/Objects/Ref.h"
#include "engine/UI/Button.h"
#include "engine/UI/RichLabel.h"
#include "engine/UI/Slider.h"
#include "platform/UI/BasicView.h"

namespace VerrinGamePlatform::UI {

class ShopDialog : public BasicView {
public:
    eng::Ref<eng::SceneObject> HC2SC;
    eng::Ref<eng::SceneObject> Glowbug;
    eng::Ref<eng::Slider> ExchangeSlide;
    eng::Ref<eng::RichLabel> HCLabel;
    eng::Ref<eng::RichLabel> SCLabel;
    eng::Ref<eng::Button> BuyButton;
};

}  // namespace VerrinGamePlatform::UI
