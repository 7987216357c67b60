/*
 * Checks a view that presents a list of derived pointers as a list of base pointers without
 * copying it. Reads convert each element up to the base type, and writes convert the argument down
 * and change the underlying vector, so changes made on either side show on the other. An argument
 * of the wrong derived type becomes a null entry and does not raise an error. The view refers to
 * the vector, so the vector must outlive it.
 */
#include "extensions/Lists/CastedList.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "extensions/Lists/ListExtensions.h"

namespace {

using Quorrel::Lists::CastedList;
using Quorrel::Lists::CastList;

struct Animal {
    virtual ~Animal() = default;
    virtual std::string Sound() const = 0;
};
struct Cat : Animal {
    std::string Sound() const override { return "meow"; }
};
struct Dog : Animal {
    std::string Sound() const override { return "woof"; }
};

class CastedListTest : public ::testing::Test {
protected:
    Cat tom, kit, ash;
    Dog rex;
    // The order of these members matters: the list points at the animals declared above it, and
    // the view is built from the list.
    std::vector<Cat*> cats{&tom, &kit};
    CastedList<Animal, Cat> view{cats};
};

TEST_F(CastedListTest, ReadsEveryElementAsTheBaseTypeAndSeesLaterChanges) {
    EXPECT_EQ(view.Count(), 2);
    EXPECT_FALSE(view.IsReadOnly());
    EXPECT_EQ(view[0], static_cast<Animal*>(&tom));
    EXPECT_EQ(view[1]->Sound(), "meow");

    // The vector may reallocate here, yet the view still reads correctly because it goes through
    // the vector, not through saved element addresses.
    cats.push_back(&ash);  // made after the view
    EXPECT_EQ(view.Count(), 3);
    EXPECT_EQ(view[2], static_cast<Animal*>(&ash));

    std::vector<Animal*> seen;
    for (Animal* animal : view) seen.push_back(animal);
    EXPECT_EQ(seen, (std::vector<Animal*>{&tom, &kit, &ash}));
}

TEST_F(CastedListTest, WritesThroughTheViewReachTheBaseList) {
    view.Add(&ash);
    view.Insert(0, &ash);
    // Inserting at Count is allowed and appends; one position further throws.
    view.Insert(view.Count(), &kit);  // at the end
    EXPECT_EQ(cats, (std::vector<Cat*>{&ash, &tom, &kit, &ash, &kit}));

    EXPECT_TRUE(view.Remove(&kit));  // the first one only
    EXPECT_EQ(cats, (std::vector<Cat*>{&ash, &tom, &ash, &kit}));
    // From ash, tom, ash, kit this drops the first entry, and the write below replaces tom,
    // leaving kit, ash, kit.
    view.RemoveAt(0);
    view.Set(0, &kit);
    EXPECT_EQ(cats, (std::vector<Cat*>{&kit, &ash, &kit}));
    EXPECT_EQ(view.IndexOf(&ash), 1);
    EXPECT_FALSE(view.Remove(&tom));

    view.Clear();
    EXPECT_TRUE(cats.empty());
}

// A dog cannot be converted to Cat, so the view treats it as null. At first the list has no null
// entry and both searches fail; after the dog is added, as null, the same searches succeed.
TEST_F(CastedListTest, AnArgumentOfAnotherDerivedTypeStandsForAnAbsentEntry) {
    EXPECT_FALSE(view.Contains(&rex));
    EXPECT_EQ(view.IndexOf(&rex), -1);

    view.Add(&rex);
    ASSERT_EQ(cats.size(), 3u);
    EXPECT_EQ(cats[2], nullptr);
    EXPECT_EQ(view[2], nullptr);
    // Searching for the dog now finds the empty entry.
    EXPECT_TRUE(view.Contains(&rex));
    EXPECT_EQ(view.IndexOf(&rex), 2);
    EXPECT_TRUE(view.Remove(&rex));
    EXPECT_EQ(cats, (std::vector<Cat*>{&tom, &kit}));

    // Writing the dog replaces tom with null, so the old entry is lost.
    view.Set(0, &rex);
    EXPECT_EQ(cats[0], nullptr);
}

// Valid positions run from 0 to 1 here, with 2 also allowed for Insert. The comparison at the end
// shows that the refused calls left the list as it was.
TEST_F(CastedListTest, PositionsOutsideTheListThrow) {
    EXPECT_THROW(view[2], std::out_of_range);
    EXPECT_THROW(view[-1], std::out_of_range);
    EXPECT_THROW(view.Set(2, &ash), std::out_of_range);
    EXPECT_THROW(view.Insert(3, &ash), std::out_of_range);
    EXPECT_THROW(view.Insert(-1, &ash), std::out_of_range);
    EXPECT_THROW(view.RemoveAt(2), std::out_of_range);
    EXPECT_EQ(cats, (std::vector<Cat*>{&tom, &kit}));
}

TEST_F(CastedListTest, CopyToFillsATargetArrayFromTheGivenIndex) {
    std::array<Cat*, 4> target{};
    view.CopyTo(target, 1);
    EXPECT_EQ(target, (std::array<Cat*, 4>{nullptr, &tom, &kit, nullptr}));

    // Two elements from index 2 fill places 2 and 3 of four. From index 3 one place is left, which
    // is an invalid argument, whereas a negative index is out of range.
    view.CopyTo(target, 2);  // exactly fits
    EXPECT_THROW(view.CopyTo(target, 3), std::invalid_argument);
    EXPECT_THROW(view.CopyTo(target, 5), std::invalid_argument);
    EXPECT_THROW(view.CopyTo(target, -1), std::out_of_range);
}

// An enumerator keeps a position and reads the list when asked. Current is null before the first
// step and after the last, so it can be called at those points without throwing.
TEST_F(CastedListTest, EnumeratorsStepThroughTheBaseList) {
    auto typed = view.GetEnumerator();
    EXPECT_EQ(typed.Current(), nullptr);  // before the first element
    ASSERT_TRUE(typed.MoveNext());
    EXPECT_EQ(typed.Current(), static_cast<Animal*>(&tom));
    EXPECT_EQ(typed.UntypedCurrent(), &tom);
    ASSERT_TRUE(typed.MoveNext());
    EXPECT_EQ(typed.Current(), static_cast<Animal*>(&kit));
    EXPECT_FALSE(typed.MoveNext());
    EXPECT_EQ(typed.Current(), nullptr);  // after the last
    EXPECT_FALSE(typed.MoveNext());

    typed.Reset();
    ASSERT_TRUE(typed.MoveNext());
    EXPECT_EQ(typed.Current(), static_cast<Animal*>(&tom));
    cats.clear();  // the position is now past the end: read as absent, not past the list
    EXPECT_EQ(typed.Current(), nullptr);
    EXPECT_FALSE(typed.MoveNext());
    typed.Dispose();

    // The assignment refills the same vector, so the existing view and its new enumerator see ash.
    cats = {&ash};
    auto untyped = view.GetUntypedEnumerator();
    ASSERT_TRUE(untyped.MoveNext());
    EXPECT_EQ(untyped.Current(), &ash);
}

TEST(CastList, MakesALiveViewOfTheList) {
    Cat a, b;
    std::vector<Cat*> cats{&a};
    // Only the base type is named; the element type is deduced from the vector.
    auto animals = CastList<Animal>(cats);
    animals.Add(&b);
    EXPECT_EQ(cats, (std::vector<Cat*>{&a, &b}));
    // Erasing the first element shifts the second to index 0, and the view reports it there at
    // once.
    cats.erase(cats.begin());
    EXPECT_EQ(animals.Count(), 1);
    EXPECT_EQ(animals[0], static_cast<Animal*>(&b));

    auto same = CastList<Cat>(cats);  // a view of the list's own type
    EXPECT_EQ(same[0], &b);
}

}  // namespace
