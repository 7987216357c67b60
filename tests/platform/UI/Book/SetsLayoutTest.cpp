// The set pages' arithmetic alone: tile sizes, rows and their spreading, the packing of sets onto pages
// (whole or spread), the ids each page lists, the rows cached once per rebuild, and the sketch choice.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/Data/SetDetailsItem.h"
#include "platform/Data/SpeciesItem.h"
#include "platform/UI/Book/SetsLayout.h"
#include "tests/support/EngineTest.h"

namespace {
namespace sets_layout_test {

using VerrinGamePlatform::Data::SetDetailsItem;
using VerrinGamePlatform::Data::SpeciesItem;
using VerrinGamePlatform::UI::SetsLayout;

class SetsLayoutTest : public test::EngineTest {
protected:
    SetsLayoutTest() {
        layout.settings._speciesDisplayScale = 1.0f;
        layout.LayoutWidth = 600.0f;
        layout.PageHeight = 1000.0f;
        layout.pictureSize = [this](const SpeciesItem& species) {
            auto found = pictures.find(species.id);
            return found == pictures.end() ? eng::Vector2{} : found->second;
        };
    }

    std::shared_ptr<SpeciesItem> Species(const std::string& id, eng::Vector2 picture,
                                         const std::string& size = "Small") {
        auto species = std::make_shared<SpeciesItem>();
        species->id = id;
        species->size = size;
        pictures[id] = picture;
        return species;
    }
    static std::shared_ptr<SetDetailsItem> Set(const std::string& id) {
        auto set = std::make_shared<SetDetailsItem>();
        set->setID = id;
        return set;
    }
    // A set of one species whose tile is `height` high, so the set's height is `height`.
    std::pair<SetsLayout::SetPtr, SetsLayout::SpeciesList> SetOfHeight(const std::string& id, float height) {
        return {Set(id), {Species(id + "_1", {100.0f, height})}};
    }
    // A set of `rows` rows of one full-width tile each, `rowHeight` high.
    std::pair<SetsLayout::SetPtr, SetsLayout::SpeciesList> SetOfRows(const std::string& id, int rows,
                                                                     float rowHeight) {
        SetsLayout::SpeciesList species;
        for (int i = 0; i < rows; ++i)
            species.push_back(Species(id + "_" + std::to_string(i), {600.0f, rowHeight}));
        return {Set(id), species};
    }
    std::vector<std::string> SetsOn(int page) const {
        std::vector<std::string> ids;
        auto found = layout.PageLookup().find(page);
        if (found == layout.PageLookup().end()) return ids;
        for (const auto& set : found->second.Sets) ids.push_back(set->setID);
        return ids;
    }
    // Each tile's move from where the row would put it without spreading.
    static std::vector<float> Moves(const SetsLayout::Row& row) {
        std::vector<float> moves;
        float left = 0.0f;
        for (const auto& tile : row.Items) {
            moves.push_back(tile.Position.x - (left + tile.Size.x * 0.5f));
            left += tile.Size.x;
        }
        return moves;
    }

