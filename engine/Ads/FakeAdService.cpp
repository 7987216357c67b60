#include "engine/Ads/FakeAdService.h"

#include <stdexcept>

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

void FakeAdService::setDoNotSell(bool doNotSell) {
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
    calls_.push_back("initialise");
    ++initialiseCount_;
}

bool FakeAdService::isRewardedReady(std::string_view unit) const {
    return ready_.find(unit) != ready_.end();
}

void FakeAdService::loadRewarded(std::string_view unit) {
    calls_.push_back("loadRewarded " + std::string(unit));
}

void FakeAdService::showRewarded(std::string_view unit, std::string_view placement) {
    calls_.push_back("showRewarded " + std::string(unit) + " " + std::string(placement));
}

}  // namespace eng
