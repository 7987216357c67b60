#pragma once
// The builders of the headless game's two main scenes, made by code as there are no scene files:
//
// - "SplashScene", the start-up scene the login runs in: an interface canvas with the start-up view
//   (VerrinSplashSceneView) and its feedback line; its preload action reports that the splash is up.
// - "GameScene": the game's root object and the interface layer with its loading curtain (a
//   LoadingTransitionController over the whole screen, its leaf anchor at the centre and its touch
//   blocker), which covers the garden while the scene starts and is opened by a LoadingCurtainOpener,
//   the headless stand-in for the end of the game's start-up sequence.
//
// The builders keep copies of the leaf sprites and of the report function, nothing else; a scene already
// registered under either name (a test's own) is kept.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Core/Vector2.h"

namespace eng {
class Scene;
class SceneDirector;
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

    // Loads the leaf atlas (blocking; a missing atlas leaves the leaves blank, reported) and registers
    // the builders of the scenes not yet registered.
    static void Register(eng::SceneDirector& director, const Report& report);

    static void BuildSplashScene(eng::Scene& scene, const Report& report);
    static void BuildGameScene(eng::Scene& scene, const Sprites& leafSprites, const Report& report);
    // The leaf sprites of the shipped atlas, in its order; none when it does not load.
    static Sprites LoadLeafSprites();
};

}  // namespace Glissom::Injection
