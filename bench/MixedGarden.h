#pragma once
// The headless game in the shipped garden with every room open and a mix of creatures made as play
// makes them, each with its real collaborators: per ten, 1 egg, 2 caterpillars, 2 pupae and 5
// butterflies, spread over the rooms and the species. The eggs, caterpillars and pupae wait their
// species' time from now (the garden is past the tutorial, whose first eggs wait a few seconds). A busy
// garden's butterflies are half ready to pay (they head for the perches and stay there) and half waiting
// their time (they hover and fly between rooms); in an idle garden every creature waits: the butterflies are
// all ready and settle on the perches. Shared by the benchmarks.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Groundwell/Core/TimeManager.h"
#include "bench/Main.h"
#include "engine/Camera/Camera.h"
#include "engine/Http/CurlHttpClient.h"
#include "engine/Http/HttpClient.h"
#include "engine/Injection/Container.h"
#include "engine/Runtime/Engine.h"
#include "engine/Scene/SceneDirector.h"
#include "engine/Scene/SceneObject.h"
#include "game/Entities/EggEntity.h"
#include "game/Entities/MothEntity.h"
#include "game/Injection/GameSceneContext.h"
#include "game/Injection/HeadlessGame.h"
#include "game/Managers/GameMarkerManager.h"
#include "platform/Data/Reference.h"
#include "platform/Managers/RoomManager.h"

namespace bench {

namespace fs = std::filesystem;

constexpr double kFrame = 1.0 / 60.0;

// A fresh folder under the system's temporary one, removed by the caller; empty when none was made.
inline fs::path FreshFolder(const std::string& name) {
    std::string pattern = (fs::temp_directory_path() / (name + "-XXXXXX")).string();
    if (!mkdtemp(pattern.data())) return {};
    return pattern;
}

inline eng::Engine::Options EngineIn(const fs::path& data) {
    eng::Engine::Options options;
    options.deterministic = true;
    options.echoLogToStderr = std::getenv("GLISSOM_BENCH_LOG") != nullptr;
    options.dataFolder = data;
    options.contentFolder = GLISSOM_CONTENT_DIR;
    return options;
}

inline eng::Container* SceneOf(eng::Engine& engine) {
    auto* context = engine.sceneDirector().findFirstActiveComponent<Glissom::Injection::GameSceneContext>();
    return context != nullptr ? context->SceneContainer() : nullptr;
}

enum class Kind { Egg, Caterpillar, Pupa, Butterfly };

// The kind of the i-th creature: per ten, 1 egg, 2 caterpillars, 2 pupae, 5 butterflies.
inline Kind KindOf(int i) {
    const int k = i % 10;
    return k == 0 ? Kind::Egg : k < 3 ? Kind::Caterpillar : k < 5 ? Kind::Pupa : Kind::Butterfly;
}

struct Made {
    std::vector<VerrinGamePlatform::Entities::GameEntity*> creatures;
    std::vector<Glissom::Entities::MothEntity*> butterflies;
    std::string error;
};

// Opens every room, then makes the creatures (started by the next frame) in the game scene: the mix, or
// butterflies only.
inline Made MakeCreatures(eng::Container& scene, int count, bool butterfliesOnly = false) {
    Made made;
    auto& rooms = scene.resolve<VerrinGamePlatform::Managers::RoomManager>();
    std::vector<std::string> closed;
    for (const auto& room : rooms.GetRoomMap())
        if (!room->IsOpen) closed.push_back(room->RoomID);
    for (const std::string& room : closed) rooms.OnRoomOpenedHandle(room);
    const auto species = scene.resolve<VerrinGamePlatform::Data::Reference>().GetAllSpeciesIDs(false);
    const auto& open = rooms.GetRoomMap();
    if (species.empty() || open.empty()) {
        made.error = "no species or rooms";
        return made;
    }
    auto& markers = scene.resolve<Glissom::Managers::GameMarkerManager>();
    for (int i = 0; i < count; ++i) {
        const eng::Vector3 at = open[static_cast<std::size_t>(i) % open.size()]->Position3D;
        const std::string& id = species[static_cast<std::size_t>(i) % species.size()];
        const std::int32_t creature = 9000 + i;
        VerrinGamePlatform::Entities::GameEntity* one = nullptr;
        switch (butterfliesOnly ? Kind::Butterfly : KindOf(i)) {
            case Kind::Egg:
                one = markers.CreateNewEgg(at, id);
                break;
            case Kind::Caterpillar:
                one = markers.CreateNewCaterpillar(at, id, 0.0f, std::nullopt, std::nullopt, creature);
                break;
            case Kind::Pupa:
                one = markers.CreateNewPupa(at, id, 0.0f, std::nullopt, std::nullopt, creature);
                break;
            case Kind::Butterfly:
                one = markers.CreateNewMoth(at, id, 0.0f, std::nullopt, std::nullopt, creature);
                if (auto* moth = dynamic_cast<Glissom::Entities::MothEntity*>(one))
                    made.butterflies.push_back(moth);
                break;
        }
        if (one == nullptr) {
            made.error = "a creature was not made";
            return made;
        }
        made.creatures.push_back(one);
    }
    return made;
}

// Every creature waits its time from now; a butterfly that is ready waits for nothing.
inline void SetTimers(eng::Container& scene, const Made& made, bool allButterfliesReady) {
    auto& reference = scene.resolve<VerrinGamePlatform::Data::Reference>();
    const std::int64_t now =
        scene.resolve<Quorrel::Groundwell::Managers::TimeManager>().GetCurrentTimestamp();
    for (auto* creature : made.creatures) {
        creature->data.lastTimeStamp = now;
        // The garden is past the tutorial: an egg waits its species' time, not the first egg's few seconds.
        if (dynamic_cast<Glissom::Entities::EggEntity*>(creature) != nullptr)
            creature->waitTime =
                reference.GetWaitTimeForEgg(creature->data.speciesIdentifier.value_or(""), true, false);
    }
    for (std::size_t i = 0; i < made.butterflies.size(); ++i) {
        Glissom::Entities::MothEntity& moth = *made.butterflies[i];
        const bool ready = allButterfliesReady || i % 2 == 0;
        moth.waitTime =
            reference.GetWaitTimeForSpecies(moth.data.speciesIdentifier.value_or(""), moth.data.currLevel);
        moth.data.lastTimeStamp = ready ? 0 : now;
    }
    for (auto* creature : made.creatures) creature->UpdateTimeLeft();
}

// A garden living in a game of its own, in a data folder of its own. Headless, the game has no camera
// unless asked, and so nothing on screen: `seen` adds the main camera a played run has, which the
// camera manager places at the garden's start.
struct LivingGarden {
    fs::path root;
    std::unique_ptr<eng::Engine> engine;
    std::unique_ptr<Glissom::Injection::HeadlessGame> game;
    Made made;
    std::string error;

