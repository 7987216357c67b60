/*
 * Records starts, activations and collection switches as text, and parks the start callback until
 * a test answers it.
 */
#include "engine/Social/FakeSocialSdk.h"

#include <stdexcept>

namespace eng {

FakeSocialSdk& FakeSocialSdk::current() {
    auto* fake = dynamic_cast<FakeSocialSdk*>(&socialSdk());
    if (!fake) throw std::logic_error("The current social SDK is not a FakeSocialSdk");
    return *fake;
}

bool FakeSocialSdk::completeInitialise(bool success) {
    if (!held_) return false;
    // Taken out before it runs, so a callback that calls initialise again parks a new start that
    // is not wiped here.
    auto done = std::move(held_);
    held_ = nullptr;
    // Set before the callback runs, since the callback may ask isInitialised().
    initialised_ = success;
    if (done) done();
    return true;
}

void FakeSocialSdk::initialise(std::function<void()> done) {
    calls_.push_back("initialise");
    ++initialiseCount_;
    // Kept even when empty, so the test still sees a start to answer.
    held_ = done ? std::move(done) : [] {};
}

void FakeSocialSdk::activateApp() {
    calls_.push_back("activateApp");
    ++activations_;
}

void FakeSocialSdk::setAdvertiserIdCollection(bool enabled) {
    calls_.push_back(std::string("setAdvertiserIdCollection ") + (enabled ? "true" : "false"));
    advertiserIdCollection_ = enabled;
}

}  // namespace eng
