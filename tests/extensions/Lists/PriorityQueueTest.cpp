/*
 * Checks a queue that hands out the element with the lowest priority number first, whether it
 * holds values, owning pointers or raw pointers. A small named job type supplies the priorities,
 * and a helper empties a queue to expose its order. The remaining tests cover peeking, the text
 * form and the exceptions raised on empty queues and null elements.
 */
#include "extensions/Lists/PriorityQueue.h"

#include <gtest/gtest.h>
#include "engine/Runtime/InvalidOperationException.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using Quorrel::Lists::IPrioritizable;
using Quorrel::Lists::PriorityQueue;

// The name plays no part in the ordering; it tells elements apart in the assertions and is what
// the queue's own ToString prints for them.
class Job : public IPrioritizable {
public:
    Job(std::string name, int priority) : name_(std::move(name)), priority_(priority) {}
    int Priority() const override { return priority_; }
    const std::string& ToString() const { return name_; }

private:
    std::string name_;
    int priority_;
};

// Leaves the caller's queue empty, so anything to be checked about its contents has to be checked
// first.
std::vector<int> drainPriorities(PriorityQueue<Job>& queue) {
    std::vector<int> out;
    while (!queue.IsEmpty()) out.push_back(queue.Dequeue().Priority());
    return out;
}

TEST(PriorityQueue, ElementsLeaveInAscendingPriority) {
    struct Case {
        std::vector<int> enqueued;
        std::vector<int> dequeued;
    };
    // The third case spans the whole int range, where comparing by subtraction would overflow. The
    // minimum is written as -2147483647 - 1 because the literal 2147483648 does not fit an int.
    const std::vector<Case> cases = {
        {{5, 1, 3}, {1, 3, 5}},
        {{0, -1, 2}, {-1, 0, 2}},
        {{2147483647, -2147483647 - 1, 0}, {-2147483647 - 1, 0, 2147483647}},  // signed compare, no overflow
        {{4, 4, 1, 4}, {1, 4, 4, 4}},  // equal priorities all come out
    };
    for (const auto& c : cases) {
        PriorityQueue<Job> queue;
        for (int p : c.enqueued) queue.Enqueue(Job("j", p));
        // Has to come before the drain, which brings the count to zero.
        EXPECT_EQ(queue.Count(), static_cast<int>(c.enqueued.size()));
        EXPECT_EQ(drainPriorities(queue), c.dequeued);
    }
}

TEST(PriorityQueue, PeekShowsTheNextDequeueWithoutRemovingIt) {
    PriorityQueue<Job> queue;
    queue.Enqueue(Job("late", 9));
    queue.Enqueue(Job("early", 2));
    EXPECT_EQ(queue.Peek().ToString(), "early");
    EXPECT_EQ(queue.Count(), 2);
    EXPECT_EQ(queue.Dequeue().ToString(), "early");
    EXPECT_EQ(queue.Peek().ToString(), "late");
}

TEST(PriorityQueue, EmptyQueueRefusesDequeueAndPeekAndStaysEmpty) {
    PriorityQueue<Job> queue;
    // A try block instead of EXPECT_THROW, because the message is checked too. FAIL is reached
    // only when the call returns normally.
    try {
        queue.Dequeue();
        FAIL() << "Dequeue on an empty queue returned";
    } catch (const eng::InvalidOperationException& error) {
        EXPECT_STREQ(error.what(), "Attempted to dequeue from an empty queue.");
    }
    try {
        queue.Peek();
        FAIL() << "Peek on an empty queue returned";
    } catch (const eng::InvalidOperationException& error) {
        EXPECT_STREQ(error.what(), "Attempted to peek at an empty queue.");
    }
    EXPECT_TRUE(queue.IsEmpty());

    // A queue emptied by Clear refuses in the same way as one that was never filled.
    queue.Enqueue(Job("a", 1));
    queue.Clear();
    EXPECT_EQ(queue.Count(), 0);
    EXPECT_THROW(queue.Dequeue(), eng::InvalidOperationException);
}

TEST(PriorityQueue, ToStringListsElementsInQueueOrderThenTheCount) {
    PriorityQueue<Job> queue;
    EXPECT_EQ(queue.ToString(), "count = 0");
    queue.Enqueue(Job("b", 2));
    queue.Enqueue(Job("a", 1));
    // "b" went in first, but "a" has the lower priority and is listed first. A space follows each
    // element, so the empty queue prints the count alone.
    EXPECT_EQ(queue.ToString(), "a b count = 2");
}

TEST(PriorityQueue, HoldsOwningPointersAndRefusesAbsentOnes) {
    PriorityQueue<std::unique_ptr<Job>> queue;
    queue.Enqueue(std::make_unique<Job>("x", 3));
    queue.Enqueue(std::make_unique<Job>("y", -3));
    // The null is refused before it is added, as the count of 2 on the next line confirms.
    EXPECT_THROW(queue.Enqueue(nullptr), std::invalid_argument);
    EXPECT_EQ(queue.Count(), 2);
    EXPECT_EQ(queue.ToString(), "y x count = 2");
    EXPECT_EQ(queue.Dequeue()->ToString(), "y");

    // This job lives on the stack, so a queue of raw pointers must not delete it; Peek returns the
    // very pointer that was put in.
    Job borrowed("z", 0);
    PriorityQueue<Job*> pointers;
    pointers.Enqueue(&borrowed);
    EXPECT_EQ(pointers.Peek(), &borrowed);
}

}  // namespace
