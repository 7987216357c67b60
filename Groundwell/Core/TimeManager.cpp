#include "Groundwell/Core/TimeManager.h"

#include <cmath>
#include <limits>

#include "engine/Logging/Log.h"
#include "engine/Runtime/Engine.h"

namespace Quorrel::Groundwell::Managers {

namespace {
// Clock sums wrap around like the runtime's unchecked 64-bit arithmetic: an infinite reading stands as
// the smallest value, and taking the start time off it must not overflow.
std::int64_t wrappingSum(std::int64_t a, std::int64_t b, std::int64_t minus = 0) {
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) + static_cast<std::uint64_t>(b) -
                                     static_cast<std::uint64_t>(minus));
}
}  // namespace

std::int64_t TimeManager::RealSecondsSinceStartup() {
    float seconds = eng::engine().time().realtimeSinceStartup();
    // Truncation toward zero; a reading that does not fit (infinite) is the smallest value.
    constexpr float limit = 9.2233720368547758e18f;
    if (!std::isfinite(seconds) || seconds >= limit || seconds < -limit)
        return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(seconds);
}

void TimeManager::SetEpoch(std::int64_t timestamp) {
    _epoch = timestamp;
    _timeSinceServerTimeSet = RealSecondsSinceStartup();
}

std::int64_t TimeManager::GetCurrentUncheatedTimestamp() const {
    std::int64_t now = RealSecondsSinceStartup();
    if (_epoch < 0) {
        eng::logWarning("Epoch has not been set, time will be invalid.");
        return wrappingSum(now, 0, _timeSinceServerTimeSet);
    }
    return wrappingSum(_epoch, now, _timeSinceServerTimeSet);
}

std::int64_t TimeManager::GetCurrentTimestamp() const {
    return wrappingSum(GetCurrentUncheatedTimestamp(), _timeCheated);
}

eng::DateTime TimeManager::GetCurrentTime() const {
    return eng::DateTime::UnixEpoch().AddSeconds(GetCurrentTimestamp());
}

eng::DateTime TimeManager::GetCheatedDateTime() const {
    return GetCurrentTime().AddSeconds(_timeCheated);
}

void TimeManager::SetTimeCheated(std::int64_t timeCheated) {
    _timeCheated = timeCheated;
    OnCheatedTimeChanged(_timeCheated);
}

void TimeManager::AddTimeCheated(eng::TimeSpan extraTimeCheated) {
    // Whole seconds toward zero: -90.7 s takes off 90.
    _timeCheated += extraTimeCheated.Ticks() / eng::TimeSpan::TicksPerSecond;
    OnCheatedTimeChanged(_timeCheated);
}

}  // namespace Quorrel::Groundwell::Managers
