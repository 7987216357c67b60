#pragma once
// The shop dialog's exchange panel: a slider from 0 to 1, the hard and soft amounts, the buy button, and
// the soft-currency picture, which grows with the amount chosen: the scene lists its pictures from the
// smallest pile to the largest, each taking an equal whole share of the slider's hundred steps.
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
    eng::Ref<eng::Image> CurrencyImage;
    std::vector<std::shared_ptr<eng::Sprite>> CurrencyImages;
    // The picture shown last; -1 before the first.
    int _currentIntIndex = -1;

    void SetUpBuyButtonInteractableStatus(bool interactable);
    // 0 (and below) shows the first picture, 1 (and above) the last; between them the share of the
    // slider's whole percent, never past the last picture when the pictures do not divide 100 evenly.
    void CheckToUpdateCurrencyImage(float slideValue);
    // The picture index a slider value picks among count pictures.
    static int CurrencyImageIndex(float slideValue, int count);

private:
    // Sets the picture and its native size when it is not the one shown.
    void ShowCurrencyImage(eng::Image& image, int index);
};

}  // namespace VerrinGamePlatform::UI
