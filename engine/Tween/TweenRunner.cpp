#include "engine/Tween/TweenRunner.h"

#include <algorithm>

#include "engine/Objects/Object.h"
#include "engine/Runtime/Clock.h"
#include "engine/Tween/Tweener.h"

namespace eng {

TweenRunner::TweenRunner() = default;

TweenRunner::~TweenRunner() {
    // The callbacks may hold handles of each other's tweens; drop them before the tweens go.
    for (auto& t : tweens_) t->release();
}

void TweenRunner::add(std::shared_ptr<Tweener> tween) {
    tweens_.push_back(std::move(tween));
}

void TweenRunner::advance(const Clock& clock) {
    // Only the tweens there when the step began; callbacks may add more.
    const std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i) {
        std::shared_ptr<Tweener> t = tweens_[i];  // a callback may kill or add tweens
        if (t->killed || t->nested || !t->playing) continue;
        if (t->targetMissing()) {
            t->end(false, true);
            continue;
        }
        t->elapsed += (t->unscaledTime ? clock.unscaledDelta : clock.delta) * t->speed;
        if (!t->goTo(t->elapsed)) {
            t->end(false, true);
            continue;
        }
        if (t->complete) t->end(false, false);
    }
    std::erase_if(tweens_, [](const std::shared_ptr<Tweener>& t) { return t->killed || t->nested; });
}

int TweenRunner::kill(const Object& target, bool complete) {
    const ObjectHandle handle = target.handle();
    int killed = 0;
    // Indexed: completing one may start others.
    for (std::size_t i = 0; i < tweens_.size(); ++i) {
        std::shared_ptr<Tweener> t = tweens_[i];
        if (t->killed || t->nested || !t->hasTarget || !(t->target == handle)) continue;
        t->end(complete, false);
        ++killed;
    }
    return killed;
}

std::size_t TweenRunner::activeCount() const {
    return static_cast<std::size_t>(std::count_if(tweens_.begin(), tweens_.end(),
                                                  [](const auto& t) { return !t->killed && !t->nested; }));
}

}  // namespace eng
