#pragma once
// One item place inside a customer order card: the icon of an item the order asks for, ticked and
// dimmed once served. Only a served item can be tapped, which reports the place's own position in the
// card (the card decides what to give back). Main thread only.
#include <memory>
#include <string>

#include "engine/Maths/Vector2.h"
#include "engine/Objects/Ref.h"
#include "engine/Scene/Component.h"
#include "engine/Signals/Multicast.h"

namespace eng {
class Button;
class Image;
class SceneObject;
class Sprite;
}  // namespace eng
namespace VerrinGamePlatform::Particles {
class UIParticles;
}

namespace VerrinGamePlatform::UI {

class MiniEventOrderItemDisplay : public eng::Component {
public:
    eng::Ref<eng::Image> _icon;
    eng::Ref<eng::Image> _shadow;
    eng::Ref<eng::SceneObject> _tick;
    eng::Ref<Particles::UIParticles> _uiParticles;
    eng::Ref<eng::Image> _rays;
    eng::Ref<eng::Button> _button;
    float _CompletedAlpha = 0.5f;
    // The place's position in its card.
    eng::Multicast<int> OnOrderItemPressed;
    int itemIndex = 0;

    void SetIcon(std::shared_ptr<eng::Sprite> sprite);
    void SetCompleted(bool completed);
    void DisableRefundButton();
    // The served effect: the burst and the rays.
    void HandleItemFilled();
    void OnItemTapped();
    bool Completed() const { return _completed; }
    int FilledEffects() const { return _filledEffects; }

    // The effects the order widgets share: the rays fade in over 0.5 s and, 1 s after that began, out
    // over 0.5 s, as routines of `owner`; a burst is replayed from its defaults (switched off,
    // initialised at zero, switched on). A missing burst or rays plays nothing.
    static void FlashRays(eng::Component& owner, const eng::Ref<eng::Image>& rays);
    static bool ReplayBurst(const eng::Ref<Particles::UIParticles>& burst);

    // A place of our layout under the parent: shadow, icon, tick, rays, burst and the tap button.
    static MiniEventOrderItemDisplay& Build(eng::SceneObject& parent, const std::string& name,
                                            eng::Vector2 anchor);

protected:
    void onDisable() override;

private:
    bool _completed = false;
    int _filledEffects = 0;
};

}  // namespace VerrinGamePlatform::UI
