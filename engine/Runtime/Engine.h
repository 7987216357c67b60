#pragma once
// The engine: owns the clock, the log, the scenes, the task scheduler, the routine runner and the asset
// database, and runs the frame. One Engine exists per test or app; engine() reaches it. Tests drive it with
// tick(dt); the app drives it with real frame times. The frame's steps, in order:
//   times, hand-overs (posted work), input (the next scripted frame), start, fixed steps, tasks, update,
//   routines, late update, end of frame, destroys.
// The hand-over step runs what post() queued, in order; completions of asset loads and HTTP requests
// reach their callers through it. The tweens (engine/Tween) advance right after the routines.
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/Logging/Log.h"
#include "engine/Objects/ObjectTable.h"
#include "engine/Runtime/Application.h"
#include "engine/Runtime/Clock.h"

namespace eng {

class Scene;
class SceneObject;
class Component;
class TaskScheduler;
class RoutineRunner;
class TweenRunner;
class Storage;
class Prefs;
class ResourceFolder;
class Rng;
class AssetDatabase;
class StateSlots;
class ComponentCensus;
class ComponentLists;
class SceneDirector;

class Engine {
public:
    struct Options {
        // Off-thread jobs run inline at the next hand-over step instead of on a worker thread.
        bool deterministic = true;
        bool echoLogToStderr = true;
        // The private data folder; empty: a fresh temporary folder, removed with the engine.
        std::filesystem::path dataFolder;
        // Packaged content: the catalogue "catalogue.json" and the resources folder "resources"; empty:
        // none. A folder without a catalogue gives an empty asset database.
        std::filesystem::path contentFolder;
        // The length of the frames runUntil runs when its caller names none.
        double frameSeconds = 1.0 / 60.0;
    };

    Engine();
    explicit Engine(Options options);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine* current();

    Logger& log() { return log_; }
    Application& application() { return application_; }
    const Clock& time() const { return clock_; }
    void setTimeScale(float scale) { clock_.timeScale = scale; }
    void setTargetFrameRate(int fps) { clock_.targetFrameRate = fps; }
    // Moves real time (and nothing else) forward, as if the app had been busy.
    void advanceRealtime(double seconds) { clock_.realtime += seconds; }

    // Runs one frame of real length dt seconds.
    void tick(double dt);
    void tickFrames(int frames, double dt = 1.0 / 60.0);
    void tickSeconds(double seconds, double dt = 1.0 / 60.0);
    // Ticks until pred holds, for at most maxFrames frames and realTimeout seconds of wall time
    // (for real I/O); returns whether pred held. Frames are dt seconds long; 0: the options' frameSeconds.
    bool runUntil(const std::function<bool()>& pred, int maxFrames = 100000, double realTimeout = 10.0,
                  double dt = 0.0);

    bool isMainThread() const { return std::this_thread::get_id() == mainThread_; }
    // Thread-safe: runs fn on the main thread at the next hand-over step.
    void post(std::function<void()> fn);
    // Runs job off the main thread (inline at the next hand-over in deterministic mode), then posts done.
    void runOffThread(std::function<void()> job, std::function<void()> done);

    // The private data folder, the player preferences kept in it, and the shared random generator.
    Storage& storage() { return *storage_; }
    Prefs& prefs() { return *prefs_; }
    Rng& random() { return *random_; }
    // Packaged read-only resources (content/resources).
    const ResourceFolder& resources() const { return *resources_; }
    const std::filesystem::path& contentFolder() const { return options_.contentFolder; }
    // The addressable content, with the catalogue of the content folder.
    AssetDatabase& content() { return *content_; }

    // What the layers above keep process-wide (current culture, device clock, constants), one per engine.
    StateSlots& state() { return *state_; }

    TaskScheduler& tasks() { return *tasks_; }
    RoutineRunner& routines() { return *routines_; }
    TweenRunner& tweens() { return *tweens_; }

    // The slot table behind every Ref<T> of this engine.
    ObjectTable& objects() { return objects_; }

