/*
 * Checks how one animator drives entities that have the engine's state animator, a skeletal player
 * or neither. The fixture builds an entity with a child node named after its type, and
 * InitAnimator then chooses the back end from what that node carries, so nodes, sprites and skin
 * folders have to exist before that call. The tests play actions, advance the engine by hand and
 * read the result from the entity, the animator's queries or the captured log. The two back ends
 * differ in timing: the engine one watches the clock and chains commands through end callbacks,
 * while the skeletal one puts a whole sequence on a track at once.
 */
#include "platform/Animation/GameEntityAnimator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Animation/Animator.h"
#include "engine/Animation/AnimatorController.h"
#include "engine/Animation/Skeleton.h"
#include "engine/Animation/SkeletonData.h"
#include "engine/Animation/TrackEntry.h"
#include "engine/Rendering/SpriteRenderer.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Sprites/Sprite.h"
#include "platform/Animation/AnimationCommand.h"
#include "platform/Entities/GameEntity.h"
#include "tests/support/AssetLoaderFixture.h"

namespace {
namespace entity_animator_test {

using VerrinGamePlatform::Animation::AnimationCommand;
using VerrinGamePlatform::Animation::GameEntityAnimator;
using VerrinGamePlatform::Entities::AnimatorType;
using VerrinGamePlatform::Entities::GameEntity;

// A quarter of a second is exact in binary, so two or four frames add up to 0.5 s or 1 s with no
// rounding and the expected end frames are exact.
constexpr double kFrame = 0.25;

class GameEntityAnimatorTest : public test::AssetLoaderFixture {
protected:
    void SetUp() override {
        start();
        animator.Init(&loader);
    }

    // An entity of the type whose node of the same name carries the engine's animator: "idle" (1 s, looping)
    // and "flap" (0.5 s), with the speed parameter; two sprite parts under the node.
    GameEntity& engineEntity(const std::string& type = "butterfly") {
        GameEntity& entity = makeEntity(type);
        // The node has to bear the entity's type as its name; an entity without such a node ends
        // up with no back end.
        eng::SceneObject& node = entity.sceneObject().createChild(type);
        auto controller = std::make_shared<eng::AnimatorController>();
        controller->addParameter("direction", eng::AnimatorControllerParameterType::Float, 1.0f);
        controller->addClipState("idle", 1.0f);
        controller->addClipState("flap", 0.5f);
        controller->addClipState("FrontView_idle", 1.0f);
        node.addComponent<eng::Animator>().setController(controller);
        for (const char* part : {"Body", "Wing", "Tail"}) {
            // A part is two nodes of one name. The outer one takes the depth from the rigger data,
            // and the inner one holds the renderer and takes the offset in x and y.
            eng::SceneObject& container = node.createChild(part);
            container.createChild(part).addComponent<eng::SpriteRenderer>().sprite = makeSprite(part);
        }
        // This renderer tells the two ways of collecting parts apart: a plain animation skips it
        // and has three parts, a rigged one counts it and has four.
        node.createChild("Other").createChild("Other").addComponent<eng::SpriteRenderer>();  // no sprite
        // A further child that does not bear the type's name; the set-up test checks that the node
        // picked is still the butterfly one.
        entity.sceneObject().createChild("GuidanceTargetInScene");
        // This comes last because it reads the node, the clips, the parts and the skin folders as
        // they are at this moment.
        animator.InitAnimator(entity);
        return entity;
    }
    // The same with the skeletal player: "fly" (0.5 s) and "idle" (1 s); skins "001" and "Missionbird".
    GameEntity& skeletalEntity() {
        GameEntity& entity = makeEntity("moth");
        auto data = std::make_shared<eng::SkeletonData>();
        data->animations = {{"fly", 0.5f}, {"idle", 1.0f}};
        data->slots = {{"body", "body", {}}};
        // Both skins fill the same place in slot 0 with different attachments, so the attachment's
        // name tells which skin is showing.
        eng::Skin plain("001");
        plain.setAttachment(0, "body", "body_001");
        eng::Skin bird("Missionbird");
        bird.setAttachment(0, "body", "body_bird");
        data->skins = {plain, bird};
        entity.sceneObject().createChild("moth").addComponent<eng::Skeleton>().setData(data);
        animator.InitAnimator(entity);
        return entity;
    }
    // Gives the entity its type only. The caller adds the nodes and then calls InitAnimator, so a
    // test can also leave the node out.
    GameEntity& makeEntity(const std::string& type) {
        GameEntity& entity = engine.createObject("entity").addComponent<GameEntity>();
        entity.data.entityType = type;
        return entity;
    }
    // Looks a part up by animation type and then by part name; at() throws on an unknown key,
    // where operator[] would quietly add an empty entry.
    eng::SpriteRenderer& part(GameEntity& entity, const std::string& name, const std::string& type) {
        return *dynamic_cast<eng::SpriteRenderer*>(entity.animationParts.at(type).at(name).get());
    }
    // The callback keeps a reference to the counter, so the counter has to outlive every frame in
    // which the callback may still run.
    std::function<void()> count(int& calls) {
        return [&calls] { ++calls; };
    }

