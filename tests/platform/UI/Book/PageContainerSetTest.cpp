// One set page as the sets section starts it: its title with the page within a spread set, rows spread
// over the height it is given with their tiles centred or staggered, the locked looks of each set type,
// and the next event's count-down, which closes the book when it runs out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/UI/RichLabel.h"
#include "engine/UI/UiRect.h"
#include "platform/Enumerations/SetType.h"
#include "tests/platform/UI/Book/SetsBookFixture.h"
#include "tests/support/StaticInterfaceLayerFixture.h"

namespace {
namespace page_container_set_test {

using VerrinGamePlatform::Enumerations::SetType;
using VerrinGamePlatform::UI::SetsLayout;

// Builds set pages through their factory from rows made by hand, so every expected position can be
// worked out from known tile sizes. Each test sets its event and spacing values, calls ManualStart
// to lay the page out, and then reads labels, containers and tile positions. The count-down is
// driven by changing the seconds in bookEvents and running frames, not by waiting for real time.
class PageContainerSetTest : public test::SetsBookFixture {
protected:
    // Places tiles 100 wide side by side, with centres at 50, 150, 250 and so on, and makes the
    // row as high as its tallest tile. The tiles carry no species, as only their geometry matters
    // here.
    static SetsLayout::Row Row(std::vector<float> heights) {
        SetsLayout::Row row;
        float left = 0.0f;
        for (float h : heights) {
            row.Height = std::max(row.Height, h);
            row.Items.emplace_back(SetsLayout::SpeciesPtr{}, eng::Vector2{100.0f, h},
                                   eng::Vector2{left + 50.0f, 0.0f});
            left += 100.0f;
        }
        // Needs a second pass, because the row's height is known only after the last tile. A row
        // of 100 puts its tiles at -50 and one of 300 at -150, the starting figures of the
        // expected positions below.
        for (auto& tile : row.Items) tile.Position.y = -row.Height * 0.5f;
        return row;
    }
    // The page index counts from zero, so 1 of 3 reads "(2/3)" in the title. The defaults of -1
    // mean a set shown whole, without a suffix.
    PageContainerSet& Page(const std::shared_ptr<SetDetailsItem>& set, SetsLayout::RowLayout rows,
                           float height, int pageIndex = -1, int pages = -1) {
        return container.resolve<PageContainerSet::Factory>().Create(
            book, nullptr, set, std::move(rows), height, pageIndex, pages, {}, {}, {}, {});
    }
    // The index runs on across rows: with rows of two and three tiles, 0 and 1 are in the first
    // row and 2 to 4 in the second. at() throws if the page has fewer buttons.
    static float ButtonY(const PageContainerSet& page, std::size_t index) {
        return page.SpeciesButtons().at(index)->sceneObject().transform().localPosition().y;
    }
};

TEST_F(PageContainerSetTest, RowsSpreadOverTheSpaceGivenAndTheTitleCarriesThePageOfASpreadSet) {
    texts.texts = {{"S1", "Set One"}};
    auto set = AddSet("S1", 1, static_cast<int>(SetType::NORMAL), 1);
    Start();
    PageContainerSet& page = Page(set, {{0, Row({100, 100})}, {1, Row({300, 300, 300})}}, 450.0f, 1, 3);
    // Spacing and available space must be set before ManualStart, which shares the room out among
    // the rows.
    page.VerticalSpacing = 10.0f;
    page.AvailableVerticalSpace = 600.0f;
    page.ManualStart();
    EXPECT_EQ(page.titleLabel->text, "Set One (2/3)");
    // Room for rows: 600 - 80 (header) - 10 (one gap) = 510, shared 100 : 300.
    EXPECT_EQ(page.DisplayedRowHeights(), (std::vector<float>{127.5f, 382.5f}));
    // Two tiles are centred in their row's space; three stagger, the middle one 2q lower (q = 82.5 / 4).
    EXPECT_FLOAT_EQ(ButtonY(page, 0), -50.0f - 13.75f);
    // The row grew from 100 to 127.5, and half of the extra 27.5 moves both tiles down by 13.75,
    // to -63.75.
    EXPECT_FLOAT_EQ(ButtonY(page, 1), -50.0f - 13.75f);
    // A quarter of the second row's extra height, 382.5 - 300 = 82.5.
    const float q = 20.625f;
    // The 137.5 is the first row's displayed 127.5 plus the gap of 10. The outer tiles thus end at
    // -308.125 and the middle one at -349.375.
    EXPECT_FLOAT_EQ(ButtonY(page, 2), -150.0f - 137.5f - q);
    EXPECT_FLOAT_EQ(ButtonY(page, 3), -150.0f - 137.5f - 3 * q);
    EXPECT_FLOAT_EQ(ButtonY(page, 4), -150.0f - 137.5f - q);
    // The container keeps the height handed to the factory, not the 600 of available space.
    EXPECT_FLOAT_EQ(page.buttonContainer->sizeDelta().y, 450.0f);

    // The same set shown whole: no suffix, rows keep their own height and no tile moves.
    page.Setup(book, nullptr, set, {{0, Row({100, 100})}}, 100.0f, {}, {}, {}, {}, -1, -1);
    // Less the header of 80, this leaves 20 for a row of 100, and still the row keeps its 100:
    // rows are stretched into spare room but not squeezed.
    page.AvailableVerticalSpace = 100.0f;
    page.ManualStart();
    EXPECT_EQ(page.titleLabel->text, "Set One");
    EXPECT_EQ(page.DisplayedRowHeights(), (std::vector<float>{100.0f}));
    EXPECT_FLOAT_EQ(ButtonY(page, 0), -50.0f);
    // The page had five tiles before and needs two now. The surplus ones stay in the list and are
    // switched off, so code walking the buttons must expect inactive ones.
    EXPECT_FALSE(page.SpeciesButtons().at(2)->Parent->activeSelf());
}

TEST_F(PageContainerSetTest, ALockedSetShowsTheNoticeOfItsType) {
    // In each case exactly one of the two notices shows, the score or the event one. The mini
    // event type appears twice, to show that its text and its updating depend on whether it is the
    // next event.
    struct Case {
        SetType type;
        bool nextEvent;
        bool scoreNotice;
        std::string eventNotice;  // empty: hidden
        bool info;
    } cases[] = {
        {SetType::NORMAL, false, true, "", false},
        {SetType::FROG, false, false, "GLISSOMPEDIA_REQUIRES_FROG", true},
        {SetType::BEEFLY, false, false, "GLISSOMPEDIA_REQUIRES_BEE_FLY", true},
        {SetType::MINI_EVENT_REWARD, true, false, "GLISSOMPEDIA_SET_UNLOCK_MINIEVENT", true},
        {SetType::MINI_EVENT_REWARD, false, false, "GLISSOMPEDIA_SET_LOCKED_MINIEVENT", true},
        {SetType::LUNAR, false, true, "", true},
    };
    // Each key is its own text, so a label's content tells which key the page looked up.
    for (const char* key :
         {"GLISSOMPEDIA_REQUIRES_FROG", "GLISSOMPEDIA_REQUIRES_BEE_FLY", "GLISSOMPEDIA_OLD_EVENT",
          "GLISSOMPEDIA_SET_UNLOCK_MINIEVENT", "GLISSOMPEDIA_SET_LOCKED_MINIEVENT"})
        texts.texts[key] = key;
    std::vector<std::shared_ptr<SetDetailsItem>> sets;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        sets.push_back(
            AddSet("L" + std::to_string(i), static_cast<int>(i) + 1, static_cast<int>(cases[i].type), 1));
        sets.back()->unlockScore = 500;
    }
    setMisc({{"frogUnlckScr", "500"}, {"beeflyUnlockScore", "500"}});
    // Far enough from zero that the count-down cannot run out during the two frames given to a
    // page.
    bookEvents.secondsToNext = 100;
    Start();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(i);
        // Set anew before each page starts; just one case names its own set as the next event.
        bookEvents.nextSet = c.nextEvent ? sets[i]->setID : "";
        // No rows and no height, since the notices and header are what is compared here.
        PageContainerSet& page = Page(sets[i], {}, 0.0f);
        page.ManualStart();
        Frames(2);
        EXPECT_FALSE(page.decoContainer->activeSelf());
        EXPECT_EQ(page.lockedSetContainer->activeSelf(), c.scoreNotice);
        if (c.scoreNotice) {
            EXPECT_EQ(page.lockedSetScoreLabel->text, "500");
        }
        EXPECT_EQ(page.lockedEventSetContainer->activeSelf(), !c.eventNotice.empty());
        if (!c.eventNotice.empty()) {
            EXPECT_EQ(page.lockedEventSetLabel->text, c.eventNotice);
        }
        EXPECT_EQ(page.infoButton->activeSelf(), c.info);
        // Only the page with a running count-down goes on updating; the other locked pages stay
        // still.
        EXPECT_EQ(page.IsUpdating(), c.nextEvent);
        // Both mini event cases carry the same description, whichever notice they show.
        if (c.type == SetType::MINI_EVENT_REWARD) {
            EXPECT_EQ(page.descLabel->text, "GLISSOMPEDIA_OLD_EVENT");
        }
    }
}

