#pragma once
// The shop dialog's exchange panel: a slider from 0 to 1, the hard and soft amounts, the buy button, and
// the soft-currency picture, which grows with the amount chosen: the scene lists its pictures from the
// smallest pile to the largest, each taking an equal share of the slider.
#include <memory>
#include <vector>

#include "engine/Objects/Ref.h"
#include "engine/Scene/Component.h"
#include "engine/Sprites/Sprite.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/RichLabel.h"
#include "engine/UI/Slider.h"

namespace VerrinGamePlatform::UI {

class HC2SCDialog : public eng::Component {
public:
    eng::Ref<eng::Slider> ExchangeSlide;
    eng::Ref<eng::RichLabel> HCLabel;
    eng::Ref<eng::RichLabel> SCLabel;
    eng::Ref<eng::Button> BuyButton;
    // May be absent, or have no pictures.
    eng::Ref<eng::Image> currencyImage;
    std::vector<std::shared_ptr<eng::Sprite>> currencySprites;

    void SetUpBuyButtonInteractableStatus(bool interactable);
    // Shows the picture of the slider value's share (values outside 0 to 1 take the nearer end).
    void CheckToUpdateCurrencyImage(float value);
};

}  // namespace VerrinGamePlatform::UI
