// The seed page as the menu builds it, over the real garden rules and the real rewarded-video manager on
// the manual clock: the pack rows by owned count (a negative saved count shown and saved as 0), the
// free-pack countdown's texts, the video hurry (a failed video leaves the countdown), the claim, and a
// buy through the spend protection whose spend and pack a save holds both or neither of.
#include "platform/UI/MiniEventSeedPage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/RichLabel.h"
#include "engine/UI/Slider.h"
#include "platform/Data/VerrinGameSaveData.h"
#include "platform/UI/InterfaceButton.h"
#include "platform/UI/MiniEventSeedItem.h"
#include "tests/support/MiniEventEntityFixture.h"

namespace {

using VerrinGamePlatform::Enumerations::MiniEventSeedPackTypes;
using VerrinGamePlatform::UI::MiniEventSeedPage;

// The page is built and bound but not shown here; each test sets the save first and then calls
// ShowPage, which draws from it.
class MiniEventSeedPageTest : public test::MiniEventEntityFixture {
protected:
    MiniEventSeedPageTest() {
        eng::SceneObject& menu = engine.createObject("Menu");
        menu.addComponent<eng::UiRect>();
        page = &MiniEventSeedPage::Build(menu);
        page->Init(manager.get(), &videos, &texts, inventory.get(), &gardenRules, root, nullptr, &audio);
        StartEvent();
    }

    // The page shown with the free pack `left` seconds away.
    void ShowWithFreePackIn(int left) {
        // A pack claimed (cooldown - left) seconds ago has `left` seconds to go. For a `left`
        // above the cooldown the age turns negative, which puts the claim in the future.
        ClaimedAgo(FreePackCooldown - left);
        page->ShowPage();
        Frame();
    }
    // Looks through the whole hierarchy, so an object that is on inside a hidden group or page
    // counts as not shown, and so does a missing one. The two overloads below lead here.
    static bool Shown(const eng::SceneObject* object) {
        return object != nullptr && object->activeInHierarchy();
    }
    static bool Shown(const eng::Ref<eng::SceneObject>& object) { return Shown(object.get()); }
    template <class T>
    static bool Shown(const eng::Ref<T>& component) {
        return component.get() != nullptr && Shown(&component.get()->sceneObject());
    }
    const std::string& Desc() const { return page->FreePackDesc.get()->text; }
    // The press only asks for the video. What becomes of it is decided by the service callbacks
    // that the test sends afterwards.
    void PressVideo() {
        page->ButtonVideoHurry.get()->GoOnline();
        page->ButtonVideoHurry.get()->Button()->invoke();
    }

    MiniEventSeedPage* page = nullptr;
};

// Each row offers one of two buttons: buy at 0 packs, open from 1 on. The saved -4 must read as
// x0, show the buy button and be written back as 0.
TEST_F(MiniEventSeedPageTest, EachPackRowShowsItsCountWithTheOpenOrTheBuyButton) {
    struct Case {
        int savedA, savedB;
        const char* textA;
        const char* textB;
    };
    const Case cases[] = {{0, 2, "x0", "x2"}, {3, 0, "x3", "x0"}, {-4, 1, "x0", "x1"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.textA + std::string(" ") + c.textB);
        bucket().persistentInventory.seedPackA = c.savedA;
        bucket().persistentInventory.seedPackB = c.savedB;
        page->ShowPage();
        EXPECT_EQ(page->OwnedSeekPackANum.get()->text, c.textA);
        EXPECT_EQ(page->OwnedSeekPackBNum.get()->text, c.textB);
        EXPECT_GE(*bucket().persistentInventory.seedPackA, 0) << "a negative count is saved as 0";
        // Only the first row is clamped, since no case saves a negative count for the second.
        const int owned[] = {std::max(c.savedA, 0), c.savedB};
        // Arrays of pointers to the page's own references let both rows go through the same
        // checks, with the row's index in the failure message.
        const eng::Ref<VerrinGamePlatform::UI::InterfaceButton>* buys[] = {&page->InterfaceButtonBuyPackA,
                                                                           &page->InterfaceButtonBuyPackB};
        const eng::Ref<eng::Button>* opens[] = {&page->ButtonUseSeedPackA, &page->ButtonUseSeedPackB};
        const eng::Ref<eng::Image>* icons[] = {&page->SeedPackAIcon, &page->SeedPackBIcon};
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(Shown(*buys[i]), owned[i] == 0) << i;
            EXPECT_EQ(Shown(*opens[i]), owned[i] != 0) << i;
            EXPECT_FLOAT_EQ(icons[i]->get()->color.a, owned[i] > 0 ? 1.0f : 0.5f) << i;
        }
        EXPECT_EQ(page->InterfaceButtonBuyPackB.get()->costLabel.get()->text, "8");
        page->HidePage();
    }
    // A pack change while the page shows redraws the row.
    page->ShowPage();
    // The count is set and the change then announced by hand. ShowPage is not called again, so the
    // new text can come only from the page listening to that action.
    gardenRules.SetOwnedSeedPackNum(MiniEventSeedPackTypes::seedPackA, 2);
    gardenRules.OnPackChangedAction();
    EXPECT_EQ(page->OwnedSeekPackANum.get()->text, "x2");
}

