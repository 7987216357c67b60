// The mini event's entity in the garden on the manual clock and the frame loop: its presentation of a
// new and a resumed event, staying hidden without one, the timer toast, speech, the camera's pan point,
// the points canvas's place and taps.
#include "platform/Entities/MiniEventEntity.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Rendering/SpriteRenderer.h"
#include "platform/Data/MiniEventCharacterNarrativeItem.h"
#include "platform/Data/MiniEventTarsuBucket.h"
#include "platform/Managers/MessageIDs.h"
#include "platform/Managers/MessagePost.h"
#include "tests/support/MiniEventEntityFixture.h"

namespace {

using VerrinGamePlatform::Managers::MessageIDs;
using VerrinGamePlatform::Managers::MessagePost;

// Adds to the fixture a count of the ready messages and a check of whether the entity takes
// touches.
class MiniEventEntityTest : public test::MiniEventEntityFixture {
protected:
    MiniEventEntityTest() {
        // Listens before a test makes its entity, so no ready message of the test is missed.
        readyHeard = eng::Delegate<>([this] { ++readies; });
        MessagePost<>::Instance().Listen(MessageIDs::OnMiniEventEntityReady, readyHeard);
    }

    // Both conditions must hold: the hit box is enabled and the entity accepts a touch down. With
    // the box off the touch is not sent at all; with it on, a real touch down reaches the entity.
    bool Tappable(MiniEventEntity& entity) {
        const eng::BoxShape2* box = entity._hitBox.get();
        return box->enabled() && entity.OnTouchDown({0, 0});
    }

