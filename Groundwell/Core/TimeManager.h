#pragma once
// The game clock: Unix seconds = the server epoch set at login + whole seconds of real time elapsed since
// + a saved debug offset. Every stored time stamp of the game comes from here. Bound once as a single
// instance; main thread only.
#include <cstdint>

#include "engine/Signals/Multicast.h"
#include "engine/Time/DateTime.h"
#include "engine/Time/TimeSpan.h"

namespace Quorrel::Groundwell::Managers {

class TimeManager {
public:
    // The server time given to SetEpoch; negative while the clock is not set. The setter stores only.
    std::int64_t Epoch() const { return _epoch; }
    void set_Epoch(std::int64_t value) { _epoch = value; }
    bool EpochSet() const { return _epoch >= 0; }

    // Sets the server time and re-bases the clock on the real time of this moment.
    void SetEpoch(std::int64_t timestamp);
    std::int64_t GetCurrentUncheatedTimestamp() const;
    std::int64_t GetCurrentTimestamp() const;
    eng::DateTime GetCurrentTime() const;
    // The current time moved forward by the debug offset once more (the offset counts twice here).
    eng::DateTime GetCheatedDateTime() const;
    void SetTimeCheated(std::int64_t timeCheated);
    void AddTimeCheated(eng::TimeSpan extraTimeCheated);
    void Invalidate() { _epoch = -1; }

    eng::Multicast<std::int64_t> OnCheatedTimeChanged;

    // Whole seconds of real time since start, as the engine reports it (a 32-bit float), truncated.
    static std::int64_t RealSecondsSinceStartup();

private:
    std::int64_t _epoch = -1;
    std::int64_t _timeSinceServerTimeSet = 0;
    std::int64_t _timeCheated = 0;
};

}  // namespace Quorrel::Groundwell::Managers
