// The feature areas freed by the score: the threshold test, the frog's tap, the mission area opening its
// rooms and dropping its fence, and the mini event's covers fading out and back.
#include "game/Entities/ScoreUnlockedExpansionEntity.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Rendering/SpriteRenderer.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Sprites/Sprite.h"
#include "engine/Sprites/Texture.h"
#include "platform/Data/MapDataItem.h"
#include "platform/Data/TutorialBucket.h"
#include "platform/Managers/ExpansionManager.h"
#include "platform/Managers/MessageIDs.h"
#include "platform/Managers/MessagePost.h"
#include "platform/Managers/RoomManager.h"
#include "tests/support/GameEntityFixture.h"

namespace {
namespace score_area_test {

using Glissom::Entities::ScoreUnlockedExpansionEntity;
using VerrinGamePlatform::Managers::MessageIDs;
using VerrinGamePlatform::Managers::MessagePost;

// Builds feature areas over a real RoomManager and ExpansionManager and checks them through score
// changes, taps and mini event notices. The number at the end of the layer's name picks the
// feature: 1 is the frog, 2 the missions and 4 the mini event. A test puts a score in the save,
// calls Area, which returns after the label's first frame, and in most cases calls
// CheckExpansionState before it looks at anything. Results are read from the layer being active,
// the inner wall arrays and the counted unlock messages.
class ScoreUnlockedExpansionEntityTest : public test::GameEntityFixture {
protected:
    ScoreUnlockedExpansionEntityTest() {
        setMisc({{"frogUnlckScr", "30"},
                 {"cycMssnUnlckScr", "50"},
                 {"snailUnlckScr", "70"},
                 {"miniEvntUnlckScr", "120"},
                 {"expansionChopCosts", "[100, 200]"}});
        // The two managers hold each other's address, so both are wired before any marker is
        // added.
        roomManager.Init(nullptr, nullptr, &expansions, nullptr);
        expansions.Init(&roomManager, inventory.get(), misc, nullptr);
        roomManager.AddRoomMarker("g10", {0.0f, 0.0f, 0.0f});
        VerrinGamePlatform::Data::MapDataItem marker;
        // The marker lies 0.4 from room marker g10 on both axes. The mission test asks for the
        // expansion by the room's id g10, not by the marker's own g100.
        marker.SymbolID = "ExpOrderSet_mission_1";
        marker.GUID = "g100";
        marker.XPos = 0.4f;
        marker.YPos = 0.4f;
        expansions.AddExpansionOrderMarker(marker);
        expansions.SortExpansionObjects(false, 2.0f);
        // Counted rather than flagged, so that a message sent twice shows: missionUnlocked has to
        // stay 1 when the score goes on to 80.
        MessagePost<>::Instance().Listen(MessageIDs::OnMissionUnlocked, [this] { ++missionUnlocked; });
        MessagePost<std::string>::Instance().Listen(MessageIDs::OnFrogUnlocked,
                                                    [this](std::string) { ++frogUnlocked; });
    }

    // A layer of that name with two covers and, when asked, a square fence of wall markers, and the
    // label inside it; the label starts on the next frame.
    ScoreUnlockedExpansionEntity& Area(const std::string& layerName, bool fenced = false) {
        eng::SceneObject& layer = engine.createObject(layerName);
        // Two covers, so that the fade test can tell a fade that restores both from one that
        // handles just the first.
        for (int i = 0; i < 2; ++i) {
            auto& cover = layer.createChild("Cover").addComponent<eng::SpriteRenderer>();
            eng::SpriteDefinition definition;
            definition.name = "cover";
            definition.rect = {0, 0, 8, 8};
            cover.sprite =
                std::make_shared<eng::Sprite>(definition, std::make_shared<eng::Texture>("cover", 8, 8));
            covers.emplace_back(cover);
        }
        // The corners run in order round a unit square from (1, 1) to (2, 2). Four markers make
        // one wall array, hence the expected size of 1.
        if (fenced)
            for (auto [x, y] : {std::pair{1.0f, 1.0f}, {2.0f, 1.0f}, {2.0f, 2.0f}, {1.0f, 2.0f}})
                layer.createChild(ScoreUnlockedExpansionEntity::WallMarkerName)
                    .transform()
                    .setLocalPosition({x, y, 0.0f});
        eng::SceneObject& label = layer.createChild("label");
        // Built after the covers and markers, so they are already in the layer when the label
        // starts.
        ScoreUnlockedExpansionEntity::Template().build(label);
        auto& area = *label.getComponent<ScoreUnlockedExpansionEntity>();
        area.Init(nullptr, &expansions, &roomManager, nullptr, *map, registry, time, rooms, *runner,
                  localisation, toasts, bubbles, *touches, *interfaceLayer, animator, movement, reticles,
                  rewardIcons, *inventory, expansion, misc, dialogs, pollen, summons, reference, miniEvents,
                  events, decorations, abilities, effects, collection, remarkables, audio, analytics,
                  theming);
        area.data.GUID = "g300";
        // Starts the label, so the injection and the GUID have to be in place by now.
        engine.tick(0.05);
        return area;
    }

    // Writes the save before the notice, so that the stored score and the one passed along agree
    // whichever the listener reads.
    void Score(int score) {
        save.playerBucket.Inventory.score = score;
        inventory->OnScoreChange(score);
    }

