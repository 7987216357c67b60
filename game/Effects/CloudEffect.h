#pragma once
// The clouds that drift across the garden from left to right, each on its own crossing: a random size,
// height, depth, speed and (nine times in ten) a visible alpha; the first crossing starts at a random x,
// every later one at -70, and each ends at 70. Made by the world's set-up from a map marker; it runs
// until the scene goes. Main thread only.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Injection/Factory.h"
#include "engine/Objects/Ref.h"
#include "engine/Rendering/SpriteRenderer.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/SceneObject.h"

namespace Glissom::Effects {

class CloudEffect : public eng::Component {
public:
    class Factory : public eng::Factory<CloudEffect> {};

    static constexpr float EntryX = -70.0f;
    static constexpr float ExitX = 70.0f;
    // A speed factor f crosses the whole width in f seconds.
    static constexpr float Width = ExitX - EntryX;
    static constexpr float VisibleChance = 0.9f;

    std::vector<eng::Ref<eng::SceneObject>> clouds;
    // Each cloud's renderer by its object's instance id.
    std::unordered_map<std::int32_t, eng::Ref<eng::SpriteRenderer>> cloudRenderers;

    // The layer is where the marker sat; the clouds move in their own parent's space.
    void StartCloudEffect(const std::string& layerID);
    void ApplyCloudMovement(eng::SceneObject& cloud, bool setStartPos);
};

}  // namespace Glissom::Effects