    LivingGarden(int creatures, bool idle, bool butterfliesOnly = false, bool seen = false) {
        root = FreshFolder("glissom-world");
        if (root.empty()) {
            error = "no temporary folder";
            return;
        }
        engine = std::make_unique<eng::Engine>(EngineIn(root));
        eng::setHttpClient(std::make_unique<eng::CurlHttpClient>());
        if (seen) {
            eng::SceneObject& camera = engine->createObject("Main Camera");
            engine->sceneDirector().keepAcrossLoads(camera);
            camera.addComponent<eng::Camera>();
        }
        game =
            std::make_unique<Glissom::Injection::HeadlessGame>(Glissom::Injection::HeadlessGame::Options{});
        if (!game->Build() || !game->RunToGameScene(60.0)) {
            error = "the boot did not reach the game scene";
            return;
        }
        eng::Container* scene = SceneOf(*engine);
        if (scene == nullptr) {
            error = "no game scene container";
            return;
        }
        made = MakeCreatures(*scene, creatures, butterfliesOnly);
        if (!made.error.empty()) {
            error = made.error;
            return;
        }
        engine->tick(kFrame);
        SetTimers(*scene, made, idle);
        // Let the garden settle into its mix of hovering, flying and perching.
        const int settleFrames = Smoke() ? 60 : 600;
        for (int frame = 0; frame < settleFrames; ++frame) engine->tick(kFrame);
    }

    ~LivingGarden() {
        game.reset();
        engine.reset();
        std::error_code ec;
        if (!root.empty()) fs::remove_all(root, ec);
    }
};

}  // namespace bench
