// The pupa in the small garden: its stages as the wait runs down, its panel, its readiness that outlasts
// a reload, and the emergence that hands its creature id to the butterfly, with the touches a new
// species' emergence turns off and the book's opening (or, when that never calls back, the 3.5 s after
// asking for it) turns on again.
#include "game/Entities/PupaEntity.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/Camera/Camera.h"
#include "engine/Runtime/Engine.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/RichLabel.h"
#include "engine/UI/Slider.h"
#include "engine/UI/UiRect.h"
#include "platform/Data/HurryTierItem.h"
#include "platform/Data/SpeciesItem.h"
#include "platform/Managers/MessageIDs.h"
#include "platform/Managers/MessagePost.h"
#include "platform/UI/EntityStatusLayerTemplate.h"
#include "platform/UI/InterfaceButton.h"
#include "tests/game/Entities/CaterpillarFixture.h"

namespace {
namespace pupa_test {

using Glissom::Entities::PupaEntity;
using VerrinGamePlatform::Managers::MessageIDs;
using VerrinGamePlatform::Managers::MessagePost;
using VerrinGamePlatform::UI::EntityStatusLayerTemplate;

// S1 waits 2.5 minutes as a pupa here: 150 s, whose 40 % and 66 % are whole seconds.
class PupaEntityTest : public test::CaterpillarFixture {
protected:
    PupaEntityTest() {
        table<VerrinGamePlatform::Data::SpeciesItem>().items.front()->stageWait = 2.5f;
        markers.SetKindFactory("TYPE_PUPA", [this]() -> GameEntity* {
            eng::SceneObject& copy = engine.createObject("Pupa");
            PupaEntity::Template().build(copy);
            auto* made = copy.getComponent<PupaEntity>();
            // The real animator, so the clip the pupa plays is the one it records as playing.
            made->GameEntity::Init(garden.manager, registry, time, *roomManager, *runner, localisation, toasts,
                                   bubbles, *touches, *interfaceLayer, animator, movement, reticles, rewardIcons,
                                   *inventory, expansion, misc, dialogs, pollen, summons, reference, miniEvents,
                                   events, decorations, abilities, effects, collection, remarkables, audio,
                                   analytics, theming);
            made->InitOwn(markers, nullptr);
            return made;
        });
        // The butterfly's own class is not under test: a stand-in of its kind takes the record.
        markers.SetKindFactory("TYPE_BUTTERFLY", [this]() -> GameEntity* {
            auto& made = engine.createObject("Butterfly").addComponent<TestEntity>();
            inject(made);
            butterflies.push_back(&made);
            return &made;
        });
        markers.ManualStart();
        for (MessageIDs id : {MessageIDs::OnEntityHatch, MessageIDs::OnPupaBecameMoth})
            MessagePost<std::string>::Instance().Listen(id, [this, id](const std::string& guid) {
                heard.push_back({id, guid, saved("pupa").size(), saved("butterfly").size()});
            });
        AddPanel();
    }

    // A pupa of S1 in g1's pupa slot, creature 77, whose wait began `waited` seconds ago; started.
    PupaEntity& pupa(std::int64_t waited) {
        const eng::Vector3 slot = roomManager->GetSlotData(SlotType::pupa, "g11-0")._position;
        auto* made = dynamic_cast<PupaEntity*>(
            markers.CreateNewPupa(slot, "S1", 0.0f, std::nullopt, std::nullopt, 77));
        EXPECT_NE(made, nullptr);
        made->data.lastTimeStamp = now() - waited;
        made->data.currLevel = 4;
        inventory->UpdateCreatureRecord(made->data);
        engine.tick(0.02);
        return *made;
    }

    // The caterpillar and pupa panel as the interface layer holds it: six buttons and a title.
    void AddPanel() {
        eng::SceneObject& layer = interfaceLayer->sceneObject().createChild("EntityStatusCaterpillarPupa");
        layer.addComponent<eng::UiRect>();
        panel = &layer.addComponent<EntityStatusLayerTemplate>();
        for (int i = 0; i < 6; ++i) {
            eng::SceneObject& button = layer.createChild("Button" + std::to_string(i));
            button.addComponent<eng::UiRect>();
            button.addComponent<eng::Image>();
            button.addComponent<eng::Button>();
            panel->interfaceButtons.push_back(button.addComponent<VerrinGamePlatform::UI::InterfaceButton>());
        }
        panel->title = layer.createChild("Title").addComponent<eng::RichLabel>();
        panel->progressLabel = layer.createChild("Progress").addComponent<eng::RichLabel>();
        panel->progressbar = layer.createChild("Bar").addComponent<eng::Slider>();
        layer.setActive(false);
        interfaceLayer->_entityStatusCaterpillarPupa = layer;
        // Both hurries are on offer: two random summons made, a video there.
        interfaceLayer->Init(nullptr, nullptr, nullptr, &localisation, nullptr, inventory.get(), &reference, &audio,
                             nullptr, &dialogs);
        inventory->ModifyNumRandomSummons(2);
        interfaceLayer->EntityCanUseVideoHurryCheck = [] { return true; };
    }

