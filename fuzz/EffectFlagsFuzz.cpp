// A creature's saved record as a load reads it (the opt-in form of the save), its effect flags given to a
// butterfly and a pollen flower made in code in the shipped garden, which fire them again as creation
// does: any bytes run without a crash; a flag whose id has no callbacks is kept as it was; a trail or aura
// whose time has run out is ended, and one still running keeps its duration and start.
//
// The headless game boots once, on the local server, in a data folder of its own; each input makes the
// two creatures, fires their flags, lets a frame pass and takes them out again.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include <stdlib.h>

#include "Groundwell/Core/TimeManager.h"
#include "engine/Http/CurlHttpClient.h"
#include "engine/Http/HttpClient.h"
#include "engine/Injection/Container.h"
#include "engine/Json/Json.h"
#include "engine/Runtime/Engine.h"
#include "engine/Scene/SceneDirector.h"
#include "engine/Scene/SceneObject.h"
#include "fuzz/FuzzCheck.h"
#include "game/Injection/GameSceneContext.h"
#include "game/Injection/HeadlessGame.h"
#include "game/Managers/GameAbilityManager.h"
#include "game/Managers/GameMarkerManager.h"
#include "platform/Data/EntityDataItem.h"
#include "platform/Entities/GameEntity.h"
#include "platform/Managers/AbilityManager.h"
#include "platform/Managers/PlayerInventory.h"

namespace {

using VerrinGamePlatform::Data::EntityDataItem;
using VerrinGamePlatform::Entities::GameEntity;
using Flags = eng::FlatMap<std::string, EntityDataItem::EffectTiming>;

struct Garden {
    std::unique_ptr<eng::Engine> engine;
    std::unique_ptr<Glissom::Injection::HeadlessGame> game;
    eng::Container* scene = nullptr;
};

// Booted once; never freed, like the fuzz engine, so nothing is torn down behind the fuzzer's exit.
Garden& TheGarden() {
    static Garden* garden = [] {
        auto* made = new Garden();
        std::string pattern = (std::filesystem::temp_directory_path() / "glissom-fuzz-flags-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) return made;
        eng::Engine::Options options;
        options.echoLogToStderr = false;
        options.deterministic = true;
        options.dataFolder = std::filesystem::path(pattern) / "data";
        options.contentFolder = GLISSOM_CONTENT_DIR;
        made->engine = std::make_unique<eng::Engine>(options);
        eng::setHttpClient(std::make_unique<eng::CurlHttpClient>());
        made->game = std::make_unique<Glissom::Injection::HeadlessGame>(Glissom::Injection::HeadlessGame::Options{
            std::filesystem::path(pattern) / "server", nullptr, nullptr, false});
        if (!made->game->Build() || !made->game->RunToGameScene(60.0)) return made;
        auto* context =
            made->engine->sceneDirector().findFirstActiveComponent<Glissom::Injection::GameSceneContext>();
        made->scene = context != nullptr ? context->SceneContainer() : nullptr;
        return made;
    }();
    return *garden;
}

// Every flag of the record given to the creature, checked after it fired them again.
void FireAgain(Garden& garden, GameEntity& creature, const Flags& flags) {
    auto& abilities = garden.scene->resolve<VerrinGamePlatform::Managers::AbilityManager>();
    auto& catalogue = garden.scene->resolve<Glissom::Managers::GameAbilityManager>();
    const std::int64_t now =
        garden.scene->resolve<Quorrel::Groundwell::Managers::TimeManager>().GetCurrentTimestamp();
    creature.data.effectFlag = flags;
    creature.RefreshAbilities();
    garden.engine->tick(1.0 / 60.0);
    for (const auto& [id, timing] : flags) {
        const bool bound = abilities.abilityMap.count(id) > 0;
        const bool cosmetic = catalogue.trailToEffect.count(id) > 0 || catalogue.auraToEffect.count(id) > 0;
        const bool timed = timing.first >= 1 && timing.second >= 1;
        const bool expired = timed && timing.second - now <= -static_cast<std::int64_t>(timing.first);
        const auto& after = creature.data.effectFlag;
        const bool kept = after && after->find(id) != after->end();
        if (!bound) {
            FUZZ_CHECK(kept && after->at(id) == timing);
        } else if (cosmetic && expired) {
            FUZZ_CHECK(!kept);
        } else if (cosmetic && timed) {
            FUZZ_CHECK(kept && after->at(id) == timing);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Garden& garden = TheGarden();
    if (garden.scene == nullptr) return 0;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    EntityDataItem record;
    (void)eng::json::fromJsonOverwrite(text, record);
    if (!record.effectFlag || record.effectFlag->size() > 64) return 0;
    const Flags flags = *record.effectFlag;

    auto& markers = garden.scene->resolve<Glissom::Managers::GameMarkerManager>();
    auto& inventory = garden.scene->resolve<VerrinGamePlatform::Managers::PlayerInventory>();
    GameEntity* butterfly = markers.CreateNewMoth({0.0f, 0.0f, 0.0f}, "A01", 0.0f, std::nullopt, std::nullopt, 777);
    GameEntity* flower = markers.CreateNewPollenFlower({2.0f, 0.0f, 5.0f}, "FlowerSpot");
    for (GameEntity* creature : {butterfly, flower}) {
        if (creature == nullptr) continue;
        FireAgain(garden, *creature, flags);
        inventory.RemoveFromCreatures(creature->data);
        creature->sceneObject().destroy();
    }
    garden.engine->tick(1.0 / 60.0);
    return 0;
}
