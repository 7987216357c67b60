#pragma once
// The shapes a tween's progress can take, and the form of a custom one. Main thread only, no state.
#include <functional>

namespace eng {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InSine,
    OutSine,
    InOutSine,
    InBack,
    OutBack,
    InOutBack,
};

// A custom shape: the elapsed time and the duration of one loop, then the overshoot (or amplitude) and
// the period of the tween, which a shape may ignore; answers the eased progress (0 at the start, 1 at the
// end, possibly beyond during the run).
using EaseFunction =
    std::function<float(float time, float duration, float overshootOrAmplitude, float period)>;

// The eased progress of time into duration (a zero duration is at its end). overshoot shapes the Back eases.
float evaluateEase(Ease ease, float time, float duration, float overshoot);

}  // namespace eng
