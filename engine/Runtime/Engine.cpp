#include "engine/Runtime/Engine.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <stdexcept>
#include <utility>

#include <unistd.h>

#include "engine/Animation/SkeletonAtlasAsset.h"
#include "engine/Animation/SkeletonSleep.h"
#include "engine/Rendering/RendererVisibility.h"
#include "engine/Content/AssetDatabase.h"
#include "engine/Content/AssetReader.h"
#include "engine/Files/Prefs.h"
#include "engine/Files/ResourceFolder.h"
#include "engine/Files/Storage.h"
#include "engine/Objects/HeapPages.h"
#include "engine/Input/Input.h"
#include "engine/Logging/Guarded.h"
#include "engine/Logging/ProblemRepeats.h"
#include "engine/Random/Rng.h"
#include "engine/Runtime/InvalidOperationException.h"
#include "engine/Runtime/StateSlots.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/ComponentLists.h"
#include "engine/Scene/CountdownSleep.h"
#include "engine/Scene/RoutineRunner.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneDirector.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Sprites/Sprite.h"
#include "engine/Sprites/SpriteAtlas.h"
#include "engine/Sprites/Texture.h"
#include "engine/Tasks/TaskScheduler.h"
#include "engine/Tween/TweenRunner.h"

namespace eng {

namespace {
std::atomic<Engine*> currentEngine{nullptr};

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
    HeapPages::adviseHuge();
    log_.setEchoToStderr(options_.echoLogToStderr);
    if (options_.dataFolder.empty()) {
        temporaryDataFolder_ = makeTemporaryFolder();
        options_.dataFolder = temporaryDataFolder_;
    }
    // Paths made from the folder are joined to it again by the storage: a relative one would name
    // a folder inside itself. Resolved once, against the working folder of the start.
    options_.dataFolder = std::filesystem::absolute(options_.dataFolder);
    storage_ = std::make_unique<Storage>(options_.dataFolder);
    prefs_ = std::make_unique<Prefs>(*storage_, "PlayerPrefs.json");
    random_ = std::make_unique<Rng>();
    components_ = std::make_unique<ComponentLists>();
    // Without content, a folder that does not exist: nothing resolves (never the working directory).
    resources_ = std::make_unique<ResourceFolder>(options_.contentFolder.empty()
                                                      ? options_.dataFolder / "no-content"
                                                      : options_.contentFolder / "resources");
    tasks_ = std::make_unique<TaskScheduler>(clock_);
    routines_ = std::make_unique<RoutineRunner>(clock_);
    tweens_ = std::make_unique<TweenRunner>();
    previous_ = currentEngine.exchange(this);
    setCurrentLogger(&log_);
    log_.attachMainThread(std::this_thread::get_id(),
                          [this](std::function<void()> fn) { post(std::move(fn)); });
    activeScene_ = &createScene("Main");
    sceneDirector_ = std::make_unique<SceneDirector>(*this);
    // The picture kinds live above engine/Content, which reads them through these.
    AssetReader::setReader(
        AssetType::Texture,
        [](const std::string& name, std::string_view text, std::string& outError) -> std::shared_ptr<Asset> {
            return Texture::fromText(name, text, outError);
        });
    AssetReader::setReader(
        AssetType::Sprite,
        [](const std::string& name, std::string_view text, std::string& outError) -> std::shared_ptr<Asset> {
            return Sprite::fromText(name, text, outError);
        });
    AssetReader::setReader(
        AssetType::Atlas,
        [](const std::string& name, std::string_view text, std::string& outError) -> std::shared_ptr<Asset> {
            return SpriteAtlas::fromText(name, text, outError);
        });
    AssetReader::setReader(
        AssetType::SkeletonAtlas,
        [](const std::string& name, std::string_view text, std::string& outError) -> std::shared_ptr<Asset> {
            return SkeletonAtlasAsset::fromText(name, text, outError);
        });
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
        stopping_ = true;
    }
    workerCv_.notify_all();
    if (worker_.joinable()) worker_.join();

    tearDownScenes();
    sceneDirector_.reset();
    // After the scenes, whose components may still release their loads; loads that are still running
    // never complete, and whoever awaits them goes with them.
    content_.reset();
    tweens_.reset();
    routines_.reset();
    tasks_.reset();
    prefs_.reset();
    storage_.reset();
    if (!temporaryDataFolder_.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(temporaryDataFolder_, ignored);
    }
    // The run's end: how often each problem shown once came again.
    reportRepeats(log_);
    log_.detachMainThread();
    // A nested engine (a test's second one) hands the current slot back.
    setCurrentLogger(previous_ ? &previous_->log_ : nullptr);
    currentEngine.store(previous_);
    // Last of all, once this engine is no longer current: teardown hooks above may still read the culture
    // or the clock.
    state_.reset();
}

