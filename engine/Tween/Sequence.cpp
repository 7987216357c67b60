#include "engine/Tween/Sequence.h"

#include <utility>
#include <vector>

#include "engine/Logging/Guarded.h"
#include "engine/Runtime/Engine.h"
#include "engine/Tween/TweenRunner.h"
#include "engine/Tween/Tweener.h"

namespace eng {

namespace {

// The time line of a sequence: tweens and callbacks placed at times. Each render puts every tween the
// sequence moved across (in either direction) at its own time, in the order they were placed, and calls
// the callbacks passed going forward.
class SequenceTween final : public Tweener {
public:
    struct Item {
        float at = 0.0f;
        std::shared_ptr<Tweener> tween;
        std::function<void()> callback;
    };

    SequenceTween() { ease = Ease::Linear; }

    float loopDuration() const override { return duration_; }

    bool targetMissing() const override {
        if (Tweener::targetMissing()) return true;
        for (const Item& item : items_)
            if (item.tween && item.tween->targetMissing()) return true;
        return false;
    }

    void place(float at, std::shared_ptr<Tweener> tween) {
        tween->nested = true;
        const float end = at + tween->totalDuration();
        if (end > duration_) duration_ = end;
        lastAt_ = at;
        items_.push_back({at, std::move(tween), {}});
    }
    void placeCallback(float at, std::function<void()> callback) {
        if (at > duration_) duration_ = at;
        items_.push_back({at, nullptr, std::move(callback)});
    }
    void extend(float seconds) { duration_ += seconds; }
    float end() const { return duration_; }
    float lastAt() const { return lastAt_; }

protected:
    bool startup() override { return true; }

    bool render(float loopTime, bool forward) override {
        const float local = forward ? loopTime : duration_ - loopTime;
        // Linear keeps the times exact, so callbacks placed on a frame's time fire in that frame.
        const bool linear = ease == Ease::Linear && !customEase;
        const float now = linear || !(duration_ > 0.0f) ? local : easeAt(local, duration_) * duration_;
        // Indexed: a callback may place more items.
        for (std::size_t i = 0; i < items_.size(); ++i) {
            const float at = items_[i].at;
            if (!items_[i].tween) {
                if (forward && at > last_ && at <= now && items_[i].callback) {
                    auto callback = items_[i].callback;
                    detail::guarded(callback);
                    if (killed) return true;
                }
                continue;
            }
            std::shared_ptr<Tweener> tween = items_[i].tween;
            if (now < at && last_ < at) continue;  // not reached, then or now
            const float total = tween->totalDuration();
            const float childNow = clamp(now - at, total);
            if (last_ >= 0.0f && childNow == clamp(last_ - at, total)) continue;
            tween->elapsed = childNow;
            if (!tween->goTo(childNow)) return false;
            if (killed) return true;
        }
        last_ = now;
        return true;
    }

    void enterLoop() override {
        last_ = -1.0f;
        for (Item& item : items_)
            if (item.tween) item.tween->complete = false;
    }

    void ended() override {
        // Out of the list first: ending one may call back into this sequence.
        std::vector<Item> items = std::move(items_);
        items_.clear();
        for (Item& item : items)
            if (item.tween) item.tween->end(false, true);
    }

    void release() override {
        Tweener::release();
        std::vector<Item> items = std::move(items_);
        items_.clear();
        for (Item& item : items)
            if (item.tween) item.tween->release();
    }

private:
    static float clamp(float t, float total) { return t < 0.0f ? 0.0f : (t > total ? total : t); }

    std::vector<Item> items_;
    float duration_ = 0.0f;
    float lastAt_ = 0.0f;
    float last_ = -1.0f;  // the time rendered last; below 0 before the first render of a loop
};

SequenceTween* sequenceOf(const std::shared_ptr<Tweener>& core) {
    return static_cast<SequenceTween*>(core.get());
}

// A tween can go into one sequence, before it has run, and never into itself.
bool placeable(const std::shared_ptr<Tweener>& sequence, const Tween& tween, Tweener* core) {
    if (!sequence || !tween.valid() || !core || core == sequence.get()) return false;
    return !core->nested && !core->killed && core->elapsed == 0.0f;
}

}  // namespace

Sequence Sequence::create() {
    auto core = std::make_shared<SequenceTween>();
    engine().tweens().add(core);
    return Sequence(std::move(core));
}

Sequence& Sequence::append(const Tween& tween) {
    if (placeable(core_, tween, tween.core_.get()))
        sequenceOf(core_)->place(sequenceOf(core_)->end(), tween.core_);
    return *this;
}

Sequence& Sequence::join(const Tween& tween) {
    if (placeable(core_, tween, tween.core_.get()))
        sequenceOf(core_)->place(sequenceOf(core_)->lastAt(), tween.core_);
    return *this;
}

Sequence& Sequence::insert(float atTime, const Tween& tween) {
    if (placeable(core_, tween, tween.core_.get()))
        sequenceOf(core_)->place(atTime < 0 ? 0 : atTime, tween.core_);
    return *this;
}

Sequence& Sequence::appendInterval(float seconds) {
    if (core_ && seconds > 0.0f) sequenceOf(core_)->extend(seconds);
    return *this;
}

Sequence& Sequence::appendCallback(std::function<void()> callback) {
    if (core_) sequenceOf(core_)->placeCallback(sequenceOf(core_)->end(), std::move(callback));
    return *this;
}

Sequence& Sequence::insertCallback(float atTime, std::function<void()> callback) {
    if (core_) sequenceOf(core_)->placeCallback(atTime < 0 ? 0 : atTime, std::move(callback));
    return *this;
}

}  // namespace eng
