// The event sets chapter: sets ordered by their lowest unlock index (most recent first, then by display
// order), only those with an unlocked species, the running or next event's set first, the banner with its
// room and its count-down, the reward decoration's row, and which mini-event news rebuilds the layout.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/UI/RichLabel.h"
#include "platform/Enumerations/SetType.h"
#include "tests/platform/UI/Book/SetsBookFixture.h"

namespace {
namespace section_sets_event_test {

using VerrinGamePlatform::Enumerations::SetType;

// AddSet takes the set type as a plain int, hence the cast.
constexpr int kEvent = static_cast<int>(SetType::MINI_EVENT_REWARD);

// A test fills the tables with EventSet, calls Start and then builds the section with Make. What
// the section learns about running and coming events is set through the fields of bookEvents, and
// pages are read from the layout or after Open.
class SectionSetsEventTest : public test::SetsBookFixture {
protected:
    // An event set of species "<set>1", "<set>2" whose unlock indices are given (0: never unlocked).
    void EventSet(const std::string& id, int order, std::vector<int> indices) {
        // The set's number is the table's size plus one, so sets added in turn get different
        // numbers, the first into an empty table getting 1.
        AddSet(id, static_cast<int>(table<SetDetailsItem>().items.size()) + 1, kEvent, order)
            ->miniEventReward = "D_" + id;
        for (std::size_t i = 0; i < indices.size(); ++i) {
            // Ids count from 1 while the order counts from 0: {3, 7} for "E_HIGH" gives "E_HIGH1"
            // index 3 and "E_HIGH2" index 7.
            const std::string species = id + std::to_string(i + 1);
            AddSpecies(species, id, static_cast<int>(i));
            if (indices[i] > 0) Counters(species).UnlockSequenceIndex = indices[i];
        }
    }
    SectionSetsEvent& Make() {
        return MakeSection<SectionSetsEvent>(
            [](auto& settings) { settings._fillEmptySpaceWithSketches = false; });
    }
    // A page missing from the lookup and a page without sets both give an empty list, so check for
    // that before taking front().
    static std::vector<std::string> SetsOn(SectionSetsEvent& section, int page) {
        std::vector<std::string> ids;
        auto found = section.Layout().PageLookup().find(page);
        if (found == section.Layout().PageLookup().end()) return ids;
        for (const auto& set : found->second.Sets) ids.push_back(set->setID);
        return ids;
    }
};

// "E_HIGH" ranks by its 3, not its 7. "E_TIE_B" is added before "E_TIE_A" so that insertion order
// cannot pass for display order, and "E_NONE" has the lowest display order yet comes last, because
// the unlock index decides first.
TEST_F(SectionSetsEventTest, SetsComeMostRecentlyUnlockedFirstAndTiesByDisplayOrder) {
    EventSet("E_LOW", 1, {2});
    EventSet("E_HIGH", 2, {3, 7});
    EventSet("E_TIE_B", 4, {2});
    EventSet("E_TIE_A", 3, {2});
    EventSet("E_NONE", 0, {0, 0});
    Start();
    SectionSetsEvent& section = Make();
    std::vector<std::string> order;
    for (const auto& [set, species] : section.Layout().SpeciesCache()) order.push_back(set->setID);
    // Lowest indices 3, 2, 2, 2 and -1 (none): the three sets at 2 follow their display order.
    EXPECT_EQ(order, (std::vector<std::string>{"E_HIGH", "E_LOW", "E_TIE_A", "E_TIE_B", "E_NONE"}));
    // The cache keeps "E_NONE", but the pages drop it, so the two lists differ by that one set.
    std::vector<std::string> shown;
    for (const auto& [page, info] : section.Layout().PageLookup())
        for (const auto& set : info.Sets) shown.push_back(set->setID);
    EXPECT_EQ(shown, (std::vector<std::string>{"E_HIGH", "E_LOW", "E_TIE_A", "E_TIE_B"}));
    // Each set ends with its reward decoration's row.
    const auto& rows = section.GetRowLayoutForSet(section.Layout().SpeciesCache()[0].first);
    // The two species share one row and the decoration takes the second.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows.rbegin()->second.Items.at(0).DecorationID, "D_E_HIGH");
    EXPECT_EQ(section.BookSectionType, PediaBookSection::EventSets);
}

// By unlock index "E_A" leads with 5 against 1, so "E_B" in front shows that the event's set was
// moved ahead. In the last case an event runs without a set of its own: the next set is ignored
// and the usual order stands, without a banner.
TEST_F(SectionSetsEventTest, TheEventsSetComesFirstAndTheBannerOnlyWhenNoSetCanBeShownAhead) {
    texts.texts = {{"GLISSOMPEDIA_SET_UNLOCK_MINIEVENT", "Next event in"}};
    EventSet("E_A", 1, {5});
    EventSet("E_B", 2, {1});
    Start();
    struct Case {
        const char* name;
        bool active;
        std::optional<std::string> current, next;
        bool personalised, inData;
        std::string first;
        bool banner;
    } cases[] = {
        {"no event, nothing ahead", false, std::nullopt, std::nullopt, true, false, "E_A", true},
        {"no event, the next set known", false, std::nullopt, std::string("E_B"), false, true, "E_B", false},
        {"an event runs", true, std::string("E_B"), std::nullopt, true, false, "E_B", false},
        {"an event runs without a set", true, std::nullopt, std::string("E_B"), true, false, "E_A", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one bookEvents, so each sets all five fields and nothing carries over
        // from the case before.
        bookEvents.active = c.active;
        bookEvents.preferredCurrent = c.current;
        bookEvents.preferredNext = c.next;
        bookEvents.personalised = c.personalised;
        bookEvents.nextSetInData = c.inData;
        SectionSetsEvent& section = Make();
        section._firstPageBannerHeight = 900.0f;
        // The height is changed after the section was built, so the layout has to be computed
        // again to make room for it.
        section.RefreshSetLayouts();
        // The emptiness check comes first because front() on an empty vector is undefined, and
        // with the banner page 2 is expected to hold no set.
        EXPECT_EQ(SetsOn(section, 2).empty() ? std::string() : SetsOn(section, 2).front(),
                  c.banner ? "" : c.first);
        // The banner's room pushes the first set to page 3.
        if (c.banner) {
            EXPECT_EQ(SetsOn(section, 3).front(), c.first);
        }
        Open(section, 2);
        EXPECT_EQ(section.BannerShown(), c.banner);
        if (c.banner) {
            EXPECT_EQ(section._nextEventDescription->text, "Next event in");
        }
    }
}

// 75 seconds read as 1 minute 15, and 3725 as 1 hour, 2 minutes and 5 seconds; the hours appear
// only in the longer time. Zero follows a shown time, so the old text must be cleared, and the
// last case shows that the count-down comes back after being empty.
TEST_F(SectionSetsEventTest, TheCountDownShowsTheTimeToTheNextEventAndNothingAtZeroOrLess) {
    Start();
    SectionSetsEvent& section = Make();
    Open(section, 2);
    ASSERT_TRUE(section.BannerShown());
    struct Case {
        int seconds;
        std::string text;
    } cases[] = {{75, "01:15"}, {0, ""}, {-1, ""}, {3725, "01:02:05"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        bookEvents.secondsToNext = c.seconds;
        // The label picks up the new seconds as frames pass, not through a call, so it is read
        // only after these.
        Frames(11);
        EXPECT_EQ(section._nextEventCountdown->text, c.text);
    }
}

TEST_F(SectionSetsEventTest, AnEventStartedBeforeThisRunNeitherRebuildsNorClosesTheBook) {
    EventSet("E_A", 1, {5});
    Start();
    SectionSetsEvent& section = Make();
    // The count of computed row layouts is the baseline: if it is unchanged, no rebuild took
    // place.
    const std::size_t layouts = section.Layout().RowLayoutsComputed();
    // This set gives a rebuild something to find; without it a skipped rebuild and a done one
    // would leave the same cache.
    EventSet("E_NEW", 2, {9});
    reference.ManualStart();
    section.HandleOnMiniEventStarted(false);
    EXPECT_EQ(section.Layout().RowLayoutsComputed(), layouts);
    EXPECT_EQ(section.Layout().SpeciesCache().size(), 1u);
    // The end of an event does rebuild, and "E_NEW" then leads with index 9 against 5.
    section.HandleOnMiniEventEnded();
    EXPECT_EQ(section.Layout().SpeciesCache().front().first->setID, "E_NEW");
}

}  // namespace section_sets_event_test
}  // namespace