    GameEntityAnimator animator;
};

// ---- The engine back end ----

struct EngineEndRow {
    // GoogleTest uses this as the suffix of the test's name, so it must be unique in the suite and
    // free of spaces.
    const char* name;
    const char* action;
    // The number of plays; zero and below mean without end.
    int loop;
    float speed;
    // The starting point as a share of the clip. Without it a play starts at the beginning, or at
    // the end when the speed is negative.
    std::optional<float> progress;
    int endFrame;  // the frame of 0.25 s after which the end callback has run; -1 never, 0 within the call
};

class EngineEndTest : public GameEntityAnimatorTest, public ::testing::WithParamInterface<EngineEndRow> {};

TEST_P(EngineEndTest, TheEndCallbackRunsOnceAfterTheWatchTime) {
    const EngineEndRow& row = GetParam();
    GameEntity& entity = engineEntity();
    int calls = 0;
    animator.PlayAnimation(entity, row.action, row.loop, false, row.speed, 0.0f, 0, count(calls),
                           std::nullopt, row.progress);
    // Frame 0 looks at the state right after the call, before time moves. Twelve frames are 3 s, a
    // second more than the longest finite row needs, so a second run of the callback would show
    // up.
    for (int frame = 0; frame <= 12; ++frame) {
        if (frame > 0) engine.tickFrames(1, kFrame);
        const bool ended = row.endFrame >= 0 && frame >= row.endFrame;
        ASSERT_EQ(calls, ended ? 1 : 0) << "frame " << frame;
    }
    // A play that ended leaves the engine's animator disabled and the current name empty, and this
    // includes the unknown clip, which ended inside the call.
    EXPECT_EQ(entity.Animator->enabled(), row.endFrame < 0);
    EXPECT_EQ(entity.currAnimName, row.endFrame < 0 ? std::string(row.action) : std::string());
}

// The end frame is the time to play divided by 0.25 s. Idle lasts 1 s: twice is 2 s or frame 8,
// double speed is 0.5 s or frame 2, and backwards from a quarter leaves 0.25 s or frame 1.
INSTANTIATE_TEST_SUITE_P(
    Loops, EngineEndTest,
    ::testing::Values(EngineEndRow{"OncePlaysTheClipLength", "idle", 1, 1.0f, std::nullopt, 4},
                      EngineEndRow{"TwicePlaysItTwice", "idle", 2, 1.0f, std::nullopt, 8},
                      EngineEndRow{"ZeroPlaysForever", "idle", 0, 1.0f, std::nullopt, -1},
                      EngineEndRow{"MinusOnePlaysForever", "idle", -1, 1.0f, std::nullopt, -1},
                      EngineEndRow{"DoubleSpeedHalvesIt", "idle", 1, 2.0f, std::nullopt, 2},
                      EngineEndRow{"BackwardsFromTheEnd", "idle", 1, -1.0f, std::nullopt, 4},
                      EngineEndRow{"FromHalfWayHalfTheClip", "idle", 1, 1.0f, 0.5f, 2},
                      EngineEndRow{"BackwardsFromAQuarterAQuarter", "idle", 1, -1.0f, 0.25f, 1},
                      EngineEndRow{"AnUnknownClipEndsAtOnce", "swim", 1, 1.0f, std::nullopt, 0}),
    [](const ::testing::TestParamInfo<EngineEndRow>& info) { return info.param.name; });

// A speed of zero would give an endless watch time, so the call starts nothing: the name stays
// empty, no routine is created and the end callback is not run.
TEST_F(GameEntityAnimatorTest, SpeedZeroPlaysNothingAndCallsNothing) {
    GameEntity& entity = engineEntity();
    int calls = 0;
    animator.PlayAnimation(entity, "flap", 1, false, 0.0f, 0.0f, 0, count(calls));
    engine.tickFrames(8, kFrame);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(entity.currAnimName, "");
    EXPECT_EQ(entity.Animator->currentClipName(), "");
    EXPECT_FALSE(entity.animationRoutine.valid());
}

// Idle alone would end 1 s after its start. It is replaced after 0.5 s, and the twelve frames that
// follow run well past that moment, so a watcher left over would have raised the first counter.
TEST_F(GameEntityAnimatorTest, ANewPlayDropsTheOldEndCallback) {
    GameEntity& entity = engineEntity();
    int first = 0;
    int second = 0;
    animator.PlayAnimation(entity, "idle", 1, false, 1.0f, 0.0f, 0, count(first));
    engine.tickFrames(2, kFrame);
    animator.PlayAnimation(entity, "flap", 1, true, 1.0f, 0.0f, 0, count(second));
    engine.tickFrames(12, kFrame);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(GameEntityAnimatorTest, TheEnginePlaySetsTheStateSpeedAndStartingTime) {
    GameEntity& entity = engineEntity();
    // No progress is given, so the negative speed decides the start: a normalized time of 1 is the
    // clip's end.
    animator.PlayAnimation(entity, "idle", 0, false, -1.5f, 0.0f, 0);
    EXPECT_EQ(entity.Animator->currentClipName(), "idle");
    EXPECT_FLOAT_EQ(entity.Animator->currentStateInfo().normalizedTime, 1.0f);  // reversed: from the end
    EXPECT_FLOAT_EQ(animator.GetAnimationCurrenSpeed(entity), -1.5f);
    // The smooth flag is set and the mix time is 0, and the transition gets the animator's default
    // smooth time.
    animator.PlayAnimation(entity, "flap", 0, true, 1.0f, 0.0f, 0, {}, std::nullopt, 0.25f);
    EXPECT_FLOAT_EQ(entity.Animator->lastTransitionDuration(), GameEntityAnimator::defaultSmoothTime);
    EXPECT_FLOAT_EQ(animator.GetAnimationCurrentProgress(entity), 0.25f);
    EXPECT_EQ(animator.GetAnimationCurrentName(entity), "flap");
    EXPECT_FLOAT_EQ(animator.GetAnimationLength(entity, "flap"), 0.5f);
    // An unknown clip has length 0 and is no error, which agrees with its play ending at once.
    EXPECT_FLOAT_EQ(animator.GetAnimationLength(entity, "swim"), 0.0f);
    // The progress is given only when the named action is the one playing; for another name the
    // answer is empty, so a caller can tell it from a progress of 0.
    EXPECT_EQ(animator.TryGetInterruptProgress(entity, "flap"), std::optional<float>(0.25f));
    EXPECT_EQ(animator.TryGetInterruptProgress(entity, "idle"), std::nullopt);
}

TEST_F(GameEntityAnimatorTest, EngineSetUpPicksTheNodeListsTheClipsAndHidesTheSpriteParts) {
    GameEntity& entity = engineEntity();
    ASSERT_EQ(entity.AnimatorType, AnimatorType::ENGINE);
    EXPECT_EQ(entity.animationNode->name(), "butterfly");
    EXPECT_EQ(entity.actionNames, (std::vector<std::string>{"idle", "flap", "FrontView_idle"}));
    // Only the renderers that show a sprite are parts of an animation that is not rigged.
    ASSERT_EQ(entity.animationParts.at("butterfly").size(), 3u);
    // Parts wait at alpha 0 until a skin's sprites have been put in, and animationPartsLoaded
    // stays false until then.
    EXPECT_FLOAT_EQ(part(entity, "Wing", "butterfly").color.a, 0.0f);
    EXPECT_FALSE(entity.animationPartsLoaded);
    // A missing skin folder leaves the list empty and is reported in the log; set-up still goes
    // through.
    EXPECT_TRUE(entity.skinNames.empty());
    EXPECT_TRUE(
        log.contains("Skin directory [Assets/Glissom/Sprites/AnimationAssets/butterfly] doesn't exist "
                     "for animation [butterfly]"));
}

TEST_F(GameEntityAnimatorTest, SkinNamesAreTheAnimationsSkinFolders) {
    // The folders are written before the entity is built, since InitAnimator is what reads them.
    // The loose notes.txt beside them must not become a skin.
    content.write("resources/Assets/Glissom/Sprites/AnimationAssets/butterfly/001/001.json", "{}");
    content.write("resources/Assets/Glissom/Sprites/AnimationAssets/butterfly/002b/002b.json", "{}");
    content.write("resources/Assets/Glissom/Sprites/AnimationAssets/butterfly/notes.txt", "");
    GameEntity& entity = engineEntity();
    EXPECT_EQ(entity.skinNames, (std::vector<std::string>{"001", "002b"}));
}

TEST_F(GameEntityAnimatorTest, AnEngineSkinSwapsEachPartsSpriteFromTheSkinsAtlasAndShowsTheParts) {
    GameEntity& entity = engineEntity();
    // The atlas lies in a folder named after the skin and bears the skin's name again, under the
    // folder of the entity's type.
    addAtlas("Assets/Glissom/Sprites/AnimationAssets/butterfly/002/002.spriteatlas",
             {"Body", "Wing", "Tail"});
    animator.SwitchSkin(entity, "002");
    // The choice of skin is recorded within the call, while the sprites are looked at only after
    // two frames, which give the atlas time to load.
    EXPECT_EQ(entity.selectedSkin, "002");
    engine.tickFrames(2, kFrame);
    EXPECT_TRUE(entity.animationPartsLoaded);
    eng::SpriteRenderer& wing = part(entity, "Wing", "butterfly");
    EXPECT_FLOAT_EQ(wing.color.a, 1.0f);
    ASSERT_NE(wing.sprite, nullptr);
    EXPECT_EQ(wing.sprite->name(), "Wing");
}

// ---- Rigged sprites ----

constexpr const char* kRiggerData = R"({"Name": "riggerData", "Items": [
  {"Name": "butterfly/FrontView/BackView", "Items": [
    {"Name": "Body", "SpriteName": "Body.png", "x": 6, "y": 50, "z": 2, "w": 32, "h": 80},
    {"Name": "Wing", "SpriteName": "wing.PNG.png", "x": 0, "y": 0, "z": 0, "w": 10, "h": 10},
    {"Name": "Tail", "SpriteName": "Missing.png", "x": 0, "y": 0, "z": 0, "w": 10, "h": 10}]},
  {"Name": "butterfly/SideView", "Items": []},
  {"Name": "ButterflyLarge/SideView", "Items": [{"Name": "Body", "SpriteName": "A.png"}]},
  {"Name": "ButterflyLarge/SideView", "Items": [{"Name": "Body", "SpriteName": "B.png"}]}]})";

