#pragma once
// The reward path of the mini-event menu's reward page: its 16 nodes in path order, node i bound to
// reward node i of the reward rules, laid out in a serpentine (four one way, a turn down, three back, a
// turn, three forward, a turn and three back) with the segment behind each node turned to match.
// Main thread only.
#include <array>
#include <string>
#include <vector>

#include "engine/Injection/Deps.h"
#include "engine/Injection/Optional.h"
#include "engine/Objects/Ref.h"
#include "engine/Scene/Component.h"

namespace eng {
class SceneObject;
}
namespace VerrinGamePlatform::Managers {
class MiniEventManager;
}

namespace VerrinGamePlatform::UI {

class MiniEventRewardPathNode;

class MiniEventRewardPathBlock : public eng::Component {
public:
    // The z rotation in degrees of the segment behind each node.
    static constexpr std::array<int, 16> NODE_BACK_PATH_ROTATIONZ = {0,   0, 0, 0, -90, 180, 180, 180,
                                                                     -90, 0, 0, 0, -90, 180, 180, 180};

    // Our layout of the path and its 16 nodes under the parent.
    static MiniEventRewardPathBlock& Build(eng::SceneObject& parent, const std::string& name);

    std::vector<eng::Ref<MiniEventRewardPathNode>> RewardNodes;

    using Inject = eng::Deps<eng::Optional<Managers::MiniEventManager>>;
    void Init(Managers::MiniEventManager* miniEventManager);

    // Binds node i to reward node i and refreshes it.
    void BindNodeData();
    void InitPathPositions();
    void RefreshBlock();

private:
    Managers::MiniEventManager* _miniEventManager = nullptr;
};

}  // namespace VerrinGamePlatform::UI
