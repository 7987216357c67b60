#pragma once
// The builders of the headless game's two main scenes, made by code as there are no scene files:
//
// - "SplashScene", the start-up scene the login runs in: an interface canvas with the start-up view
//   (VerrinSplashSceneView) and its feedback line; its preload action reports that the splash is up.
//   Given the project's container, it also has the start-up loading bar (LoadingBar) on the project's
//   event bus and localisation, whose fill is reported at each load marker.
// - "GameScene": the game's root object and the interface layer with its loading curtain (a
//   LoadingTransitionController over the whole screen, its leaf anchor at the centre and its touch
//   blocker), which covers the garden while the scene starts. Given the project's container, the scene
//   also has its own container (GameSceneContext, first among the roots), the game's GameManager on the
//   game's root, injected from it, the map's root ("Map", its MapManager over the shipped map, whose
//   layers include the effects layer "8"; the game's marker manager assembles the garden from it), and
//   the layer's StaticInterfaceLayer, whose curtain the manager opens at the end of its start-up; a
//   LoadingCurtainOpener reports the curtain. Without a container there is no manager and no map, and the
//   opener opens the curtain on the scene's second frame.
//
// The builders keep copies of the leaf sprites, the sprite lookups and the report function, and reach the
// project's container through a cell its owner empties when the container goes; a scene already registered
// under either name (a test's own) is kept.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Maths/Vector2.h"
#include "platform/Sprites/ContentSpriteLookups.h"

namespace eng {
class Container;
class Scene;
class SceneDirector;
class SceneObject;
class Sprite;
}  // namespace eng

namespace Glissom::Injection {

class HeadlessScenes {
public:
    using Report = std::function<void(const std::string&)>;
    using Sprites = std::vector<std::shared_ptr<eng::Sprite>>;

    static constexpr const char* LeafAtlasKey =
        "Assets/Glissom/Sprites/GUI/Loading/LoadingLeavesAtlas.spriteatlas";
    // The leaf template's size when the atlas gives no leaves.
    static constexpr eng::Vector2 DefaultLeafSize{200.0f, 200.0f};
    // How many of the nearest off-screen reticled targets get an arrow at once.
    static constexpr int OffScreenIndicatorLimit = 10;

    // Loads the leaf atlas (blocking; a missing atlas leaves the leaves blank, reported) and registers
    // the builders of the scenes not yet registered.
    // The game scene's installer takes the given sprite lookups (empty ones when none are given).
    static void Register(eng::SceneDirector& director, const Report& report,
                         std::weak_ptr<eng::Container*> project = {},
                         const VerrinGamePlatform::Sprites::ContentSpriteLookups& sprites = {});

    static void BuildSplashScene(eng::Scene& scene, const Report& report, eng::Container* project = nullptr);
    static void BuildGameScene(eng::Scene& scene, const Sprites& leafSprites, const Report& report,
                               eng::Container* project = nullptr,
                               const VerrinGamePlatform::Sprites::ContentSpriteLookups& sprites = {});
    // The start-up loading bar under the canvas, on the project's services, and its report.
    static void BuildLoadingBar(eng::SceneObject& canvas, const Report& report, eng::Container& project);
    // The shipped loading facts, "LOADING_FACT_TEXT_01" to "_03".
    static constexpr int FirstFact = 1;
    static constexpr int LastFact = 3;
    // The leaf sprites of the shipped atlas, in its order; none when it does not load.
    static Sprites LoadLeafSprites();
};

}  // namespace Glissom::Injection