// The first piece of an entry's name is the animation and the later pieces are views, so
// "butterfly/FrontView/BackView" gives butterfly two views. The four entries make two animations
// in all.
TEST_F(GameEntityAnimatorTest, TheRiggerDataGivesOneEntrysViewsOnePartList) {
    engine.content().addTextAsset("Assets/Glissom/Data/riggerData.json", kRiggerData);
    auto task = animator.ManualStart({});
    engine.tickFrames(2, kFrame);
    ASSERT_TRUE(task.isCompleted());
    const auto& views = animator.animationViews();
    ASSERT_EQ(views.size(), 2u);
    const auto& butterfly = views.at("butterfly");
    // Both views must hold the same list and not equal copies; the write through FrontView below
    // is then read back through BackView.
    EXPECT_EQ(butterfly.at("FrontView"), butterfly.at("BackView"));
    butterfly.at("FrontView")->at(0).x = 7.0f;
    EXPECT_FLOAT_EQ(butterfly.at("BackView")->at(0).x, 7.0f);
    // A later entry of the same animation and view replaces the list.
    EXPECT_EQ(views.at("ButterflyLarge").at("SideView")->at(0).SpriteName, "B.png");
    // An animation counts as legacy here when the rigger data has views for it.
    EXPECT_TRUE(animator.IsLegacyAnimation("butterfly"));
    // The names come back as the data spells them; the ending is cut only when a sprite is looked
    // up in an atlas.
    EXPECT_EQ(animator.GetLegacyAnimationSpriteNames("butterfly").at("Wing"), "wing.PNG.png");
    animator.CleanupManager();
    EXPECT_TRUE(animator.animationViews().empty());
}

