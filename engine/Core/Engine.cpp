/*
 * Owns the engine's services and scenes and moves them forward one frame per tick. The frame
 * passes walk a flat list of raw component pointers; teardown nulls an entry, and the next start
 * pass squeezes the nulls out, so indices stay valid while hooks run. Results from other threads
 * come in through the posted queue, drained near the start of a tick. Destruction is queued during
 * the frame and carried out at its end, and the destructor runs the same teardown hooks on
 * whatever is left.
 */
#include "engine/Core/Engine.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <stdexcept>

#include <unistd.h>

#include "engine/Content/AssetDatabase.h"
#include "engine/Core/Guarded.h"
#include "engine/Core/StateSlots.h"
#include "engine/Files/Prefs.h"
#include "engine/Files/ResourceFolder.h"
#include "engine/Files/Storage.h"
#include "engine/Random/Rng.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/RoutineRunner.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Tasks/TaskScheduler.h"

namespace eng {

namespace {
std::atomic<Engine*> currentEngine{nullptr};

// The process id keeps processes apart and the counter keeps engines within one process apart.
// create_directory returns false without an error when the folder already exists, so the loop then
// tries the next number; a real error throws.
std::filesystem::path makeTemporaryFolder() {
    static std::atomic<unsigned> counter{0};
    auto base = std::filesystem::temp_directory_path();
    for (;;) {
        auto candidate = base / ("glissom-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        std::error_code ec;
        if (std::filesystem::create_directory(candidate, ec)) return candidate;
        if (ec) throw std::runtime_error("Cannot make a temporary data folder: " + ec.message());
    }
}
}  // namespace

using detail::guarded;

Engine::Engine() : Engine(Options{}) {}

Engine::Engine(Options options) : options_(options), state_(std::make_unique<StateSlots>()) {
    log_.setEchoToStderr(options_.echoLogToStderr);
    if (options_.dataFolder.empty()) {
        temporaryDataFolder_ = makeTemporaryFolder();
        options_.dataFolder = temporaryDataFolder_;
    }
    storage_ = std::make_unique<Storage>(options_.dataFolder);
    prefs_ = std::make_unique<Prefs>(*storage_, "PlayerPrefs.json");
    random_ = std::make_unique<Rng>();
    // Without content, a folder that does not exist: nothing resolves (never the working directory).
    resources_ = std::make_unique<ResourceFolder>(options_.contentFolder.empty()
                                                      ? options_.dataFolder / "no-content"
                                                      : options_.contentFolder / "resources");
    tasks_ = std::make_unique<TaskScheduler>(clock_);
    routines_ = std::make_unique<RoutineRunner>(clock_);
    // The engine that was current is remembered as a raw pointer and restored by the destructor,
    // so nested engines must be destroyed in reverse order of creation.
    previous_ = currentEngine.exchange(this);
    setCurrentLogger(&log_);
    log_.attachMainThread(std::this_thread::get_id(),
                          [this](std::function<void()> fn) { post(std::move(fn)); });
    activeScene_ = &createScene("Main");
    content_ = std::make_unique<AssetDatabase>();
    if (!options_.contentFolder.empty()) {
        std::error_code ec;
        if (std::filesystem::exists(options_.contentFolder / "catalogue.json", ec)) {
            content_->loadCatalogue(options_.contentFolder);
        }
    }
}

Engine::~Engine() {
    {
        std::lock_guard lock(workerMutex_);
        // Set under the mutex, so the worker cannot check its wait condition, miss the change and
        // then sleep through the notify.
        stopping_ = true;
    }
    workerCv_.notify_all();
    // Waits for the job in progress; jobs still queued are dropped. Without any job ever queued
    // there is no thread to join.
    if (worker_.joinable()) worker_.join();

    // Indexed: a hook may still make objects, which are torn down with the rest.
    for (std::size_t s = 0; s < scenes_.size(); ++s) {
        // The reference survives a hook that creates a scene: scenes_ may reallocate, but it holds
        // pointers, so the Scene itself does not move.
        auto& roots = scenes_[s]->roots_;
        for (std::size_t i = 0; i < roots.size(); ++i) teardownObject(roots[i].get());
    }
    scenes_.clear();
    // After the scenes, whose components may still release their loads; loads that are still running
    // never complete, and whoever awaits them goes with them.
    content_.reset();
    // Not before the scenes, because teardownComponent calls stopAll on the routines. Prefs was
    // built on the storage, so it goes first of those two.
    routines_.reset();
    tasks_.reset();
    prefs_.reset();
    storage_.reset();
    // Set only when the constructor made the folder itself; a data folder given in the options is
    // left in place.
    if (!temporaryDataFolder_.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(temporaryDataFolder_, ignored);
    }
    log_.detachMainThread();
    // A nested engine (a test's second one) hands the current slot back.
    setCurrentLogger(previous_ ? &previous_->log_ : nullptr);
    currentEngine.store(previous_);
    // Last of all, once this engine is no longer current: teardown hooks above may still read the culture
    // or the clock.
    state_.reset();
}

Engine* Engine::current() {
    return currentEngine.load();
}

Engine& engine() {
    Engine* e = Engine::current();
    if (!e) throw std::logic_error("No engine exists");
    return *e;
}

Scene& Engine::createScene(std::string name) {
    scenes_.push_back(std::make_unique<Scene>(std::move(name)));
    return *scenes_.back();
}

SceneObject& Engine::createObject(std::string name) {
    return activeScene_->createObject(std::move(name));
}

// dt is unscaled seconds. With dt 0.02 and a timeScale of 0.5, delta, time and the fixed
// accumulator move by 0.01 while realtime moves by 0.02.
void Engine::tick(double dt) {
    // 1. Times.
    clock_.frameCount++;
    clock_.unscaledDelta = static_cast<float>(dt);
    clock_.delta = static_cast<float>(dt * clock_.timeScale);
    clock_.time += clock_.delta;
    clock_.realtime += dt;
    clock_.sinceSceneLoad += clock_.delta;
    clock_.fixedAccumulator += clock_.delta;
    // 2. Hand-overs.
    drainPosted();
    // 4. Start.
    runStarts();
    // 5. Fixed steps.
    while (clock_.fixedDelta > 0 && clock_.fixedAccumulator >= clock_.fixedDelta) {
        // The remainder is kept for later frames: a delta of 0.05 with a fixedDelta of 0.02 gives
        // two fixed passes and leaves about 0.01.
        clock_.fixedAccumulator -= clock_.fixedDelta;
        runTicks(TickFixedUpdate);
    }
    // 6. Tasks.
    tasks_->runDue();
    // 7. Update.
    runTicks(TickUpdate);
    // 8. Routines.
    routines_->stepFrame();
    // 10. Late update.
    runTicks(TickLateUpdate);
    // 12. End of frame.
    tasks_->runEndOfFrame();
    routines_->stepEndOfFrame();
    // 13. Destroys.
    runDestroys();
}

void Engine::tickFrames(int frames, double dt) {
    for (int i = 0; i < frames; ++i) tick(dt);
}

void Engine::tickSeconds(double seconds, double dt) {
    // Counts realtime, so timeScale has no effect. The small allowance absorbs rounding: ten steps
    // of 0.1 may sum to just under 1, and without it an eleventh frame would run. dt must be above
    // zero for the loop to advance.
    double target = clock_.realtime + seconds - dt * 1e-6;
    while (clock_.realtime < target) tick(dt);
}

// The predicate is tested before each tick and once more after the last, so a condition met by the
// final frame still counts. The timeout is checked between ticks only and cannot interrupt one.
bool Engine::runUntil(const std::function<bool()>& pred, int maxFrames, double realTimeout, double dt) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(realTimeout);
    for (int i = 0; i < maxFrames; ++i) {
        if (pred()) return true;
        if (std::chrono::steady_clock::now() > deadline) return false;
        tick(dt);
        // Outside deterministic mode jobs run on the worker thread, so the pause gives them real
        // time to finish before the frames are used up.
        if (!options_.deterministic) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return pred();
}

void Engine::post(std::function<void()> fn) {
    std::lock_guard lock(postMutex_);
    posted_.push_back(std::move(fn));
}

void Engine::runOffThread(std::function<void()> job, std::function<void()> done) {
    // No thread in this mode: drainPosted runs the job and then its done callback in the next
    // drain, after the posted functions.
    if (options_.deterministic) {
        std::lock_guard lock(postMutex_);
        inlineJobs_.emplace_back(std::move(job), std::move(done));
        return;
    }
    {
        std::lock_guard lock(workerMutex_);
        workerJobs_.emplace_back(std::move(job), std::move(done));
        // Started with the first job, and under the lock, so two callers cannot both start a
        // worker.
        if (!worker_.joinable()) worker_ = std::thread([this] { workerLoop(); });
    }
    workerCv_.notify_one();
}

void Engine::workerLoop() {
    for (;;) {
        std::pair<std::function<void()>, std::function<void()>> item;
        {
            std::unique_lock lock(workerMutex_);
            workerCv_.wait(lock, [this] { return stopping_ || !workerJobs_.empty(); });
            // Tested before the queue, so stopping wins over jobs that are still waiting.
            if (stopping_) return;
            item = std::move(workerJobs_.front());
            workerJobs_.pop_front();
        }
        guarded([&] { item.first(); });
        // done goes through post, so it runs in a later tick on the ticking thread, not here on
        // the worker.
        if (item.second) post(std::move(item.second));
    }
}

void Engine::drainPosted() {
    std::vector<std::function<void()>> posted;
    std::vector<std::pair<std::function<void()>, std::function<void()>>> jobs;
    {
        std::lock_guard lock(postMutex_);
        // Taken out under the lock but run without it: a callback may call post without
        // deadlocking, and what it adds waits for the next frame.
        posted.swap(posted_);
        jobs.swap(inlineJobs_);
    }
    for (auto& fn : posted) guarded(fn);
    for (auto& [job, done] : jobs) {
        guarded(job);
        if (done) guarded(done);
    }
}

void Engine::registerComponent(Component* component) {
    components_.push_back(component);
}

void Engine::forgetComponent(Component* component) {
    auto it = std::find(components_.begin(), components_.end(), component);
    // Nulled rather than erased, since a pass may be walking the list by index and would skip a
    // component if the entries shifted.
    if (it != components_.end()) *it = nullptr;
}

void Engine::runStarts() {
    std::erase(components_, nullptr);
    // Fixed before the loop, so components registered by an onStart are started in the next frame
    // at the earliest. Inactive ones stay unstarted and are tried again each frame.
    std::size_t count = components_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = components_[i];
        if (!c || c->started_ || c->pendingDestroy_ || !c->isActiveAndEnabled()) continue;
        // Set before the hook runs, so onStart is not entered a second time.
        c->started_ = true;
        guarded([c] { c->onStart(); });
    }
}

void Engine::runTicks(std::uint32_t flag) {
    // Components added during this pass begin with the next frame.
    std::size_t count = components_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Read afresh at each step, because an earlier hook may have nulled this entry or made the
        // vector reallocate.
        Component* c = components_[i];
        if (!c || !c->started_ || !(c->ticks_ & flag) || !c->isActiveAndEnabled()) continue;
        guarded([c, flag] {
            if (flag == TickUpdate)
                c->onUpdate();
            else if (flag == TickFixedUpdate)
                c->onFixedUpdate();
            else
                c->onLateUpdate();
        });
    }
}

