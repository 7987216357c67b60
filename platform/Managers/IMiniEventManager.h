#pragma once
// What the platform reads of the mini-event rules. The mini-event manager implements it; main thread
// only.
#include <string>

namespace VerrinGamePlatform::Managers {

class IMiniEventManager {
public:
    virtual ~IMiniEventManager() = default;
    virtual bool IsCurrentMiniEventSet(const std::string& setID) const = 0;
    virtual bool IsNextMiniEventSet(const std::string& setID) const = 0;
};

}  // namespace VerrinGamePlatform::Managers