    std::vector<int> shownButtons() const {
        std::vector<int> shown;
        for (int i = 0; i < 6; ++i)
            if (panel->interfaceButtons[i]->sceneObject().activeSelf()) shown.push_back(i);
        return shown;
    }
    std::string title() const { return panel->title.get() != nullptr ? panel->title->text : "<none>"; }

    // A tap as the touch routing gives it: the press, then the release.
    bool tap(PupaEntity& on) { return on.OnTouchDown({}) && on.OnTouchUp({}); }

    struct Heard {
        MessageIDs id;
        std::string guid;
        std::size_t pupae, butterflies;  // the records a save written then would hold
    };
    std::vector<Heard> heard;
    std::vector<TestEntity*> butterflies;
    EntityStatusLayerTemplate* panel = nullptr;
};

TEST_F(PupaEntityTest, TheStageFollowsTheShareOfTheWaitLeft) {
    struct Case {
        double left;
        const char* clip;
    };
    for (const Case& c : {Case{1.0, "Stages_stage1"}, Case{0.66, "Stages_stage1"}, Case{0.6599, "Stages_stage2"},
                          Case{0.4, "Stages_stage2"}, Case{0.33, "Stages_stage2"}, Case{0.3299, "Stages_stage3"},
                          Case{0.0, "Stages_stage3"}})
        EXPECT_STREQ(PupaEntity::StageClip(c.left), c.clip) << c.left;

    struct Live {
        std::int64_t waited;
        std::int64_t left;
        const char* clip;
    };
    for (const Live& c : {Live{90, 60, "Stages_stage2"}, Live{51, 99, "Stages_stage1"}}) {
        SCOPED_TRACE(c.clip);
        PupaEntity& shown = pupa(c.waited);
        ASSERT_EQ(shown.timeLeft, c.left) << "a share of exactly " << c.left << "/150";
        EXPECT_EQ(shown.currAnimName, c.clip);
        shown.Cleanup();
        engine.tick(0.02);
    }
}

TEST_F(PupaEntityTest, ThePanelOffersBothHurriesWhileWaitingAndNothingOnceReady) {
    struct Case {
        const char* name;
        bool discovered;
        std::int64_t waited;
        const char* title;  // the test texts read "?" and the key
        std::vector<int> buttons;
    };
    const Case cases[] = {
        {"waiting, unknown species", false, 10, "?UNKNOWN_SPECIES", {0, 1}},
        {"waiting, known species", true, 10, "?S1", {0, 1}},
        {"ready", true, 1000, "?S1", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.discovered) collection.discoveredSpecies.insert("S1");
        PupaEntity& shown = pupa(c.waited);
        EXPECT_EQ(shown.ReadyToHatch(), c.waited > 150);
        if (!shown.ReadyToHatch()) {
            EXPECT_TRUE(tap(shown)) << "a tap while waiting opens the panel";
        }
        shown.OpenPupaStatus();
        run(0.1);
        EXPECT_EQ(title(), c.title);
        EXPECT_EQ(shownButtons(), c.buttons);
        EXPECT_EQ(panel->progressLabel->text, "4/5") << "the stage out of the pupa's five";
        shown.Cleanup();
        run(0.1);
        collection.discoveredSpecies.clear();
    }
}

TEST_F(PupaEntityTest, AReadyPupaIsSavedReadySoItIsReadyAgainAfterAReload) {
    PupaEntity& waiting = pupa(140);
    EXPECT_FALSE(waiting.ReadyToHatch());
    run(11.0);
    EXPECT_TRUE(waiting.ReadyToHatch());
    const auto records = saved("pupa");
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].lastTimeStamp, 0) << "the stamp a reload finds ready at once";
    EXPECT_EQ(records[0].uniqueCreatureID, 77);
}

