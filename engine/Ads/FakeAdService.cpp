/*
 * Calls that can be scripted to throw do so first, then log their line in calls_, then change
 * state, so a throwing call leaves no record. Starts, loads and shows answer through answer(),
 * after ready_ already holds the new state; with answers_ off they stop at the record.
 */
#include "engine/Ads/FakeAdService.h"

#include <stdexcept>
#include <utility>

#include "engine/Runtime/Engine.h"

namespace eng {

FakeAdService& FakeAdService::current() {
    auto* fake = dynamic_cast<FakeAdService*>(&adService());
    if (!fake) throw std::logic_error("The current ad service is not a FakeAdService");
    return *fake;
}

void FakeAdService::setReady(const std::string& unit, bool ready) {
    if (ready)
        ready_.insert(unit);
    else
        ready_.erase(unit);
}

void FakeAdService::failNextLoads(int count, int code, std::string message) {
    // Appends to failures still waiting: failNextLoads(2, 204) and then failNextLoads(1, 3) fail
    // three loads with 204, 204, 3. A count of 0 or less adds nothing.
    for (int i = 0; i < count; ++i) loadFailures_.emplace_back(code, message);
}

void FakeAdService::maybeThrow(const std::string& call) {
    // The erase both tests and uses up the name, so the call after the throw goes through.
    if (throwOn_.erase(call) != 0) throw std::runtime_error("FakeAdService: " + call + " failed");
}

void FakeAdService::answer(std::function<void(const Callbacks&)> play) {
    // Copying callbacks_ here keeps the worker from reading the member while the main thread
    // replaces it.
    engine().runOffThread([callbacks = callbacks_, play = std::move(play)] { play(callbacks); }, {});
}

void FakeAdService::setDoNotSell(bool doNotSell) {
    maybeThrow("setDoNotSell");
    calls_.push_back(std::string("setDoNotSell ") + (doNotSell ? "true" : "false"));
    doNotSell_ = doNotSell;
}

void FakeAdService::setUserId(std::string_view userId) {
    calls_.push_back("setUserId " + std::string(userId));
    userId_ = std::string(userId);
}

void FakeAdService::setVerboseLogging(bool verbose) {
    calls_.push_back(std::string("setVerboseLogging ") + (verbose ? "true" : "false"));
    verbose_ = verbose;
}

void FakeAdService::initialise() {
    maybeThrow("initialise");
    calls_.push_back("initialise");
    ++initialiseCount_;
    if (answers_)
        answer([](const Callbacks& c) {
            if (c.initialised) c.initialised();
        });
}

bool FakeAdService::isRewardedReady(std::string_view unit) const {
    return ready_.find(unit) != ready_.end();
}

void FakeAdService::loadRewarded(std::string_view unit) {
    maybeThrow("loadRewarded");
    calls_.push_back("loadRewarded " + std::string(unit));
    if (!answers_) return;
    // Reached only when answering, so loads made with answers_ off use up no scripted failure. A
    // failed load leaves ready_ alone: a unit that was ready stays ready.
    if (!loadFailures_.empty()) {
        auto [code, message] = std::move(loadFailures_.front());
        loadFailures_.pop_front();
        answer([unit = std::string(unit), code, message](const Callbacks& c) {
            if (c.loadFailed) c.loadFailed(unit, code, message);
        });
        return;
    }
    ready_.insert(std::string(unit));
    answer([unit = std::string(unit)](const Callbacks& c) {
        if (c.loaded) c.loaded(unit);
    });
}

void FakeAdService::showRewarded(std::string_view unit, std::string_view placement) {
    maybeThrow("showRewarded");
    calls_.push_back("showRewarded " + std::string(unit) + " " + std::string(placement));
    if (!answers_) return;
    // The ad is taken even when the scripted display fails.
    ready_.erase(std::string(unit));
    // showAnswer_ is copied, so a later setShowAnswer affects the next show only.
    answer([unit = std::string(unit), a = showAnswer_](const Callbacks& c) {
        const auto tell = [&unit](const std::function<void(const std::string&)>& f) {
            if (f) f(unit);
        };
        if (!a.displays) {
            if (c.displayFailed) c.displayFailed(unit, 1, "display failed");
            return;
        }
        tell(c.displayed);
        if (c.revenuePaid) c.revenuePaid(unit, a.network, a.format, a.revenue);
        // By default the order is displayed, revenuePaid, rewarded, hidden; rewardAfterClose swaps
        // the last two.
        if (a.rewards && !a.rewardAfterClose) tell(c.rewarded);
        tell(c.hidden);
        if (a.rewards && a.rewardAfterClose) tell(c.rewarded);
    });
}

}  // namespace eng