    std::map<std::string, eng::Vector2> pictures;
    SetsLayout layout;
};

TEST_F(SetsLayoutTest, SetsShareAPageUntilTheNextOneDoesNotFit) {
    layout.Rebuild({SetOfHeight("A", 300.0f), SetOfHeight("B", 300.0f), SetOfHeight("C", 500.0f)});
    EXPECT_EQ(layout.GeneratePageLookup(nullptr, 0.0f, {}), 3);
    EXPECT_EQ(SetsOn(2), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(SetsOn(3), (std::vector<std::string>{"C"}));
    EXPECT_EQ(layout.PageHeights(), (std::map<int, float>{{2, 760.0f}, {3, 580.0f}}));
    EXPECT_EQ(layout.PageLookup().at(2).TotalPagesInSet, 1);
}

TEST_F(SetsLayoutTest, ABlockAsHighAsThePageSpreadsAndOneUnitLessStaysWhole) {
    // Under a banner of 100: a block of 1000 (header 80 + 920) spreads, so it starts on page 2 under its
    // header alone; a block of 999 is placed whole and, not fitting under the banner, opens page 3.
    struct Case {
        float setHeight;
        int pageOfSet;
        float usedThere;
    } cases[] = {{920.0f, 2, 1000.0f}, {919.0f, 3, 999.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setHeight);
        layout.Rebuild({SetOfHeight("B", c.setHeight)});
        EXPECT_EQ(layout.GeneratePageLookup(nullptr, 100.0f, {}), c.pageOfSet);
        EXPECT_EQ(SetsOn(c.pageOfSet), (std::vector<std::string>{"B"}));
        EXPECT_FLOAT_EQ(layout.PageHeights().at(c.pageOfSet), c.usedThere);
        EXPECT_EQ(layout.PageLookup().at(c.pageOfSet).TotalPagesInSet, 1);
    }
    // Spread sets take as many pages as their rows need: two rows of 460 fit one page under the header,
    // two of 500 need two.
    layout.Rebuild({SetOfRows("S", 2, 460.0f)});
    EXPECT_EQ(layout.GeneratePageLookup(nullptr, 0.0f, {}), 2);
    EXPECT_EQ(layout.PageLookup().at(2).TotalPagesInSet, 1);
    layout.Rebuild({SetOfRows("S", 2, 500.0f)});
    EXPECT_EQ(layout.GeneratePageLookup(nullptr, 0.0f, {}), 3);
    EXPECT_EQ(layout.PageLookup().at(2).TotalPagesInSet, 2);
    EXPECT_EQ(layout.PageLookup().at(3).FirstRowWithinSet, 1);
}

TEST_F(SetsLayoutTest, ASpreadSetSharesItsLastPageWithTheNextSet) {
    layout.settings._verticalRowSpacing = 10.0f;
    // Rows of 300: 80 + 310 + 310 = 700 fit, the third does not; page 4 starts at 80 + 300.
    layout.Rebuild(
        {SetOfHeight("small0", 100.0f), SetOfRows("big", 4, 300.0f), SetOfHeight("small", 100.0f)});
    EXPECT_EQ(layout.GeneratePageLookup(nullptr, 0.0f, {}), 4);
    EXPECT_EQ(SetsOn(2), (std::vector<std::string>{"small0"}));
    const auto& first = layout.PageLookup().at(3);
    EXPECT_EQ((std::vector<int>{first.PageIndexWithinSet, first.TotalPagesInSet, first.FirstRowWithinSet,
                                first.LastRowWithinSet}),
              (std::vector<int>{0, 2, 0, 1}));
    const auto& last = layout.PageLookup().at(4);
    EXPECT_EQ((std::vector<int>{last.PageIndexWithinSet, last.TotalPagesInSet, last.FirstRowWithinSet,
                                last.LastRowWithinSet}),
              (std::vector<int>{1, 2, 2, 3}));
    EXPECT_EQ(SetsOn(4), (std::vector<std::string>{"big", "small"}));
    // The spread page's first set shows its last rows with its page position; the small set all of it.
    auto entries = layout.EntriesForPage(4);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].Rows.size(), 2u);
    EXPECT_EQ(entries[0].Rows.begin()->first, 2);
    EXPECT_FLOAT_EQ(entries[0].Height, 2 * 300.0f + 10.0f);
    ASSERT_TRUE(entries[0].Info.has_value());
    EXPECT_EQ(entries[0].Info->PageIndexWithinSet, 1);
    EXPECT_FALSE(entries[1].Info.has_value());
    EXPECT_FLOAT_EQ(entries[1].Height, 100.0f);
    // Page 4: 80 + 300 (its first row) + 310, then the small set's block of 180.
    EXPECT_FLOAT_EQ(layout.PageHeights().at(4), 80.0f + 300.0f + 310.0f + 180.0f);
}

TEST_F(SetsLayoutTest, PagesListTheirSetAndSpeciesIdsAndRowsAreComputedOncePerRebuild) {
    layout.Rebuild({SetOfHeight("A", 300.0f), SetOfRows("big", 3, 400.0f), SetOfHeight("C", 100.0f)});
    layout.GeneratePageLookup(nullptr, 0.0f, {});
    const auto lookup = layout.BuildPageIDLookup();
    ASSERT_EQ(lookup.size(), 3u);
    EXPECT_EQ(lookup[0], (std::vector<std::string>{"A", "A_1"}));
    EXPECT_EQ(lookup[1], (std::vector<std::string>{"big", "big_0", "big_1"}));
    EXPECT_EQ(lookup[2], (std::vector<std::string>{"big", "big_2", "C", "C_1"}));
    layout.EntriesForPage(3);
    EXPECT_EQ(layout.RowLayoutsComputed(), 3u);
    layout.Rebuild(layout.SpeciesCache());
    layout.GeneratePageLookup(nullptr, 0.0f, {});
    EXPECT_EQ(layout.RowLayoutsComputed(), 3u);
}

TEST_F(SetsLayoutTest, TheForcedSetComesFirstAndHiddenSetsAreLeftOut) {
    auto a = SetOfHeight("A", 300.0f), b = SetOfHeight("B", 300.0f), c = SetOfHeight("C", 300.0f);
    layout.Rebuild({a, b, c});
    // A banner of 400 leaves room for one set on page 2.
    EXPECT_EQ(layout.GeneratePageLookup(c.first, 400.0f,
                                        [](const SetDetailsItem& set) { return set.setID != "A"; }),
              3);
    EXPECT_EQ(SetsOn(2), (std::vector<std::string>{"C"}));
    EXPECT_EQ(SetsOn(3), (std::vector<std::string>{"B"}));
    // No set at all: page 2 stays the last page, for a banner.
    layout.Rebuild({});
    EXPECT_EQ(layout.GeneratePageLookup(nullptr, 300.0f, {}), 2);
    EXPECT_TRUE(layout.PageLookup().empty());
    EXPECT_TRUE(layout.BuildPageIDLookup().empty());
}

TEST_F(SetsLayoutTest, RowsSpreadByTheirGapWithOrWithoutCentring) {
    struct Case {
        bool legacy, centre;
        std::vector<float> moves;
    } cases[] = {{false, false, {0.0f, 25.0f, 50.0f}},
                 {false, true, {12.5f, 37.5f, 62.5f}},
                 {true, false, {0.0f, 25.0f, 50.0f}},
                 {true, true, {125.0f, 150.0f, 175.0f}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "legacy " << c.legacy << " centre " << c.centre);
        layout.settings._adjustHorizontalSpacing = true;
        layout.settings._useLegacyRowSpacing = c.legacy;
        layout.settings._centerWholeRow = c.centre;
        auto [rows, height] = layout.ComputeRowLayout(
            *Set("S"), {Species("1", {100, 50}), Species("2", {100, 80}), Species("3", {100, 50})});
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(Moves(rows.at(0)), c.moves);
        EXPECT_FLOAT_EQ(rows.at(0).Height, 80.0f);
        EXPECT_FLOAT_EQ(rows.at(0).Items[0].Position.y, -40.0f);
        EXPECT_FLOAT_EQ(height, 80.0f);
    }
    // A full row has no room to spread.
    layout.settings._useLegacyRowSpacing = false;
    auto [full, ignored] = layout.ComputeRowLayout(*Set("S"), {Species("w", {600, 50})});
    EXPECT_EQ(Moves(full.at(0)), (std::vector<float>{0.0f}));
}

TEST_F(SetsLayoutTest, SpeciesDivideIntoRowsByTheLayoutWidth) {
    layout.settings._verticalRowSpacing = 5.0f;
    layout.settings._endOfSetPadding = 7.0f;
    layout.settings._minHorizontalSpeciesSpacing = 10.0f;
    // 200 + 10 each: three fit in 600 (630 > 600 breaks before the third), so rows of 2, 2 and 1.
    auto [rows, height] = layout.ComputeRowLayout(
        *Set("S"), {Species("1", {200, 100}), Species("2", {200, 120}), Species("3", {200, 100}),
                    Species("4", {200, 100}), Species("5", {200, 60})});
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows.at(0).Items.size(), 2u);
    EXPECT_EQ(rows.at(2).Items.size(), 1u);
    EXPECT_FLOAT_EQ(height, 120.0f + 5.0f + 100.0f + 5.0f + 60.0f + 7.0f);
    // A first tile wider than the layout starts at row 1; a set of no species is its padding alone.
    auto [wide, ignored] = layout.ComputeRowLayout(*Set("S"), {Species("x", {700, 100})});
    EXPECT_EQ(wide.begin()->first, 1);
    auto [none, padding] = layout.ComputeRowLayout(*Set("S"), {});
    EXPECT_TRUE(none.empty());
    EXPECT_FLOAT_EQ(padding, 7.0f);
}