// A hurry charges the time left's price once, as the pupa becomes ready; too little HC opens only the
// shop's dialog and leaves the pupa waiting.
TEST_F(PupaEntityTest, AHurryChargesTheTimeLeftOnceAndTooLittleHCLeavesThePupaWaiting) {
    // One HC for every started minute.
    VerrinGamePlatform::Data::HurryTierItem tier;
    tier.numIterations = 1000;
    tier.seconds = 60;
    misc.miscDict->hurryTiers = {tier};
    int goals = 0;
    MessagePost<>::Instance().Listen(MessageIDs::Goal_HurryPupa, [&goals] { ++goals; });
    PupaEntity& waiting = pupa(30);
    const std::int32_t cost = inventory->CalcHCForSeconds(static_cast<std::int32_t>(waiting.timeLeft));
    ASSERT_GT(cost, 0);
    inventory->ModifyHC(cost - 1);
    waiting.HurryWithHC();
    run(2.0);
    EXPECT_EQ(dialogs.buyHC, 1);
    EXPECT_FALSE(waiting.ReadyToHatch());
    EXPECT_EQ(hc(), cost - 1);

    inventory->ModifyHC(6);
    const std::int32_t price = inventory->CalcHCForSeconds(static_cast<std::int32_t>(waiting.timeLeft));
    waiting.HurryWithHC();
    run(2.0);
    EXPECT_TRUE(waiting.ReadyToHatch());
    EXPECT_FALSE(waiting.maturing);
    EXPECT_EQ(hc(), cost + 5 - price);
    EXPECT_EQ(goals, 1);
    EXPECT_EQ(saved("pupa")[0].lastTimeStamp, 0);
    run(5.0);
    EXPECT_EQ(hc(), cost + 5 - price) << "charged once";
}

// The butterfly's record joins the creature list and the pupa's leaves it before either message is heard,
// so a save asked for on the news holds the creature once; the butterfly keeps the pupa's creature id.
TEST_F(PupaEntityTest, TheEmergenceHandsTheCreatureToTheButterflyOnce) {
    collection.discoveredSpecies.insert("S1");
    PupaEntity& ready = pupa(1000);
    const std::string guid = ready.data.GUID.value_or("");
    ASSERT_TRUE(ready.ReadyToHatch());
    const std::int32_t nextId = inventory->GetNewUniqueCreatureID();
    EXPECT_TRUE(tap(ready));
    EXPECT_TRUE(ready.Emerging());
    EXPECT_FALSE(ready.OnTouchUp({})) << "a second tap is ignored";
    run(0.1);

    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0].id, MessageIDs::OnEntityHatch);
    EXPECT_EQ(heard[1].id, MessageIDs::OnPupaBecameMoth);
    for (const Heard& h : heard) {
        EXPECT_EQ(h.guid, guid);
        EXPECT_EQ(h.pupae, 0u);
        EXPECT_EQ(h.butterflies, 1u);
    }
    const auto moths = saved("butterfly");
    ASSERT_EQ(moths.size(), 1u);
    EXPECT_EQ(moths[0].uniqueCreatureID, 77);
    EXPECT_EQ(moths[0].speciesIdentifier, "S1");
    EXPECT_TRUE(saved("pupa").empty());
    EXPECT_EQ(inventory->GetNewUniqueCreatureID(), nextId + 1) << "no new creature id was drawn";
    ASSERT_EQ(butterflies.size(), 1u);
    EXPECT_EQ(registry.GetEntitiesOfTypeList("pupa", false).size(), 0u);
    EXPECT_EQ(collection.speciesBadgeRefreshes, std::vector<std::string>{"S1"});
    EXPECT_TRUE(touches->TouchesEnabled()) << "a known species' emergence leaves touches alone";
}

// With no menus to open the book in (as while a menu scene loads) the opening never calls back: touches,
// off from the tap through the emergence, come back 3.5 s after the opening was asked for.
TEST_F(PupaEntityTest, ANewSpeciesTurnsTouchesOffUntilTheBookOrThreeAndAHalfSecondsAfterAskingForIt) {
    PupaEntity& ready = pupa(1000);
    ASSERT_TRUE(ready.ReadyToHatch());
    ASSERT_TRUE(touches->TouchesEnabled());
    EXPECT_TRUE(tap(ready));
    EXPECT_FALSE(touches->TouchesEnabled());
    ASSERT_EQ(saved("butterfly").size(), 1u) << "the butterfly came, and the book was asked for";
    run(3.4);
    EXPECT_FALSE(touches->TouchesEnabled());
    run(0.2);
    EXPECT_TRUE(touches->TouchesEnabled());
    // Once back, nothing of the emergence turns them again.
    touches->EnableTouches(false);
    run(5.0);
    EXPECT_FALSE(touches->TouchesEnabled());
}