TEST_F(GameEntityAnimatorTest, WithoutRiggerDataTheViewsStayAsTheyWere) {
    // Views are loaded straight from the text first, so that the failed load afterwards has
    // something it could wrongly clear.
    animator.LoadRiggerData(kRiggerData);
    engine.content().failKey("Assets/Glissom/Data/riggerData.json", "gone");
    auto task = animator.ManualStart({});
    engine.tickFrames(2, kFrame);
    EXPECT_EQ(animator.animationViews().size(), 2u);
}

TEST_F(GameEntityAnimatorTest, RiggerDataThatDoesNotReadIsLoggedAndGivesNoViews) {
    // The text breaks off inside the array, so it is not valid JSON. The call reports that in the
    // log and returns normally.
    animator.LoadRiggerData("{\"Items\": [");
    EXPECT_TRUE(animator.animationViews().empty());
    EXPECT_TRUE(log.contains("the rigger data does not read"));
}

TEST_F(GameEntityAnimatorTest, APlayOnARiggedAnimationSwitchesToTheActionsView) {
    // The views have to be known before the entity is set up, because they decide whether its
    // parts are collected as rigged.
    animator.LoadRiggerData(kRiggerData);
    GameEntity& entity = engineEntity();
    // The skin is set directly, without SwitchSkin, so it is the play below that has to fetch the
    // atlas.
    entity.selectedSkin = "001";
    // For the Wing entry, "wing.PNG.png" becomes "wing.PNG", which matches "Wing.png" once case is
    // ignored. Nothing here matches "Missing", which is the Tail entry's sprite.
    addAtlas("Assets/Glissom/Sprites/AnimationAssets/butterfly/001/001.spriteatlas", {"Body", "Wing.png"});
    ASSERT_EQ(entity.animationParts.at("butterfly").size(), 4u);  // rigged: every renderer is a part
    // The part of the action's name before the underscore is the view to switch to, here
    // FrontView.
    animator.PlayAnimation(entity, "FrontView_idle", 0, false, 1.0f, 0.0f, 0);
    engine.tickFrames(2, kFrame);

    eng::SpriteRenderer& body = part(entity, "Body", "butterfly");
    const eng::Vector3 position = body.sceneObject().transform().localPosition();
    // The numbers fit an offset from the middle of the sprite at 100 pixels a unit: (32 / 2 - 6) /
    // 100 = 0.1 in x and (50 - 80 / 2) / 100 = 0.1 in y. The depth 2 turns into -2 on the outer
    // node.
    EXPECT_FLOAT_EQ(position.x, 0.1f);
    EXPECT_FLOAT_EQ(position.y, 0.1f);
    EXPECT_FLOAT_EQ(body.sceneObject().parent()->transform().localPosition().z, -2.0f);
    EXPECT_EQ(body.sprite->name(), "Body");
    // The sprite name is cut before its last ".png" and compared ignoring case.
    ASSERT_NE(part(entity, "Wing", "butterfly").sprite, nullptr);
    EXPECT_EQ(part(entity, "Wing", "butterfly").sprite->name(), "Wing.png");
    // A sprite the atlas lacks: the entity shows without the part, and the error names the entry.
    EXPECT_EQ(part(entity, "Tail", "butterfly").sprite, nullptr);
    EXPECT_TRUE(log.contains("'butterfly/FrontView' names the sprite 'Missing.png'"));
    // One missing sprite does not hold the entity back: its parts still count as loaded and are
    // shown.
    EXPECT_TRUE(entity.animationPartsLoaded);
    EXPECT_FLOAT_EQ(body.color.a, 1.0f);
}

