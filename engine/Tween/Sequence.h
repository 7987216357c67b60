#pragma once
// A tween made of tweens and callbacks on one time line: appended one after the other, joined to start
// with the last one, or inserted at a time; intervals and callbacks in between. The tweens placed in it
// stop running on their own and play as the sequence passes them (their own callbacks included). Made
// playing; `pause()` right after create() holds it until `play()`. Its speed may change while it plays.
// Ends silently when a target of its tweens (or its own) goes. Main thread only.
#include <functional>

#include "engine/Tween/Tween.h"

namespace eng {

class Sequence : public Tween {
public:
    Sequence() = default;
    static Sequence create();

    Sequence& append(const Tween& tween);
    // Starts with the tween appended, inserted or joined last.
    Sequence& join(const Tween& tween);
    Sequence& insert(float atTime, const Tween& tween);
    Sequence& appendInterval(float seconds);
    Sequence& appendCallback(std::function<void()> callback);
    Sequence& insertCallback(float atTime, std::function<void()> callback);

private:
    explicit Sequence(std::shared_ptr<Tweener> core) : Tween(std::move(core)) {}
};

}  // namespace eng
