/*
 * Turns the slider's value into one of the listed pictures and sets whether the buy button reacts.
 * CheckToUpdateCurrencyImage makes sure the list is not empty and gets an index within it, which
 * ShowCurrencyImage then uses unchecked.
 */
#include "platform/UI/HC2SCDialog.h"

#include <algorithm>
#include <cstddef>

#include "engine/Scene/SceneObject.h"
#include "engine/UI/UiRect.h"

namespace VerrinGamePlatform::UI {

void HC2SCDialog::SetUpBuyButtonInteractableStatus(bool interactable) {
    if (eng::Button* buy = BuyButton.get()) buy->interactable = interactable;
}

int HC2SCDialog::CurrencyImageIndex(float slideValue, int count) {
    if (count <= 0 || !(slideValue > 0.0f)) return 0;
    if (slideValue >= 1.0f) return count - 1;
    // Whole percents in whole steps: with 3 pictures a step is 33, so 99 % would name a fourth picture.
    const int step = std::max(100 / count, 1);
    // With 3 pictures, 0.5 gives 50 / 33 = 1, while 0.99 gives 99 / 33 = 3, which the last line
    // lowers to 2.
    const int percent = static_cast<int>(slideValue * 100.0f);
    if (percent < step) return 0;
    return std::min(percent / step, count - 1);
}

void HC2SCDialog::CheckToUpdateCurrencyImage(float slideValue) {
    eng::Image* image = CurrencyImage.get();
    if (image == nullptr || CurrencyImages.empty()) return;
    ShowCurrencyImage(*image, CurrencyImageIndex(slideValue, static_cast<int>(CurrencyImages.size())));
}

void HC2SCDialog::ShowCurrencyImage(eng::Image& image, int index) {
    const std::shared_ptr<eng::Sprite>& sprite = CurrencyImages[static_cast<std::size_t>(index)];
    // The sprite is compared as well as the index, so a list entry replaced at the same index is
    // still shown.
    if (index == _currentIntIndex && image.sprite == sprite) return;
    _currentIntIndex = index;
    image.sprite = sprite;
    if (!sprite) return;
    if (eng::UiRect* rect = image.sceneObject().getComponent<eng::UiRect>())
        rect->setSizeDelta(sprite->pixelSize());
}

}  // namespace VerrinGamePlatform::UI
