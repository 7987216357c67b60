// The game's two mini-event characters worn by an event entity made from the game's template: the
// garden character's smile, and the wisp mother's states over the real wisp rules of a running capture
// event (a cooldown of 3600 s; the test sets the saved time of her last birth): the pregnancy boundaries,
// what a state change shows and what a repeated one does not, her taps, emotes and birth. Animations,
// sounds and reticle calls are recorded; scales and positions are read from the objects.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/Random/Rng.h"
#include "engine/Scene/SceneObject.h"
#include "game/Entities/MiniEventGardenCharacter.h"
#include "game/Entities/MiniEventWispCharacter.h"
#include "platform/Data/MiniEventTarsuBucket.h"
#include "platform/Entities/MiniEventEntity.h"
#include "platform/Managers/MiniEventWispSubmanager.h"
#include "platform/Managers/RandomManager.h"
#include "platform/UI/StaticInterfaceLayer.h"
#include "platform/UI/TopLeftButtonsLayerTemplate.h"
#include "tests/support/FakeAccountProvider.h"
#include "tests/support/GameEntityFixture.h"
#include "tests/support/MiniEventFixture.h"
#include "tests/support/RecordingAnimator.h"
#include "tests/support/RecordingAudioController.h"
#include "tests/support/WispTables.h"