// 3725 s are 1 h, 2 min and 5 s. 90000 s are 86400 + 3600, so one day and one hour, written with
// the day and a dot in front.
TEST_F(MiniEventSeedPageTest, TheCountdownReadsHoursMinutesAndSecondsWithTheDaysInFront) {
    struct Case {
        int left;
        const char* shown;
    };
    for (const Case& c :
         {Case{3725, "Next free pack : 01:02:05"}, Case{90000, "Next free pack : 1.01:00:00"}}) {
        ShowWithFreePackIn(c.left);
        // The slider counts the seconds already waited, that is the cooldown less what is left,
        // and never goes below 0.
        EXPECT_EQ(Desc(), c.shown);
        // A wait longer than the cooldown (a claim stamp from the future) keeps the bar at its start.
        EXPECT_FLOAT_EQ(page->FreePackSlider.get()->value(),
                        static_cast<float>(std::max(0, FreePackCooldown - c.left)));
        EXPECT_FALSE(Shown(page->ButtonClaimFreePack));
        EXPECT_FLOAT_EQ(page->FreeSeedPackIcon.get()->color.a, 0.5f);
        Seconds(2.0);
        EXPECT_EQ(page->LeftTime(), c.left - 2) << "one second a tick, from one countdown";
        // If a second showing started another countdown beside the first, the time would drop by
        // two a second and part from the rules' own figure, which is compared next.
        page->ShowPage();  // shown again: still one countdown
        Seconds(3.0);
        EXPECT_EQ(page->LeftTime(), gardenRules.GetFreePackLeftSec());
        page->HidePage();
    }
}

// The hurry takes 1800 s off: 3600 leaves 1800, while 1000 would go below zero and stops at 0,
// which makes the pack due.
TEST_F(MiniEventSeedPageTest, AVideoHurryTakesHalfAnHourOffOrMakesThePackClaimable) {
    struct Case {
        int left;
        int after;
    };
    for (const Case& c : {Case{3600, 1800}, Case{1000, 0}}) {
        SCOPED_TRACE(c.left);
        // Clears what the video of the case before left behind, in the video manager and as the
        // saved time of the last hurry, so the second case is offered a video too.
        videos.OnUIClosedHandler();
        inventory->SetLastMiniEventPrimaryHurryTimestamp(0);
        service.setReady("unit", true);
        ShowWithFreePackIn(c.left);
        ASSERT_TRUE(Shown(page->ButtonVideoHurry));
        EXPECT_TRUE(Shown(page->PackInCD)) << "the cooldown group shows beside the video button";
        const int before = EventCount("MiniEventSeedsVideoHurry");
        PressVideo();
        // The service reports a full showing in this order; it is the rewarded call that separates
        // it from the failed video in the next test.
        service.callbacks().displayed("unit");
        service.callbacks().rewarded("unit");
        service.callbacks().hidden("unit");
        EXPECT_EQ(gardenRules.GetFreePackLeftSec(), c.after);
        EXPECT_EQ(page->LeftTime(), c.after);
        EXPECT_FALSE(Shown(page->ButtonVideoHurry));
        EXPECT_EQ(EventCount("MiniEventSeedsVideoHurry"), before + 1);
        EXPECT_EQ(Shown(page->ButtonClaimFreePack), c.after == 0) << "claimable at once";
        // The claim button is there as soon as the video ends, but the texts and the glow of a due
        // pack come with the countdown's next tick, so one second has to pass first.
        Seconds(1.0);
        if (c.after == 0) {
            EXPECT_EQ(Desc(), "Free pack ready") << "the due look at the next tick";
            EXPECT_EQ(page->FreePackCountingLabel.get()->text, "Ready!");
            EXPECT_TRUE(Shown(page->FreeSeedPackIconGlow));
        } else {
            EXPECT_EQ(page->LeftTime(), c.after - 1) << "the countdown goes on from the new value";
            EXPECT_TRUE(Shown(page->PackInCD));
        }
        page->HidePage();
    }
}

