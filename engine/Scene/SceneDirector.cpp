/*
 * Queues scene loads and unloads as pending operations and finishes them in activateDue. A load
 * creates its empty scene at once and counts frames down until the builder runs; an unload hands
 * the scene to the engine and waits until its handle no longer resolves. The queue entry and the
 * operation given to the caller share one state object. The object searches go through
 * loadedScenes, so they agree on the scene order and skip scenes still waiting for their builder
 * or already unloading.
 */
#include "engine/Scene/SceneDirector.h"

#include <algorithm>
#include <exception>
#include <unordered_map>
#include <utility>

#include "engine/Logging/Log.h"
#include "engine/Runtime/Engine.h"

namespace eng {

SceneDirector::SceneDirector(Engine& engine) : engine_(engine), census_(engine.componentCensus()) {}

// Operations still pending never complete: whoever awaits them goes with their completion source.
SceneDirector::~SceneDirector() = default;

void SceneDirector::registerScene(std::string name, SceneBuilder builder) {
    builders_[std::move(name)] = std::move(builder);
}

bool SceneDirector::isRegistered(const std::string& name) const {
    return builders_.count(name) != 0;
}

// Affects later requests only: a load already pending took its own copy of the count.
void SceneDirector::setLoadFrames(int frames) {
    loadFrames_ = std::max(frames, 1);
}

std::optional<SceneOperation> SceneDirector::load(const std::string& name, SceneLoadMode mode) {
    if (!isRegistered(name)) {
        logError("Scene '" + name + "' couldn't be loaded because it has not been registered.");
        return std::nullopt;
    }
    Scene& scene = engine_.createScene(name);
    // Keeps the empty scene out of loadedScenes, and so out of the searches and the choice of a
    // successor, until activateLoad sets the flag again.
    scene.loaded_ = false;
    auto op = std::make_shared<State>();
    op->kind = State::Kind::Load;
    op->sceneName = name;
    op->mode = mode;
    op->scene = scene.handle();
    op->framesTotal = op->framesLeft = loadFrames_;
    return enqueue(std::move(op));
}

std::optional<SceneOperation> SceneDirector::unload(const std::string& name) {
    Scene* scene = findScene(name);
    if (!scene) return std::nullopt;
    return unload(*scene);
}

std::optional<SceneOperation> SceneDirector::unload(Scene& scene) {
    if (scene.isUnloading() || scene.handle() == persistent_) return std::nullopt;
    if (&scene == &engine_.activeScene()) {
        Scene* next = successorOf(scene);
        if (!next) {
            logError("Cannot unload the scene '" + scene.name() + "': it is the last loaded scene.");
            return std::nullopt;
        }
        // The successor takes over before the engine is asked to unload, so this scene is no
        // longer the active one by then.
        engine_.setActiveScene(*next);
    }
    auto op = std::make_shared<State>();
    op->kind = State::Kind::Unload;
    op->sceneName = scene.name();
    op->scene = scene.handle();
    op->framesTotal = op->framesLeft = 0;
    engine_.unloadScene(scene);
    return enqueue(std::move(op));
}

SceneOperation SceneDirector::enqueue(std::shared_ptr<State> op) {
    // The state is shared by the queue entry and the returned operation; the task is taken from
    // the source before the source moves into the queue.
    Pending pending{op, TaskSource<>()};
    op->completion = pending.completion.task();
    pending_.push_back(std::move(pending));
    return SceneOperation(std::move(op));
}

Scene* SceneDirector::findScene(const std::string& name) const {
    for (auto& scene : engine_.scenes())
        if (scene->name() == name && !scene->isUnloading()) return scene.get();
    return nullptr;
}

Scene& SceneDirector::activeScene() const {
    return engine_.activeScene();
}

Scene& SceneDirector::persistentScene() {
    // A handle is kept instead of a pointer, so once the scene is gone it resolves to nothing and
    // a new one is made.
    if (auto* found = dynamic_cast<Scene*>(engine_.objects().resolve(persistent_))) return *found;
    Scene& scene = engine_.createScene(PersistentSceneName);
    persistent_ = scene.handle();
    return scene;
}

bool SceneDirector::keepAcrossLoads(SceneObject& root) {
    return persistentScene().moveRoot(root);
}

SceneObject* SceneDirector::findActiveObject(const std::string& name) const {
    // Depth first, as the component search.
    struct Walk {
        static SceneObject* find(SceneObject& object, const std::string& wanted) {
            // Ends the descent here, so an active child below an inactive or doomed object is not
            // found either.
            if (!object.activeInHierarchy() || object.isPendingDestroy()) return nullptr;
            if (object.name() == wanted) return &object;
            for (auto& child : object.children())
                if (SceneObject* hit = find(*child, wanted)) return hit;
            return nullptr;
        }
    };
    for (Scene* scene : loadedScenes())
        for (auto& root : scene->rootObjects())
            if (SceneObject* hit = Walk::find(*root, name)) return hit;
    return nullptr;
}

std::vector<Scene*> SceneDirector::loadedScenes() const {
    std::vector<Scene*> out;
    for (auto& scene : engine_.scenes())
        if (scene->isLoaded() && !scene->isUnloading()) out.push_back(scene.get());
    return out;
}

void SceneDirector::inSearchOrder(std::vector<SceneObject*>& objects) const {
    const std::vector<Scene*> scenes = loadedScenes();
    // Each object's place: its scene's, then its root's and each child's index on the way down; an
    // ancestor's place is a prefix of its descendants', so the order is the depth-first search's.
    struct Placed {
        std::vector<int> place;
        SceneObject* object;
    };
    std::vector<Placed> placed;
    placed.reserve(objects.size());
    // Each sibling list is read once: a thousand butterflies under one parent would otherwise each look
    // for itself among the thousand.
    std::unordered_map<const SceneObject*, int> indexOf;
    const auto indexAmongSiblings = [&indexOf](const SceneObject& o) {
        if (const auto at = indexOf.find(&o); at != indexOf.end()) return at->second;
        // With neither parent nor scene there is no sibling list to read; the negative index makes
        // the caller drop the object.
        if (o.parent() == nullptr && o.scene() == nullptr) return -1;
        const auto& siblings = o.parent() != nullptr ? o.parent()->children() : o.scene()->rootObjects();
        for (std::size_t i = 0; i < siblings.size(); ++i)
            indexOf.emplace(siblings[i].get(), static_cast<int>(i));
        const auto at = indexOf.find(&o);
        return at != indexOf.end() ? at->second : -1;
    };
    for (SceneObject* object : objects) {
        if (!object->activeInHierarchy()) continue;
        const auto scene = std::find(scenes.begin(), scenes.end(), object->scene());
        // Drops objects whose scene is still loading or is unloading, as those scenes are not in
        // the list.
        if (scene == scenes.end()) continue;
        Placed entry{{}, object};
        bool reachable = true;
        for (const SceneObject* o = object; o != nullptr && reachable; o = o->parent()) {
            const int index = indexAmongSiblings(*o);
            reachable = index >= 0;
            entry.place.push_back(index);
        }
        if (!reachable) continue;
        entry.place.push_back(static_cast<int>(scene - scenes.begin()));
        // The walk up collected the object's own index first and the scene's last. The third child
        // of the second root in the first scene gives 2, 1, 0, turned round to 0, 1, 2; its
        // parent's 0, 1 is a prefix and sorts before it.
        std::reverse(entry.place.begin(), entry.place.end());
        placed.push_back(std::move(entry));
    }
    std::sort(placed.begin(), placed.end(),
              [](const Placed& a, const Placed& b) { return a.place < b.place; });
    objects.clear();
    // An object listed twice has equal places, which the sort puts side by side, so comparing with
    // the last one kept is enough to drop the repeat.
    for (const Placed& entry : placed)
        if (objects.empty() || objects.back() != entry.object) objects.push_back(entry.object);
}

bool SceneDirector::isLastLoaded(const Scene& scene) const {
    return scene.handle() != persistent_ && successorOf(scene) == nullptr;
}

// Takes only loaded scenes, so one still waiting for its builder neither becomes active through an
// unload nor counts in isLastLoaded.
Scene* SceneDirector::successorOf(const Scene& scene) const {
    for (Scene* candidate : loadedScenes())
        if (candidate != &scene && candidate->handle() != persistent_) return candidate;
    return nullptr;
}

void SceneDirector::activateDue() {
    if (pending_.empty()) return;
    // Completions resume their waiters, which may ask for more: those wait for a later frame.
    std::vector<Pending> due;
    std::vector<Pending> waiting;
    for (auto& pending : pending_) {
        State& op = *pending.op;
        // A load counts down once per call: with 1 frame left it is due in this pass, with 3 in
        // the third. An unload has no count and is due when its scene no longer exists.
        const bool ready = op.kind == State::Kind::Load ? --op.framesLeft <= 0
                                                        : engine_.objects().resolve(op.scene) == nullptr;
        (ready ? due : waiting).push_back(std::move(pending));
    }
    // Must happen before the loop below: builders and waiters may append requests to pending_,
    // which a later assignment would overwrite.
    pending_ = std::move(waiting);
    for (auto& pending : due) {
        if (pending.op->kind == State::Kind::Load) {
            activateLoad(pending);
        } else {
            pending.op->done = true;
            pending.completion.trySetResult();
        }
    }
}

void SceneDirector::activateLoad(Pending& pending) {
    State& op = *pending.op;
    auto* scene = dynamic_cast<Scene*>(engine_.objects().resolve(op.scene));
    std::exception_ptr failure;
    // Unloaded while it waited: there is nothing left to build.
    if (scene && !scene->isUnloading()) {
        // Looked up now, not at the request, so a builder registered again in the meantime is the
        // one that runs.
        auto builder = builders_.find(op.sceneName);
        try {
            if (builder != builders_.end()) builder->second(*scene);
        } catch (...) {
            // Held until the scene's state is settled, then passed to whoever awaits the load; the
            // other operations due in this pass still run.
            failure = std::current_exception();
        }
        scene->loaded_ = true;
        // After a failure the half-built scene is unloaded, unless it has become the active one,
        // and a Switch leaves the other scenes alone.
        if (failure) {
            if (&engine_.activeScene() != scene) engine_.unloadScene(*scene);
        } else if (op.mode == SceneLoadMode::Switch) {
            engine_.setActiveScene(*scene);
            // Walking the engine's list here relies on unloadScene only marking a scene, which is
            // freed at the end of the frame.
            for (auto& other : engine_.scenes())
                if (other.get() != scene && other->handle() != persistent_ && !other->isUnloading())
                    engine_.unloadScene(*other);
        }
    }
    // Set before the completion, which resumes waiters that may look at it. A load whose scene was
    // unloaded while waiting also ends here, with a plain result and no error.
    op.done = true;
    if (failure)
        pending.completion.trySetException(failure);
    else
        pending.completion.trySetResult();
}

}  // namespace eng