    Scene& activeScene() { return *activeScene_; }
    Scene& createScene(std::string name);
    // Makes another scene active (where createObject and instances go), then raises
    // SceneDirector::activeSceneChanged when it changed. Raises InvalidOperationException for a scene that
    // is being unloaded.
    void setActiveScene(Scene& scene);
    // Unloads the scene at the end of this frame, after the frame's other destroys: every object in it
    // (also one made in it later this frame) gets the usual teardown hooks, then the objects and the
    // scene are freed and their handles read as missing. The active scene cannot be unloaded: make
    // another one active first; asking raises InvalidOperationException. Asking twice is asking once.
    void unloadScene(Scene& scene);
    const std::vector<std::unique_ptr<Scene>>& scenes() const { return scenes_; }
    // Tears every scene down now, as the engine's end would: each object gets its teardown hooks, then
    // the objects and scenes are freed. For an owner of services that the scenes' objects reach and that
    // goes before the engine, so no hook reaches them gone. One new empty scene is left active; the
    // registered scene builders stay.
    void tearDownScenes();
    SceneObject& createObject(std::string name);
    // Scenes registered by name, loaded and unloaded over frames, and the queries over them.
    SceneDirector& sceneDirector() { return *sceneDirector_; }

    // Registration from the scene layer.
    void registerComponent(Component* component);
    // Its started, enabled, tick or destroy state changed: moves it between the frame's lists.
    void refreshComponent(Component* component);
    // Its parked mark changed: the frame's lists follow.
    void reparkComponent(Component* component);
    // Whether the component's update has had its turn in this frame (see ComponentLists::hadUpdateTurn).
    bool hadUpdateTurn(const Component& component) const;
    // A component freed without the engine's teardown: no frame step may reach it again.
    void forgetComponent(Component* component);
    // The components registered and not yet torn down or freed, by dynamic type.
    const ComponentCensus& componentCensus() const;
    void queueDestroy(Object* object);

private:
    void drainPosted();
    void runDestroys();
    // One round of the destroy queue: hooks in request order, then the freed objects leave their lists
    // in one sweep per list, so destroying many siblings stays linear.
    void destroyRound();
    void unloadRound(Scene& scene);
    void sweepDoomed();
    void releaseHandles(SceneObject* object);
    void teardownObject(SceneObject* object);
    void teardownComponent(Component* component);
    void workerLoop();

    Options options_;
    std::unique_ptr<StateSlots> state_;
    Logger log_;
    Application application_;
    Clock clock_;
    // Before everything that holds engine objects, so it goes last.
    ObjectTable objects_;
    std::filesystem::path temporaryDataFolder_;
    std::unique_ptr<Storage> storage_;
    std::unique_ptr<Prefs> prefs_;
    std::unique_ptr<ResourceFolder> resources_;
    std::unique_ptr<Rng> random_;
    std::unique_ptr<AssetDatabase> content_;
    std::unique_ptr<TaskScheduler> tasks_;
    std::unique_ptr<RoutineRunner> routines_;
    std::unique_ptr<TweenRunner> tweens_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    Scene* activeScene_ = nullptr;
    std::unique_ptr<SceneDirector> sceneDirector_;

    std::unique_ptr<ComponentLists> components_;
    std::vector<ObjectHandle> destroyQueue_;
    std::vector<ObjectHandle> roundQueue_;
    std::vector<std::unique_ptr<SceneObject>> freedObjects_;
    std::vector<std::unique_ptr<Component>> freedComponents_;
    std::vector<ObjectHandle> unloadQueue_;  // scenes, in request order
    // Lists that hold objects or components torn down in this round.
    std::vector<SceneObject*> dirtyChildren_;
    std::vector<SceneObject*> dirtyComponents_;
    std::vector<Scene*> dirtyRoots_;

    std::mutex postMutex_;
    std::vector<std::function<void()>> posted_;
    std::vector<std::pair<std::function<void()>, std::function<void()>>> inlineJobs_;

    std::mutex workerMutex_;
    std::condition_variable workerCv_;
    std::deque<std::pair<std::function<void()>, std::function<void()>>> workerJobs_;
    std::thread worker_;
    bool stopping_ = false;
    Engine* previous_ = nullptr;
    std::thread::id mainThread_ = std::this_thread::get_id();
};

// The current engine; it must exist.
Engine& engine();

}  // namespace eng
