// The end-of-event offer over the real mini-event rules and interface root, opened by the rules at the
// event's end: its points and price, buying (charged once however often it is confirmed, the HC checked
// again after the wait), the shop's round trip back to the same offer, declining into the summary, and
// an egg that finds no room going to storage before the summary.
#include "platform/UI/MenuMiniEventEndOfferView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Scene/SceneObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/EventSystem/GraphicRaycaster.h"
#include "engine/UI/EventSystem/ScreenRects.h"
#include "engine/UI/UiRect.h"
#include "engine/UI/RichLabel.h"
#include "engine/UI/Slider.h"
#include "platform/UI/InterfaceButton.h"
#include "platform/UI/MiniEventOpenPackAnim.h"
#include "tests/support/MiniEventEndViewsFixture.h"

namespace {

using VerrinGamePlatform::UI::MiniEventOpenPackAnim;

class MenuMiniEventEndOfferViewTest : public test::MiniEventEndViewsFixture {
protected:
    // Taps the reveal through to its close, which runs what follows the purchase.
    void TapThroughReveal(OfferView& offer) {
        MiniEventOpenPackAnim* reveal = offer.openPackAnimPanel.get();
        ASSERT_NE(reveal, nullptr);
        using State = MiniEventOpenPackAnim::PackStates;
        ASSERT_TRUE(FramesUntil(
            [&] { return reveal->PackState() == State::IDLE || reveal->PackState() == State::OPENED; }));
        reveal->OnPackTapped();
        ASSERT_TRUE(FramesUntil([&] { return reveal->PackState() == State::OPENED; }));
        reveal->OnPackTapped();
        ASSERT_TRUE(FramesUntil(
            [&] { return reveal->PackState() != State::CLOSING && !reveal->IsAnimPanelActive(); }));
    }
    int Spends() {
        int spends = 0;
        for (const auto& call : ledgerCalls()) spends += call.kind == "spend" ? 1 : 0;
        return spends;
    }
};

TEST_F(MenuMiniEventEndOfferViewTest, TheOfferShowsThePointsTowardTheNextRewardAndItsPrice) {
    EndWithOfferOf("044B");
    OfferView* offer = Offer();
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->EndData().OfferRewardID, "044B");
    EXPECT_EQ(offer->pointsText->text, "50 / 100");
    EXPECT_EQ(offer->EndData().OfferCostHc, 10);
    EXPECT_FLOAT_EQ(offer->pointsProgress->value(), 0.5f);
    EXPECT_EQ(offer->unlockCostText->text, std::to_string(offer->EndData().OfferCostHc));
    EXPECT_EQ(offer->eventFinishedText->text.rfind("The ", 0), 0u) << offer->eventFinishedText->text;
    EXPECT_TRUE(offer->IsRewardDecor());
    EXPECT_FALSE(Active(offer->eggIcon.get())) << "a decoration shows no egg";

    // 120 of 400 puts the slider at 0.3, the text filled in order.
    MiniEventEndData record = offer->EndData();
    record.PointsThisLevel = 120;
    record.PointsToLevelUp = 400;
    offer->Setup(record);
    EXPECT_FLOAT_EQ(offer->pointsProgress->value(), 0.3f);
    EXPECT_EQ(offer->pointsText->text, "120 / 400");
}

TEST_F(MenuMiniEventEndOfferViewTest, AnOfferConfirmedTwiceChargesOnce) {
    EndWithOfferOf("044B");
    OfferView* offer = Offer();
    ASSERT_NE(offer, nullptr);
    const int price = offer->EndData().OfferCostHc;
    ASSERT_GT(price, 0);
    const int spendsBefore = Spends();
    // A double tap opens two confirmations; both are confirmed.
    offer->unlockButton->Button()->onClick();
    offer->unlockButton->Button()->onClick();
    ASSERT_EQ(dialogs.opened.size(), 2u);
    EXPECT_EQ(dialogs.opened[0].text, "Unlock for " + std::to_string(price) + " gems?");
    dialogs.opened[0].confirm();
    EXPECT_FALSE(offer->unlockButton->Interactable()) << "inert from the confirmation on";
    dialogs.opened[1].confirm();
    Tick(0.05);
    EXPECT_EQ(hc(), 100) << "nothing before the wait";
    Tick(0.1);
    EXPECT_EQ(hc(), 100 - price);
    EXPECT_EQ(Spends() - spendsBefore, 1);
    EXPECT_FALSE(offer->EndData().OfferAvailable) << "the record is the updated one";
    EXPECT_FALSE(manager->ClaimEndOffer(offer->EndData())) << "the rules refuse it too";

    // The reveal, then the summary at once on the updated record.
    TapThroughReveal(*offer);
    SummaryView* summary = Summary();
    ASSERT_NE(summary, nullptr);
    EXPECT_FALSE(summary->EndData().OfferAvailable);
    EXPECT_TRUE(Active(summary->_eventFinishedText.get()))
        << "the purchase's record tells the event finished";
    EXPECT_EQ(hc(), 100 - price);
    EXPECT_EQ(dialogs.opened.size(), 2u) << "no storage notice for a decoration";
}

