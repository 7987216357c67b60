#pragma once
// The shop's small dialog (dialog key "SHOP_DIALOG", scene "ShopDialog"): a frame whose blocker fades in
// with its in-animation and out with its out-animation, and two panels of which the dialog manager shows
// one: the exchange of hard for soft currency and the glowbug hire offers. Its entrance waits a frame,
// so the texts the manager set are laid out before the panel slides in; without a blocker or an
// animator it opens and closes without fades.
//
// BuildScene makes the scene by code; the dialog takes no services. Main thread only.
#include "engine/Objects/Ref.h"
#include "platform/UI/BasicView.h"
#include "platform/UI/GlowbugDialog.h"
#include "platform/UI/HC2SCDialog.h"

namespace eng {
class Scene;
}

namespace VerrinGamePlatform::UI {

class ShopDialog : public BasicView {
public:
    static constexpr const char* SceneName = "ShopDialog";
    // The hire offers the built scene has room for.
    static constexpr int GlowbugOffers = 3;
    // The soft-currency piles of the built exchange, smallest first.
    static constexpr int CurrencyPiles = 4;

    eng::Ref<HC2SCDialog> HC2SC;
    eng::Ref<GlowbugDialog> Glowbug;

    static ShopDialog& BuildScene(eng::Scene& scene);

protected:
    void StartView() override;
};

}  // namespace VerrinGamePlatform::UI
