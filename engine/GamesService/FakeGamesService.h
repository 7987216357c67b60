#pragma once
// The headless games service: it answers every call at once, as the test scripts it (signed in or out,
// and what a sign-in answers; signed out and failing by default), and records each call in order
// ("signIn silent", "unlock gp_a", "leaderboard HIDESEEK"), the events recorded with whether an upload
// was asked for before the next one, the scores posted and each achievement's last percentage. While
// signed out nothing is recorded but the call. Owned by the engine's state (gamesService()) or by a
// test. Main thread only.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/GamesService/GamesService.h"

namespace eng {

class FakeGamesService : public GamesService {
public:
    struct RecordedEvent {
        GamesServiceEvent event;
        bool requestUpload = false;
    };
    struct PostedScore {
        std::string leaderboardID;
        std::int64_t score = 0;
    };

    // The current engine's service as this fake; throws std::logic_error when another is installed.
    static FakeGamesService& current();

    // ---- Scripting ----
    void setSignedIn(bool signedIn) { signedIn_ = signedIn; }
    // What the next sign-ins answer (silent and interactive apart): a headless player has no account at
    // the service, so both fail unless told. A failure answers failureStatus.
    bool silentSignInSucceeds = false;
    bool interactiveSignInSucceeds = false;
    GamesSignInStatus failureStatus = GamesSignInStatus::Failed;
    // The list a load answers with besides the achievements reported so far.
    std::vector<GamesServiceAchievement> listed;

    // ---- Records ----
    const std::vector<std::string>& calls() const { return calls_; }
    const std::vector<RecordedEvent>& events() const { return events_; }
    const std::vector<PostedScore>& scores() const { return scores_; }
    const std::map<std::string, double>& progress() const { return progress_; }
    const std::set<std::string>& unlocked() const { return unlocked_; }
    int achievementScreens() const { return achievementScreens_; }
    // The ids of the leaderboard screens shown ("" for all boards).
    const std::vector<std::string>& leaderboardScreens() const { return leaderboardScreens_; }
    int uploads() const { return uploads_; }

    // ---- GamesService ----
    bool isSignedIn() const override { return signedIn_; }
    void signIn(bool interactive, SignedIn done) override;
    void loadAchievements(Loaded done) override;
    void reportAchievementProgress(const std::string& id, double percent, Done done) override;
    void unlockAchievement(const std::string& id, Done done) override;
    void showAchievements() override;
    void postLeaderboardScore(const std::string& leaderboardID, std::int64_t score, Done done) override;
    void showLeaderboard(const std::string& leaderboardID) override;
    bool recordEvent(const GamesServiceEvent& event) override;
    void uploadEvents() override;

private:
    bool signedIn_ = false;
    std::vector<std::string> calls_;
    std::vector<RecordedEvent> events_;
    std::vector<PostedScore> scores_;
    std::map<std::string, double> progress_;
    std::set<std::string> unlocked_;
    std::vector<std::string> leaderboardScreens_;
    int achievementScreens_ = 0;
    int uploads_ = 0;
};

}  // namespace eng
