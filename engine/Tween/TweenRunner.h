#pragma once
// Steps the engine's tweens once per frame (after the routines, before the late update), in creation
// order, each by its own frame time (scaled or not, times its speed). A tween made before that step of
// a frame takes its first step in it; one made during the step (from a callback) in the next frame. A
// tween whose target has gone ends silently: no callbacks, its completion task ends. Owned by the
// Engine; main thread only.
#include <cstddef>
#include <memory>
#include <vector>

namespace eng {

struct Clock;
class Object;
class Tweener;

class TweenRunner {
public:
    TweenRunner();
    ~TweenRunner();
    TweenRunner(const TweenRunner&) = delete;
    TweenRunner& operator=(const TweenRunner&) = delete;

    void add(std::shared_ptr<Tweener> tween);
    void advance(const Clock& clock);
    // Kills the running tweens and sequences of that target; returns how many.
    int kill(const Object& target, bool complete);
    // Tweens and sequences still running (nested ones not counted).
    std::size_t activeCount() const;

private:
    std::vector<std::shared_ptr<Tweener>> tweens_;
};

}  // namespace eng