// ---- The skeletal back end ----

std::vector<std::string> queueOf(const GameEntity& entity) {
    // Lists track 0 in playing order, the current entry first and the waiting ones after it. A
    // track with no current entry adds nothing for it.
    std::vector<std::string> names;
    const eng::AnimationState& state = entity.SkeletalComponent->state();
    if (const eng::TrackEntry* current = state.getCurrent(0)) names.push_back(current->name());
    for (const eng::TrackEntry* entry : state.queued(0)) names.push_back(entry->name());
    return names;
}

// The check a creature makes every frame agrees with the name the animator gives, for every kind of entity,
// for a track that plays nothing and for one whose current entry is an empty one (no animation behind it).
TEST_F(GameEntityAnimatorTest, TheCurrentAnimationCheckAgreesWithTheCurrentName) {
    GameEntity& skeletal = skeletalEntity();
    animator.PlayAnimation(skeletal, "fly", 0, false, 1.0f, 0.0f, 0);
    // With no mix time the lead-in is over after this frame, so fly itself is the current entry.
    engine.tickFrames(1, kFrame);
    GameEntity& emptied = skeletalEntity();
    // No frame runs after this play, so the empty lead-in of 0.2 s is still current, which is the
    // case wanted here.
    animator.PlayAnimation(emptied, "fly", 1, false, 1.0f, 0.2f, 0);
    ASSERT_EQ(animator.GetAnimationCurrentName(emptied, 0), eng::TrackEntry::EmptyAnimationName);
    GameEntity& engineDriven = engineEntity();
    animator.PlayAnimation(engineDriven, "flap", 0, false, 1.0f, 0.0f, 0);
    GameEntity& plain = makeEntity("bug");
    animator.InitAnimator(plain);
    struct Case {
        GameEntity* entity;
        int track;
    };
    // Track 2 of the skeletal entity has had no play, and the plain entity has no back end at all.
    for (const Case& c : {Case{&skeletal, 0}, Case{&skeletal, 2}, Case{&emptied, 0}, Case{&engineDriven, 0},
                          Case{&plain, 0}}) {
        const std::string current = animator.GetAnimationCurrentName(*c.entity, c.track);
        for (const std::string name : {"fly", "flap", "", eng::TrackEntry::EmptyAnimationName})
            EXPECT_EQ(animator.IsAnimationCurrent(*c.entity, c.track, name), name == current)
                << c.entity->sceneObject().name() << " track " << c.track << " '" << name << "'";
    }
    // A real match, checked on its own, so that the agreement above cannot come from two functions
    // that both find nothing.
    EXPECT_TRUE(animator.IsAnimationCurrent(skeletal, 0, "fly"));
}

