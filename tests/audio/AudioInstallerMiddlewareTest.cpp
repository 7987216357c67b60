/*
 * Wires a scene's audio controller into a dependency container through the installer, then lets
 * the starter set it up. After the inner block ends the container is gone, and the controller and
 * starter are used without it.
 */
#include "audio/AudioInstallerMiddleware.h"

#include <gtest/gtest.h>

#include "audio/AudioStarter.h"
#include "engine/Audio/FakeAudioSystem.h"
#include "engine/Scene/SceneObject.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace Quorrel::Audio;

class AudioInstallerMiddlewareTest : public test::EngineTest {};

TEST_F(AudioInstallerMiddlewareTest, BindsTheSceneControllerAsTheServiceAndTheStarterSetsItUp) {
    auto& object = engine.createObject("Audio");
    auto& controller = object.addComponent<AudioControllerMiddleware>();
    auto& starter = object.addComponent<AudioStarter>();
    {
        AudioInstallerMiddleware installer;
        installer.AudioSources = controller;
        eng::Container container;
        container.addInstaller(installer);
        container.build();
        // Equal addresses prove that the service is the scene component itself and not a second
        // instance. The cast compares the same base subobject on both sides.
        EXPECT_EQ(&container.resolve<IAudioController>(), static_cast<IAudioController*>(&controller));
        container.inject(starter);
        starter.StartAudio();
        controller.PlayAudioEvent("GUI/Button_Activate");
        EXPECT_EQ(eng::FakeAudioSystem::current().started("event:/master/GUI/Button_Activate").size(), 1u);
        EXPECT_EQ(eng::FakeAudioSystem::current().busVolumeOf("bus:/music"), 0.5f);
    }
    // The container let go of the volumes it freed; the controller outlives it safely, and the starter it.
    controller.destroy();
    engine.tick(1.0 / 60);
    // Nothing is asserted here: the call passes by returning normally although its controller has
    // been destroyed.
    starter.StartAudio();
}

}  // namespace