namespace {

using Glissom::Entities::MiniEventGardenCharacter;
using Glissom::Entities::MiniEventWispCharacter;
using State = MiniEventWispCharacter::State;
using VerrinGamePlatform::Entities::MiniEventCharacter;
using VerrinGamePlatform::Entities::MiniEventEntity;

bool Has(const std::vector<std::string>& list, const std::string& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

// Builds one event entity that carries both characters, and lets each test choose one with
// SetCharacter. The mother reads her state from the wisp rules, so the tests steer her through the
// saved time of her last birth, not through a clock that runs for an hour. The raw pointers belong
// to objects in the scene and are valid until the destructor destroys the entity.
class MiniEventCharactersTest : public test::MiniEventFixture {
protected:
    static constexpr int Cooldown = 3600;

    MiniEventCharactersTest() {
        setMisc({{"miniEvntUnlckScr", "0"}});
        test::FillWispTables(reference, misc);
        // Follows the general table fill, so that this cooldown is the one in force when the rules
        // are initialised from the tables.
        test::SetWispMiscRow(reference, "wispMotherCooldown", Cooldown);
        accounts.userGameID = 1000;
        random.Init(*inventory, accounts);
        rules.Init(*manager, misc, reference, *inventory, time, &dialogs, nullptr, nullptr, registry, nullptr,
                   nullptr, nullptr, random);
        // Runs from 10 s before T0 to 14 days after it. The manager is started only once the event
        // exists, so that it finds it running.
        Item("wisps", T0 - 10, T0 + 14 * DaySeconds, MiniEventType::Capture);
        manager->ManualStart(false);
        births = rules.OnMotherBirth.connect([this] { ++born; });
        eng::SceneObject& object = engine.createObject("MiniEventEntity");
        // The template takes one factory for each character. The garden character is a plain
        // component, while the mother is put together by her own Build, which also makes parts
        // such as her aura and baby.
        MiniEventEntity::Template(
            [](eng::SceneObject& o) -> MiniEventCharacter& {
                return o.addComponent<MiniEventGardenCharacter>();
            },
            [](eng::SceneObject& o) -> MiniEventCharacter& { return MiniEventWispCharacter::Build(o); })
            .build(object);
        entity = object.getComponent<MiniEventEntity>();
        garden = dynamic_cast<MiniEventGardenCharacter*>(entity->_gardenCharacter.get());
        mother = dynamic_cast<MiniEventWispCharacter*>(entity->_wispCharacter.get());
        // The casts to the base class select the Init that both characters share, with the
        // animator and the sounds. The mother's own Init, with the reticles, the buttons and the
        // rules, follows further down.
        for (MiniEventCharacter* character :
             {static_cast<MiniEventCharacter*>(garden), static_cast<MiniEventCharacter*>(mother)})
            character->Init(nullptr, nullptr, &animator, &audio);
        eng::SceneObject& hudObject = engine.createObject("TopLeft");
        hud = &hudObject.addComponent<VerrinGamePlatform::UI::TopLeftButtonsLayerTemplate>();
        // The mother's taps hide this container, and the test reads from its active flag whether
        // the icons are showing.
        hud->SettingsContainer = hudObject.createChild("Settings");
        mother->Init(nullptr, &reticles, hud, &rules);
        Frame();
    }
    ~MiniEventCharactersTest() override {
        // The signal is static and outlives the test. A tap that no blocker press followed leaves
        // a handler in it that refers to this fixture's buttons.
        VerrinGamePlatform::UI::StaticInterfaceLayer::OnBlockerPressed().clear();
        entity->sceneObject().destroy();
        // Lets the destruction finish while the recorders and the rules, which the characters
        // point to, still exist.
        Frame();
    }

    void Frame(int frames = 1) { engine.tickFrames(frames, 1.0 / 60.0); }
    void Seconds(double seconds) { engine.tickSeconds(seconds, 1.0 / 60.0); }
    // The mother's cooldown with `left` seconds to go: her last birth was that much less than a cooldown ago.
    void Left(std::int64_t left) {
        // With 1800 s left the last birth was 3600 - 1800 = 1800 s ago; with 0 left it was a full
        // cooldown ago.
        bucket().wispData.motherTimestamp = time.GetCurrentTimestamp() - (Cooldown - left);
    }
    // The mother worn with `left` seconds of her cooldown to go, her first look recorded and then forgotten.
    void WearMother(std::int64_t left) {
        // Set before she is worn, because her first look follows from the cooldown. The 1.5 s let
        // her scales settle before the records are emptied, so a test sees only what it causes
        // itself.
        Left(left);
        entity->SetCharacter(mother);
        Seconds(1.5);
        animator.clips.clear();
        audio.played.clear();
        Reticle().shown.clear();
    }
    test::RecordingReticle& Reticle() const {
        return *dynamic_cast<test::RecordingReticle*>(mother->Reticle());
    }
    std::vector<std::string> Actions() const { return animator.Actions(*entity); }
    eng::Vector3 Scale(const eng::Ref<eng::SceneObject>& part) const {
        return part.get()->transform().localScale();
    }

    test::RecordingAnimator animator;
    test::RecordingAudioController audio;
    test::RecordingFactory<VerrinGamePlatform::Effects::IReticleTemplate, test::RecordingReticle> reticles;
    test::FakeAccountProvider accounts;
    VerrinGamePlatform::Managers::RandomManager random;
    VerrinGamePlatform::Managers::MiniEventWispSubmanager rules;
    int born = 0;
    eng::Connection births;
    VerrinGamePlatform::UI::TopLeftButtonsLayerTemplate* hud = nullptr;
    MiniEventEntity* entity = nullptr;
    MiniEventGardenCharacter* garden = nullptr;
    MiniEventWispCharacter* mother = nullptr;
};

TEST_F(MiniEventCharactersTest, TheGardenCharacterHoversAndSmilesOnceUntilItsSmileEnds) {
    entity->SetCharacter(garden);
    ASSERT_EQ(Actions(), std::vector<std::string>{"Hover_hover"});
    EXPECT_EQ(animator.clips[0].loop, -1);
    animator.clips.clear();
    // Two draws, one for which smile is played and one for how often it loops: Smile2, looped
    // twice.
    eng::Rng::shared().queueInts({2, 2});
    garden->OnTouchUp();
    // The tap queues the whole smile at once: the way in, the loop, the way out and the return to
    // hovering. The clips checked below by index 1 to 3 follow this order.
    EXPECT_EQ(Actions(), (std::vector<std::string>{"Smile2_preHoverSmile2", "Smile2_hoverSmile2",
                                                   "Smile2_preHoverSmile2", "Hover_hover"}));
    EXPECT_EQ(animator.clips[1].loop, 2);
    // The way out is the way in backwards, from its end.
    EXPECT_EQ(animator.clips[2].speed, -1.0f);
    EXPECT_EQ(animator.clips[2].progress, 1.0f);
    EXPECT_EQ(animator.clips[3].loop, -1);
    garden->OnTouchUp();
    EXPECT_EQ(animator.clips.size(), 4u) << "a tap while smiling restarts nothing";
    // The way in and the way out share this name. Once they have ended, the smile is over and a
    // new one may start.
    animator.End("Smile2_preHoverSmile2");
    EXPECT_FALSE(garden->smiling);
    // The call passes the smile and its loops directly, without a draw. Its first clip is number
    // 4, since the four of the first smile are still in the record.
    garden->Smile(1, 1);
    EXPECT_EQ(animator.clips[4].action, "Smile1_preHoverSmile1");
}

TEST_F(MiniEventCharactersTest, TheMothersStateFollowsHerCooldownInSinglePrecision) {
    entity->SetCharacter(mother);
    struct Case {
        std::int64_t left;
        State state;
    };
    for (const Case c :
         {Case{3600, State::NOT_PREGNANT}, Case{3597, State::NOT_PREGNANT}, Case{3596, State::PREGNANT},
          Case{1, State::PREGNANT}, Case{0, State::READY_TO_GIVE_BIRTH}}) {
        Left(c.left);
        ASSERT_EQ(rules.TimeUntilMotherReady(), c.left);
        // CheckState works the state out from the rules at once, while CurrentState holds what the
        // last frame took over. The frame in between is needed for the second check.
        EXPECT_EQ(mother->CheckState(), c.state) << c.left;
        Frame();
        EXPECT_EQ(mother->CurrentState(), c.state) << "each frame reads it: " << c.left;
    }
}

TEST_F(MiniEventCharactersTest, BecomingReadyShowsOnceWithAWiderAuraAndTheReticleAndARepeatShowsNothing) {
    WearMother(1800);
    ASSERT_EQ(mother->CurrentState(), State::PREGNANT);
    EXPECT_EQ(Scale(mother->_wispBaby).x, 1.0f);
    // Only the saved time changes. Her own frame update has to notice it and play the change.
    Left(0);
    Seconds(1.5);
    EXPECT_EQ(audio.played, std::vector<std::string>{"Wispmother/Wisp_Mother_Ready"});
    EXPECT_EQ(Actions(), (std::vector<std::string>{"Stage01to02_stage01to02", "Stage02_stage02"}));
    const eng::Vector3 aura = Scale(mother->_aura);
    // Only the width grows when she becomes ready. During a birth the aura grows in height as
    // well.
    EXPECT_FLOAT_EQ(aura.x, 1.4f);
    EXPECT_FLOAT_EQ(aura.y, 1.0f);
    EXPECT_FLOAT_EQ(aura.z, 1.0f);
    EXPECT_EQ(Reticle().shown, (std::vector<test::RecordingReticle::Shown>{
                                   {true, false, 1.0f, 1.0f, 0.25f, 1.0f, 0.0f, 1.0f, 1.5f}}));
    // The same state again changes nothing, unless forced.
    Seconds(1.0);
    EXPECT_EQ(audio.played.size(), 1u);
    EXPECT_EQ(Actions().size(), 2u);
    // Forcing replays the whole change even though the state is the same: the sounds go from 1 to
    // 2 and the clips from 2 to 4.
    mother->UpdateState(true);
    EXPECT_EQ(audio.played.size(), 2u);
    EXPECT_EQ(Actions().size(), 4u);
}

TEST_F(MiniEventCharactersTest, TapsHideTheIconsUntilABlockerPressAndEmoteOnlyWhilePregnant) {
    WearMother(3600);
    ASSERT_EQ(mother->CurrentState(), State::NOT_PREGNANT);
    mother->OnTouchUp();
    // The second tap comes while the icons are already hidden, so it could add a second handler
    // for the blocker. The presses below check that one press clears them all.
    mother->OnTouchUp();
    EXPECT_EQ(audio.played,
              (std::vector<std::string>{"Wispmother/Wisp_Mother_Tap", "Wispmother/Wisp_Mother_Tap"}));
    EXPECT_TRUE(Actions().empty()) << "no emote while not pregnant";
    EXPECT_FALSE(hud->SettingsContainer.get()->activeSelf());
    VerrinGamePlatform::UI::StaticInterfaceLayer::OnBlockerPressed()();
    EXPECT_TRUE(hud->SettingsContainer.get()->activeSelf());
    // Every tap's handler has gone with that press.
    hud->DisableHideableIcons(true);
    VerrinGamePlatform::UI::StaticInterfaceLayer::OnBlockerPressed()();
    EXPECT_FALSE(hud->SettingsContainer.get()->activeSelf());

    Left(1800);
    // The frame takes her to the pregnant state, which plays clips of its own. They are dropped so
    // that only the emote is counted.
    Frame();
    animator.clips.clear();
    // Picks the second emote. Her stage clip is queued behind it, so she returns to her usual look
    // when it ends.
    eng::Rng::shared().queueInts({2});
    mother->OnTouchUp();
    EXPECT_EQ(Actions(), (std::vector<std::string>{"Stage01Emote02_emote02", "Stage01_stage01"}));
    mother->ForceRandomEmote();
    // The clip count stays at 2, since a running emote keeps even a forced one from starting.
    EXPECT_EQ(Actions().size(), 2u) << "no emote over an emote";
    animator.End("Stage01Emote02_emote02");
    EXPECT_FALSE(mother->Emoting());
}

TEST_F(MiniEventCharactersTest, TheBirthSpawnsTheQueuedWispsOnceAndReadsHerStateAgainAfterwards) {
    WearMother(0);
    ASSERT_EQ(mother->CurrentState(), State::READY_TO_GIVE_BIRTH);
    // Gives the birth clip a length of 2 s, from which the timing of the aura's growth follows.
    animator.lengths["Birth_birth"] = 2.0f;
    // The claim restarts her cooldown before the entity hands her the activation.
    rules.ClaimWispMother();
    // Counted before the activation, because the birth empties the queue; without queued wisps the
    // later check for an empty queue would prove nothing.
    const std::size_t queued = rules.QueuedWisps().size();
    ASSERT_GT(queued, 0u);
    mother->OnActivate();
    // The second activation comes during the birth and must add nothing: one birth sound and, at
    // the end, one birth.
    mother->OnActivate();
    EXPECT_TRUE(mother->Birthing());
    EXPECT_EQ(audio.played, std::vector<std::string>{"Wispmother/Wisp_Mother_Birth"});
    EXPECT_EQ(Reticle().shown.at(0).visible, false);
    EXPECT_EQ(Reticle().shown.at(0).instant, true);
    Seconds(0.2);
    EXPECT_EQ(born, 0) << "the baby shrinks first";
    // The claim has already restarted the cooldown, so the rules would now say not pregnant. That
    // she still counts as ready shows that the birth holds her state.
    EXPECT_EQ(mother->CurrentState(), State::READY_TO_GIVE_BIRTH) << "no state update during a birth";
    Seconds(0.4);
    // The wisps come out between 0.2 and 0.6 s after the activation, once the baby has shrunk, and
    // leave the queue at the same time.
    EXPECT_EQ(born, 1);
    EXPECT_TRUE(rules.QueuedWisps().empty());
    EXPECT_TRUE(Has(audio.played, "Player/Receive_Reward"));
    EXPECT_EQ(Actions(), std::vector<std::string>{"Birth_birth"});
    // 0.2 + 0.4 + 0.38 = 0.98 s since the activation, just short of half the 2 s birth, so the
    // aura is compared with a tolerance.
    Seconds(0.38);
    // The aura has grown uniformly over half the birth.
    EXPECT_NEAR(Scale(mother->_aura).y, 1.4f, 0.03f);
    // The end of the clip ends the birth and reads her state at once, without a frame. The
    // cooldown restarted by the claim now shows: she is not pregnant, and her baby shrinks away.
    EXPECT_EQ(animator.End("Birth_birth"), 1);
    EXPECT_FALSE(mother->Birthing());
    EXPECT_EQ(mother->CurrentState(), State::NOT_PREGNANT);
    EXPECT_EQ(Actions().back(), "Stage03_stage03");
    Seconds(1.5);
    const eng::Vector3 aura = Scale(mother->_aura);
    EXPECT_FLOAT_EQ(aura.x, 1.0f);
    EXPECT_FLOAT_EQ(aura.y, 1.0f);
    EXPECT_FLOAT_EQ(Scale(mother->_wispBaby).x, 0.0f);
    EXPECT_EQ(born, 1);
}

TEST_F(MiniEventCharactersTest, TheMotherFloatsNearWhereSheStartedAndPansBesideHerself) {
    WearMother(1800);
    const eng::Vector3 start = mother->StartPosition();
    bool moved = false;
    // Looks at her once a second over 12 s. Each sample has to lie within 0.15 of the start on
    // both axes, with a little room for rounding, and the moved flag keeps a mother who stands
    // still from passing.
    for (int leg = 0; leg < 12; ++leg) {
        Seconds(1.0);
        const eng::Vector3 at = mother->sceneObject().transform().localPosition();
        EXPECT_LE(std::abs(at.x - start.x), 0.15f + 1e-5f);
        EXPECT_LE(std::abs(at.y - start.y), 0.15f + 1e-5f);
        moved = moved || at.x != start.x;
    }
    EXPECT_TRUE(moved);
    // Moves the whole entity off the origin, so that a pan point worked out from her local
    // position or her start would give the wrong place.
    entity->sceneObject().transform().setLocalPosition({10.0f, 4.0f, 0.0f});
    const eng::Vector3 pan = mother->GetCharacterDefaultPanPoint();
    EXPECT_NEAR(pan.x, mother->sceneObject().transform().position().x - 3.0f, 1e-4f);
    EXPECT_NEAR(pan.y, mother->sceneObject().transform().position().y, 1e-4f) << "at her own height";
    const eng::Vector3 alternate = mother->GetCharacterAlternatePanPoint();
    // The default point is 3 to her left and the alternate 8 further right, so it lies 5 to her
    // right.
    EXPECT_NEAR(alternate.x, pan.x + 8.0f, 1e-4f);
    EXPECT_EQ(alternate.z, -5000.0f);
    EXPECT_FALSE(mother->TalkOnTap());
}

}  // namespace
