#pragma once
// What the platform reads of the decoration manager. The game's rules implement it; main thread only.
#include <optional>
#include <string>

namespace VerrinGamePlatform::Managers {

class IDecorationManager {
public:
    virtual ~IDecorationManager() = default;
    // The id of the decoration's set; nothing for an empty id or a decoration that is not found.
    virtual std::optional<std::string> GetDecorSetByID(const std::string& decorID) const = 0;
    virtual bool GetIsDecorOwned(const std::string& decorID) const = 0;
    // The book's decoration groups that can be claimed; 0 when the book does not count them.
    virtual int GetUnclaimedDecorationRewardCount() const = 0;
};

}  // namespace VerrinGamePlatform::Managers
