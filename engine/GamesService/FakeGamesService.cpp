/*
 * Each service call first appends its line to calls_, then lets signedIn_ decide whether the other
 * records may change, and runs any callback last, before returning. A callback that reads the
 * records or calls the service again therefore sees the finished state. Progress and unlocks are
 * kept apart by id, and loadAchievements merges them over the scripted list.
 */
#include "engine/GamesService/FakeGamesService.h"

#include <algorithm>
#include <stdexcept>

namespace eng {

FakeGamesService& FakeGamesService::current() {
    auto* fake = dynamic_cast<FakeGamesService*>(&gamesService());
    if (!fake) throw std::logic_error("The current games service is not a FakeGamesService");
    return *fake;
}

void FakeGamesService::signIn(bool interactive, SignedIn done) {
    calls_.push_back(interactive ? "signIn interactive" : "signIn silent");
    // A player already signed in stays so: a silent sign-in scripted to fail still answers Success
    // after an interactive one succeeded.
    if (!signedIn_) signedIn_ = interactive ? interactiveSignInSucceeds : silentSignInSucceeds;
    if (done) done(signedIn_ ? GamesSignInStatus::Success : failureStatus);
}

void FakeGamesService::loadAchievements(Loaded done) {
    calls_.push_back("loadAchievements");
    if (!signedIn_) {
        if (done) done(false, {});
        return;
    }
    // Merging into a copy keeps the scripted list unchanged for the next load.
    std::vector<GamesServiceAchievement> list = listed;
    for (const auto& [id, percent] : progress_) {
        auto found = std::find_if(list.begin(), list.end(), [&](const auto& a) { return a.id == id; });
        // insert may reallocate, so found must take the iterator it returns.
        if (found == list.end()) found = list.insert(list.end(), GamesServiceAchievement{id, 0.0, false});
        found->percent = percent;
        found->unlocked = unlocked_.count(id) > 0;
    }
    if (done) done(true, std::move(list));
}

void FakeGamesService::reportAchievementProgress(const std::string& id, double percent, Done done) {
    calls_.push_back("progress " + id);
    // A report of 140 is stored as 100, yet only unlockAchievement sets the unlocked flag.
    if (signedIn_) progress_[id] = std::clamp(percent, 0.0, 100.0);
    if (done) done(signedIn_);
}

void FakeGamesService::unlockAchievement(const std::string& id, Done done) {
    calls_.push_back("unlock " + id);
    if (signedIn_) {
        unlocked_.insert(id);
        // loadAchievements walks progress_, so an id held in unlocked_ alone would be left out of
        // its list.
        progress_[id] = 100.0;
    }
    if (done) done(signedIn_);
}

void FakeGamesService::showAchievements() {
    calls_.push_back("showAchievements");
    if (signedIn_) ++achievementScreens_;
}

void FakeGamesService::postLeaderboardScore(const std::string& leaderboardID, std::int64_t score, Done done) {
    calls_.push_back("score " + leaderboardID);
    if (signedIn_) scores_.push_back({leaderboardID, score});
    if (done) done(signedIn_);
}

void FakeGamesService::showLeaderboard(const std::string& leaderboardID) {
    calls_.push_back("leaderboard " + leaderboardID);
    if (signedIn_) leaderboardScreens_.push_back(leaderboardID);
}

bool FakeGamesService::recordEvent(const GamesServiceEvent& event) {
    calls_.push_back("event " + event.name);
    if (!signedIn_) return false;
    events_.push_back({event, false});
    return true;
}

void FakeGamesService::uploadEvents() {
    calls_.push_back("upload");
    if (!signedIn_) return;
    ++uploads_;
    // The upload request belongs to the event recorded just before it.
    if (!events_.empty()) events_.back().requestUpload = true;
}

}  // namespace eng
