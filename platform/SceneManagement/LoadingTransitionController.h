#pragma once
// The curtain of leaves that covers the screen while the game loads. When it starts it lays copies of the
// leaf template over the whole screen (75 pixels of margin), spaced at half a leaf so neighbours overlap,
// each nudged and scaled at random, and shows the touch blocker. MoveChildren opens it: touch is freed
// and every leaf flies 2500 units outward from the anchor over 2 seconds, hidden when it arrives.
//
// The leaves are children of this component's object; it holds them, the anchor and the blocker by
// handle. The flights are frame-stepped routines of this component. Main thread only.
#include <string>
#include <vector>

#include "engine/Content/AssetDatabase.h"
#include "engine/Maths/Vector2.h"
#include "engine/Objects/Ref.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/SceneObject.h"

namespace VerrinGamePlatform::SceneManagement {

class LoadingTransitionController : public eng::Component {
public:
    // A leaf template: its rectangle's size and what fills each new copy (a LoadingTransitionLeaf on it).
    struct LeafTemplate {
        eng::Vector2 size;
        eng::AssetDatabase::TemplateBuilder build;
        explicit operator bool() const { return static_cast<bool>(build); }
    };

    static constexpr float ScreenMargin = 75.0f;
    static constexpr float PositionJitter = 100.0f;
    static constexpr float FlightDistance = 2500.0f;
    static constexpr float FlightDuration = 2.0f;

    std::vector<eng::Ref<eng::SceneObject>> _leaves;
    eng::Ref<eng::SceneObject> _anchorPoint;
    LeafTemplate _loadingPartTemplate;
    eng::Ref<eng::SceneObject> _touchBlocker;
    bool _buildFromTop = false;

    void MoveChildren();
    // The angle from p1 to p2 in degrees.
    static float GetAngleBetweenPoints(eng::Vector2 p1, eng::Vector2 p2);

protected:
    void onStart() override;

private:
    bool IsSetUp() const;
};

}  // namespace VerrinGamePlatform::SceneManagement
