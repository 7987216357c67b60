// The order-item widgets over a wisp atlas holding the tiers' pictures: the slot's count, look and drags,
// the capture particles landing on it (shown or hidden), and the item place of a card with its served
// state and refund tap.
#include "platform/UI/MiniEventOrderItem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/Scene/SceneObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/RichLabel.h"
#include "platform/Particles/UIParticles.h"
#include "platform/UI/ButtonDownStateHandler.h"
#include "platform/UI/MiniEventOrderItemDisplay.h"
#include "tests/support/AssetLoaderFixture.h"
#include "tests/support/RecordingAudioController.h"

namespace {

using VerrinGamePlatform::UI::MiniEventOrderItem;
using VerrinGamePlatform::UI::MiniEventOrderItemDisplay;

// SetUp builds one order slot and one card place under the same row. Their callbacks write to
// drags and taps, which are not cleared during a test, so each check reads the whole history since
// SetUp.
class MiniEventOrderItemTest : public test::AssetLoaderFixture {
protected:
    void SetUp() override {
        // Just the pictures of tiers 0 and 3 are in the atlas, the two tiers these tests draw. The
        // atlas is added before start() and before the slot gets the loader.
        addAtlas(address("miniEventWispPath"), {"common_orderItem", "epic_orderItem"});
        start();
        eng::SceneObject& row = engine.createObject("Row");
        slot = &MiniEventOrderItem::Build(row, "Slot", {0.5f, 0.5f});
        slot->Init(&loader, &audio);
        // Tier and sprite name go into one string, so a single vector comparison checks tier,
        // picture and the order of start and end.
        slot->OnDragStartedAction += [this](int tier, std::shared_ptr<eng::Sprite> sprite) {
            drags.push_back("start " + std::to_string(tier) + " " + nameOf(sprite));
        };
        slot->OnDragEndedAction += [this] { drags.push_back("end"); };
        display = &MiniEventOrderItemDisplay::Build(row, "Display", {0.5f, 0.5f});
        display->itemIndex = 3;
        display->OnOrderItemPressed += [this](int k) { taps.push_back(k); };
    }
    // Gives the loader time to deliver the tier's picture before a test reads the sprite's name.
    void settle() { engine.tickSeconds(0.25); }
    int played(const std::string& id) {
        return static_cast<int>(std::count(audio.played.begin(), audio.played.end(), id));
    }
    bool burstPlaying() { return slot->_particles->sceneObject().activeSelf(); }

    test::RecordingAudioController audio;
    MiniEventOrderItem* slot = nullptr;
    MiniEventOrderItemDisplay* display = nullptr;
    std::vector<std::string> drags;
    std::vector<int> taps;
};

TEST_F(MiniEventOrderItemTest, AnUnownedSlotShowsZeroFadedWithoutPressedLookOrDrags) {
    slot->RefreshOrderItem(0, 3, false);
    settle();
    EXPECT_EQ(slot->_countLabel->text, "0");
    EXPECT_FLOAT_EQ(slot->_icon->color.a, 0.7f);
    EXPECT_TRUE(slot->_buttonDownStateHandler->disabled);
    EXPECT_EQ(nameOf(slot->_icon->sprite), "epic_orderItem");
    // With a count of zero, a press and release must leave no entry in drags and must not open the
    // tooltip.
    slot->onPointerDown({});
    slot->onPointerUp({});
    EXPECT_TRUE(drags.empty());
    EXPECT_FALSE(slot->_fuseToolTip->sceneObject().activeSelf());

    // The same slot and tier drawn again with a count of 2: full alpha and the pressed look return
    // at once, without a tick in between.
    slot->RefreshOrderItem(2, 3, false);
    EXPECT_EQ(slot->_countLabel->text, "2");
    EXPECT_FLOAT_EQ(slot->_icon->color.a, 1.0f);
    EXPECT_FALSE(slot->_buttonDownStateHandler->disabled);
    slot->onPointerDown({});
    slot->onPointerUp({});
    EXPECT_EQ(drags, (std::vector<std::string>{"start 3 epic_orderItem", "end"}));
    // Counted since SetUp, so the earlier press at count zero made no sound either.
    EXPECT_EQ(played("GUI/Button_Activate"), 1);
}

TEST_F(MiniEventOrderItemTest, ThreeLandingsWithMaxTwoReadTwoTwoTwoWithRaysFirstAndTheBurstLast) {
    slot->RefreshOrderItem(1, 0, false);
    settle();
    std::vector<std::string> shown;
    for (int particle = 0; particle < 3; ++particle) {
        // Three particles are expected and the count is capped at 2. From 1 the first landing
        // gives 2, and the next two leave it there.
        slot->HandleEventPointsObjectReachedSlot(3, 2);
        shown.push_back(slot->_countLabel->text);
        // The rays are checked after the first landing alone, with 0.3 s for them to fade in. The
        // burst must still be off then, because it waits for the last particle.
        if (particle == 0) {
            engine.tickSeconds(0.3);
            EXPECT_GT(slot->_rays->color.a, 0.0f) << "the first particle brings the rays";
            EXPECT_FALSE(burstPlaying());
        }
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"2", "2", "2"}));
    EXPECT_TRUE(burstPlaying());
    // The slot sound plays per landing, the count sound once for the whole group.
    EXPECT_EQ(played("WispEvent/PointsReachSlot"), 3);
    EXPECT_EQ(played("WispEvent/PointsReachCount"), 1);
    engine.tickSeconds(2.0);
    EXPECT_FLOAT_EQ(slot->_rays->color.a, 0.0f);
}