TEST_F(PupaEntityTest, APupaOfASpeciesTheDataLacksKeepsItsRecordAndIsNotMade) {
    const eng::Vector3 slot = roomManager->GetSlotData(SlotType::pupa, "g11-0")._position;
    GameEntity* made = markers.CreateNewPupa(slot, "NOPE", 0.0f, std::nullopt, std::nullopt, 80);
    ASSERT_NE(made, nullptr);
    run(0.1);
    EXPECT_EQ(saved("pupa").size(), 1u);
    EXPECT_TRUE(log.contains("NOPE"));
}

// A pupa takes its slot as it is made; cleaned up before its first frame or after a few, it gives the
// slot back, so a grow spot over it can light for the next caterpillar.
TEST_F(PupaEntityTest, ACleanedUpPupaGivesItsSlotBackHoweverSoon) {
    for (const int frames : {3, 0}) {
        SCOPED_TRACE(frames);
        const eng::Vector3 slot = roomManager->GetSlotData(SlotType::pupa, "g11-0")._position;
        GameEntity* made = markers.CreateNewPupa(slot, "S1", 0.0f, std::nullopt, std::nullopt, 77);
        ASSERT_NE(made, nullptr);
        ASSERT_TRUE(roomManager->GetSlotData(SlotType::pupa, "g11-0").Occupied());
        engine.tickFrames(frames, 0.02);
        made->Cleanup();
        engine.tick(0.02);
        EXPECT_FALSE(roomManager->GetSlotData(SlotType::pupa, "g11-0").Occupied());
    }
}

// A new species' glow grows in over a second, then pulses every frame a camera draws by the time summed so
// far (up by 1.3 over a second and back over the next) while its beams turn 22.5 degrees a second. Without
// a camera the glow holds still and the time runs on: once one is back, glow and beams stand where every
// frame's pulse would have left them. A pupa that is put away stops pulsing for good.
TEST_F(PupaEntityTest, ANewSpeciesGlowPulsesEachDrawnFrameUntilThePupaIsPutAway) {
    eng::SceneObject& eye = engine.createObject("camera");
    auto& camera = eye.addComponent<eng::Camera>();
    camera.setPosition({0.0f, 0.0f, -10.0f});
    PupaEntity& made = pupa(0);
    ASSERT_FALSE(collection.IsSpeciesDiscovered("S1"));
    ASSERT_TRUE(made._newSpeciesGlowParent->activeSelf());
    engine.tickFrames(60, 0.02);  // the grow-in's second and a little more
    const eng::Transform& glow = made._newSpeciesGlow->transform();
    const eng::Transform& beams = made._newSpeciesBeams->transform();
    const auto pulse = [](float time) {
        const float phase = time - 2.0f * static_cast<float>(static_cast<int>(time / 2.0f));
        return phase < 1.0f ? 1.0f + 0.3f * phase : 1.3f - 0.3f * (phase - 1.0f);
    };
    const auto turnedBy = [&] { return eng::Quaternion::angle(eng::Quaternion::identity(), beams.localRotation()); };
    // The pulse's own time, read back from its scale while it rises, then summed frame by frame.
    float time = (glow.localScale().x - 1.0f) / 0.3f;
    ASSERT_GT(time, 0.0f);
    ASSERT_LT(time, 1.0f);
    const float turnedBefore = turnedBy();
    for (int frame = 0; frame < 150; ++frame) {
        engine.tick(0.02);
        time += 0.02f;
        ASSERT_NEAR(glow.localScale().x, pulse(time), 1e-4f) << frame;
        EXPECT_EQ(beams.localScale(), glow.localScale());
    }
    EXPECT_NEAR(turnedBy() - turnedBefore, 22.5f * 3.0f, 0.05f);

    camera.setEnabled(false);
    const eng::Vector3 undrawn = glow.localScale();
    const float turnedUndrawn = turnedBy();
    engine.tickFrames(40, 0.02);
    time += 40 * 0.02f;
    EXPECT_EQ(glow.localScale(), undrawn);
    EXPECT_EQ(turnedBy(), turnedUndrawn);
    camera.setEnabled(true);
    engine.tick(0.02);
    time += 0.02f;
    EXPECT_NEAR(glow.localScale().x, pulse(time), 1e-4f);
    EXPECT_NEAR(turnedBy() - turnedUndrawn, 22.5f * 0.82f, 0.05f);

    made.sceneObject().setActive(false);
    made.sceneObject().setActive(true);
    const eng::Vector3 kept = glow.localScale();
    engine.tickFrames(30, 0.02);
    EXPECT_EQ(glow.localScale(), kept);
}

}  // namespace pupa_test
}  // namespace
