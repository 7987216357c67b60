// The book's creatures, decorations and missions chapters over the real rules: what a page shows as a
// creature, a decoration group or a mission group unlocks, and each manual claim recorded and paid once,
// lowering its tab's badge once, also under a double press and in a save taken at any frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Scene/SceneObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/RichLabel.h"
#include "platform/Data/DecorationItem.h"
#include "tests/platform/UI/Book/BookSectionsFixture.h"
#include "tests/support/BookFixture.h"

namespace {
namespace book_sections_test {

using K = VerrinGamePlatform::Enumerations::PediaBookSection;

// Base of the missions tests further down too, so its two helpers serve all three chapters.
class BookSectionsTest : public test::BookSectionsFixture {
protected:
    // Reads the label object's own active flag, so a label left on under a hidden parent still
    // counts as shown. The label must be bound, since it is dereferenced unchecked.
    static bool Shown(const eng::Ref<eng::RichLabel>& label) { return label->sceneObject().activeSelf(); }
    // The index is set before the reload, so the reload fills the new page. Page 1 is the chapter
    // page, which is why content starts at page 2 in these tests.
    static void Open(VerrinGamePlatform::UI::Section& section, int page) {
        section.SetSectionActivePageIndex(page);
        section.ReloadPage();
    }
};

// ---- Creatures ----

TEST_F(BookSectionsTest, ACreatureAwaitingItsManualClaimIsASketchUntilItsMarkerIsPressedOnce) {
    CreatureRow("flowerFrog", "U_frog");
    setMisc({{"frogUnlckScr", "30"}});
    // A score of 40 passes the unlock score of 30, and with manual unlocking on that makes the
    // creature claimable but not yet discovered, the state between locked and unlocked.
    save.playerBucket.Inventory.score = 40;
    pedia->SetManualUnlockCreatures(true);
    texts.texts = {{"UNKNOWN", "???"}, {"NAME_flowerFrog", "Frog"}, {"U_frog", "Reach {0} points"}};
    // The order is the same in all these tests: fill the tables and texts, start the rules, then
    // make the chapter that reads them.
    StartRules();
    SectionCreatures& section = MakeChapter<SectionCreatures>();
    EXPECT_EQ(section.GetPageNumberForID("flowerFrog"), 2);
    // An id that no page lists gives page 1, the chapter page, and not an error value.
    EXPECT_EQ(section.GetPageNumberForID("ghost"), 1);
    Open(section, 2);

    EXPECT_EQ(section.TitleLabel->text, "???");
    EXPECT_TRUE(section.ScribbleSketch->activeSelf());
    EXPECT_FALSE(Shown(section.HowToGetLabel)) << "claimable: no hint";
    EXPECT_EQ(section.Creatures[0]->Images[0].Material, "locked");
    // An assertion rather than an expectation, because the marker is dereferenced below.
    ASSERT_NE(section.Reticle(), nullptr);

    // Entry 0 is the save from before the press. The check at the end starts at index 1 to leave
    // it out.
    std::vector<std::string> saves{save.ToJson()};
    // The press and the direct claim follow each other with no frame between them, so the second
    // arrives while the first is still playing out. A claim recorded only after the effects would
    // be counted twice here.
    section.Reticle()->OnReticlePressed();
    section.ClaimCurrentCreature();  // the second press of a double tap
    // Frames run one at a time with a save taken after each, so a claim written some frames late
    // would leave an early save without it.
    for (int frame = 0; frame < 6; ++frame) {
        Frames(1);
        saves.push_back(save.ToJson());
    }
    // Comparing the whole list checks the tab and the number of decrements at once: a second claim
    // would give two entries.
    EXPECT_EQ(decremented, std::vector<K>{K::Creatures});
    // The page is not opened again after the press, so the title, the sketch and the material show
    // that the claim redraws the page by itself.
    EXPECT_EQ(section.TitleLabel->text, "Frog");
    EXPECT_FALSE(section.ScribbleSketch->activeSelf());
    EXPECT_TRUE(Shown(section.CreatureDescriptionLabel));
    EXPECT_EQ(section.Creatures[0]->Images[0].Material, "unlocked");
    EXPECT_EQ(section.Reticle(), nullptr);
    EXPECT_EQ(particlesAt, (std::vector<std::string>{"ParticleTarget1", "ParticleTarget2"}))
        << "one target after another";
    for (std::size_t i = 1; i < saves.size(); ++i) {
        // Loads the snapshot over the live save that the rules were started on, then asks those
        // same rules again.
        save.FromJsonOverwrite(saves[i]);
        EXPECT_FALSE(creatureRules.IsCreatureClaimable("flowerFrog")) << "every later save holds the claim";
    }
}

TEST_F(BookSectionsTest, ACreaturesPageFollowsItsLockAndTheManualClaimSetting) {
    struct Case {
        const char* name;
        int page;
        int score;
        bool manual;
        bool discovered;
        const char* hint;  // null: hidden
    };
    // The unlock score is 30 for both creatures: 40 discovers the frog without a claim because
    // manual unlocking is off, and 10 leaves it locked. The frog's hint has a {0} that takes the
    // 30, while the glowbug's has none and is shown as written. The glowbug is on page 5 although
    // its row is the second one added, so pages do not simply follow the order of these rows.
    const Case cases[] = {
        {"unlocked, no manual claim", 2, 40, false, true, nullptr},
        {"locked, the unlock score put in", 2, 10, false, false, "Reach 30 points"},
        {"locked, a hint without a mark", 5, 10, true, false, "Find it"},
    };
    CreatureRow("flowerFrog", "U_frog");
    CreatureRow("glowbug", "U_glow");
    setMisc({{"frogUnlckScr", "30"}, {"glowbugUnlckScr", "30"}});
    texts.texts = {{"UNKNOWN", "???"},
                   {"NAME_flowerFrog", "Frog"},
                   {"NAME_glowbug", "Glowbug"},
                   {"U_frog", "Reach {0} points"},
                   {"U_glow", "Find it"}};
    StartRules();
    SectionCreatures& section = MakeChapter<SectionCreatures>();
    // One section serves all the cases, so each page must also undo what the page before it
    // showed. The discovered case comes first, which makes the locked ones hide a sketch and a
    // label that were on.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The score and the setting change after the rules have started, and they must be in place
        // before the page is opened, since nothing reloads it afterwards.
        save.playerBucket.Inventory.score = c.score;
        pedia->SetManualUnlockCreatures(c.manual);
        Open(section, c.page);
        EXPECT_EQ(section.TitleLabel->text == "???", !c.discovered);
        EXPECT_EQ(section.CreatureSketch->sceneObject().activeSelf(), c.discovered);
        EXPECT_EQ(Shown(section.ScientificLabel), c.discovered);
        // None of the cases has a claim waiting: the first is discovered already and the other two
        // are below the score.
        EXPECT_EQ(section.Reticle(), nullptr);
        EXPECT_EQ(Shown(section.HowToGetLabel), c.hint != nullptr);
        // The text is compared only when a hint is expected, as a string must not be compared with
        // a null pointer.
        if (c.hint != nullptr) {
            EXPECT_EQ(section.HowToGetLabel->text, c.hint);
        }
    }
}

// ---- Decorations ----

TEST_F(BookSectionsTest, SevenDecorationGroupsFillPagesOfThreeThreeAndOneAndTheLastPagesSpareSlotsHide) {
    // Makes DECOR_001A to DECOR_007A. The group id is the three digits without the piece letter,
    // as the page lists below show, so this is seven groups of one piece each.
    for (int group = 1; group <= 7; ++group) Decoration("DECOR_00" + std::to_string(group) + "A");
    StartRules();
    SectionDecorations& section = MakeChapter<SectionDecorations>();
    EXPECT_EQ(section.SectionPageCount(), 4) << "the chapter page and three content pages";
    EXPECT_EQ(section._pageLookUpForID,
              (std::vector<std::vector<std::string>>{{"001", "002", "003"}, {"004", "005", "006"}, {"007"}}));
    // Group 005 is in the second list, and the chapter page comes before the lists, so index 1
    // becomes page 3.
    EXPECT_EQ(section.GetPageNumberForID("005"), 3);
    // The full page is opened before the last one, so slots 1 and 2 have to go from shown to
    // hidden; a fresh section could pass with slots that had never been switched on.
    Open(section, 2);
    for (int slot = 0; slot < 3; ++slot) EXPECT_TRUE(section.Container(slot)->RootObject()->activeSelf());
    Open(section, 4);
    EXPECT_TRUE(section.Container(0)->RootObject()->activeSelf());
    // The first slot is used again on the last page and must now hold group 7 instead of group 1.
    EXPECT_EQ(section.Container(0)->DecorItems()->front()->id, "DECOR_007A");
    EXPECT_FALSE(section.Container(1)->RootObject()->activeSelf());
    EXPECT_FALSE(section.Container(2)->RootObject()->activeSelf());
}

TEST_F(BookSectionsTest, AGroupOfThreeUnlocksItsTextsPieceByPiece) {
    Decoration("DECOR_040A", "Sci forty");
    Decoration("DECOR_040B");
    Decoration("DECOR_040C");
    DecorationPictures({"DECOR_040A", "DECOR_040B", "DECOR_040C"});
    texts.texts = {{"UNKNOWN", "???"}, {"DECOR_040A", "Forty"}, {"DECOR_040_FACT", "A fact"}};
    // Only the middle piece is owned, which separates the three rules: the first piece decides the
    // title, the second the scientific name and the third the fact.
    inventory->AddToDecorInventory("DECOR_040B");
    StartRules();
    SectionDecorations& section = MakeChapter<SectionDecorations>();
    Open(section, 2);
    Frames(3);
    PageContainerDecoration& group = *section.Container(0);
    EXPECT_EQ(group.TitleLabel->text, "???") << "the first piece is not owned";
    // The name is given on piece A's row, yet it shows while A is not owned, because owning B is
    // what reveals it.
    EXPECT_EQ(group.SciNameLabel->text, "Sci forty") << "the second piece unlocks it";
    EXPECT_FALSE(Shown(group.DescLabel)) << "the third decides the fact";
    EXPECT_TRUE(Shown(group.ScribbleText));
    EXPECT_TRUE(group._deco3Container->activeSelf());
    // The middle piece is at index 4 and not 1, so the list holds more than the three pieces of
    // this layout.
    EXPECT_EQ(group.Materials()[4], "unlocked") << "the owned middle piece in colour";
    EXPECT_EQ(group.Materials()[3], "locked");
    // A switcher that is on goes with a piece not owned, and one that is off with an owned piece.
    EXPECT_TRUE(group._deco3ASwitcher->isOn);
    EXPECT_FALSE(group._deco3BSwitcher->isOn);
}

TEST_F(BookSectionsTest, WithManualDescriptionsAnOwnedGroupIsClaimedOnceBehindItsMarker) {
    Decoration("DECOR_050A");
    texts.texts = {{"DECOR_050A", "Fifty"},
                   {"DECOR_050_FACT", "A fact"},
                   {PageContainerDecoration::LOCKED_KEY, "Claim to read"}};
    // The group has a single piece, so owning it completes the group. The description is then held
    // back by the manual setting alone.
    inventory->AddToDecorInventory("DECOR_050A");
    pedia->SetManualUnlockDecorationDescriptions(true);
    StartRules();
    SectionDecorations& section = MakeChapter<SectionDecorations>();
    Open(section, 2);
    // The same container is kept across the claim and the page is not reopened, so the checks
    // below also prove that the container redraws itself.
    PageContainerDecoration& group = *section.Container(0);
    EXPECT_FALSE(Shown(group.DescLabel));
    EXPECT_EQ(group._lockedText->text, "Claim to read");
    ASSERT_NE(group.Reticle(), nullptr);

    std::vector<std::string> saves{save.ToJson()};
    group.Reticle()->OnReticlePressed();
    group.ClaimGroup();
    // One frame is enough here: the record, the badge and the revealed text are all in place after
    // it.
    Frames(1);
    saves.push_back(save.ToJson());
    EXPECT_EQ(decremented, std::vector<K>{K::Decorations});
    EXPECT_TRUE(decorationRules.IsDecorGroupPediaClaimed("050"));
    EXPECT_TRUE(Shown(group.DescLabel));
    EXPECT_EQ(group.DescLabel->text, "A fact");
    EXPECT_FALSE(Shown(group._lockedText));
    EXPECT_EQ(particlesAt, std::vector<std::string>{"ParticleTarget"});
    // Going back to the stored state shows that the claim is part of the save, and not just
    // remembered by the page.
    save.FromJsonOverwrite(saves.back());
    EXPECT_FALSE(decorationRules.IsDecorGroupPediaClaimable("050"));
}

// ---- Missions ----

class BookMissionsTest : public BookSectionsTest {
protected:
    // Group 1: two missions flown `flown` times; group 2: one mission never flown.
    SectionMissions& Missions(int flown) {
        // A mission here is complete after one flight and perfect after five, so `flown` picks the
        // rewards: 5 earns both and 1 just the completion reward. The ids leave gaps on purpose of
        // the row labels: 007 is in the second row, so a number taken from the row's position
        // would show.
        Mission("mission_001", 1, flown);
        Mission("mission_007", 1, flown);
        Mission("mission_010", 2, 0);
        // The first piece is the group's completion reward and the second its perfect reward;
        // claiming the completion reward adds DECOR_002A.
        MissionRewards(1, "DECOR_002A", "DECOR_002B");
        MissionRewards(2, "DECOR_041A", "DECOR_041B");
        Decoration("DECOR_002A");
        Decoration("DECOR_002B");
        DecorationPictures({"DECOR_002A", "DECOR_002B", "DECOR_041A", "DECOR_041B"});
        texts.texts = {{"MISSION_ALL_DONE", "Done!"},
                       {"MISSION_SWITCH", "Switch"},
                       {"mission_001_TITLE", "Meadow run"},
                       {"mission_007_TITLE", "Pond loop"}};
        StartRules();
        SectionMissions& section = MakeChapter<SectionMissions>();
        Open(section, 2);
        Frames(3);
        return section;
    }
    // Matches by substring, so an inventory id may carry more than the piece's name. Pass the full
    // id with its letter: "DECOR_002" would match both the A and the B piece.
    bool Owns(const std::string& decorID) const {
        // An entry without an id is skipped before it is dereferenced.
        for (const auto& piece : save.decorationBucket.decorInventory)
            if (piece.decorID && piece.decorID->find(decorID) != std::string::npos) return true;
        return false;
    }
};

TEST_F(BookMissionsTest, TwoEarnedRewardsShowTwoMarkersAndAClaimPaysOnceAndLeavesTheOther) {
    SectionMissions& section = Missions(5);
    // Two groups at one page each, plus the chapter page. mission_010 is in group 2, hence page 3.
    EXPECT_EQ(section.SectionPageCount(), 3);
    EXPECT_EQ(section.GetPageNumberForID("mission_010"), 3);
    ASSERT_EQ(section.Reticles().size(), 2u);
    EXPECT_EQ(section.DecorMaterial(0), "locked");

    std::vector<std::string> saves{save.ToJson()};
    // The front marker belongs to the completion reward, which the claim flags below confirm.
    section.Reticles().front()->OnReticlePressed();
    // The second claim must neither pay again nor go on to the perfect reward, which is still
    // waiting at this moment.
    section.ClaimGroupCompleteReward();  // the second press of a double tap
    for (int frame = 0; frame < 4; ++frame) {
        Frames(1);
        saves.push_back(save.ToJson());
    }
    EXPECT_EQ(section.Reticles().size(), 1u) << "the perfect reward's marker stays";
    EXPECT_EQ(decremented, std::vector<K>{K::Missions});
    EXPECT_TRUE(missionRules.IsGroupCompleteRewardClaimed(1));
    EXPECT_FALSE(missionRules.IsGroupPerfectRewardClaimed(1));
    EXPECT_EQ(section.DecorMaterial(0), "unlocked");
    EXPECT_FALSE(section._decor1Switcher->isOn);

    // Every save after the press holds the reward and its claim together; a claim there pays nothing more.
    for (std::size_t i = 0; i < saves.size(); ++i) {
        SCOPED_TRACE(i);
        save.FromJsonOverwrite(saves[i]);
        EXPECT_EQ(Owns("DECOR_002A"), i > 0);
        EXPECT_EQ(missionRules.IsGroupCompleteRewardClaimed(1), i > 0);
        // Entry 0 has neither the piece nor the claim, so a claim there adds one piece. Entries 1
        // to 4 have both, so the size must not change.
        const auto pieces = save.decorationBucket.decorInventory.size();
        // The section has already claimed once in this test, yet it pays again on the restored
        // entry 0. The claim must therefore be decided from the save and not from a flag kept by
        // the page.
        section.ClaimGroupCompleteReward();
        EXPECT_TRUE(Owns("DECOR_002A"));
        EXPECT_EQ(save.decorationBucket.decorInventory.size(), pieces + (i > 0 ? 0 : 1));
    }
}

TEST_F(BookMissionsTest, RowsShowNumberTitleProgressAndState) {
    SectionMissions& section = Missions(5);
    PageContainerMission& first = *section.MissionItems()[0];
    PageContainerMission& second = *section.MissionItems()[1];
    // The number comes from the id with its leading zeros dropped: mission_001 gives #1, and
    // mission_007 gives #7 although it is in row 2.
    EXPECT_EQ(first.MissionLabel->text, "#1 Meadow run");
    EXPECT_EQ(second.MissionLabel->text, "#7 Pond loop");
    EXPECT_EQ(first.ProgressBarLabel->text, "Done!");
    EXPECT_FLOAT_EQ(first.ProgressImage->fillAmount(), 1.0f);
    EXPECT_FALSE(section.MissionItems()[2]) << "only the group's rows are made";

    struct Case {
        const char* name;
        bool locked, restricted, active;
        bool button;
        const char* text;
        float alpha;
    };
    // Locked and restricted rows look the same: the button stays but reads "-", and the title is
    // at half alpha. The active mission is the one row without a button, and its null text means
    // the button's label must not be written at all.
    const Case cases[] = {
        {"locked", true, false, false, true, "-", 0.5f},
        {"restricted", false, true, false, true, "-", 0.5f},
        {"active", false, false, true, false, nullptr, 1.0f},
        {"available", false, false, false, true, "Switch", 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A copy of the row's own detail, so the title and the goal of five flights carry over
        // while the flags and the progress change per case.
        VerrinGamePlatform::Data::MissionDetail detail = first.MissionDetail();
        detail.IsLocked = c.locked;
        detail.IsRestricted = c.restricted;
        detail.IsActive = c.active;
        detail.ProcessNum = 2;
        first.Setup(detail, {});
        // Written after Setup and before ManualStart, so in the active case the marker text
        // survives only if ManualStart leaves the label alone.
        first.SwitchButtonText->text = "unchanged";
        first.ManualStart();
        EXPECT_EQ(first.ProgressBarLabel->text, "2 / 5");
        EXPECT_EQ(first.SwitchButton->sceneObject().activeSelf(), c.button);
        EXPECT_EQ(first.UnavailableMissionIcon->activeSelf(), c.locked || c.restricted);
        EXPECT_EQ(first.ActiveMissionIcon->activeSelf(), c.active);
        EXPECT_EQ(first.SwitchButtonText->text, c.text != nullptr ? c.text : "unchanged");
        EXPECT_FLOAT_EQ(first.MissionLabel->color.a, c.alpha);
    }
}

TEST_F(BookMissionsTest, AGroupFlownOnceShowsOnlyItsCompletionMarkerAndAGroupWithoutRewardsNone) {
    // One flight of five earns the completion reward but not the perfect one, so there is a single
    // marker.
    SectionMissions& section = Missions(1);
    EXPECT_EQ(section.Reticles().size(), 1u);
    // The same section moves on to group 2, so the marker made for group 1 has to go as well.
    Open(section, 3);
    Frames(3);
    EXPECT_TRUE(section.Reticles().empty()) << "group 2 is not flown";
    // Rewards that are not yet earned are still displayed; it is just the markers that are
    // missing.
    EXPECT_TRUE(section.DecorationContainer->activeSelf());
}

}  // namespace book_sections_test

namespace book_hidden_tabs_test {

using K = VerrinGamePlatform::Enumerations::PediaBookSection;
using VerrinGamePlatform::UI::MenuBookTemplateView;

// A started book over the real rules with the event-set, creatures and missions tabs, each chapter a
// section double.
class BookHiddenTabsTest : public test::BookSectionsFixture {
protected:
    // Gives back a book that has already run its first frame, so a test must set the scores, the
    // settings and the rules before calling it.
    MenuBookTemplateView& StartedBook() {
        eng::SceneObject& object = engine.createObject("StartedBook");
        object.addComponent<eng::UiRect>();
        view = &object.addComponent<MenuBookTemplateView>();
        view->_hideMissionsUntilCreatureUnlocked = true;
        // Pointers to the view's own fields, so the loop can fill them. The order must match
        // `kinds` below, as both are read with the same index.
        eng::Ref<eng::Button>* tabs[] = {&view->setsTabButton, &view->_eventSetsTabButton,
                                         &view->creaturesTabButton, &view->missionsTabButton};
        const K kinds[] = {K::Sets, K::EventSets, K::Creatures, K::Missions};
        for (int i = 0; i < 4; ++i) {
            *tabs[i] = object.createChild(std::string("Tab") + MenuBookTemplateView::SectionName(kinds[i]))
                           .addComponent<eng::Button>();
            // The kind is copied into the maker, because the loop's index and the local array are
            // gone once this function returns.
            view->SetSectionFactory(
                kinds[i],
                [this, kind = kinds[i]](MenuBookTemplateView& b) -> VerrinGamePlatform::UI::Section* {
                    eng::SceneObject& holder = engine.createObject(MenuBookTemplateView::SectionName(kind));
                    auto& section = holder.addComponent<test::BookTestSection>();
                    section.SetMenuBookView(&b);
                    section.BookSectionType = kind;
                    section.SetSectionPageCount(3);
                    // Page 2 of each double lists one made-up id, such as "id_Creatures", which
                    // the test uses for its deep link.
                    section._pageLookUpForID = {
                        {std::string("id_") + MenuBookTemplateView::SectionName(kind)}};
                    return &section;
                });
        }
        view->Init(&configuration, &texts, &reference, &rules, inventory.get(), nullptr, nullptr, &audio,
                   nullptr, nullptr, nullptr, nullptr, &creatureRules, &decorationRules, &missionRules,
                   nullptr, &misc);
        // The tick comes last: the view starts in it and needs the tabs, makers and services set
        // above.
        engine.tick(1.0 / 60.0);
        return *view;
    }
    bool TabShown(const eng::Ref<eng::Button>& tab) const { return tab->sceneObject().activeSelf(); }
    MenuBookTemplateView* view = nullptr;
};

TEST_F(BookHiddenTabsTest, TabsStayHiddenUntilTheirUnlockWhileTheirSectionsStillOpen) {
    // The event sets need 10 points and the creatures 20. No step below reaches the 50 of the
    // third key.
    setMisc({{"calendarUnlckScr", "10"}, {"CreaturesTabUnlockScore", "20"}, {"cycMssnUnlckScr", "50"}});
    pedia->SetLockCreaturesTabUntilScore(true);
    save.playerBucket.Inventory.score = 5;
    StartRules();
    MenuBookTemplateView& book = StartedBook();
    EXPECT_TRUE(TabShown(book.setsTabButton));
    EXPECT_FALSE(TabShown(book._eventSetsTabButton));
    EXPECT_FALSE(TabShown(book.creaturesTabButton));
    EXPECT_FALSE(TabShown(book.missionsTabButton));
    book.OpenCreaturePageByCreatureType("id_Creatures");
    EXPECT_EQ(book.CurrentSection()->BookSectionType, K::Creatures) << "a hidden tab's chapter still opens";

    struct Step {
        const char* name;
        int score;
        bool events, creatures;
    };
    // The steps build on each other. 9 is just short and 10 is enough, so reaching the score
    // counts. The fall to 1 must come last: it shows that a tab once shown is not hidden again.
    const Step steps[] = {
        {"below both", 9, false, false},
        {"the event sets' score", 10, true, false},
        {"the creatures' score", 25, true, true},
        {"a score that falls again", 1, true, true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        // Goes through the inventory instead of writing the save as above, and no frame is run
        // afterwards, so the tabs must react to the change of score itself.
        inventory->SetPlayerScore(step.score);
        EXPECT_EQ(TabShown(book._eventSetsTabButton), step.events);
        EXPECT_EQ(TabShown(book.creaturesTabButton), step.creatures);
    }
    EXPECT_FALSE(TabShown(book.missionsTabButton));
    // Raised by hand in place of a real unlock, and the tab must appear at once, without a frame.
    missionRules.OnMissionUnlocked.invoke();
    EXPECT_TRUE(TabShown(book.missionsTabButton)) << "the bird's arrival shows the missions tab";
}

}  // namespace book_hidden_tabs_test
}  // namespace