TEST_F(GameEntityAnimatorTest, ASkeletalSinglePlayQueuesEmptyActionEmptyWithTheMixAndEmptyWithNoMix) {
    GameEntity& entity = skeletalEntity();
    ASSERT_EQ(entity.AnimatorType, AnimatorType::SKELETAL);
    int calls = 0;
    animator.PlayAnimation(entity, "fly", 1, false, 1.0f, 0.2f, 0, count(calls));
    ASSERT_EQ(queueOf(entity), (std::vector<std::string>{"<empty>", "fly", "<empty>", "<empty>"}));
    const eng::AnimationState& state = entity.SkeletalComponent->state();
    EXPECT_FLOAT_EQ(state.getCurrent(0)->mixDuration, 0.2f);
    // The queued list leaves out the current entry: index 0 is fly, 1 is the empty entry with the
    // mix and 2 is the last one.
    EXPECT_FLOAT_EQ(state.queued(0)[1]->mixDuration, 0.2f);
    EXPECT_FLOAT_EQ(state.queued(0)[1]->duration(), 0.2f);
    EXPECT_FLOAT_EQ(state.queued(0)[2]->mixDuration, 0.0f);
    // The empty lead-in lasts 0.2 s, fly 0.5 s: the empty entry after it interrupts it in the third frame.
    engine.tickFrames(2, kFrame);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(animator.GetAnimationCurrentName(entity), "fly");
    // This brings the time to 0.75 s, just past the 0.2 s lead-in and the 0.5 s of fly, so the
    // callback runs in this frame.
    engine.tickFrames(1, kFrame);
    EXPECT_EQ(calls, 1);
    // Another second plays out the trailing empty entries, which must not call back again.
    engine.tickFrames(4, kFrame);
    EXPECT_EQ(calls, 1);
}

TEST_F(GameEntityAnimatorTest, ASkeletalPlayOnABusyTrackReplacesItAndASmoothMixFollowsTheDuration) {
    GameEntity& entity = skeletalEntity();
    int replaced = 0;
    animator.PlayAnimation(entity, "idle", 0, false, 1.0f, 0.0f, 0, count(replaced));
    engine.tickFrames(1, kFrame);
    animator.PlayAnimation(entity, "fly", 2, true, -2.0f, 0.0f, 0);
    // Replacing a skeletal entry runs its end callback inside the new play, whereas the engine
    // back end drops the old callback.
    EXPECT_EQ(replaced, 1);
    // A busy track gets no empty lead-in: the two plays of fly come first, with one empty entry
    // behind them.
    EXPECT_EQ(queueOf(entity), (std::vector<std::string>{"fly", "fly", "<empty>"}));
    const eng::TrackEntry* fly = entity.SkeletalComponent->state().getCurrent(0);
    // The smooth mix is a quarter of the clip's length divided by the size of the speed: 0.5 *
    // 0.25 / 2 = 0.0625 s. The sign of the speed goes into the reverse flag.
    EXPECT_FLOAT_EQ(fly->mixDuration, 0.5f * 0.25f / 2.0f);
    EXPECT_TRUE(fly->reverse);
    EXPECT_FLOAT_EQ(animator.GetAnimationCurrenSpeed(entity), -2.0f);
    animator.SetAnimationSpeed(entity, 3.0f);
    EXPECT_FLOAT_EQ(animator.GetAnimationCurrenSpeed(entity), 3.0f);
    engine.tickFrames(1, 0.1);
    // At speed 3, 0.1 s covers 0.3 s of the 0.5 s clip, which is 0.6.
    EXPECT_FLOAT_EQ(animator.GetAnimationCurrentProgress(entity), 0.6f);
}

TEST_F(GameEntityAnimatorTest, AProgressStartsTheSkeletalEntryPartWay) {
    GameEntity& entity = skeletalEntity();
    animator.PlayAnimation(entity, "idle", 0, false, 1.0f, 0.0f, 0, {}, std::nullopt, 0.5f);
    const eng::TrackEntry* idle = entity.SkeletalComponent->state().getCurrent(0);
    // The entry's times are in seconds; idle lasts 1 s, so the share 0.5 is also 0.5 s.
    EXPECT_FLOAT_EQ(idle->animationStart, 0.5f);
    EXPECT_FLOAT_EQ(idle->animationLast, 0.5f);
}

