#pragma once
// One arrow of the off-screen indicator panel: placed at the screen's edge and turned towards its target
// while the target is off screen, its image pulsing in a looping sequence; hidden otherwise, or while the
// panel hides every arrow, and then without a pulse. Made for one target by its factory, from the panel's
// indicator template. Main thread only; the pulse belongs to the engine's tweens and is killed with the view.
#include <string>

#include "engine/Injection/Factory.h"
#include "engine/Maths/Vector2.h"
#include "engine/Objects/Ref.h"
#include "engine/Scene/Component.h"
#include "engine/Tween/Sequence.h"
#include "engine/UI/Image.h"
#include "platform/HUD/IOffScreenIndicatorView.h"

namespace VerrinGamePlatform::HUD {

class OffScreenIndicatorView : public eng::Component, public IOffScreenIndicatorView {
public:
    class Factory : public eng::Factory<OffScreenIndicatorView> {
    public:
        // A view needs its target: this form refuses (InvalidOperationException).
        OffScreenIndicatorView& Create() override;
        // A view named after its target, hidden or not as the panel says.
        OffScreenIndicatorView& Create(eng::SceneObject& indicatorTarget, bool hideIndicator);
    };

    // The name a view of the target takes.
    static std::string NameFor(const eng::SceneObject& indicatorTarget);

    eng::Ref<eng::Image> arrowImage;
    bool HideIndicator = false;

    void CleanUp() override;
    void UpdateIndicator(bool isOnScreen, eng::Vector2 newScreenPosition, eng::Vector2 facingDirection) override;
    bool Pulsing() const { return pulseSequence.valid() && pulseSequence.isActive(); }

protected:
    void onDestroy() override;

private:
    void KillPulse();

    eng::Sequence pulseSequence;
};

}  // namespace VerrinGamePlatform::HUD
