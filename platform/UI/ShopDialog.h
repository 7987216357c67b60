#pragma once
// The shop's small dialog: a root container with two panels, of which the calling dialog shows one: the
// exchange of hard for soft currency and the glowbug hire offers. A basic view.
#include "engine/Objects/Ref.h"
#include "platform/UI/BasicView.h"
#include "platform/UI/GlowbugDialog.h"
#include "platform/UI/HC2SCDialog.h"

namespace VerrinGamePlatform::UI {

class ShopDialog : public BasicView {
public:
    eng::Ref<HC2SCDialog> HC2SC;
    eng::Ref<GlowbugDialog> Glowbug;
};

}  // namespace VerrinGamePlatform::UI
