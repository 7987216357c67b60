#pragma once
// One achievement as the achievement service reads it: its id at the service (named apart from a
// record's own id), its games-service id, its progress and target, and whether the service counts it
// in steps.
#include <cstdint>
#include <string>

namespace Quorrel::Achievements {

class IAchievementItem {
public:
    virtual ~IAchievementItem() = default;

    virtual const std::string& AchievementID() const = 0;
    virtual const std::string& GooglePlayID() const = 0;
    virtual std::int64_t CurrentValue() const = 0;
    virtual void SetCurrentValue(std::int64_t value) = 0;
    virtual int TargetValue() const = 0;
    virtual bool IsGoogleIncremental() const = 0;
};

}  // namespace Quorrel::Achievements
