// The garden page over the running garden rules and the real rewarded-video manager: where a drop
// plants, the dragged points label, the fertiliser and video buttons across the garden's states, the
// spots' shared refresh, the purchases through spend protection, the opening sequence, the fertiliser
// text and the seed page it hosts.
#include "platform/UI/MiniEventGardenPage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/Ads/FakeAdService.h"
#include "engine/Input/Input.h"
#include "engine/UI/Button.h"
#include "engine/UI/EventSystem/ScreenRects.h"
#include "engine/UI/Image.h"
#include "engine/UI/RichLabel.h"
#include "engine/UI/UiBuilder.h"
#include "engine/UI/UiRect.h"
#include "platform/Data/MiniEventTarsuBucket.h"
#include "platform/Managers/RewardVideoManager.h"
#include "platform/UI/InterfaceButton.h"
#include "platform/UI/MiniEventPlantSpot.h"
#include "platform/UI/MiniEventSeedItem.h"
#include "services/Ads/MaxAdsManager.h"
#include "tests/platform/UI/MiniEventGardenFixture.h"
#include "tests/support/FakeLocalisationProvider.h"
#include "tests/support/ScriptedStartUp.h"

namespace {

using VerrinGamePlatform::Enumerations::MiniEventSeedPackTypes;
using VerrinGamePlatform::UI::InterfaceButton;
using VerrinGamePlatform::UI::MiniEventGardenPage;

using VerrinGamePlatform::UI::MiniEventPlantSpot;
using Pack = MiniEventSeedPackTypes;

// A page that records its showings, standing in for the seed page.
class RecordingPage : public MiniEventPage {
public:
    int shown = 0, hidden = 0;
    // The base is still called, so PageShowing stays true to what the garden page asked for.
    void ShowPage() override {
        ++shown;
        MiniEventPage::ShowPage();
    }
    void HidePage() override {
        ++hidden;
        MiniEventPage::HidePage();
    }
};

// Joins the garden page to the real rules and the real rewarded-video manager, with a fake ad
// service beneath. The tests press the page's own buttons and then compare the rules, the saved
// bucket and the labels.
class MiniEventGardenPageTest : public test::MiniEventGardenFixture {
protected:
    MiniEventGardenPageTest() {
        setMiscValue("snailUnlckScr", "0");
        // The ads library is brought up in order: the privacy setting, the start, the library's
        // answer, and then a loaded video. The video manager is started after that and finds an ad
        // it can offer.
        ads.ApplyDoNotSellMetaData(false);
        ads.Initialise(std::nullopt);
        service.callbacks().initialised();
        service.setReady("unit", true);
        videos.Init(*inventory, misc, &ads, &time, nullptr, &saveLoop, &runner);
        videos.ManualStart();
        texts.texts = {{"FERTILISER_DESC", "Takes {0} {1} off"}, {"HOURS", "hours"}};
        eng::SceneObject& root = eng::UiBuilder::makeRoot(engine.activeScene(), "Menu");
        // The root gets a fixed size because the drops are judged by screen rectangles. The zone
        // and the spots are placed in relation to it.
        root.getComponent<eng::UiRect>()->setSizeDelta({1000.0f, 1300.0f});
        page = &MiniEventGardenPage::Build(root, "GardenPage");
        page->Init(&time, manager.get(), nullptr, inventory.get(), &videos, &texts, &rules(), nullptr,
                   nullptr, nullptr);
    }
    // miscDict is copied before setMisc and put back after it, so its earlier entries survive the
    // call. The garden's own keys are passed again together with the new one.
    void setMiscValue(const std::string& key, const std::string& value) {
        auto prices = misc.miscDict;
        setMisc({{key, value},
                 {"miniEvntUnlckScr", "0"},
                 {"GardenEventOnPlantBonusArray", "[5, 10, 20, 40, 80]"},
                 {"GardenEventOnPlantNoBonusFrequency", "3"},
                 {"GardenEventOnPlantBonusDurationSeconds", "60"}});
        misc.miscDict = prices;
    }
    // The free pack claimed and its seeds gone, so the showing opens nothing.
    void NoPacks() {
        // Claiming adds to the basic packs, so the count is set to zero after the claim and not
        // before it.
        if (rules().AnyFreePackAvailable()) rules().ClaimFreeSeedPack();
        rules().SetOwnedSeedPackNum(Pack::seedPackA, 0);
    }
    void Show() {
        NoPacks();
        page->ShowPage();
    }
    MiniEventPlantSpot& spot(int i) { return *page->PlantSpots[static_cast<std::size_t>(i)]; }
    // Gives the centre on the screen, the same space in which DropAt takes its point.
    eng::Vector2 centreOf(int i) {
        const eng::Rect r =
            eng::ScreenRects::screenRectOf(*spot(i).sceneObject().getComponent<eng::UiRect>());
        return {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
    }
    // The seed is given first, because a drop plants nothing when none is owned.
    void StartDrag(int seedType) {
        GiveSeeds(seedType, 1);
        page->OnDragStarted(seedType, nullptr);
    }
    // The button is shown and hidden by its scale, so its active flag would not tell.
    bool videoShown() { return page->ButtonVideoHurry->sceneObject().transform().localScale().x > 0.0f; }
    bool useFertiliserLive() { return page->ButtonUseFertiliser->interactable; }
    int hc() { return static_cast<int>(inventory->GetHC()); }

    eng::FakeAdService& service = eng::FakeAdService::current();
    // The unit's name has to match the one used in the service's callbacks. The ads manager is
    // declared before the video manager that points to it, and so outlives it.
    Quorrel::Ads::MaxAdsManager ads{"unit"};
    test::RecordingSaveLoop saveLoop;
    VerrinGamePlatform::Managers::RewardVideoManager videos;
    test::FakeLocalisationProvider texts;
    MiniEventGardenPage* page = nullptr;
};

TEST_F(MiniEventGardenPageTest, ADropPlantsOnTheSpotTheRulesTableGives) {
    Show();
    const eng::Vector2 c0 = centreOf(0), c1 = centreOf(1), c2 = centreOf(2);
    // The midpoint of spots 0 and 1 lies on neither. The point 150 above it is equally far from
    // both, which makes the tie that the lower index wins.
    const eng::Vector2 between{(c0.x + c1.x) * 0.5f, c0.y};
    const eng::Vector2 farInZone{between.x, c0.y + 150.0f};
    const eng::Vector2 outside{c1.x, c1.y + 900.0f};
    struct Case {
        const char* what;
        bool zone;
        std::vector<int> occupied;
        eng::Vector2 at;
        int planted;
    };
    // planted is the expected spot, or -1 for none. With spot 0 taken, the tie point goes to spot
    // 1. Outside the zone, or without one, the drop has to hit a free spot itself.
    const std::vector<Case> cases = {
        {"in the zone far from every spot: the nearest free, the lower on a tie", true, {}, farInZone, 0},
        {"in the zone: the nearest free one past an occupied one", true, {0}, farInZone, 1},
        {"in the zone with every spot taken: none", true, {0, 1, 2, 3, 4}, farInZone, -1},
        {"outside the zone exactly on an occupied spot: none", true, {1}, {c1.x, c1.y}, -1},
        {"no zone, on a free spot: that spot", false, {}, c2, 2},
        {"no zone, on an occupied spot: none", false, {2}, c2, -1},
        {"no zone, between spots: none", false, {}, between, -1},
        {"outside the zone and every spot: none", true, {}, outside, -1},
    };
    for (const Case& c : cases) {
        // A stamp of zero means an empty spot, so this clears what the last case planted before
        // the occupied ones are stamped.
        for (auto& view : rules().PlantViewDataList()) view.SetPlantTimeStamp(0);
        for (int i : c.occupied)
            rules().PlantViewDataList()[static_cast<std::size_t>(i)].SetPlantTimeStamp(Now());
        page->DragZone->sceneObject().setActive(c.zone);
        // The setup hangs on the case's text: a name that starts with o, at the height of spot 1,
        // gets the small zone. Rewording such a name would change what the case tests.
        if (c.what[0] == 'o' && c.at.y == c1.y) {
            // Outside the zone: the zone shrinks to a strip above the spots.
            page->DragZone->setSizeDelta({1000.0f, 10.0f});
            page->DragZone->setAnchors({0.5f, 0.9f}, {0.5f, 0.9f});
        }
        StartDrag(3);
        page->DropAt(c.at);
        // Looks for a stamped spot that the case had not occupied itself. The result stays at -1
        // if the drop planted nothing.
        int planted = -1;
        for (int i = 0; i < 5; ++i)
            if (rules().PlantViewDataList()[static_cast<std::size_t>(i)].PlantTimeStamp() != 0 &&
                std::find(c.occupied.begin(), c.occupied.end(), i) == c.occupied.end())
                planted = i;
        EXPECT_EQ(planted, c.planted) << c.what;
        // A planted seed is used up, and a refused one stays with the player.
        EXPECT_EQ(rules().GetOwnedSeedNum(3), c.planted >= 0 ? 0 : 1) << c.what;
        EXPECT_FALSE(page->IsDragging());
        EXPECT_FALSE(page->DraggedItem->sceneObject().activeSelf());
        // Takes the leftover seed away and restores the zone's size and place, so the next case
        // starts from the same page.
        GiveSeeds(3, -rules().GetOwnedSeedNum(3));
        page->DragZone->setSizeDelta({1000.0f, 340.0f});
        page->DragZone->setAnchors({0.5f, 0.62f}, {0.5f, 0.62f});
    }
}

TEST_F(MiniEventGardenPageTest, ADropWithoutTheSeedOrWithoutADragPlantsNothing) {
    Show();
    page->DropAt(centreOf(0));
    EXPECT_FALSE(rules().IsPlantSpotOccupied(0)) << "no drag";
    StartDrag(1);
    // The seed was owned when the drag began. The count therefore has to be checked again at the
    // drop.
    GiveSeeds(1, -1);  // the last seed went while dragging
    page->DropAt(centreOf(0));
    EXPECT_FALSE(rules().IsPlantSpotOccupied(0));
}

TEST_F(MiniEventGardenPageTest, TheDraggedLabelFadesWithTheDistanceFromTheStart) {
    // From 6 on, the value is 20 divided by the distance: 40 gives 0.5 and 200 gives 0.1. It is
    // not capped, so 6 gives about 3.33, while anything below 6 gives exactly 1. Past 200 it is 0.
    const std::vector<std::pair<float, float>> cases = {{0.0f, 1.0f},   {5.9f, 1.0f},   {6.0f, 20.0f / 6.0f},
                                                        {40.0f, 0.5f},  {200.0f, 0.1f}, {200.5f, 0.0f},
                                                        {1000.0f, 0.0f}};
    for (const auto& [d, alpha] : cases)
        EXPECT_FLOAT_EQ(MiniEventGardenPage::DraggedScoreAlpha(d), alpha) << d;

    Show();
    rules();
    GiveSeeds(2, 1);
    // One frame with a default input state fixes the pointer before the drag, so the distance is
    // zero and the label is fully opaque.
    eng::input().script().push({});
    engine.tickFrames(1);
    page->OnDragStarted(2, nullptr);
    EXPECT_EQ(page->DraggedItemScore->text, "+40");
    EXPECT_TRUE(page->DraggedItem->sceneObject().activeSelf());
    EXPECT_FLOAT_EQ(page->DraggedItemScore->color.a, 1.0f);
}

TEST_F(MiniEventGardenPageTest, TheVideoButtonShowsWithEveryPlantGrowingOrNoSeedLeft) {
    Show();
    // Each case sets how many spots grow and how many common seeds are left. The last one shows
    // that having no seeds is not enough: something must be growing for a video to hurry.
    struct Case {
        const char* what;
        int growing;
        int seedsLeft;
        bool shown;
    };
    const std::vector<Case> cases = {{"all five growing", 5, 3, true},
                                     {"some growing and no seed left", 2, 0, true},
                                     {"an empty spot and seeds left", 4, 1, false},
                                     {"nothing growing and no seed", 0, 0, false}};
    for (const Case& c : cases) {
        for (auto& view : rules().PlantViewDataList()) view.SetPlantTimeStamp(0);
        // A negative gift takes away whatever the last case left. The case's own seeds are given
        // after the planting, so they are not mixed up with those that Planted uses.
        GiveSeeds(0, -rules().GetOwnedSeedNum(0));
        for (int i = 0; i < c.growing; ++i) Planted(i, 4);  // legendary: an hour to grow
        GiveSeeds(0, c.seedsLeft);
        page->RefreshPlantSpots();
        EXPECT_EQ(videoShown(), c.shown) << c.what;
    }
    manager->ToggleTutorialStatus(true);
    // The garden is emptied and the button seen hidden first. Five growing plants would show it by
    // the first case above, so its absence below is due to the tutorial.
    for (auto& view : rules().PlantViewDataList()) view.SetPlantTimeStamp(0);
    page->RefreshPlantSpots();
    ASSERT_FALSE(videoShown());
    for (int i = 0; i < 5; ++i) Planted(i, 4);
    page->RefreshPlantSpots();
    EXPECT_FALSE(videoShown()) << "not while the tutorial runs";
}

TEST_F(MiniEventGardenPageTest, AVideoRewardedTwiceHurriesEveryPlantOnce) {
    Show();
    for (int i = 0; i < 5; ++i) Planted(i, 4);
    page->RefreshPlantSpots();
    ASSERT_TRUE(videoShown());
    // Hurrying moves the planting time into the past, so the stamp is kept for comparison.
    const std::int64_t planted = rules().PlantViewDataList()[0].PlantTimeStamp();
    // The button has to be online to take the press that follows.
    page->ButtonVideoHurry->GoOnline();
    page->ButtonVideoHurry->Button()->invoke();
    service.callbacks().displayed("unit");
    service.callbacks().rewarded("unit");
    service.callbacks().rewarded("unit");
    service.callbacks().hidden("unit");
    engine.tickFrames(3);
    // The stamp has moved back by one step. If the second reward had counted too, it would be two
    // steps. The first and the last spot stand for the whole row.
    EXPECT_EQ(rules().PlantViewDataList()[0].PlantTimeStamp(),
              planted - MiniEventGardenPage::HURRY_SECONDS_DECREMENT);
    EXPECT_EQ(rules().PlantViewDataList()[4].PlantTimeStamp(),
              planted - MiniEventGardenPage::HURRY_SECONDS_DECREMENT);
}

TEST_F(MiniEventGardenPageTest, UseFertiliserIsInertWhileEveryPlantedSpotIsRipeOrEmpty) {
    Show();
    // With no fertiliser owned, the buy button takes this one's place, so the test needs at least
    // one.
    ASSERT_GE(rules().GetOwnedFertiliserNum(), 1);
    page->RefreshPlantSpots();
    EXPECT_FALSE(useFertiliserLive()) << "all empty";
    Planted(0, 0);
    // Common seeds ripen in 120 s, so 500 s later the plant is ripe and has nothing left to cut.
    At(Now() + 500);
    page->RefreshPlantSpots();
    EXPECT_FALSE(useFertiliserLive()) << "ripe and empty";
    // Planted after the clock moved, so this one is still growing beside the ripe one, and that is
    // enough to make the button live.
    Planted(1, 0);
    page->RefreshPlantSpots();
    EXPECT_TRUE(useFertiliserLive()) << "one growing";
    EXPECT_TRUE(page->ButtonUseFertiliser->sceneObject().activeSelf());
    EXPECT_FALSE(page->ButtonBuyFertiliser->sceneObject().activeSelf());
    const int owned = rules().GetOwnedFertiliserNum();
    page->ButtonUseFertiliser->invoke();
    EXPECT_EQ(rules().GetOwnedFertiliserNum(), owned - 1);
    EXPECT_EQ(page->fertiliserCountText->text, "x" + std::to_string(owned - 1));
    // The count is shown while something is left and hidden at zero, whichever the starting amount
    // leads to.
    EXPECT_EQ(page->fertiliserCountText->sceneObject().activeSelf(), owned - 1 > 0);
}

TEST_F(MiniEventGardenPageTest, TheSpotsRefreshTwiceASecondWithOneTimeStamp) {
    Show();
    Planted(0, 0);
    // Opening and planting may refresh the spots too, so the count starts here.
    const int before = page->SpotRefreshes();
    engine.tickSeconds(2.0, 0.05);
    const int refreshes = page->SpotRefreshes() - before;
    // Two seconds at two refreshes a second make four. Three are accepted because the first may
    // fall late, depending on where the timer stood.
    EXPECT_GE(refreshes, 3);
    EXPECT_LE(refreshes, 4);
    page->HidePage();
    const int hidden = page->SpotRefreshes();
    engine.tickSeconds(2.0, 0.05);
    EXPECT_EQ(page->SpotRefreshes(), hidden) << "not while hidden";
}

TEST_F(MiniEventGardenPageTest, ABuyPressedTwiceDuringItsConfirmationBuysOnce) {
    inventory->ModifyHC(100, "test", 1);
    while (rules().GetOwnedFertiliserNum() > 0) rules().GiveFertiliser(-1);
    // The fertiliser is gone before the page opens, so the buy button is the one shown.
    Show();
    InterfaceButton& buy = *page->ButtonBuyFertiliser;
    ASSERT_TRUE(buy.sceneObject().activeSelf());
    const int start = hc();
    buy.Button()->invoke();
    buy.Button()->invoke();  // cancels the countdown
    // Longer than the confirmation takes, so a countdown that was still alive would have spent by
    // now.
    engine.tickSeconds(1.5);
    EXPECT_EQ(hc(), start) << "the second press cancelled";
    buy.Button()->invoke();
    // Frames run one at a time and stop at the one in which the price is taken. The presses below
    // then come before the page's next refresh. The limit of 200 keeps a purchase that fails from
    // looping forever.
    for (int frame = 0; frame < 200 && hc() == start; ++frame) engine.tickFrames(1);
    EXPECT_EQ(hc(), start - rules().FertiliserHCPrice());
    EXPECT_EQ(rules().GetOwnedFertiliserNum(), 1);
    // Two more presses at once after the purchase, before the page's next refresh: inert.
    ASSERT_FALSE(buy.Interactable());
    // One press would start a new countdown and a second would cancel it, so IsFirstPress is read
    // between the two to show that none began.
    buy.Button()->invoke();
    EXPECT_FALSE(buy.IsFirstPress()) << "no countdown starts";
    buy.Button()->invoke();
    engine.tickSeconds(0.3);
    EXPECT_EQ(hc(), start - rules().FertiliserHCPrice());
    EXPECT_EQ(rules().GetOwnedFertiliserNum(), 1);
    // With the bought fertiliser gone, there is again a reason to buy. The wait is a little longer
    // than the half second between two refreshes.
    rules().GiveFertiliser(-1);
    engine.tickSeconds(0.6);
    EXPECT_TRUE(buy.Interactable()) << "the next refresh makes it live again";
}

TEST_F(MiniEventGardenPageTest, ABuyCutByAKillLeavesLedgerAndSaveAgreeing) {
    inventory->ModifyHC(100, "test", 1);
    Show();
    const int start = hc();
    const int packs = rules().GetOwnedSeedPackNum(Pack::seedPackB);
    page->interfaceButtonBuyPackPremium->Button()->invoke();
    // The confirmation is still running, so nothing has been paid yet.
    engine.tickSeconds(0.4);
    // Killed during the confirmation: the page and its countdown go with the scene.
    page->sceneObject().destroy();
    // Time enough for the countdown to have ended, had anything of it outlived the page.
    engine.tickSeconds(2.0);
    EXPECT_EQ(hc(), start);
    EXPECT_EQ(rules().GetOwnedSeedPackNum(Pack::seedPackB), packs);
    // The saved bucket is compared with the same number as the rules, so a pack stored without
    // payment would be noticed.
    EXPECT_EQ(bucket().persistentInventory.seedPackB.value_or(0), packs);
}

TEST_F(MiniEventGardenPageTest, APremiumPackBoughtIsShownOrOpenedAtOnce) {
    inventory->ModifyHC(100, "test", 1);
    // Both settings run on the same page. The price is taken in either case, and the setting
    // decides whether the pack waits with its use button or is opened at once.
    for (bool immediately : {false, true}) {
        Show();
        page->_usePurchasedEventItemsImmediately = immediately;
        const int start = hc();
        page->interfaceButtonBuyPackPremium->Button()->invoke();
        engine.tickSeconds(1.5);
        EXPECT_EQ(hc(), start - rules().SeedPackHCPrice(Pack::seedPackB)) << immediately;
        EXPECT_EQ(rules().GetOwnedSeedPackNum(Pack::seedPackB), immediately ? 0 : 1) << immediately;
        EXPECT_EQ(page->seedPackCountText->text, immediately ? "x0" : "x1");
        EXPECT_EQ(page->buttonUseSeedPackPremium->sceneObject().activeSelf(), !immediately);
        page->HidePage();
        // Removes the pack that the first round kept, so the second starts from zero as well.
        rules().SetOwnedSeedPackNum(Pack::seedPackB, 0);
    }
}

TEST_F(MiniEventGardenPageTest, ANegativePremiumCountShowsTheBuyButtonAndIsSavedAsZero) {
    bucket().persistentInventory.seedPackB = -3;
    Show();
    // A missing value would read as -1 and fail, so the zero must really have been written to the
    // bucket.
    EXPECT_EQ(bucket().persistentInventory.seedPackB.value_or(-1), 0);
    EXPECT_FALSE(page->seedPackCountText->sceneObject().activeSelf());
    EXPECT_TRUE(page->interfaceButtonBuyPackPremium->sceneObject().activeSelf());
    EXPECT_FALSE(page->buttonUseSeedPackPremium->sceneObject().activeSelf());
}

TEST_F(MiniEventGardenPageTest, ShowingClaimsADueFreePackAndOpensTheBasicPacks) {
    ASSERT_TRUE(rules().AnyFreePackAvailable());
    // The page is opened directly below and not through Show(), which would claim the free pack
    // and clear the basic ones beforehand.
    rules().SetOwnedSeedPackNum(Pack::seedPackA, 1);
    rules().SetOwnedSeedPackNum(Pack::seedPackB, 2);
    std::vector<Pack> opened;
    auto connection = rules().OnSeedPackOpenedAction.connect(
        [&opened](Pack pack, const std::vector<int>&) { opened.push_back(pack); });
    page->ShowPage();
    EXPECT_FALSE(rules().AnyFreePackAvailable());
    EXPECT_EQ(opened, std::vector<Pack>{Pack::seedPackA}) << "one opening; the menu opens the rest in a row";
    // One pack was owned and the claim adds one. A single opening takes it from 2 back to 1.
    EXPECT_EQ(rules().GetOwnedSeedPackNum(Pack::seedPackA), 1);
    EXPECT_EQ(rules().GetOwnedSeedPackNum(Pack::seedPackB), 2) << "premium packs wait for a press";
}

TEST_F(MiniEventGardenPageTest, TheFertiliserTextTakesTheTunedCutInHours) {
    struct Case {
        int seconds;
        const char* text;
    };
    // Seconds are divided by 3600 and shown without needless zeros: 1800 gives 0.5, 7200 gives 2,
    // and 4500 gives 1.25.
    for (const Case& c : {Case{1800, "Takes 0.5 hours off"}, Case{7200, "Takes 2 hours off"},
                          Case{4500, "Takes 1.25 hours off"}}) {
        // The row is changed before new rules are made, since they are initialised from this
        // table.
        for (auto& row : reference.MiniEventMiscData)
            if (row->id == "fertiliserATimeDeduction") row->value = c.seconds;
        // The rules were initialised with the manager, so they go before it is replaced. New rules
        // are then built on the new manager, and both are started again.
        manager->CleanupManager();
        rulesOf.reset();
        manager = Made();
        rulesOf = std::make_unique<MiniEventGardenSubmanager>();
        rulesOf->Init(*manager, misc, reference, *inventory, time, &dialogs, nullptr, nullptr, registry,
                      &audio, random, &runner, analytics);
        manager->ManualStart(false);
        ASSERT_EQ(rules().FertiliserTimeDeduction(), c.seconds);
        // The page still points to the old manager and rules. It has to be given the new ones
        // before its text is read.
        page->Init(&time, manager.get(), nullptr, inventory.get(), &videos, &texts, &rules(), nullptr,
                   nullptr, nullptr);
        EXPECT_EQ(page->FertiliserDesc->text, c.text);
    }
}

TEST_F(MiniEventGardenPageTest, ThePacksButtonShowsTheSeedPageAndHidingTheGardenHidesIt) {
    EXPECT_FALSE(page->ButtonPacks->sceneObject().activeSelf()) << "no seed page yet";
    eng::SceneObject& seeds =
        eng::UiBuilder::makeRect(page->sceneObject(), "SeedPage", {0.5f, 0.5f}, {10.0f, 10.0f});
    // A bare page is enough here, because the garden page uses just the showing and hiding that
    // every page has.
    RecordingPage& seedPage = seeds.addComponent<RecordingPage>();
    page->SetSeedPage(&seedPage);
    Show();
    EXPECT_TRUE(page->ButtonPacks->sceneObject().activeSelf());
    // Opening the garden does not open the seed page by itself. That waits for the button.
    EXPECT_EQ(seedPage.shown, 0);
    page->ButtonPacks->invoke();
    EXPECT_EQ(seedPage.shown, 1);
    EXPECT_TRUE(seedPage.PageShowing);
    page->HidePage();
    EXPECT_EQ(seedPage.hidden, 1);
    EXPECT_FALSE(seedPage.PageShowing);
    // The seed page is already closed, so a second hiding of the garden must not reach it.
    page->HidePage();
    EXPECT_EQ(seedPage.hidden, 1) << "hidden once";
    // Taking the seed page away hides its button too, so no press can lead to a page that is gone.
    page->SetSeedPage(nullptr);
    EXPECT_FALSE(page->ButtonPacks->sceneObject().activeSelf());
}

TEST_F(MiniEventGardenPageTest, TheSearchesFindFreeSpotsAndOwnedSeedsFromEitherEnd) {
    Show();
    // With both end spots taken, the search from the front has to pass over spot 0 and find 1, and
    // the one from the back passes over 4 and finds 3.
    Planted(0, 4);
    Planted(4, 4);
    MiniEventPlantSpot* found = nullptr;
    ASSERT_TRUE(page->GetFirstEmptyPlantSpot(found, false));
    EXPECT_EQ(found, &spot(1));
    ASSERT_TRUE(page->GetFirstEmptyPlantSpot(found, true));
    EXPECT_EQ(found, &spot(3));
    GiveSeeds(1, 1);
    GiveSeeds(3, 1);
    // The seeds were given straight to the inventory, so the two items are refreshed by hand
    // before the search looks at them.
    page->OwnedSeeds[1]->RefreshItem(1, 1, 20);
    page->OwnedSeeds[3]->RefreshItem(3, 1, 80);
    VerrinGamePlatform::UI::MiniEventSeedItem* item = nullptr;
    ASSERT_TRUE(page->GetFirstOwnedSeedItem(item, true));
    EXPECT_EQ(item->SeedIndex(), 3);
    ASSERT_TRUE(page->GetFirstOwnedSeedItem(item, false));
    EXPECT_EQ(item->SeedIndex(), 1);
}

}  // namespace