struct SequenceRow {
    const char* name;
    std::vector<std::string> actions;  // each played once
    // The whole track as queueOf lists it, including the entry that is already current.
    std::vector<std::string> queue;
};

class SkeletalSequenceTest : public GameEntityAnimatorTest,
                             public ::testing::WithParamInterface<SequenceRow> {};

TEST_P(SkeletalSequenceTest, EveryCommandIsQueuedAtOnce) {
    GameEntity& entity = skeletalEntity();
    std::vector<AnimationCommand> commands;
    for (const std::string& action : GetParam().actions)
        commands.emplace_back(&entity, std::nullopt, action, 1, false, 1.0f);
    // No frame runs before the check, so the entire track has to be built inside this call.
    animator.RunAnimationCommandSequence(commands);
    EXPECT_EQ(queueOf(entity), GetParam().queue);
}

// Different actions are parted by an empty entry and the track closes with one. When the last
// action repeats the first or the one before it, the closing entry is dropped, and so is the one
// in front of that last action.
INSTANTIATE_TEST_SUITE_P(Sequences, SkeletalSequenceTest,
                         ::testing::Values(SequenceRow{"EndsWithATrailingEmpty",
                                                       {"fly", "idle"},
                                                       {"<empty>", "fly", "<empty>", "idle", "<empty>"}},
                                           SequenceRow{"EndingInACopyOfTheFirstGetsNone",
                                                       {"fly", "idle", "fly"},
                                                       {"<empty>", "fly", "<empty>", "idle", "fly"}},
                                           SequenceRow{"EndingInACopyOfTheOneBeforeGetsNone",
                                                       {"fly", "idle", "idle"},
                                                       {"<empty>", "fly", "<empty>", "idle", "idle"}}),
                         [](const ::testing::TestParamInfo<SequenceRow>& info) { return info.param.name; });

// Flap takes two frames and idle four, and the closing flap loops. Each command's own callback
// runs as well as the step to the next command, so by the frame in which flap ends idle is already
// current.
TEST_F(GameEntityAnimatorTest, AnEngineSequencePlaysEachCommandWhenTheOneBeforeEnds) {
    GameEntity& entity = engineEntity();
    std::vector<std::string> ended;
    eng::Delegate<> first = [&ended] { ended.push_back("flap"); };
    eng::Delegate<> second = [&ended] { ended.push_back("idle"); };
    animator.RunAnimationCommandSequence(
        {AnimationCommand(&entity, std::nullopt, "flap", 1, false, 1.0f, first),
         AnimationCommand(&entity, std::nullopt, "idle", 1, false, 1.0f, second),
         AnimationCommand(&entity, std::nullopt, "flap", 0, false, 1.0f)});
    engine.tickFrames(2, kFrame);
    EXPECT_EQ(ended, (std::vector<std::string>{"flap"}));
    EXPECT_EQ(entity.currAnimName, "idle");
    engine.tickFrames(4, kFrame);
    EXPECT_EQ(ended, (std::vector<std::string>{"flap", "idle"}));
    EXPECT_EQ(entity.currAnimName, "flap");
}

TEST_F(GameEntityAnimatorTest, AWatcherStartedFromAnEndCallbackIsTheOneANewPlayReplaces) {
    GameEntity& entity = engineEntity();
    int idleEnded = 0;
    eng::Delegate<> onIdleEnd = [&idleEnded] { ++idleEnded; };
    // The unknown clip ends inside the call, which starts idle's watcher from its callback.
    animator.RunAnimationCommandSequence(
        {AnimationCommand(&entity, std::nullopt, "swim", 1, false, 1.0f),
         AnimationCommand(&entity, std::nullopt, "idle", 1, false, 1.0f, onIdleEnd)});
    EXPECT_EQ(entity.currAnimName, "idle");
    // If the outer play had stored its own watcher after its callback returned, it would have
    // covered idle's, and this play could not stop that one. Eight frames are twice idle's length,
    // enough for a stray watcher to fire.
    animator.PlayAnimation(entity, "flap", 0, false, 1.0f, 0.0f, 0);
    engine.tickFrames(8, kFrame);
    EXPECT_EQ(idleEnded, 0);
}

