#pragma once
#include <cstdint>

namespace eng {

// The engine's frame clock, advanced by Engine::tick. Read it through engine().time().
struct Clock {
    std::int64_t frameCount = 0;
    float delta = 0;          // scaled length of this frame
    float unscaledDelta = 0;  // real length of this frame
    float timeScale = 1;      // 0 pauses scaled time and scaled waits
    double time = 0;          // scaled seconds since start
    double realtime = 0;      // real seconds since start
    double sinceSceneLoad = 0;
    float fixedDelta = 0.02f;
    double fixedAccumulator = 0;
    int targetFrameRate = -1;

    // The real time as the 32-bit float the engine reports it in.
    float realtimeSinceStartup() const { return static_cast<float>(realtime); }
};

}  // namespace eng