    eng::Delegate<> readyHeard;
    // A count and not a flag, so that a message sent twice is noticed.
    int readies = 0;
};

TEST_F(MiniEventEntityTest, ANewEventWaitsSixSecondsThenForTheMenusThenPansWithNoTouchesAndOpensThePanel) {
    MiniEventEntity& entity = MakeEntity();
    // The menu has to be up before the event starts, or the entity would introduce itself as soon
    // as its 6 s were over.
    eng::SceneObject& menu = ShowMenu();
    ASSERT_TRUE(FramesUntil([&] { return !root->NoMenuShowing(); }));
    StartEvent();
    EXPECT_TRUE(log.contains("MINIEVENT STARTED HANDLE: True"));
    ASSERT_NE(entity.GetCharacter(), nullptr);
    EXPECT_TRUE(entity.GetCharacter()->sceneObject().activeSelf());

    // The seconds are added to those of the steps before. 5.9 + 2.1 reach 8.0 s, where the menu
    // closes; 0.3 + 0.15 put the clock 0.45 s after that, just past the 0.4 s; 1.0 + 0.15 more
    // lead past the 1.1 s after which touches return.
    struct Step {
        const char* when;
        double seconds;
        bool closeMenuFirst, ready, panning, touchesOn;
    };
    // The clock's steps in order: the menu stays up past the 6 s and closes at 8 s; 0.4 s later the
    // entity introduces itself; the touches come back 1.1 s after that.
    const Step steps[] = {
        {"5.9 s in", 5.9, false, false, false, true},
        {"the 6 s passed, a menu still up", 2.1, false, false, false, true},
        {"0.3 s after the menu closed", 0.3, true, false, false, true},
        {"0.4 s after the menu closed", 0.15, false, true, true, false},
        {"1 s into the pan", 1.0, false, true, false, false},
        {"1.1 s after the pan began", 0.15, false, true, false, true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.when);
        // The menu goes before the clock moves, so the step's 0.3 s are counted from its closing.
        if (step.closeMenuFirst) {
            root->OpenBottomButtons();
            menu.destroy();
        }
        Seconds(step.seconds);
        EXPECT_EQ(entity.IsReady(), step.ready);
        // Ready and tappable must change together: a tap before the introduction would find an
        // entity that isn't presented yet.
        EXPECT_EQ(Tappable(entity), step.ready);
        EXPECT_EQ(touches->TouchesEnabled(), step.touchesOn);
        // A step with panning false makes no claim about the camera; it does not say that the pan
        // has stopped.
        if (step.panning) {
            EXPECT_TRUE(camera->panning);
            EXPECT_FLOAT_EQ(camera->duration, 1.0f);
            EXPECT_FLOAT_EQ(camera->targetPanPosition.z, -7500.0f);
        }
    }
    // The waiting, the menu and the pan together may announce the entity just once.
    EXPECT_EQ(readies, 1);
    ASSERT_TRUE(FramesUntil([&] { return PanelShowing(); }));
    EXPECT_TRUE(root->CheckPanelOwner(entity));
    EXPECT_TRUE(BubbleShown(entity, 0)) << "the introduction speaks";
}

TEST_F(MiniEventEntityTest, AResumedEventIsReadyAtOnceWithNoPanSpeechOrPanel) {
    MiniEventEntity& entity = MakeEntity();
    StartEvent();
    // StartEvent has announced the event as new; this second call, with false, presents it as
    // resumed. It must replace the pending introduction, so that two frames are enough to be
    // ready.
    manager->OnMiniEventStarted(false);
    Frame(2);
    EXPECT_TRUE(log.contains("MINIEVENT STARTED HANDLE: False"));
    EXPECT_TRUE(entity.IsReady());
    EXPECT_TRUE(Tappable(entity));
    // One message, although the event was announced twice.
    EXPECT_EQ(readies, 1);
    EXPECT_FALSE(camera->panning);
    EXPECT_TRUE(touches->TouchesEnabled());
    EXPECT_FALSE(BubbleShown(entity, 0));
    EXPECT_FALSE(root->CheckPanelOwner(entity));
}

TEST_F(MiniEventEntityTest, WithNoRunningEventTheEntityStaysHiddenAndUntappableWhateverItsRecordHolds) {
    // The records differ in their timer: with T0 - 10 and a wait of 600 s it has 590 s to run,
    // with 1 and 28800 it ended long ago. Neither may bring the entity out without an event.
    struct Case {
        const char* name;
        std::int64_t lastTimeStamp;
        int waitTime;
    };
    for (const Case& c : {Case{"a fresh record", 0, 0}, Case{"a record with a running timer", T0 - 10, 600},
                          Case{"a record from long ago", 1, 28800}}) {
        SCOPED_TRACE(c.name);
        MiniEventEntity& entity = MakeEntity();
        entity.data.lastTimeStamp = c.lastTimeStamp;
        entity.waitTime = c.waitTime;
        // Longer than the 6 s a new event waits, so an introduction started by mistake would have
        // shown itself by now.
        Seconds(7.0);
        EXPECT_FALSE(entity.IsReady());
        EXPECT_FALSE(Tappable(entity));
        EXPECT_FALSE(entity.OnTouchUp({0, 0}));
        // Without an event no character has been chosen, so both the garden's and the wisp's are
        // checked.
        EXPECT_FALSE(entity._gardenCharacter.get()->sceneObject().activeSelf());
        EXPECT_FALSE(entity._wispCharacter.get()->sceneObject().activeSelf());
        EXPECT_FALSE(entity.GetPointsCanvas()->activeSelf());
        EXPECT_FALSE(root->CheckPanelOwner(entity));
        // Each case removes its entity and lets a frame pass, so the next one starts with its own
        // alone.
        entity.sceneObject().destroy();
        Frame();
    }
    // Once an event has ended the entity hides again and takes no tap.
    MiniEventEntity& entity = MakeEntity();
    StartEvent();
    manager->OnMiniEventStarted(false);
    Frame(2);
    // The entity must first be out and ready, or its being hidden below would prove nothing about
    // the event's end.
    ASSERT_TRUE(entity.IsReady());
    manager->OnMiniEventEnded();
    EXPECT_FALSE(Tappable(entity));
    EXPECT_FALSE(entity.GetCharacter()->sceneObject().activeSelf());
    EXPECT_FALSE(entity.GetPointsCanvas()->activeSelf());
}

TEST_F(MiniEventEntityTest, TheTimerToastCountsTheFreePackDownOnlyForACooldownOfOneOrMore) {
    // A negative claimedAgo means never claimed. An hour-old claim has 3600 s behind it and one
    // more passes in the test, hence the cooldown less 3601.
    struct Case {
        const char* name;
        int cooldown;
        std::int64_t claimedAgo;
        bool timing;
        std::int64_t leftAfterASecond;
    };
    const Case cases[] = {
        {"no cooldown", 0, 0, false, 0},
        {"claimed an hour ago", FreePackCooldown, 3600, true, FreePackCooldown - 3601},
        {"never claimed", FreePackCooldown, -1, true, 0},
    };
    StartEvent();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cooldown is changed in the reference data, and InitEvent below makes the rules take
        // it up. That has to come before the entity is made, which gets its wait time from them.
        for (auto& row : reference.MiniEventMiscData)
            if (row->id == "freeSeedPackCooldown") row->value = c.cooldown;
        gardenRules.InitEvent(false);
        bucket().seedData.freePackClaimStamp.reset();
        if (c.claimedAgo >= 0) ClaimedAgo(c.claimedAgo);
        MiniEventEntity& entity = MakeEntity();
        Seconds(1.0);
        // The wait time is the whole cooldown whether or not it is running; what is left of it is
        // timeLeft.
        EXPECT_EQ(entity.waitTime, c.cooldown);
        // A running routine is expected just where time is left, so the never-claimed pack, with
        // its 0 s, counts as not timing.
        EXPECT_EQ(entity.timerRoutine.valid() && entity.timeLeft > 0, c.timing && c.leftAfterASecond > 0);
        EXPECT_EQ(entity.timeLeft, c.leftAfterASecond);
        entity.sceneObject().destroy();
        Frame();
    }
}

