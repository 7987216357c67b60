/*
 * Plays a looping idle on track 0 and, on a frame timer, a randomly chosen tick on track 1, so the
 * tick does not replace the idle.
 */
#include "platform/UI/Shop/ShopSpinePremDecorUIAnim.h"

#include <string>

#include "engine/Random/Rng.h"
#include "engine/Runtime/Engine.h"
#include "platform/UI/SpineUIAnimation.h"

namespace VerrinGamePlatform::UI {

void ShopSpinePremDecorUIAnim::RefreshDisplay() {
    if (SpineUIAnimation* animation = _spineUIAnimation.get()) animation->PlayLoopAnimation("Idle", 0);
}

void ShopSpinePremDecorUIAnim::OnUpdate() {
    _timeSinceLastTick += eng::engine().time().delta;
    if (_timeSinceLastTick <= ANIMATION_TICK_COOLDOWN) return;
    // Restarting from zero drops the overshoot: a timer at 6.02 s begins again at 0, not 0.02.
    _timeSinceLastTick = 0.0f;
    // The upper bound is exclusive: with the defaults 0 and 3 this is range(1, 4), which gives 1,
    // 2 or 3.
    const int tick = eng::Rng::shared().range(_tickMin + 1, _tickMax + 1);
    if (SpineUIAnimation* animation = _spineUIAnimation.get())
        animation->PlaySingleAnimation("Tick_" + std::to_string(tick), 1);
}

}  // namespace VerrinGamePlatform::UI
