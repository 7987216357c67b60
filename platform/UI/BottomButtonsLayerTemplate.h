#pragma once
// The bottom bar of the heads-up display (the interface root's home layer), as far as the root uses it
// until the heads-up display is built: the shop button's attention badge, recomputed each time the bar
// comes back. Whether the shop has news is the shop's to say; without an answer the badge is hidden.
#include <functional>

#include "engine/Objects/Ref.h"
#include "engine/Scene/SceneObject.h"
#include "platform/UI/StaticInterfaceContainer.h"

namespace VerrinGamePlatform::UI {

class BottomButtonsLayerTemplate : public StaticInterfaceContainer {
public:
    eng::Ref<eng::SceneObject> shopAttentionBadge;
    std::function<bool()> ShopHasNews;

    void CalculateShopButtonsAttentionBadge() {
        if (eng::SceneObject* badge = shopAttentionBadge.get()) badge->setActive(ShopHasNews && ShopHasNews());
    }
};

}  // namespace VerrinGamePlatform::UI