// HC gone during the wait buys nothing and leaves the button inert; the can't-afford path goes to the
// shop, whose close brings back the same offer with its button live again.
TEST_F(MenuMiniEventEndOfferViewTest, TheShopRoundTripReopensTheSameOffer) {
    EndWithOfferOf("044B");
    OfferView* offer = Offer();
    ASSERT_NE(offer, nullptr);
    const MiniEventEndData record = offer->EndData();
    offer->unlockButton->Button()->onClick();
    ASSERT_EQ(dialogs.opened.size(), 1u);
    dialogs.opened[0].confirm();
    const int short_ = record.OfferCostHc - 1;
    save.playerBucket.Inventory.fb = short_;
    Tick(0.2);
    EXPECT_EQ(hc(), short_);
    EXPECT_TRUE(offer->EndData().OfferAvailable);
    EXPECT_FALSE(offer->unlockButton->Interactable());

    offer->unlockButton->Button()->onClick();
    ASSERT_EQ(dialogs.opened.size(), 2u);
    EXPECT_EQ(dialogs.opened[1].text, "Not enough gems");
    dialogs.opened[1].confirm();
    ASSERT_TRUE(FramesUntil([&] { return menus.IsMenuShowing("SHOP") && Settled(); }));
    root->BlockerPressed();
    offer = Offer();
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->EndData().OfferCostHc, record.OfferCostHc);
    EXPECT_EQ(offer->EndData().PointsThisLevel, record.PointsThisLevel);
    EXPECT_TRUE(offer->EndData().OfferAvailable);
    EXPECT_EQ(offer->unlockCostText->text, std::to_string(record.OfferCostHc));
    EXPECT_TRUE(offer->unlockButton->Interactable()) << "a new opening makes the button live again";
    EXPECT_EQ(hc(), short_);
}

TEST_F(MenuMiniEventEndOfferViewTest, DecliningOpensTheSummaryOnTheRecordWithItsOfferStillMarked) {
    EndWithOfferOf("044B");
    OfferView* offer = Offer();
    ASSERT_NE(offer, nullptr);
    offer->declineButton->onClick();
    SummaryView* summary = Summary();
    ASSERT_NE(summary, nullptr);
    EXPECT_FALSE(Active(summary->_eventFinishedText.get())) << "the offer told it already";
    EXPECT_FALSE(Active(summary->_seperatorOne.get()));
    EXPECT_EQ(hc(), 100);
}

// A touch on each control reaches it: the view's shade lies behind its content, not over it.
TEST_F(MenuMiniEventEndOfferViewTest, ATouchOnEachControlReachesItAndNotTheShade) {
    EndWithOfferOf("044B");
    OfferView* offer = Offer();
    ASSERT_NE(offer, nullptr);
    auto* rays = offer->sceneObject().getComponent<eng::GraphicRaycaster>();
    ASSERT_NE(rays, nullptr);
    for (eng::SceneObject* control : {&offer->declineButton->sceneObject(),
                                      &offer->unlockButton->sceneObject(),
                                      &offer->rewardButton->sceneObject()}) {
        const eng::Rect area = eng::ScreenRects::screenRectOf(*control->getComponent<eng::UiRect>());
        std::vector<eng::RaycastResult> hits;
        rays->raycast({area.x + area.width / 2, area.y + area.height / 2}, hits);
        ASSERT_FALSE(hits.empty()) << control->name();
        EXPECT_EQ(hits.front().gameObject.get(), control) << control->name() << " is covered by "
                                                          << hits.front().gameObject->name();
    }
}

// The storage decision is taken before the purchase places the egg: with no free egg slot the notice
// comes between the reveal and the summary; with room the summary follows the reveal.
class MenuMiniEventEndOfferEggTest : public MenuMiniEventEndOfferViewTest,
                                     public ::testing::WithParamInterface<bool> {};

TEST_P(MenuMiniEventEndOfferEggTest, AnEggWithNoRoomGoesToStorageBeforeTheSummary) {
    const bool room = GetParam();
    const auto rows = reference.MiniEventRewardData;
    table<SpeciesItem>().items = {Species("101", "E1")};
    reference.ManualStart();
    reference.MiniEventRewardData = rows;
    // With room, the one free slot is the one the bought egg itself takes: asked after the purchase,
    // the garden would look full.
    root->GetEmptyEggSlotsCount = [this, room] { return room && hc() == 100 ? 1 : 0; };
    EndWithOfferOf("egg_101");
    OfferView* offer = Offer();
    ASSERT_NE(offer, nullptr);
    ASSERT_TRUE(offer->IsRewardEgg());
    EXPECT_EQ(offer->GetRewardEggSpecies(), "101");
    Frame();
    EXPECT_TRUE(Active(offer->eggIcon.get())) << "an egg shows the egg with the adult";
    const int price = offer->EndData().OfferCostHc;
    offer->unlockButton->Button()->onClick();
    ASSERT_EQ(dialogs.opened.size(), 1u);
    dialogs.opened[0].confirm();
    Tick(0.2);
    EXPECT_EQ(hc(), 100 - price);
    TapThroughReveal(*offer);
    if (!room) {
        ASSERT_TRUE(FramesUntil([&] { return dialogs.opened.size() == 2u; }));
        EXPECT_EQ(dialogs.opened[1].text, "Egg stored");
        EXPECT_EQ(Showing<SummaryView>("MINIEVENT_END_SUMMARY"), nullptr) << "not before the notice";
        dialogs.opened[1].confirm();
    }
    SummaryView* summary = Summary();
    ASSERT_NE(summary, nullptr);
    EXPECT_FALSE(summary->EndData().OfferAvailable);
    EXPECT_EQ(dialogs.opened.size(), room ? 1u : 2u);
}

INSTANTIATE_TEST_SUITE_P(Room, MenuMiniEventEndOfferEggTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "FreeSlot" : "NoSlot"; });

}  // namespace