void Engine::queueDestroy(Object* object) {
    // Holds a weak anchor, not a pointer, so queueing an object twice, or together with its
    // parent, is harmless: the later entry has expired by the time it is reached.
    destroyQueue_.push_back(object->anchor());
}

void Engine::runDestroys() {
    while (!destroyQueue_.empty()) {
        // Moved aside because teardown hooks may queue more destroys; the outer loop handles those
        // within the same frame.
        auto queue = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (auto& weak : queue) {
            auto anchor = weak.lock();
            if (!anchor) continue;  // freed with an earlier subtree
            Object* object = *anchor;
            // Let go before the object is freed. A strong hold kept here would let Refs still lock
            // the anchor afterwards and return a dangling pointer.
            anchor.reset();
            if (auto* so = dynamic_cast<SceneObject*>(object)) {
                destroyObjectNow(so);
            } else if (auto* c = dynamic_cast<Component*>(object)) {
                teardownComponent(c);
                auto& list = c->owner_->components_;
                std::erase_if(list, [c](const auto& p) { return p.get() == c; });
            }
        }
    }
}

void Engine::destroyObjectNow(SceneObject* object) {
    // Hooks run while the whole subtree is still linked and alive. The sibling search comes
    // afterwards, because those hooks may have changed the list.
    teardownObject(object);
    auto& siblings = object->parent_ ? object->parent_->children_ : object->scene_->roots_;
    auto it =
        std::find_if(siblings.begin(), siblings.end(), [object](const auto& p) { return p.get() == object; });
    if (it == siblings.end()) return;
    // Ownership leaves the list before the destructor runs, so the siblings never show a
    // half-destroyed object.
    auto owned = std::move(*it);
    siblings.erase(it);
    owned.reset();
}