TEST_F(SetsLayoutTest, ASkinnyLastSpeciesIsNotLeftAloneInItsRow) {
    layout.settings._preventSingleSkinnySpeciesRows = true;
    // Three of 180 fit in 600; the fourth (60 x 150, taller than wide) would sit alone. The early break
    // tests 180 + 540 + 60 > 600 at the third, so the last row holds the third and the fourth.
    SetsLayout::SpeciesList species{Species("1", {180, 100}), Species("2", {180, 100}),
                                    Species("3", {180, 100}), Species("4", {60, 150})};
    auto [rows, ignored] = layout.ComputeRowLayout(*Set("S"), species);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows.at(1).Items.size(), 2u);
    // A wide last species keeps the greedy rows (here all four in one row: 600 is not exceeded).
    pictures["4"] = {60, 50};
    auto [greedy, ignored2] = layout.ComputeRowLayout(*Set("S"), species);
    EXPECT_EQ(greedy.size(), 1u);
}

TEST_F(SetsLayoutTest, TileSizesFollowTheSettings) {
    auto species = Species("1", {300, 200}, "Large");
    auto odd = Species("2", {300, 200}, "Huge");
    struct Case {
        const char* name;
        std::function<void(SetsLayout::Settings&)> configure;
        std::shared_ptr<SpeciesItem> species;
        eng::Vector2 size;
    } cases[] = {
        {"picture times scale", [](auto& s) { s._speciesDisplayScale = 0.5f; }, species, {150, 100}},
        {"custom grid",
         [](auto& s) {
             s.CustomGridIconSizes = {90, 90};
         },
         species,
         {90, 90}},
        {"size word", [](auto& s) { s._usePredeterminedButtonSizes = true; }, species, {200, 125}},
        {"unknown size word", [](auto& s) { s._usePredeterminedButtonSizes = true; }, odd, {150, 100}},
        {"legacy floor",
         [](auto& s) {
             s._useLegacyRowSpacing = true;
             s._speciesDisplayScale = 0.25f;
         },
         species,
         {100, 50}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        layout.settings = {};
        c.configure(layout.settings);
        EXPECT_EQ(layout.GetButtonSize(*c.species), c.size);
    }
    EXPECT_TRUE(
        log.contains("[SectionSets] Species 2 has the size 'Huge', none of the three: its tile takes the "
                     "Medium size"));
    // A maximised set scales its largest tile to the target.
    layout.settings = {};
    layout.settings._speciesDisplayScale = 1.0f;
    layout.settings._maximiseSetSize = true;
    layout.settings._targetSpeciesSize = {150, 150};
    auto [rows, ignored] = layout.ComputeRowLayout(*Set("S"), {species, Species("3", {150, 75})});
    EXPECT_EQ(rows.at(0).Items[0].Size, (eng::Vector2{150, 100}));
    EXPECT_EQ(rows.at(0).Items[1].Size, (eng::Vector2{75, 37.5f}));
}

TEST_F(SetsLayoutTest, ASpeciesWithoutAPictureSizeIsLeftOutOfItsSet) {
    auto [rows, ignored] =
        layout.ComputeRowLayout(*Set("S"), {Species("1", {100, 100}), Species("none", {0, 0})});
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows.at(0).Items.size(), 1u);
    EXPECT_TRUE(
        log.contains("[SectionSets] Species none of set S has no picture size: its tile is left out"));
}