TEST_F(GameEntityAnimatorTest, MissionBirdIsAppliedAsMissionbird) {
    GameEntity& entity = skeletalEntity();
    animator.SwitchSkin(entity, "MissionBird");
    EXPECT_EQ(entity.selectedSkin, "Missionbird");
    EXPECT_EQ(entity.SkeletalComponent->skin()->name(), "Missionbird");
    EXPECT_EQ(entity.SkeletalComponent->slots()[0].attachment, "body_bird");
    // The check maps the spelling in the same way as the switch, and for a skeletal entity its
    // answer is ready without a frame.
    auto known = animator.IsEntitySkin(entity, "MissionBird", std::nullopt);
    ASSERT_TRUE(known.isCompleted());
    EXPECT_TRUE(known.result());
    EXPECT_FALSE(GameEntityAnimator::IsSkinSkeletal(entity, "002"));
}

TEST_F(GameEntityAnimatorTest, ACombinedSkinTakesTheSecondWhereBothFillAPlace) {
    GameEntity& entity = skeletalEntity();
    // The combined skin is named by joining the two names, and the order matters: both fill the
    // body slot, and the later one wins.
    GameEntityAnimator::CombineSkin(entity, "001", "Missionbird");
    EXPECT_EQ(entity.SkeletalComponent->skin()->name(), "001Missionbird");
    EXPECT_EQ(entity.SkeletalComponent->slots()[0].attachment, "body_bird");
}

TEST_F(GameEntityAnimatorTest, StoppingATrackMixesItToAnEmptyEntryOfAQuarterSecond) {
    GameEntity& entity = skeletalEntity();
    int calls = 0;
    animator.PlayAnimation(entity, "idle", 0, false, 1.0f, 0.0f, 1, count(calls));
    animator.StopTrackAnimationsSkeletal(entity, 1);
    // The stopped entry's callback runs within the call, although the mix to the empty entry still
    // has its 0.25 s to go.
    EXPECT_EQ(calls, 1);
    const eng::TrackEntry* empty = entity.SkeletalComponent->state().getCurrent(1);
    ASSERT_TRUE(empty != nullptr && empty->isEmpty());
    EXPECT_FLOAT_EQ(empty->mixDuration, 0.25f);
    EXPECT_FLOAT_EQ(empty->duration(), 0.25f);
}

TEST_F(GameEntityAnimatorTest, SkeletalColourAndAlphaTintTheSkeleton) {
    GameEntity& entity = skeletalEntity();
    animator.SetAnimationColor(entity, {0.5f, 0.5f, 0.5f, 1.0f});
    // Only the alpha changes; the colour set just before keeps its other three channels.
    animator.SetAnimationAlpha(entity, 0.25f);
    EXPECT_EQ(entity.SkeletalComponent->color, (eng::Color{0.5f, 0.5f, 0.5f, 0.25f}));
    auto fade = animator.FadeAnimationAlpha(entity, 0.5f, 1.0f);
    ASSERT_TRUE(fade.has_value());
    // The fade is a routine that the caller has to run; it is moved because the entity takes it
    // over.
    entity.startRoutine(std::move(*fade));
    engine.tickFrames(4, kFrame);
    EXPECT_FLOAT_EQ(entity.SkeletalComponent->color.a, 1.0f);
    GameEntity& plain = engineEntity();
    // An entity on the engine back end gets no fade routine, so a caller has to test the result
    // before starting it.
    EXPECT_FALSE(animator.FadeAnimationAlpha(plain, 0.5f, 1.0f).has_value());
}

// ---- Without a back end ----

TEST_F(GameEntityAnimatorTest, WithoutAnAnimationNodeTheCallbackRunsAtOnceAndQueriesAreNeutral) {
    GameEntity& entity = makeEntity("bug");
    animator.InitAnimator(entity);
    ASSERT_EQ(entity.AnimatorType, AnimatorType::NONE);
    int calls = 0;
    animator.PlayAnimation(entity, "idle", 1, false, 1.0f, 0.0f, 0, count(calls));
    // Callers that wait for the end of an animation go on at once, even though nothing can play.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(animator.GetAnimationCurrentName(entity), "");
    // The progress is not a number rather than 0, and since such a value does not equal even
    // itself, it takes isnan to find it.
    EXPECT_TRUE(std::isnan(animator.GetAnimationCurrentProgress(entity)));
    EXPECT_FLOAT_EQ(animator.GetAnimationCurrenSpeed(entity), 1.0f);
    // The empty name equals the current name here, yet the answer is empty and not a progress that
    // is no number.
    EXPECT_EQ(animator.TryGetInterruptProgress(entity, ""), std::nullopt);
    animator.SetAnimationSpeed(entity, 2.0f);
    EXPECT_FLOAT_EQ(animator.GetAnimationLength(entity, "idle"), 0.0f);
}

}  // namespace entity_animator_test
}  // namespace