// Runs hooks only and frees nothing: this object's components first, then its children, depth
// first.
void Engine::teardownObject(SceneObject* object) {
    object->pendingDestroy_ = true;
    // Indexed: a hook may add components or children, which go with the rest of the subtree.
    for (std::size_t i = 0; i < object->components_.size(); ++i)
        teardownComponent(object->components_[i].get());
    for (std::size_t i = 0; i < object->children_.size(); ++i) teardownObject(object->children_[i].get());
}

void Engine::teardownComponent(Component* c) {
    // Makes a repeated teardown harmless, as when a component is destroyed first and its object
    // later.
    if (c->destroyed_) return;
    c->pendingDestroy_ = true;
    // onDisable is paired with an earlier enable; a component that was never enabled gets only
    // onDestroy.
    if (c->enabledCalled_) {
        c->enabledCalled_ = false;
        guarded([c] { c->onDisable(); });
    }
    guarded([c] { c->onDestroy(); });
    c->destroyed_ = true;
    // Cancelled after onDestroy, so that hook still sees an uncancelled source. forgetComponent
    // must run before the owner frees the component, or the frame passes would keep a dangling
    // pointer.
    guarded([c] { c->destroySource_.cancel(); });
    routines_->stopAll(c);
    forgetComponent(c);
}

}  // namespace eng
