#pragma once
// The end-of-event summary's statistics for one event type: the harvest counts (hidden when the save
// was migrated during the event, as the counts then miss part of it) and the reward items, each set up
// from the end record in order. Main thread only.
#include <vector>

#include "engine/Objects/Ref.h"
#include "engine/Scene/Component.h"

namespace eng {
class SceneObject;
}
namespace VerrinGamePlatform::Managers {
struct MiniEventEndData;
}
namespace VerrinGamePlatform::Sprites {
class AssetLoader;
}

namespace VerrinGamePlatform::UI {

class MiniEventSummaryStatItem;

class MiniEventTypeSummaryStatsContainer : public eng::Component {
public:
    eng::Ref<eng::SceneObject> _harvestsContainer;
    eng::Ref<eng::SceneObject> _rewardsContainer;
    std::vector<eng::Ref<MiniEventSummaryStatItem>> _statItemTypeLookup;

    // Hands the items their sprite loader.
    void Init(Sprites::AssetLoader* assetLoader);
    void Setup(const Managers::MiniEventEndData& endData);

    // Builds the panel under parent, hidden: the five harvest counts and the milestones, then the two
    // species and the decoration.
    static MiniEventTypeSummaryStatsContainer& Build(eng::SceneObject& parent, const char* name);
};

}  // namespace VerrinGamePlatform::UI