TEST_F(SetsLayoutTest, AnExtraRowGoesUnderTheSpeciesRows) {
    layout.settings._verticalRowSpacing = 10.0f;
    layout.extraRow = [](const SetDetailsItem&, float width) {
        SetsLayout::Row row;
        row.Height = 50.0f;
        row.Items.emplace_back(std::string("decor"), eng::Vector2{40, 40},
                               eng::Vector2{width * 0.5f, -25.0f});
        return std::optional<SetsLayout::Row>(row);
    };
    auto [rows, height] = layout.ComputeRowLayout(*Set("S"), {Species("1", {100, 100})});
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows.at(1).Items[0].DecorationID, "decor");
    EXPECT_FLOAT_EQ(height, 100.0f + 10.0f + 50.0f);
}

TEST_F(SetsLayoutTest, SketchesNeedTheMinimumRoomAndDoNotRepeatUntilAllWereUsed) {
    const std::vector<eng::Vector2> sizes{{3, 1}, {1, 1}, {1, 3}};
    EXPECT_EQ(layout.TryGetSketch(2, 79.0f, sizes), -1);
    // A wide free space takes the widest; a page keeps its sketch.
    EXPECT_EQ(layout.TryGetSketch(2, 80.0f, sizes), 0);
    EXPECT_EQ(layout.TryGetSketch(2, 900.0f, sizes), 0);
    std::vector<int> chosen{0};
    for (int page = 3; page <= 8; ++page) chosen.push_back(layout.TryGetSketch(page, 80.0f, sizes));
    EXPECT_EQ(chosen, (std::vector<int>{0, 1, 2, 0, 1, 2, 0}));
    // After all were used, the list restarts but the last one handed out is still excluded.
    for (std::size_t i = 1; i < chosen.size(); ++i) EXPECT_NE(chosen[i], chosen[i - 1]);
    // One sketch only: the next page goes without.
    layout.ResetSketches();
    EXPECT_EQ(layout.TryGetSketch(2, 100.0f, {{1, 1}}), 0);
    EXPECT_EQ(layout.TryGetSketch(3, 100.0f, {{1, 1}}), -1);
}