TEST_F(PageContainerSetTest, TheNextEventsCountDownClosesTheBookWhenItRunsOut) {
    auto root = test::BuildPanelRoot(engine, "EntityStatusMoth").root;
    root->Init(nullptr, nullptr, nullptr, nullptr, nullptr, inventory.get(), nullptr, &audio, nullptr,
               nullptr);
    Frames(1);
    root->GameSceneLoaded = true;
    // Bound before Start and before the page is made, so that whatever resolves the layer gets
    // this one.
    container.bindInstance<VerrinGamePlatform::UI::StaticInterfaceLayer>(*root);
    // Declared before the connection, so the counter that the handler refers to is destroyed after
    // it.
    int closes = 0;
    eng::Connection closed =
        VerrinGamePlatform::UI::StaticInterfaceLayer::OnBlockerPressed().connect([&] { ++closes; });
    auto set = AddSet("EV", 1, static_cast<int>(SetType::MINI_EVENT_REWARD), 1);
    Start();
    bookEvents.nextSet = "EV";
    bookEvents.secondsToNext = 3;
    PageContainerSet& page = Page(set, {}, 0.0f);
    page.ManualStart();
    Frames(2);
    EXPECT_EQ(page.lockedEventSetTimer->text, "00:03");
    EXPECT_EQ(closes, 0);
    // Jumps straight to the end of the count-down; the next frame must notice it and close the
    // book.
    bookEvents.secondsToNext = 0;
    Frames(1);
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(page.IsUpdating());
    // The seconds are still zero in these frames, so a page that had not stopped updating would
    // ask to close again and raise the count.
    Frames(3);
    EXPECT_EQ(closes, 1);
}

}  // namespace page_container_set_test
}  // namespace
