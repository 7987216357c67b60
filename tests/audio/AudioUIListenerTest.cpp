/*
 * Checks that a listener turns button clicks on the event bus into play requests for as long as it
 * lives. The bus and the recording controller belong to the fixture, so they outlive it.
 */
#include "audio/AudioUIListener.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/support/EngineTest.h"
#include "tests/support/RecordingAudioController.h"

namespace {

using Quorrel::Groundwell::Core::Events::GlobalEventType;

class AudioUIListenerTest : public test::EngineTest {
protected:
    test::RecordingAudioController audio;
    Quorrel::Groundwell::Core::Events::EventBus bus;
};

TEST_F(AudioUIListenerTest, EveryClickPlaysTheButtonSoundUntilTheListenerGoes) {
    {
        Quorrel::Audio::AudioUIListener listener(audio, bus);
        bus.FireEvent(GlobalEventType::ButtonClicked);
        bus.FireEvent(GlobalEventType::ButtonClicked);
        EXPECT_EQ(audio.played, (std::vector<std::string>{"GUI/Button_Activate", "GUI/Button_Activate"}));
    }
    // The listener's destructor must have unsubscribed by now. The count stays at the two clicks
    // fired inside the block.
    bus.FireEvent(GlobalEventType::ButtonClicked);
    EXPECT_EQ(audio.played.size(), 2u) << "a click after it has gone reaches nothing";
}

}  // namespace