// The video is displayed and hidden without a reward in between. The claim stamp must stay exactly
// as it was, no hurry may be counted, and the countdown runs on through the video: two seconds
// later it is two lower.
TEST_F(MiniEventSeedPageTest, ASeedVideoThatFailsLeavesTheCountdown) {
    ShowWithFreePackIn(3600);
    ASSERT_TRUE(Shown(page->ButtonVideoHurry));
    // The stamp is held as the reference because the time left is derived from it; a hurry would
    // have to move it.
    const std::int64_t stamp = *bucket().seedData.freePackClaimStamp;
    PressVideo();
    service.callbacks().displayed("unit");
    service.callbacks().hidden("unit");
    Seconds(2.0);
    EXPECT_EQ(*bucket().seedData.freePackClaimStamp, stamp);
    EXPECT_EQ(page->LeftTime(), 3600 - 2);
    EXPECT_EQ(EventCount("MiniEventSeedsVideoHurry"), 0);
    EXPECT_TRUE(Shown(page->ButtonVideoHurry)) << "the hurry is still offered";
}

// Nothing left to wait means the claim button shows in place of the video button.
TEST_F(MiniEventSeedPageTest, ADueFreePackIsClaimedOnceAndTheCountdownStartsAgain) {
    bucket().persistentInventory.seedPackA = 0;
    ShowWithFreePackIn(0);
    ASSERT_TRUE(Shown(page->ButtonClaimFreePack));
    EXPECT_FALSE(Shown(page->ButtonVideoHurry)) << "nothing to hurry";
    page->ButtonClaimFreePack.get()->invoke();
    // Goes straight to the handler, since the button is hidden by then. The rules have just
    // restarted the cooldown, so this call must add no second pack.
    page->ClaimFreePackHandle();  // a second press on a panel that has not redrawn yet
    EXPECT_EQ(gardenRules.GetOwnedSeedPackNum(MiniEventSeedPackTypes::seedPackA), 1);
    EXPECT_EQ(page->OwnedSeekPackANum.get()->text, "x1");
    EXPECT_FALSE(Shown(page->ButtonClaimFreePack));
    Frame();
    // The claim starts a full cooldown, and the page shows it one frame later.
    EXPECT_EQ(page->LeftTime(), FreePackCooldown);
}