TEST_F(MiniEventEntityTest, OpeningSpeakerOnesBubbleClosesSpeakerZerosAndABubbleClosesAfterItsDelay) {
    StartEvent();
    // The second argument gives the entity a second speaker, whose bubble has index 1.
    MiniEventEntity& entity = MakeEntity({10, 4, 0}, true);
    Frame(2);
    ASSERT_EQ(entity.SpeechBubbleCount(), 2u);
    entity.ForceSpeech(0, "Hello", false);
    Seconds(0.5);
    EXPECT_TRUE(BubbleShown(entity, 0));
    // Speaker 1 starts while speaker 0's bubble is still well within its time, so its closing
    // comes from the new bubble and not from its own delay.
    entity.ForceSpeech(1, "Over here", false);
    Seconds(0.5);
    EXPECT_FALSE(BubbleShown(entity, 0));
    EXPECT_TRUE(BubbleShown(entity, 1));
    EXPECT_EQ(entity.SpeechBubbleOf(1)->speechLabel.get()->text, "Over here");
    // Speaker 1's bubble has been open for 0.5 + 7.4 = 7.9 s here, under its 8.5 s; the next
    // second takes it to 8.9 s, past them.
    Seconds(7.4);
    EXPECT_TRUE(BubbleShown(entity, 1)) << "8.5 s have not passed";
    Seconds(1.0);
    EXPECT_FALSE(BubbleShown(entity, 1));
}

TEST_F(MiniEventEntityTest, WhileATutorialLocksSpeechTapsShowNothingButForcedSpeechShowsItsText) {
    StartEvent();
    MiniEventEntity& entity = MakeEntity();
    Frame(2);
    ASSERT_TRUE(entity.IsReady());
    struct Case {
        const char* name;
        bool locked;
        bool tapSpeaks;
    };
    for (const Case& c : {Case{"locked by a tutorial", true, true}, Case{"unlocked", false, true}}) {
        SCOPED_TRACE(c.name);
        // Clears the forced line of the case before and gives it time to close; otherwise it would
        // pass for speech from this case's tap.
        entity.RemoveSpeechBubbles();
        Seconds(0.5);
        if (c.locked)
            entity.LockSpeech(true);
        else
            entity.UnlockSpeech();
        // A locked entity still takes the tap and returns true; it merely keeps silent.
        EXPECT_TRUE(entity.OnTouchUp({0, 0}));
        Seconds(0.5);
        EXPECT_EQ(BubbleShown(entity, 0), !c.locked);
        // Forced speech is tried in both cases, since the lock must not hold it back.
        entity.ForceSpeech("Psst", false);
        Seconds(0.5);
        EXPECT_TRUE(BubbleShown(entity, 0));
        EXPECT_EQ(entity.SpeechBubbleOf(0)->speechLabel.get()->text, "Psst");
    }
}