    // A layer that no longer exists counts as hidden, just like an inactive one.
    static bool Shown(const ScoreUnlockedExpansionEntity& area) {
        const eng::SceneObject* layer = area.expansionLayer.get();
        return layer != nullptr && layer->activeSelf();
    }

    VerrinGamePlatform::Managers::RoomManager roomManager;
    VerrinGamePlatform::Managers::ExpansionManager expansions;
    // Two per call of Area, in order of creation; 0 and 1 belong to the first area a test makes.
    std::vector<eng::Ref<eng::SpriteRenderer>> covers;
    int missionUnlocked = 0;
    int frogUnlocked = 0;
};

TEST_F(ScoreUnlockedExpansionEntityTest, AScoreEqualToTheThresholdFreesTheMissionAreaAndItsRooms) {
    save.playerBucket.Inventory.score = 10;
    ScoreUnlockedExpansionEntity& area = Area("ScoreUnlockLayer_2", true);
    area.CheckExpansionState();
    EXPECT_EQ(area.unlockScore, 50);
    EXPECT_EQ(area.scoreLabel->text, "50");
    EXPECT_TRUE(Shown(area));
    EXPECT_EQ(roomManager.InnerWallArrays().size(), 1u);
    EXPECT_TRUE(expansions.GetIsExpansionClosed("g10"));
    // One short of 50 changes nothing and 50 itself opens the area, so the comparison includes the
    // threshold.
    Score(49);
    EXPECT_TRUE(Shown(area));
    Score(50);
    EXPECT_FALSE(Shown(area));
    EXPECT_EQ(missionUnlocked, 1);
    EXPECT_TRUE(roomManager.InnerWallArrays().empty()) << "the mission area's fence goes";
    EXPECT_FALSE(expansions.GetIsExpansionClosed("g10"));
    Score(80);
    EXPECT_EQ(missionUnlocked, 1);
}

TEST_F(ScoreUnlockedExpansionEntityTest, TheFrogsAreaWaitsForItsTapUnlessItsTutorialIsDone) {
    // Exactly frogUnlckScr: the score is already enough, and it is the missing tap that keeps the
    // area covered.
    save.playerBucket.Inventory.score = 30;
    ScoreUnlockedExpansionEntity& waiting = Area("ScoreUnlockLayer_1", true);
    waiting.CheckExpansionState();
    EXPECT_TRUE(Shown(waiting));
    EXPECT_EQ(roomManager.InnerWallArrays().size(), 1u);
    waiting.OnTouchUp({});
    EXPECT_FALSE(Shown(waiting));
    EXPECT_EQ(frogUnlocked, 1);
    EXPECT_EQ(roomManager.InnerWallArrays().size(), 1u) << "only the mission area drops its fence";

    // Has to come before the second area's check, which then opens without a tap and sends no
    // second frog message.
    inventory->CompleteTutorial("unlockFrog");
    ScoreUnlockedExpansionEntity& done = Area("ScoreUnlockLayer_1");
    done.CheckExpansionState();
    EXPECT_FALSE(Shown(done));
    EXPECT_EQ(frogUnlocked, 1);
}

TEST_F(ScoreUnlockedExpansionEntityTest, AMiniEventFadesItsCoversOutAndItsEndBringsThemBack) {
    // Above the highest threshold set, 120, so the score cannot be what keeps the area covered.
    save.playerBucket.Inventory.score = 500;
    ScoreUnlockedExpansionEntity& area = Area("ScoreUnlockLayer_4");
    area.CheckExpansionState();
    EXPECT_EQ(area.unlockScore, -1) << "no event at load: covered whatever the score";
    EXPECT_TRUE(Shown(area));

    area.OnMiniEventStartedHandle(true);
    // 15 frames of 0.05 s are 0.75 s, and half the alpha is gone, so a full fade takes about 1.5
    // s. The 18 frames further down bring it to 1.65 s, just past the end.
    for (int i = 0; i < 15; ++i) engine.tick(0.05);
    EXPECT_TRUE(Shown(area));
    EXPECT_NEAR(covers[0]->color.a, 0.5f, 0.06f);
    for (int i = 0; i < 18; ++i) engine.tick(0.05);
    EXPECT_FALSE(Shown(area));
    // Alpha goes back to 1 once the layer is hidden; otherwise the covers would be invisible when
    // the event's end shows the layer again.
    EXPECT_FLOAT_EQ(covers[0]->color.a, 1.0f);
    EXPECT_FLOAT_EQ(covers[1]->color.a, 1.0f);

    area.OnMiniEventEndedHandle();
    EXPECT_TRUE(Shown(area));
    EXPECT_FLOAT_EQ(covers[1]->color.a, 1.0f);
}

TEST_F(ScoreUnlockedExpansionEntityTest, AMiniEventEndingMidFadeStopsItAtFullCover) {
    save.playerBucket.Inventory.score = 500;
    ScoreUnlockedExpansionEntity& area = Area("ScoreUnlockLayer_4");
    area.OnMiniEventStartedHandle(true);
    // 0.5 s is about a third of the fade. The 1.5 s after the event's end would let a fade left
    // running finish and hide the area.
    for (int i = 0; i < 10; ++i) engine.tick(0.05);
    area.OnMiniEventEndedHandle();
    for (int i = 0; i < 30; ++i) engine.tick(0.05);
    EXPECT_TRUE(Shown(area));
    EXPECT_FLOAT_EQ(covers[0]->color.a, 1.0f);
}

}  // namespace score_area_test
}  // namespace
