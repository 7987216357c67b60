#pragma once
// What the entity base injects of managers that the game does not build yet, answering as a garden
// without them: no nectar clumps to pick up, no mini event or calendar event running, no decorations
// owned, and nothing to ask of summons or remarkables. The game's installer binds it for each of these
// that nothing else answers for, so the world's entities can be made. A plain object; main thread only.
#include <optional>
#include <string>
#include <vector>

#include "platform/Managers/IDecorationManager.h"
#include "platform/Managers/IEventManager.h"
#include "platform/Managers/IMiniEventManager.h"
#include "platform/Managers/IPollenManager.h"
#include "platform/Managers/IRemarkableManager.h"
#include "platform/Managers/ISummonManager.h"

namespace Glissom::Managers {

class EntityServicesStandIn : public VerrinGamePlatform::Managers::IPollenManager,
                              public VerrinGamePlatform::Managers::ISummonManager,
                              public VerrinGamePlatform::Managers::IRemarkableManager,
                              public VerrinGamePlatform::Managers::IMiniEventManager,
                              public VerrinGamePlatform::Managers::IEventManager,
                              public VerrinGamePlatform::Managers::IDecorationManager {
public:
    void CheckPickupWithEntity(VerrinGamePlatform::Entities::GameEntity& entity) override;
    bool IsCurrentMiniEventSet(const std::string& setID) const override;
    bool IsNextMiniEventSet(const std::string& setID) const override;
    std::optional<std::vector<std::string>> GetEventSetFlowerIDs() const override;
    std::optional<std::string> GetEventTypeForSetID(const std::string& setID) const override;
    std::optional<std::string> GetDecorSetByID(const std::string& decorID) const override;
    bool GetIsDecorOwned(const std::string& decorID) const override;
};

}  // namespace Glissom::Managers