TEST_F(MiniEventOrderItemTest, AParticleOnAHiddenSlotRaisesTheCountSilently) {
    slot->RefreshOrderItem(0, 0, false);
    slot->sceneObject().setActive(false);
    slot->HandleEventPointsObjectReachedSlot(2, 2);
    // The model and the label part here: the count goes from 0 to 1, while the label keeps its old
    // text until a landing on the visible slot redraws it.
    EXPECT_EQ(slot->ItemCount(), 1);
    EXPECT_EQ(slot->_countLabel->text, "0") << "not redrawn while hidden";
    EXPECT_TRUE(audio.played.empty());
    EXPECT_FLOAT_EQ(slot->_rays->color.a, 0.0f);
    slot->sceneObject().setActive(true);
    // The landing on the hidden slot still counts towards the group. This one is therefore the
    // second of two: the count goes from 1 to 2 and the final sound plays.
    slot->HandleEventPointsObjectReachedSlot(2, 2);
    EXPECT_EQ(slot->_countLabel->text, "2");
    EXPECT_EQ(played("WispEvent/PointsReachCount"), 1) << "the second of two particles brings the burst";
}

TEST_F(MiniEventOrderItemTest, APlaceTakesTapsOnlyWhileServedAndReportsItsPositionNotTheTier) {
    display->SetCompleted(false);
    display->_button->invoke();
    EXPECT_TRUE(taps.empty());
    EXPECT_FALSE(display->_tick->activeSelf());
    EXPECT_FLOAT_EQ(display->_icon->color.a, 1.0f);

    display->SetCompleted(true);
    EXPECT_TRUE(display->_tick->activeSelf());
    EXPECT_FLOAT_EQ(display->_icon->color.a, display->_CompletedAlpha);
    display->_button->invoke();
    // The value is the itemIndex set in SetUp. The press before SetCompleted(true) left nothing in
    // the list.
    EXPECT_EQ(taps, (std::vector<int>{3}));
    display->DisableRefundButton();
    display->_button->invoke();
    // The list still holds the earlier tap, so a size of 1 means the press after disabling added
    // nothing.
    EXPECT_EQ(taps.size(), 1u);

    display->HandleItemFilled();
    engine.tickSeconds(0.3);
    EXPECT_GT(display->_rays->color.a, 0.0f);
    // Hiding the place midway through the effect must reset it at once: rays and particles are
    // checked without another tick.
    display->sceneObject().setActive(false);
    EXPECT_FLOAT_EQ(display->_rays->color.a, 0.0f);
    EXPECT_FALSE(display->_uiParticles->sceneObject().activeSelf());
}

}  // namespace