void Engine::tearDownScenes() {
    // Indexed: a hook may still make objects, which are torn down with the rest.
    for (std::size_t s = 0; s < scenes_.size(); ++s) {
        auto& roots = scenes_[s]->roots_;
        for (std::size_t i = 0; i < roots.size(); ++i) teardownObject(roots[i].get());
    }
    // The objects' destructors may still ask for the active scene: a new empty one answers while the
    // old ones are freed.
    std::vector<std::unique_ptr<Scene>> gone = std::move(scenes_);
    scenes_.clear();
    activeScene_ = &createScene("Main");
    gone.clear();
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

void Engine::setActiveScene(Scene& scene) {
    if (scene.unloading_)
        throw InvalidOperationException("The scene '" + scene.name() + "' is being unloaded.");
    Scene* previous = std::exchange(activeScene_, &scene);
    if (previous != &scene && sceneDirector_) sceneDirector_->activeSceneChanged(previous, &scene);
}

void Engine::unloadScene(Scene& scene) {
    if (&scene == activeScene_)
        throw InvalidOperationException("The active scene '" + scene.name() +
                                        "' cannot be unloaded; make another scene active first.");
    if (scene.unloading_) return;
    scene.unloading_ = true;
    unloadQueue_.push_back(scene.handle());
}

SceneObject& Engine::createObject(std::string name) {
    return activeScene_->createObject(std::move(name));
}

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
    sceneDirector_->activateDue();
    // 3. Input: made on first use, so an engine nobody feeds input to pays nothing.
    if (Input* in = state_->find<Input>()) in->advanceFrame();
    // 4. Start.
    components_->runStarts();
    // 5. Fixed steps.
    while (clock_.fixedDelta > 0 && clock_.fixedAccumulator >= clock_.fixedDelta) {
        clock_.fixedAccumulator -= clock_.fixedDelta;
        components_->runTicks(TickFixedUpdate);
    }
    // 6. Tasks.
    tasks_->runDue();
    // 7. Update: the sleeping skeletons and count-downs move on first, and the skeletons due rejoin
    // this pass.
    if (SkeletonSleep* sleep = state_->find<SkeletonSleep>()) sleep->step(clock_.delta);
    if (CountdownSleep* countdowns = state_->find<CountdownSleep>()) countdowns->step(clock_.delta);
    components_->runTicks(TickUpdate);
    // 8. Routines.
    routines_->stepFrame();
    // 9. Tweens.
    tweens_->advance(clock_);
    // 10. Late update.
    components_->runTicks(TickLateUpdate);
    // 11. Visibility, made with the first mesh view.
    if (RendererVisibility* visibility = state_->find<RendererVisibility>()) visibility->update();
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
    double target = clock_.realtime + seconds - dt * 1e-6;
    while (clock_.realtime < target) tick(dt);
}

bool Engine::runUntil(const std::function<bool()>& pred, int maxFrames, double realTimeout, double dt) {
    if (dt <= 0.0) dt = options_.frameSeconds;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(realTimeout);
    for (int i = 0; i < maxFrames; ++i) {
        if (pred()) return true;
        if (std::chrono::steady_clock::now() > deadline) return false;
        tick(dt);
        if (!options_.deterministic) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return pred();
}

void Engine::post(std::function<void()> fn) {
    std::lock_guard lock(postMutex_);
    posted_.push_back(std::move(fn));
}

void Engine::runOffThread(std::function<void()> job, std::function<void()> done) {
    if (options_.deterministic) {
        std::lock_guard lock(postMutex_);
        inlineJobs_.emplace_back(std::move(job), std::move(done));
        return;
    }
    {
        std::lock_guard lock(workerMutex_);
        workerJobs_.emplace_back(std::move(job), std::move(done));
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
            if (stopping_) return;
            item = std::move(workerJobs_.front());
            workerJobs_.pop_front();
        }
        guarded([&] { item.first(); });
        if (item.second) post(std::move(item.second));
    }
}