TEST_F(SetsLayoutTest, SketchesAreOrderedLargestFirstAndPlacedInTheFreeSpace) {
    const std::vector<std::pair<std::string, eng::Vector2>> atlas{
        {"sketch_a", {2, 2}}, {"other", {9, 9}}, {"sketch_b", {3, 3}}, {"sk", {5, 5}}, {"sketch_c", {4, 1}}};
    // b is larger than a both ways; c is not larger than a both ways, so a goes before it.
    EXPECT_EQ(SetsLayout::OrderSketches(atlas), (std::vector<std::size_t>{2, 0, 4}));
    layout.Rebuild({SetOfHeight("A", 300.0f)});
    layout.GeneratePageLookup(nullptr, 0.0f, {});
    const float remaining = layout.RemainingHeight(2);
    EXPECT_FLOAT_EQ(remaining, 1000.0f - 380.0f - 20.0f);
    const auto box = layout.PlaceSketch({8, 4}, remaining);
    EXPECT_EQ(box.Size, (eng::Vector2{600, 400}));
    EXPECT_FLOAT_EQ(box.DownFromTop, 400.0f + 100.0f);
    EXPECT_FLOAT_EQ(layout.RemainingHeight(7), 980.0f);
}

}  // namespace sets_layout_test
}  // namespace
