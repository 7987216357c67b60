#pragma once
// The phone's games service as the game's outside-service wrappers see it: a silent or interactive
// sign-in answering a status, the achievements (loaded as records with their completed flag, reported
// as a percentage, unlocked, shown on the service's own screen), leaderboard scores and screens, and
// typed player events, recorded and uploaded on request. Every answer comes back through its callback
// on the main thread; while the player is not signed in, reports and posts answer false and change
// nothing. The engine has one per instance (gamesService()); being headless, its default is the
// recording FakeGamesService. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace eng {

// A player event: its name and its properties, each of one of the kinds the service takes.
struct GamesServiceEvent {
    using Value = std::variant<std::int32_t, std::int64_t, double, std::string, bool>;
    std::string name;
    std::vector<std::pair<std::string, Value>> properties;
};

struct GamesServiceAchievement {
    std::string id;
    double percent = 0.0;
    bool unlocked = false;
};

// What a sign-in answers; only Success signs the player in.
enum class GamesSignInStatus { Success, Canceled, Failed, NetworkError };

class GamesService {
public:
    using Done = std::function<void(bool success)>;
    using SignedIn = std::function<void(GamesSignInStatus status)>;
    using Loaded = std::function<void(bool success, std::vector<GamesServiceAchievement> achievements)>;

    virtual ~GamesService() = default;

    virtual bool isSignedIn() const = 0;
    // Silent: no screen is shown; interactive: the service may ask the player.
    virtual void signIn(bool interactive, SignedIn done) = 0;
    virtual void loadAchievements(Loaded done) = 0;
    // percent in 0 to 100.
    virtual void reportAchievementProgress(const std::string& id, double percent, Done done) = 0;
    virtual void unlockAchievement(const std::string& id, Done done) = 0;
    virtual void showAchievements() = 0;
    virtual void postLeaderboardScore(const std::string& leaderboardID, std::int64_t score, Done done) = 0;
    // One board's screen, or every board's for an empty id.
    virtual void showLeaderboard(const std::string& leaderboardID) = 0;
    // False when not signed in or when the event was not recorded.
    virtual bool recordEvent(const GamesServiceEvent& event) = 0;
    // Sends the events recorded so far.
    virtual void uploadEvents() = 0;
};

// The current engine's games service (a FakeGamesService unless one was installed).
GamesService& gamesService();
void setGamesService(std::unique_ptr<GamesService> service);

}  // namespace eng
