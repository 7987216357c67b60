/*
 * Sets up the scene objects and services that entities are injected with, then makes entities,
 * toasts and flower records over them on request. The constructor adds the map, runner, touch
 * manager and interface layer to the engine and keeps plain pointers to them, which makeEntity
 * dereferences. What the entities then log is read back through sinks.
 */
#include "tests/support/GameEntityFixture.h"

#include "engine/Runtime/Engine.h"
#include "engine/Sprites/Sprite.h"
#include "platform/Data/FlowerPercentItem.h"
#include "platform/Data/SummoningDataItem.h"

namespace test {

void GameEntityFixture::rareFlowers() {
    auto rare = std::make_shared<VerrinGamePlatform::Data::SummoningDataItem>();
    rare->id = "rarityRare";
    rare->traitType = "rarity";
    rare->traitID = "Rare";
    rare->index = 3;
    rare->flowerName = "RareFlower";
    // Assigning items replaces the whole list, so records a test put in this table earlier are
    // gone; the tier table below is treated the same way.
    table<VerrinGamePlatform::Data::SummoningDataItem>().items = {rare};
    std::vector<std::shared_ptr<VerrinGamePlatform::Data::FlowerPercentItem>> tiers;
    for (int teir : {10, 20, 50, 100}) {
        auto item = std::make_shared<VerrinGamePlatform::Data::FlowerPercentItem>();
        item->id = std::to_string(teir);
        item->teir = teir;
        item->symbolSuffix = 1;
        tiers.push_back(item);
    }
    table<VerrinGamePlatform::Data::FlowerPercentItem>().items = tiers;
    // Comes last, because the restart is what brings the records set above into the reference.
    reference.ManualStart();
}

GameEntityFixture::GameEntityFixture() {
    time.SetEpoch(kNow);
    analytics.ApplyCollectionPolicy(true, true, true, true, true);
    map = &engine.createObject("map").addComponent<VerrinGamePlatform::Managers::MapManager>();
    runner = &engine.createObject("CoroutineManager").addComponent<Gatewise::CoroutineManager>();
    touches = &engine.createObject("touches").addComponent<Quorrel::Groundwell::TouchManager>();
    interfaceLayer =
        &engine.createObject("interface").addComponent<VerrinGamePlatform::UI::StaticInterfaceLayer>();
    // A 4 by 2 pixel rect at 2 pixels per unit makes each sprite 2 by 1 units.
    for (const char* name : {"HC", "Ability"}) {
        std::string error;
        staticSprites.Add(name, eng::Sprite::fromText(
                                    name, R"({"texture": {"width": 4, "height": 2, "fill": [1, 2, 3, 255]},
                                             "rect": [0, 0, 4, 2], "pixelsPerUnit": 2})",
                                    error));
    }
    loader.Init(reference, addressableSprites, addressableAtlases, staticAtlases, staticSprites, nullptr, nullptr);
    // The factory runs this on each new icon before Create returns it, so an icon has its loader
    // by the time the entity receives it.
    rewardIcons.setUp = [this](VerrinGamePlatform::UI::RewardIconTemplate& icon) { icon.Init(loader); };
}

GameEntityFixture::~GameEntityFixture() = default;

TestEntity& GameEntityFixture::makeEntity(const std::string& name) {
    auto& entity = engine.createObject(name).addComponent<TestEntity>();
    entity.Init(*map, registry, time, rooms, *runner, localisation, toasts, bubbles, *touches,
                *interfaceLayer, animator, movement, reticles, rewardIcons, *inventory, expansion, misc,
                dialogs, pollen, summons, reference, miniEvents, events, decorations, abilities, effects,
                collection, remarkables, audio, analytics, theming);
    // Every entity gets this same GUID whatever its name, so a test that tells two apart by GUID
    // must change one. The type matters too: ThemingCreatures gives its skin and narrative key for
    // "butterfly" only.
    entity.data.GUID = "g7";
    entity.data.entityType = "butterfly";
    entity.data.speciesIdentifier = "S1";
    return entity;
}

VerrinGamePlatform::UI::ToastTemplate& GameEntityFixture::giveToast(TestEntity& entity, bool hasBar) {
    // Made by the factory the entity itself is injected with, so this toast also appears in
    // toasts.made.
    auto& toast = toasts.Create();
    toast.AddToastToGameObject(entity.sceneObject(), VerrinGamePlatform::UI::ToastDisplayType::AboveEntity,
                               {0, 1, 0}, hasBar, false);
    toast.progressbar->sceneObject().setActive(false);
    entity.Timer = toast;
    return toast;
}

std::vector<std::vector<std::string>> GameEntityFixture::sinks() const {
    std::vector<std::vector<std::string>> out;
    for (const auto& event : analytics.PendingEvents()) {
        if (event.Name != "HCSink") continue;
        std::vector<std::string> texts;
        // An event without data still adds an empty entry, so the size of the result equals the
        // number of "HCSink" events.
        for (const auto& parameter :
             event.Data.value_or(std::vector<Quorrel::Groundwell::Managers::Analytics::EventParameter>{}))
            texts.push_back(parameter.ToString());
        out.push_back(texts);
    }
    return out;
}

}  // namespace test
