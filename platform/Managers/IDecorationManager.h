#pragma once
// What the platform reads of the decoration manager. The game's rules implement it; main thread only.
#include <memory>
#include <optional>
#include <string>

namespace VerrinGamePlatform::Data {
class DecorationItem;
}

namespace VerrinGamePlatform::Managers {

class IDecorationManager {
public:
    virtual ~IDecorationManager() = default;
    // The id of the decoration's set; nothing for an empty id or a decoration that is not found.
    virtual std::optional<std::string> GetDecorSetByID(const std::string& decorID) const = 0;
    virtual bool GetIsDecorOwned(const std::string& decorID) const = 0;
    // The book's decoration groups that can be claimed; 0 when the book does not count them.
    virtual int GetUnclaimedDecorationRewardCount() const = 0;
    // The set's tier-3 decoration (the first set-perfect-during-event record of the set); null when it
    // has none, or for an implementation that holds no decoration records.
    virtual std::shared_ptr<Data::DecorationItem> GetTier3DecorForSetID(const std::string& /*setID*/) const {
        return nullptr;
    }
};

}  // namespace VerrinGamePlatform::Managers
