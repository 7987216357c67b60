#pragma once
// The headless game in the shipped garden with every room open and a mix of creatures made as play
// makes them, each with its real collaborators: per ten, 1 egg, 2 caterpillars, 2 pupae and 5
// butterflies, spread over the rooms and the species. The eggs, caterpillars and pupae wait their
// species' time from now (the garden is past the tutorial, whose first eggs wait a few seconds). A busy
// garden's butterflies are half ready to pay (they head for the perches, the 18 the shipped garden has,
// and the rest hover and bob) and half waiting their time (they hover and fly between rooms); in an idle
// garden every creature waits: the butterflies are all ready and each settles on a perch of its own, so
// its garden's perch rows give the map's branches a perch for every butterfly. Shared by the benchmarks.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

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

inline eng::Engine::Options EngineIn(const fs::path& data, const fs::path& content = GLISSOM_CONTENT_DIR) {
    eng::Engine::Options options;
    options.deterministic = true;
    options.echoLogToStderr = std::getenv("GLISSOM_BENCH_LOG") != nullptr;
    options.dataFolder = data;
    options.contentFolder = content;
    return options;
}

// A copy of the shipped content in `folder` whose perch rows give the map's moth markers at least
// `perches` perches in all (the shipped garden has 18): each marker symbol with moth rows gets more, on
// rings about its marker, so every marker of the symbol gains them in its own room. The map, and so the
// rooms and every other slot, stay as shipped. Gives the error, or empty.
inline std::string CopyContentWithPerches(const fs::path& folder, int perches) {
    std::error_code ec;
    fs::copy(GLISSOM_CONTENT_DIR, folder, fs::copy_options::recursive, ec);
    if (ec) return "the content was not copied: " + ec.message();
    const auto read = [](const fs::path& path) {
        std::ifstream in(path);
        return nlohmann::json::parse(in, nullptr, false);
    };
    const fs::path rowsPath = folder / "Database" / "PerchData.json";
    nlohmann::json rows = read(rowsPath);
    const nlohmann::json map = read(folder / "Data" / "MapData" / "mapData.json");
    if (rows.is_discarded() || !rows.contains("_items") || map.is_discarded() || !map.contains("MapItemData"))
        return "the perch rows or the map did not read";
    std::map<std::string, int> rowsOf;  // moth rows by marker symbol
    int lastID = 0;
    for (const auto& row : rows["_items"]) {
        lastID = std::max(lastID, row.value("id", 0));
        if (row.value("slotID", "") == "moth") ++rowsOf[row.value("markerID", "")];
    }
    std::map<std::string, int> markersOf;
    int have = 0, markers = 0;
    for (const auto& item : map["MapItemData"])
        if (const auto found = rowsOf.find(item.value("SymbolID", "")); found != rowsOf.end()) {
            ++markersOf[found->first];
            have += found->second;
            ++markers;
        }
    if (markers == 0) return "the map has no moth marker with perch rows";
    const int more = std::max(0, (perches - have + markers - 1) / markers);
    for (const auto& [symbol, count] : markersOf)
        for (int k = 0; k < more; ++k) {
            // Rings of 16, one inside the other, so neighbouring perches keep apart.
            const float angle = static_cast<float>(k % 16) * 0.3927f;
            const float radius = 3.0f - 0.45f * static_cast<float>(k / 16);
            rows["_items"].push_back({{"id", ++lastID},
                                      {"markerID", symbol},
                                      {"slotID", "moth"},
                                      {"position", {radius * std::cos(angle), radius * std::sin(angle), 0.0}},
                                      {"xScale", k % 2 == 0 ? 1 : -1},
                                      {"priority", k % 3}});
        }
    std::ofstream(rowsPath) << rows.dump(2);
    return {};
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

// The butterflies among `count` creatures of the mix.
inline int ButterfliesOf(int count) {
    int butterflies = 0;
    for (int i = 0; i < count; ++i) butterflies += KindOf(i) == Kind::Butterfly ? 1 : 0;
    return butterflies;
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

    // `perchForEveryReady`: the branches get a perch for each ready butterfly (always so when idle) and,
    // busy, a few spare ones in proportion to the garden, so gardens of every size keep the same share of
    // perched, hovering and flying butterflies; without it the shipped 18 perches serve them all.
    LivingGarden(int creatures, bool idle, bool butterfliesOnly = false, bool seen = false,
                 bool perchForEveryReady = false) {
        root = FreshFolder("glissom-world");
        if (root.empty()) {
            error = "no temporary folder";
            return;
        }
        // Idle, every butterfly is ready and must find a perch to wait on; busy, every other one.
        const int butterflies = butterfliesOnly ? creatures : ButterfliesOf(creatures);
        const int ready = idle ? butterflies : perchForEveryReady ? (butterflies + 1) / 2 : 0;
        // Busy, the butterflies not ready perch now and then on the perches the ready ones leave free: one
        // for every sixty creatures (about what the rows' rounding leaves at 300), so that their share of
        // perching stays the same at every size, as the rest of the mix does. Without it a garden of 1,000
        // perched a smaller share of its butterflies than one of 300, and flew and hovered more.
        const int spare = idle ? 0 : creatures / 60;
        fs::path content = GLISSOM_CONTENT_DIR;
        if (ready > 0) {
            content = root / "content";
            error = CopyContentWithPerches(content, ready + spare);
            if (!error.empty()) return;
        }
        engine = std::make_unique<eng::Engine>(EngineIn(root / "data", content));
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
        if (ready > 0 && scene->resolve<VerrinGamePlatform::Managers::RoomManager>().GetNumberOfSlotsByType(
                             VerrinGamePlatform::Data::SlotType::moth, true) < ready) {
            error = "the rooms have a perch for fewer than every ready butterfly";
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
