#pragma once
// A fixture with an audio controller of type C on a scene object of a fresh engine, given its own
// player volumes, over the engine's recording audio system. The controller is not set up.
#include <gtest/gtest.h>

#include <string>

#include "audio/PlayerAudioConfig.h"
#include "engine/Audio/FakeAudioSystem.h"
#include "engine/Scene/SceneObject.h"
#include "tests/support/EngineTest.h"

namespace test {

template <class C>
class AudioControllerTest : public ::testing::Test {
protected:
    AudioControllerTest() { controller.Initialise(config); }

    static std::string path(const std::string& id) { return "event:/master/" + id; }
    std::size_t starts(const std::string& id) const { return audio.started(path(id)).size(); }

    // Made before the engine and freed after it, as the project container's config outlives the scene.
    Quorrel::Audio::PlayerAudioConfig config;
    eng::Engine engine{engineOptions()};
    LogCapture log;
    eng::FakeAudioSystem& audio = eng::FakeAudioSystem::current();
    eng::SceneObject& object = engine.createObject("Audio");
    C& controller = object.addComponent<C>();
};

}  // namespace test
