#include "tests/support/GameEntityFixture.h"

#include "engine/Runtime/Engine.h"

namespace test {

GameEntityFixture::GameEntityFixture() {
    time.SetEpoch(kNow);
    analytics.ApplyCollectionPolicy(true, true, true, true, true);
    map = &engine.createObject("map").addComponent<VerrinGamePlatform::Managers::MapManager>();
    runner = &engine.createObject("CoroutineManager").addComponent<Gatewise::CoroutineManager>();
    touches = &engine.createObject("touches").addComponent<Quorrel::Groundwell::TouchManager>();
    interfaceLayer =
        &engine.createObject("interface").addComponent<VerrinGamePlatform::UI::StaticInterfaceLayer>();
}

GameEntityFixture::~GameEntityFixture() = default;

TestEntity& GameEntityFixture::makeEntity(const std::string& name) {
    auto& entity = engine.createObject(name).addComponent<TestEntity>();
    entity.Init(*map, registry, time, rooms, *runner, localisation, toasts, bubbles, *touches,
                *interfaceLayer, animator, movement, reticles, rewardIcons, *inventory, expansion, misc,
                dialogs, pollen, summons, reference, miniEvents, events, decorations, abilities, effects,
                collection, remarkables, audio, analytics, theming);
    entity.data.GUID = "g7";
    entity.data.entityType = "butterfly";
    entity.data.speciesIdentifier = "S1";
    return entity;
}

RecordingToast& GameEntityFixture::giveToast(TestEntity& entity, bool hasBar) {
    auto& toast = static_cast<RecordingToast&>(toasts.Create());
    toast.hasBar = hasBar;
    entity.Timer = toast;
    return toast;
}

std::vector<std::vector<std::string>> GameEntityFixture::sinks() const {
    std::vector<std::vector<std::string>> out;
    for (const auto& event : analytics.PendingEvents()) {
        if (event.Name != "HCSink") continue;
        std::vector<std::string> texts;
        for (const auto& parameter :
             event.Data.value_or(std::vector<Quorrel::Groundwell::Managers::Analytics::EventParameter>{}))
            texts.push_back(parameter.ToString());
        out.push_back(texts);
    }
    return out;
}

}  // namespace test
