#pragma once
// Where the collection rules queue the notice of a set that became available in play. The interface
// root implements it with its slide-down queue; main thread only.
#include <string>

namespace VerrinGamePlatform::Managers {

class ISetUnlockedPanel {
public:
    virtual ~ISetUnlockedPanel() = default;
    // Queues one notice of the newly available set.
    virtual void OpenSetUnlockedPanel(const std::string& setID) = 0;
};

}  // namespace VerrinGamePlatform::Managers
