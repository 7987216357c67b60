#pragma once
// The whole game composed in one process, for the headless run, its test and its benchmark: the local
// platform server on loopback (its database in a folder, or in memory), the project container over the
// shipped configuration (the foundation, the login library, the age gate, the game's data, the login
// core, the platform, the audio), the start-up and game scenes (the game scene with its own container
// and the game's manager), and a scripted player who reads the login screens the
// login flow's scene shows and taps their buttons. The store's age-signal bridge answers as for an adult;
// the consent SDK answers at once.
//
// Made on the current engine and used on its thread; the engine outlives it.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace eng {
class Container;
}
namespace glissom::server {
class LocalServer;
}
namespace Glissom::Managers {
class ScriptedPlayer;
}

namespace Glissom::Injection {

class HeadlessGame {
public:
    struct Options {
        // The local server's database folder; empty keeps its data in memory.
        std::filesystem::path serverDataDir;
        // Where each start-up step is reported; null reports nothing.
        std::function<void(const std::string&)> report;
        // Read every frame of a run: true asks for the orderly stop (StopCleanly). Null never asks.
        std::function<bool()> stopRequested = nullptr;
        // Whether the scripted player opens the first room in each garden it sees, as a first run does;
        // off, the garden stays as the start-up made it.
        bool opensFirstRoom = true;
        // Whether the player then plays the life cycle there, from the attract to the butterflies' first
        // yields, as `make run` asks; off, the run ends once the room is open.
        bool playsFirstLifeCycle = false;
        // How long, in game seconds, the player may await one step of the life cycle.
        double stepTimeoutSeconds = 30.0 * 60.0;
        // The fixed frame time of the run's frames: game time moves on by this much a frame; 0 takes the
        // engine's own frame time.
        double frameSeconds = 0.0;
        // Whether the player plays the storage menu once the rest is through, as `make run` asks (it
        // stores two butterflies, returns one and sells the other).
        bool playsStorage = false;
        // Whether the event that follows the garden event's early end is a wisp capture event, which the
        // player then plays (the mother claimed, her wisps tapped), as `make run` does; off, it stays a
        // garden event.
        bool playsWispEvent = true;
        // Whether that event is a customer orders event, which the player then plays (its wisps caught
        // for order items, one order served through the customer page); it comes in place of the capture
        // event.
        bool playsCustomerEvent = false;
        // Whether a run after the one that began the capture event ends that event early, and a
        // customer orders event follows it, which the player then plays, as `make run`'s third run does.
        bool playsCustomerEventAfterCapture = true;
    };

    // Frames the life cycle may take at most; each of its steps is held to the step time-out well before.
    static constexpr int LifeCycleFrames = 2000000;

    explicit HeadlessGame(Options options);
    ~HeadlessGame();
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    // Reads the configuration assets, starts the local server and builds the project container; false
    // (reported) when a step fails.
    bool Build();
    // Starts the start-up and the login (once); the frames are the caller's to run.
    void StartRun();
    // Starts the run unless started, then runs the frame loop through the start-up and the login to the
    // game scene, whose manager starts the save loop, and runs on until the manager has opened the loading
    // curtain, then while the player opens the first room and plays the life cycle (false when a step of
    // it was not reached in time, which the player reports); false (reported) when it does not reach the game scene
    // within the given wall-clock seconds, or the scene has no game manager. Also false, at once, when a
    // stop is asked for (StopAsked()).
    bool RunToGameScene(double timeoutSeconds);
    // Whether the options' stopRequested asks for a stop now.
    bool StopAsked() const;
    // The orderly stop: once the game manager has started the save loop, the loop's save, run to its end
    // within the given wall-clock seconds, then the loop stops; before that there is nothing to save. A
    // step under way that holds saves back (a summon) is let finish first, and a save it refused is asked
    // again.
    // Reported; false when the save loop made no save (its rules refused it, or the upload failed).
    bool StopCleanly(double timeoutSeconds);

    eng::Container& Project();
    glissom::server::LocalServer& Server();
    // The person at the screens; null before Build and once gone.
    Managers::ScriptedPlayer* Player();
    // The account the game logged in with; empty before a login.
    std::string LocalUserID() const;
    // The closing words for the garden as the run left it: a garden without a butterfly is welcomed as a
    // new one ("GARDEN_WELCOME"), one with butterflies is told how many live there ("GARDEN_BUTTERFLY",
    // "GARDEN_BUTTERFLIES"). Counted from the player's last census, else from the save.
    std::string ClosingText();

private:
    struct Parts;
    void report(const std::string& line) const;

    Options _options;
    std::unique_ptr<Parts> _parts;
};

}  // namespace Glissom::Injection
