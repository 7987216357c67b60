#include "Groundwell/Core/TimeManager.h"

#include <cmath>
#include <limits>

#include "engine/Core/Engine.h"
#include "engine/Core/Log.h"

namespace Quorrel::Groundwell::Managers {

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
        return now - _timeSinceServerTimeSet;
    }
    return _epoch + now - _timeSinceServerTimeSet;
}

std::int64_t TimeManager::GetCurrentTimestamp() const {
    return GetCurrentUncheatedTimestamp() + _timeCheated;
}

eng::DateTime TimeManager::GetCurrentTime() const {
    return eng::DateTime::UnixEpoch().AddSeconds(GetCurrentUncheatedTimestamp() + _timeCheated);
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
