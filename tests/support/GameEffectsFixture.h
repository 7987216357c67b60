#pragma once
// The game's effects as the game scene makes them: the game's installer over a container that holds a map
// with the entities' ("7") and effects' ("8") layers, a sprite loader whose static sprites "SC", "HC" and
// "Score" the fixture adds, the shared coroutine runner, a recording audio controller and an entity
// registry. `particles()` is the scene's GameParticleManager. Times are stepped in frames of `dt`. A game
// fixture.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "Gatewise/Core/Services/CoroutineManager.h"
#include "audio/IAudioController.h"
#include "engine/Injection/Container.h"
#include "engine/Scene/SceneObject.h"
#include "game/Injection/GameInstaller.h"
#include "game/Managers/GameParticleManager.h"
#include "platform/Data/GameMapData.h"
#include "platform/Data/LayerDataItem.h"
#include "platform/Managers/EntityManager.h"
#include "tests/support/AssetLoaderFixture.h"
#include "tests/support/MapFixture.h"
#include "tests/support/RecordingAudioController.h"

namespace test {

class GameEffectsFixture : public AssetLoaderFixture {
protected:
    using GameParticleManager = Glissom::Managers::GameParticleManager;
    static constexpr double dt = 0.02;

    GameEffectsFixture() {
        for (const char* name : {"SC", "HC", "Score"}) staticSprites.Add(name, makeSprite(name));
        start();
        VerrinGamePlatform::Data::GameMapData data;
        data.LayerData = {Layer("7", "g1"), Layer("8", "g2")};
        map.manager.SetMapData(std::move(data));
        auto loading = map.manager.LoadMap({});
        EXPECT_TRUE(tickUntilDone(engine, loading));
        entities.Init(reference, nullptr, nullptr);
        container.bindInstance<VerrinGamePlatform::Managers::MapManager>(map.manager);
        container.bindInstance<VerrinGamePlatform::Sprites::AssetLoader>(loader);
        container.bindInstance<Gatewise::CoroutineManager>(runner);
        container.bindInstance<Quorrel::Audio::IAudioController, RecordingAudioController>(audio);
        container.bindInstance<VerrinGamePlatform::Managers::EntityManager>(entities);
        container.addInstaller(installer);
    }

    GameParticleManager& particles() {
        if (!container.isBuilt()) container.build();
        return container.resolve<GameParticleManager>();
    }

    eng::SceneObject& layer(const char* id) {
        for (const auto& [name, found] : map.manager.GetGameLayers())
            if (name == id) return found->sceneObject();
        throw std::out_of_range(id);
    }

    // The seconds from now until the object goes (read as missing after a frame), or -1 when it is still
    // there after `limit` seconds.
    double lifetime(eng::SceneObject& object, double limit = 10.0) {
        const eng::Ref<eng::SceneObject> held(object);
        double elapsed = 0.0;
        while (!held.isMissing() && elapsed < limit) {
            engine.tick(dt);
            elapsed += dt;
        }
        return held.isMissing() ? elapsed : -1.0;
    }
    // Ticks until the condition holds, for at most `limit` seconds; the seconds it took, or -1.
    double until(const std::function<bool()>& condition, double limit = 10.0) {
        double elapsed = 0.0;
        while (!condition() && elapsed < limit) {
            engine.tick(dt);
            elapsed += dt;
        }
        return condition() ? elapsed : -1.0;
    }
    void run(double seconds) {
        for (double elapsed = 0.0; elapsed < seconds - 1e-9; elapsed += dt) engine.tick(dt);
    }
    // Within a few frames of the nominal time: each link of a sequence may land on the frame after the
    // one before it ended in.
    static void ExpectAbout(double actual, double nominal, const char* what, int frames = 2) {
        EXPECT_NEAR(actual, nominal, (frames + 0.5) * dt) << what;
    }

    MapFixture map;
    Gatewise::CoroutineManager& runner = engine.createObject(Gatewise::CoroutineManager::ObjectName)
                                             .addComponent<Gatewise::CoroutineManager>();
    RecordingAudioController audio;
    VerrinGamePlatform::Managers::EntityManager entities;
    Glissom::Injection::GameInstaller installer;
    eng::Container container;

private:
    static VerrinGamePlatform::Data::LayerDataItem Layer(const char* name, const char* guid) {
        VerrinGamePlatform::Data::LayerDataItem item;
        item.name = name;
        item.GUID = guid;
        return item;
    }
};

}  // namespace test
