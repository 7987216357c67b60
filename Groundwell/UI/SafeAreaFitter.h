#pragma once
// Fits a panel into the device's safe area by setting its rectangle's anchors to the safe area in
// screen fractions: when it starts, and whenever its rectangle changes size after that. The rectangle is
// the one set, else the one on the same object. It listens by handle while enabled.
#include "engine/Objects/Ref.h"
#include "engine/Scene/Component.h"
#include "engine/Signals/Delegate.h"
#include "engine/UI/UiRect.h"

namespace Quorrel::Groundwell::UI {

class SafeAreaFitter : public eng::Component {
public:
    eng::Ref<eng::UiRect> _rectTransform;

    bool Initialised() const { return _initialised; }

protected:
    void onCreate() override;
    void onEnable() override;
    void onStart() override;
    void onDisable() override;

private:
    void ApplySafeArea();

    bool _initialised = false;
    eng::Ref<eng::UiRect> _listenedRect;
    eng::Delegate<> _sizeHandler;
};

}  // namespace Quorrel::Groundwell::UI
