#pragma once
// A panel for buying soft currency with hard currency, as its template lays it out: the parts only. The
// exchange itself is the HC-to-SC dialog's; nothing looks this panel up. Main thread only.
#include <functional>

#include "engine/Objects/Ref.h"
#include "engine/UI/Image.h"
#include "engine/UI/RichLabel.h"
#include "engine/UI/Slider.h"
#include "platform/UI/InterfaceButton.h"
#include "platform/UI/UIViewVGP.h"

namespace VerrinGamePlatform::UI {

class BuySCPanelView : public UIViewVGP {
public:
    eng::Ref<eng::Image> background, icon;
    eng::Ref<eng::RichLabel> title, buyLabel, forLabel, SCValue, HCValue;
    eng::Ref<eng::Slider> slider;
    eng::Ref<eng::SceneObject> textContainer;
    eng::Ref<InterfaceButton> buyButton;
    std::function<void(float)> OnSliderValueChanged;
};

}  // namespace VerrinGamePlatform::UI