void Engine::drainPosted() {
    std::vector<std::function<void()>> posted;
    std::vector<std::pair<std::function<void()>, std::function<void()>>> jobs;
    {
        std::lock_guard lock(postMutex_);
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
    components_->registerComponent(*component);
}

void Engine::refreshComponent(Component* component) {
    components_->refresh(*component);
}

void Engine::reparkComponent(Component* component) {
    components_->repark(*component);
}

bool Engine::hadUpdateTurn(const Component& component) const {
    return components_->hadUpdateTurn(component.order_);
}

void Engine::forgetComponent(Component* component) {
    components_->forget(*component);
}

const ComponentCensus& Engine::componentCensus() const {
    return components_->census();
}

void Engine::queueDestroy(Object* object) {
    destroyQueue_.push_back(object->handle());
}

void Engine::runDestroys() {
    // Hooks may destroy more, or unload a scene: both wait for the rounds before them.
    for (;;) {
        if (!destroyQueue_.empty()) {
            destroyRound();
            continue;
        }
        if (unloadQueue_.empty()) return;
        auto handle = unloadQueue_.front();
        unloadQueue_.erase(unloadQueue_.begin());
        if (auto* scene = dynamic_cast<Scene*>(objects_.resolve(handle))) unloadRound(*scene);
    }
}

void Engine::destroyRound() {
    // The round's queue and the freed lists keep their buffers from frame to frame: a large buffer freed
    // right after many small objects makes the allocator sweep them all at once.
    auto& queue = roundQueue_;
    queue.swap(destroyQueue_);
    constexpr std::size_t ahead = 8;  // the objects are far apart in memory: fetch them ahead
    for (std::size_t i = 0; i < queue.size(); ++i) {
        if (i + ahead < queue.size()) __builtin_prefetch(objects_.resolve(queue[i + ahead]));
        Object* object = objects_.resolve(queue[i]);
        if (!object) continue;  // went with an earlier subtree
        if (auto* so = dynamic_cast<SceneObject*>(object)) {
            teardownObject(so);
            releaseHandles(so);
            if (SceneObject* parent = so->parent_) {
                if (!std::exchange(parent->childrenDirty_, true)) dirtyChildren_.push_back(parent);
            } else if (!std::exchange(so->scene_->rootsDirty_, true)) {
                dirtyRoots_.push_back(so->scene_);
            }
        } else if (auto* c = dynamic_cast<Component*>(object)) {
            teardownComponent(c);
            c->releaseHandle();
            if (!std::exchange(c->owner_->componentsDirty_, true)) dirtyComponents_.push_back(c->owner_);
        }
    }
    queue.clear();
    sweepDoomed();
}

void Engine::sweepDoomed() {
    // Out of their lists first, freed together after; a list of a doomed owner goes with its owner.
    auto& objects = freedObjects_;
    auto& components = freedComponents_;
    // One pass per list. The objects are far apart in memory, so they are fetched ahead.
    constexpr std::size_t ahead = 16;
    auto takeDoomed = [&objects](std::vector<std::unique_ptr<SceneObject>>& list) {
        const std::size_t count = list.size();
        std::size_t kept = 0;
        for (std::size_t i = 0; i < count; ++i) {
            if (i + ahead < count) __builtin_prefetch(&list[i + ahead]->doomed_);
            if (list[i]->doomed_)
                objects.push_back(std::move(list[i]));
            else if (kept++ != i)
                list[kept - 1] = std::move(list[i]);
        }
        list.resize(kept);
    };
    for (SceneObject* owner : dirtyComponents_) {
        owner->componentsDirty_ = false;
        if (owner->doomed_) continue;
        std::erase_if(owner->components_, [&components](auto& c) {
            if (!c->destroyed_) return false;
            components.push_back(std::move(c));
            return true;
        });
    }
    for (SceneObject* parent : dirtyChildren_) {
        parent->childrenDirty_ = false;
        if (!parent->doomed_) takeDoomed(parent->children_);
    }
    for (Scene* scene : dirtyRoots_) {
        scene->rootsDirty_ = false;
        takeDoomed(scene->roots_);
    }
    dirtyComponents_.clear();
    dirtyChildren_.clear();
    dirtyRoots_.clear();
    components.clear();
    for (std::size_t i = 0; i < objects.size(); ++i) {
        if (i + ahead < objects.size()) __builtin_prefetch(objects[i + ahead].get());
        objects[i].reset();
    }
    objects.clear();
}

void Engine::unloadRound(Scene& scene) {
    // Until every root is torn down: a hook may still make objects in it, or move one out (which shifts
    // the roots), and what is made goes with the rest.
    for (bool again = true; again;) {
        again = false;
        for (std::size_t i = 0; i < scene.roots_.size(); ++i) {
            SceneObject* root = scene.roots_[i].get();
            if (root->doomed_) continue;
            teardownObject(root);
            releaseHandles(root);
            again = true;
        }
    }
    auto it =
        std::find_if(scenes_.begin(), scenes_.end(), [&scene](const auto& s) { return s.get() == &scene; });
    if (it == scenes_.end()) return;
    // Out of the list before it is freed, in case a destructor looks at the scenes.
    auto owned = std::move(*it);
    scenes_.erase(it);
    owned.reset();
}

void Engine::releaseHandles(SceneObject* object) {
    object->releaseHandle();
    for (auto& c : object->components_) c->releaseHandle();
    for (auto& child : object->children_) releaseHandles(child.get());
}

void Engine::teardownObject(SceneObject* object) {
    if (object->doomed_) return;
    object->doomed_ = true;
    object->pendingDestroy_ = true;
    // Indexed: a hook may add components or children, which go with the rest of the subtree.
    for (std::size_t i = 0; i < object->components_.size(); ++i)
        teardownComponent(object->components_[i].get());
    for (std::size_t i = 0; i < object->children_.size(); ++i) teardownObject(object->children_[i].get());
}

void Engine::teardownComponent(Component* c) {
    if (c->destroyed_) return;
    c->pendingDestroy_ = true;
    if (c->enabledCalled_) {
        c->enabledCalled_ = false;
        guarded([c] { c->onDisable(); });
    }
    guarded([c] { c->onDestroy(); });
    c->destroyed_ = true;
    forgetComponent(c);
    guarded([c] { c->destroySource_.cancel(); });
    routines_->stopAll(c);
}

}  // namespace eng