// The buy goes through the spend protection's second of grace, then the rules' buy. A save taken at any
// frame of it (a kill there loads it) holds the spend, its ledger line and the pack all or none.
TEST_F(MiniEventSeedPageTest, ABuyCutByAKillLeavesLedgerAndSaveAgreeing) {
    // The pack costs 8, so a completed buy leaves 12 of the 20 and one pack. These are the only
    // two states a save may hold.
    save.playerBucket.Inventory.fb = 20;
    bucket().persistentInventory.seedPackB = 0;
    page->ShowPage();
    VerrinGamePlatform::UI::InterfaceButton& buy = *page->InterfaceButtonBuyPackB.get();
    buy.Button()->invoke();
    std::vector<std::string> saves;
    for (int frame = 0; frame < 90; ++frame) {
        // A save is taken before every frame, and one more after the loop, so a spend and a pack
        // that landed on different frames would be caught between them.
        saves.push_back(save.ToJson());
        Frame();
        if (frame == 10) buy.Button()->invoke();  // pressed again: a cancel, not a second buy
        // The cancelled buy does not resume: this press begins a new second of grace, which is why
        // the loop runs on well past it.
        if (frame == 20) buy.Button()->invoke();  // and once more: the buy
    }
    saves.push_back(save.ToJson());
    EXPECT_EQ(hc(), 12);
    EXPECT_EQ(gardenRules.GetOwnedSeedPackNum(MiniEventSeedPackTypes::seedPackB), 1);
    bool sawBefore = false, sawAfter = false;
    for (const std::string& json : saves) {
        // A fresh object for each save, so that nothing read from one can fill a gap in the next.
        VerrinGamePlatform::Data::VerrinGameSaveData loaded;
        loaded.FromJsonOverwrite(json);
        const std::int64_t heldHC = loaded.playerBucket.Inventory.fb.value_or(0);
        const int packs = loaded.miniEventTarsuBucket.persistentInventory.seedPackB.value_or(0);
        const std::size_t outbox = loaded.playerBucket.hcOutbox ? loaded.playerBucket.hcOutbox->size() : 0;
        // Either 20 and no pack or 12 and one pack. Any mix, such as 12 without the pack, would
        // mean that a kill on that frame loses the player's spend or gives the pack away.
        ASSERT_TRUE((heldHC == 20 && packs == 0) || (heldHC == 12 && packs == 1)) << heldHC << " " << packs;
        EXPECT_EQ(outbox > 0, packs == 1) << "the ledger's spend goes with the pack";
        (packs == 0 ? sawBefore : sawAfter) = true;
    }
    // Both states have to turn up among the saves; otherwise the buy never fell inside the
    // recorded stretch and the loop above proved little.
    EXPECT_TRUE(sawBefore && sawAfter);
    int spends = 0;
    // Each matching call adds 1, so the sum counts the spends. Three presses with one cancel in
    // between must end as a single spend.
    for (const auto& call : ledgerCalls()) spends += call.text == "MiniEventSeedPackBought__ type: seedPackB";
    EXPECT_EQ(spends, 1);
    EXPECT_TRUE(buy.Interactable()) << "the redraw after the buy ends the inert spell";
    EXPECT_FALSE(Shown(page->InterfaceButtonBuyPackB)) << "owned now: the open button shows";

    // Short of HC: the buy-HC dialog, nothing bought.
    save.playerBucket.Inventory.fb = 3;
    bucket().persistentInventory.seedPackA = 0;
    // Showing the page again redraws the row from the changed save, which brings back the buy
    // button for the first pack.
    page->HidePage();
    page->ShowPage();
    page->InterfaceButtonBuyPackA.get()->Button()->invoke();
    // Longer than the second of grace, so a buy that was going to happen would have gone through
    // by now.
    Seconds(1.5);
    EXPECT_EQ(dialogs.buyHC, 1);
    EXPECT_EQ(hc(), 3);
    EXPECT_EQ(gardenRules.GetOwnedSeedPackNum(MiniEventSeedPackTypes::seedPackA), 0);
    EXPECT_TRUE(page->InterfaceButtonBuyPackA.get()->Interactable());
}

// The saved counts are in the order of the seed types, and the items follow it. The points double
// with each type, from 10 up to 160.
TEST_F(MiniEventSeedPageTest, TheSeedItemsShowTheOwnedSeedsAndTheirPoints) {
    bucket().seedData.ownedSeedNum = {3, 0, 1, 0, 2};
    page->ShowPage();
    // An assert rather than an expect, because the loop below indexes five items and must not run
    // on a shorter row.
    ASSERT_EQ(page->OwnedSeeds.size(), 5u);
    const char* counts[] = {"3", "0", "1", "0", "2"};
    const char* points[] = {"+10", "+20", "+40", "+80", "+160"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(page->OwnedSeeds[i].get()->SeedNum.get()->text, counts[i]) << i;
        EXPECT_EQ(page->OwnedSeeds[i].get()->GivenPoints.get()->text, points[i]) << i;
    }
    // Planting uses up one of the three seeds of type 0. The page is not shown again, so the new
    // count has to reach the item through the change notice.
    gardenRules.PlantSeedOnSpot(0, 0);
    EXPECT_EQ(page->OwnedSeeds[0].get()->SeedNum.get()->text, "2") << "a seed change redraws the row";
}

}  // namespace