TEST_F(MiniEventEntityTest, ThePanPointFollowsTheCharacterAndWithoutOneLies3Point5LeftAtDepthMinus7500) {
    // Placed away from the origin so that offsets show: x 10 - 3.5 = 6.5 with y kept at 4. The
    // alternate point, (5, -11), lies 5 to the left and 15 below.
    MiniEventEntity& entity = MakeEntity({10, 4, 0}, true);
    struct Case {
        const char* name;
        bool character, alternate;
        eng::Vector3 point;
    };
    const Case cases[] = {
        {"no character", false, false, {6.5f, 4.0f, -7500.0f}},
        {"no character, alternate asked", false, true, {6.5f, 4.0f, -7500.0f}},
        {"the base character", true, false, {6.5f, 4.0f, -7500.0f}},
        {"the character's alternate", true, true, {5.0f, -11.0f, -5000.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The character is set before the pan point is chosen, because the alternate point comes
        // from the character. Without one, asking for the alternate gives the default point.
        entity.SetCharacter(c.character ? entity._gardenCharacter.get() : nullptr);
        if (c.alternate)
            entity.SetAlternatePanPoint();
        else
            entity.SetDefaultPanPoint();
        const eng::Vector3 point = entity.GetPanPoint();
        EXPECT_FLOAT_EQ(point.x, c.point.x);
        EXPECT_FLOAT_EQ(point.y, c.point.y);
        EXPECT_FLOAT_EQ(point.z, c.point.z);
    }
}

TEST_F(MiniEventEntityTest, EachPresentationPlacesThePointsCanvasFromItsBaseSoOffsetsNeverAddUp) {
    MiniEventEntity& entity = MakeEntity();
    // Read before any event has moved the canvas; every later place is compared with this one.
    const eng::Vector3 base = entity.GetPointsCanvas()->transform().localPosition();
    struct Case {
        const char* name;
        MiniEventType type;
        eng::Vector3 offset;
    };
    const Case cases[] = {
        {"a garden event", MiniEventType::Garden, entity._pointsCanvasGardenEventOffset},
        {"a second garden event", MiniEventType::Garden, entity._pointsCanvasGardenEventOffset},
        {"a wisp event", MiniEventType::Capture, entity._pointsCanvasWispEventOffset},
        {"a garden event after it", MiniEventType::Garden, entity._pointsCanvasGardenEventOffset},
    };
    StartEvent();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The running event changes its type in place and is then presented again as resumed, so
        // the same entity goes through all the types one after another.
        bucket().activeMiniEvent->type = c.type;
        manager->OnMiniEventStarted(false);
        Frame(2);
        const eng::Vector3 at = entity.GetPointsCanvas()->transform().localPosition();
        // Two garden events in a row must give the same place. Were the offset added to the
        // canvas's current position, the second would stand at the base plus twice the offset.
        EXPECT_FLOAT_EQ(at.x, base.x + c.offset.x);
        EXPECT_FLOAT_EQ(at.y, base.y + c.offset.y);
        EXPECT_TRUE(entity.GetPointsCanvas()->activeSelf());
        manager->OnMiniEventEnded();
        EXPECT_FALSE(entity.GetPointsCanvas()->activeSelf());
    }
}

TEST_F(MiniEventEntityTest, ATapOnAGardenEventsEntityPansOpensItsPanelSpeaksAndNeverActivates) {
    StartEvent();
    MiniEventEntity& entity = MakeEntity();
    Frame(2);
    int tapped = 0;
    eng::Connection heard = entity.OnEntityTapped.connect([&tapped] { ++tapped; });
    // Set before the tap, so the zoom the entity remembers can be told to be the camera's at that
    // moment.
    camera->SetZoomLevel(0.25f);
    EXPECT_TRUE(entity.OnTouchUp({0, 0}));
    EXPECT_TRUE(camera->panning);
    EXPECT_FLOAT_EQ(camera->targetPanPosition.z, -7500.0f);
    EXPECT_FLOAT_EQ(entity.CachedCameraZoom(), 0.25f);
    EXPECT_EQ(tapped, 1);
    ASSERT_TRUE(FramesUntil([&] { return PanelShowing(); }));
    EXPECT_TRUE(root->CheckPanelOwner(entity));
    EXPECT_TRUE(BubbleShown(entity, 0));
    // The controller has nothing to activate in a garden event, which is why the tap leads to the
    // panel.
    EXPECT_FALSE(entity.Controller().CanActivate());
}

TEST_F(MiniEventEntityTest, TheRaysFadeInOverASecondWhileTheEventHasNews) {
    StartEvent();
    MiniEventEntity& entity = MakeEntity();
    Frame(2);
    const eng::SpriteRenderer* rays = entity.GetCharacter()->_rays.get();
    ASSERT_TRUE(gardenRules.AnyNews()) << "the free pack is ready";
    // Halfway through the fade. The bounds are wide because the exact alpha depends on how the
    // frames fall; after 1.1 s it must be exactly 1.
    Seconds(0.5);
    EXPECT_GT(rays->color.a, 0.1f);
    EXPECT_LT(rays->color.a, 0.9f);
    Seconds(0.6);
    EXPECT_FLOAT_EQ(rays->color.a, 1.0f);
    // Takes the news away by dating the claim to now. The date is written directly, past the
    // rules, so the change has to be announced by hand in the next line.
    ClaimedAgo(0);
    gardenRules.OnSeedNewsChangedAction();
    Seconds(1.1);
    EXPECT_FLOAT_EQ(rays->color.a, 0.0f);
}

TEST_F(MiniEventEntityTest, ATapSpeaksTheDailyLineWithOneBubbleAndTheCurrentSpeakersWorkLineWithMore) {
    // Builds one narrative row with just the id and text this test needs.
    const auto row = [](std::string id, std::string text) {
        auto made = std::make_shared<VerrinGamePlatform::Data::MiniEventCharacterNarrativeItem>();
        made->id = std::move(id);
        made->quipText = std::move(text);
        return made;
    };
    // The {1} in a text becomes the speaker's number counted from one, so speaker index 1 reads
    // "Working 2".
    for (const auto& [id, text] : {std::pair<const char*, const char*>{"workingQuip", "Working {1}"},
                                   {"jokeQuip", "Joke {1}"},
                                   {"workEndQuip", "Done {1}"}})
        reference.MiniEventCharacterNarrativeData.push_back(row(id, text));
    // The draws are the random numbers queued for the tap. With two bubbles and no ended timer, a
    // first draw of 70 still gives the work line and 71 gives the joke, which pins the border
    // between them.
    struct Case {
        const char* name;
        bool twoSpeakers;
        bool packReady;
        std::vector<int> draws;
        int speaker;
        std::string line;
    };
    const Case cases[] = {
        {"one bubble, a timer ended", false, true, {0}, 0, "Hello from gardener"},
        {"two bubbles, a timer ended", true, true, {0}, 1, "Done 2"},
        {"two bubbles, a draw of 70", true, false, {70, 0}, 1, "Working 2"},
        {"two bubbles, a draw of 71", true, false, {71, 0}, 1, "Joke 2"},
    };
    StartEvent();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A claim one full cooldown old makes the pack ready, the ended timer of the names; a
        // claim made now leaves the whole wait.
        ClaimedAgo(c.packReady ? FreePackCooldown : 0);
        MiniEventEntity& entity = MakeEntity({10, 4, 0}, c.twoSpeakers);
        Frame(2);
        // Queued after the entity's first frames and right before the tap, so nothing drawn while
        // it is set up can use them.
        for (int draw : c.draws) rng.queueInt(draw);
        ASSERT_TRUE(entity.OnTouchUp({0, 0}));
        Seconds(0.5);
        ASSERT_TRUE(BubbleShown(entity, c.speaker));
        // A result of 0 from rfind at position 0 means that the text begins with the line;
        // whatever follows it is left open.
        EXPECT_EQ(entity.SpeechBubbleOf(c.speaker)->speechLabel.get()->text.rfind(c.line, 0), 0u)
            << entity.SpeechBubbleOf(c.speaker)->speechLabel.get()->text;
        // The next case needs an entity with its own number of bubbles, so this one is removed.
        entity.sceneObject().destroy();
        Frame();
    }
}

}  // namespace
