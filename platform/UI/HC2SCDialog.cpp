#include "platform/UI/HC2SCDialog.h"

#include <algorithm>
#include <cstddef>

namespace VerrinGamePlatform::UI {

void HC2SCDialog::SetUpBuyButtonInteractableStatus(bool interactable) {
    if (eng::Button* buy = BuyButton.get()) buy->interactable = interactable;
}

void HC2SCDialog::CheckToUpdateCurrencyImage(float value) {
    eng::Image* image = currencyImage.get();
    if (image == nullptr || currencySprites.empty()) return;
    const float share = std::clamp(value, 0.0f, 1.0f) * static_cast<float>(currencySprites.size());
    const std::size_t index = std::min(static_cast<std::size_t>(share), currencySprites.size() - 1);
    image->sprite = currencySprites[index];
}

}  // namespace VerrinGamePlatform::UI
