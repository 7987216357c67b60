/*
 * Each load becomes an operation in one shared state: begin queues it, a posted pump counts down
 * its frames, and complete resolves it by kind, then runs the callbacks and wakes awaiters. Assets
 * are cached in records by key, and an operation notes the keys it holds references on, so
 * releasing its handle gives back just those. Posted pumps and operations refer to the state
 * weakly and so do not keep it alive after the database goes. Scripts set on keys can delay, hold
 * or fail a load on this path.
 */
#include "engine/Content/AssetDatabase.h"

#include <algorithm>
#include <map>

#include "engine/Content/AssetReader.h"
#include "engine/Content/TextAsset.h"
#include "engine/Files/ResourceFolder.h"
#include "engine/Logging/Log.h"
#include "engine/Runtime/Engine.h"
#include "engine/Scene/Scene.h"

namespace eng {

namespace {
std::string joinKeys(const std::vector<std::string>& keys) {
    std::string out;
    for (const auto& key : keys) {
        if (!out.empty()) out += ", ";
        out += key;
    }
    return out;
}
}  // namespace

namespace detail {

// Must be owned by a shared_ptr before begin is called, because weak_from_this supplies the
// pointers that pumps and operations lock later.
class ContentState : public std::enable_shared_from_this<ContentState> {
public:
    // The entry exists only while references is at least 1. The count is of holds by operations,
    // not of shared pointers to the asset.
    struct Record {
        std::shared_ptr<Asset> asset;
        int references = 0;
    };
    // frames and hold are copied into an operation when it begins, but failure is looked up when
    // it completes, so a failure set later also hits loads already waiting.
    struct Script {
        std::optional<std::string> failure;
        int frames = 1;
        bool hold = false;
    };
    struct Pending {
        std::shared_ptr<AsyncOperation> op;
        int framesLeft = 1;
        bool held = false;
    };

    Catalogue catalogue;
    // Catalogue paths are relative to the content folder and may not leave it; without a folder only
    // in-memory entries can be read.
    std::optional<ResourceFolder> contentFolder;
    std::map<std::string, Record> records;
    std::map<std::string, AssetDatabase::TemplateBuilder> templates;
    std::map<std::string, Script> scripts;
    std::map<std::string, int> reads;
    std::vector<Pending> pending;
    // True from posting a pump until it starts, so several loads begun in one frame share one
    // pump.
    bool pumpScheduled = false;
    std::uint64_t nextId = 0;

    void begin(const std::shared_ptr<AsyncOperation>& op) {
        op->id = ++nextId;
        op->owner = weak_from_this();
        Pending entry{op, 1, false};
        if (op->kind != AsyncOperation::Kind::Locations) {
            // The longest delay among the keys applies, and a hold on one key holds the whole
            // operation. Keys delayed by 2 and 5 frames make it wait 5.
            for (const auto& key : op->keys) {
                auto it = scripts.find(key);
                if (it == scripts.end()) continue;
                entry.framesLeft = std::max(entry.framesLeft, it->second.frames);
                entry.held = entry.held || it->second.hold;
            }
        }
        pending.push_back(std::move(entry));
        schedulePump();
    }

    void schedulePump() {
        if (pumpScheduled) return;
        pumpScheduled = true;
        std::weak_ptr<ContentState> weak = weak_from_this();
        engine().post([weak] {
            if (auto state = weak.lock()) state->pump();
        });
    }

    // The hand-over step: completes what is due, in the order the loads were made.
    void pump() {
        // Reset before completing anything, so a load begun inside a callback can post the next
        // pump.
        pumpScheduled = false;
        // Due operations are gathered first because complete erases from pending and callbacks may
        // add to it, which would invalidate the loop. With framesLeft at 3, successive pumps leave
        // 2, 1 and 0, and the third completes the load.
        std::vector<std::shared_ptr<AsyncOperation>> due;
        for (auto& p : pending)
            if (!p.held && --p.framesLeft <= 0) due.push_back(p.op);
        for (auto& op : due) complete(op);
        // Held entries alone do not keep the pump going; completeHeld posts it again.
        bool waiting = std::any_of(pending.begin(), pending.end(), [](const Pending& p) { return !p.held; });
        if (waiting) schedulePump();
    }

    void complete(const std::shared_ptr<AsyncOperation>& op) {
        // A callback earlier in the same pump may have completed this operation already through
        // completeOperationNow.
        if (op->done) return;
        std::erase_if(pending, [&](const Pending& p) { return p.op == op; });
        if (op->released) {
            // Released before it finished: it takes no references and calls nobody back.
            op->callbacks.clear();
            finish(*op, AsyncStatus::Failed, "The operation was released before it completed.");
            op->completion.trySetResult();
            return;
        }
        std::string error;
        bool ok = false;
        switch (op->kind) {
            case AsyncOperation::Kind::Asset:
                ok = resolveAsset(*op, error);
                break;
            case AsyncOperation::Kind::Assets:
                ok = resolveAssets(*op, error);
                break;
            case AsyncOperation::Kind::Instance:
                ok = resolveInstance(*op, error);
                break;
            case AsyncOperation::Kind::Locations:
                op->locations = catalogue.locations(op->keys, op->mergeMode, op->typeFilter);
                ok = true;
                break;
        }
        // The outcome is stored before the callbacks run, so a callback that releases the handle
        // finds done set and the references are dropped at once.
        finish(*op, ok ? AsyncStatus::Succeeded : AsyncStatus::Failed, ok ? std::string() : error);
        // Moved out so that the list being walked cannot change under a callback. An exception
        // from one is logged and the rest still run.
        auto callbacks = std::move(op->callbacks);
        op->callbacks.clear();
        for (auto& callback : callbacks) {
            try {
                callback();
            } catch (...) {
                logException(std::current_exception());
            }
        }
        // Set for failed loads too: the task only signals the end, while status tells the outcome.
        op->completion.trySetResult();
    }

    static void finish(AsyncOperation& op, AsyncStatus status, std::string error) {
        op.done = true;
        op.status = status;
        op.error = std::move(error);
    }

    // Returns the script of the first listed key with a failure set, or null. One failing key is
    // enough to fail a load of several.
    const Script* scriptFor(const std::vector<std::string>& keys) const {
        for (const auto& key : keys)
            if (auto it = scripts.find(key); it != scripts.end() && it->second.failure) return &it->second;
        return nullptr;
    }

    // Takes only the first location, so a key that resolves to several entries yields one asset. A
    // scripted failure is checked first and wins even over a cached record.
    bool resolveAsset(AsyncOperation& op, std::string& error) {
        if (auto script = scriptFor(op.keys)) {
            error = *script->failure;
            return false;
        }
        auto found = catalogue.locations(op.keys.front(), op.typeFilter);
        if (found.empty()) {
            error = "No asset of type " + op.typeName + " is listed at the key '" + op.keys.front() + "'.";
            return false;
        }
        auto asset = acquire(op, found.front(), error);
        if (!asset) return false;
        op.assets.push_back(std::move(asset));
        return true;
    }

    bool resolveAssets(AsyncOperation& op, std::string& error) {
        if (auto script = scriptFor(op.keys)) {
            error = *script->failure;
            return false;
        }
        auto found = catalogue.locations(op.keys, op.mergeMode, op.typeFilter);
        if (found.empty()) {
            error =
                "No assets of type " + op.typeName + " are listed for the keys: " + joinKeys(op.keys) + ".";
            return false;
        }
        for (const auto& location : found) {
            auto asset = acquire(op, location, error);
            if (!asset) {
                // If the third of three assets fails, the first two already hold references. They
                // are dropped here, or else stay with the operation until its handle is released.
                if (op.releaseDependenciesOnFailure) dropReferences(op);
                return false;
            }
            op.assets.push_back(std::move(asset));
        }
        return true;
    }

    bool resolveInstance(AsyncOperation& op, std::string& error) {
        const std::string& key = op.keys.front();
        if (auto script = scriptFor(op.keys)) {
            error = *script->failure;
            return false;
        }
        auto builder = templates.find(key);
        if (builder == templates.end() || !builder->second) {
            error = "No template is registered at the key '" + key + "'.";
            return false;
        }
        // hasParent records that a parent was asked for, so one destroyed while the load waited is
        // an error rather than a request for a scene root.
        if (op.hasParent && (!op.parent || op.parent->isPendingDestroy())) {
            error = "The parent of '" + key + "' was destroyed before the object could be made.";
            return false;
        }
        SceneObject& object =
            op.hasParent ? op.parent->createChild(key) : engine().activeScene().createObject(key);
        try {
            builder->second(object);
        } catch (const std::exception& e) {
            // The builder may have filled the object only partly, so it is destroyed and the
            // operation gets no instance.
            object.destroy();
            error = "The template '" + key + "' failed: " + e.what();
            return false;
        }
        op.instance = Ref<SceneObject>(object);
        return true;
    }

    // Takes one reference on the record for a location and notes its key in heldKeys. The two must
    // change together, since dropReferences undoes them one for one. A failure returns null with
    // error set and takes no reference.
    std::shared_ptr<Asset> acquire(AsyncOperation& op, const ResourceLocation& location, std::string& error) {
        if (auto it = records.find(location.primaryKey); it != records.end()) {
            if (op.accepts && !op.accepts(*it->second.asset)) {
                error = "The asset at '" + location.primaryKey + "' is not of type " + op.typeName + ".";
                return nullptr;
            }
            it->second.references++;
            op.heldKeys.push_back(location.primaryKey);
            return it->second.asset;
        }
        const CatalogueEntry* entry = catalogue.find(location.primaryKey);
        if (!entry) {
            error = "No asset is listed at the key '" + location.primaryKey + "'.";
            return nullptr;
        }
        auto asset = readAsset(*entry, error);
        if (!asset) return nullptr;
        reads[entry->key]++;
        // The read has been counted by now, but an asset of the wrong type is not cached, so the
        // next load reads it again.
        if (op.accepts && !op.accepts(*asset)) {
            error = "The asset at '" + entry->key + "' is not of type " + op.typeName + ".";
            return nullptr;
        }
        records[entry->key] = Record{asset, 1};
        op.heldKeys.push_back(entry->key);
        return asset;
    }

    // Text held in the entry wins over the folder. With no content folder, an entry without such
    // text fails just like an unreadable file.
    std::shared_ptr<Asset> readAsset(const CatalogueEntry& entry, std::string& error) {
        if (entry.inMemoryText) return AssetReader::read(entry.key, entry.type, *entry.inMemoryText, error);
        auto text = contentFolder ? contentFolder->readText(entry.path) : std::nullopt;
        if (!text) {
            error = "Could not read '" + entry.path + "' for the key '" + entry.key + "'.";
            return nullptr;
        }
        return AssetReader::read(entry.key, entry.type, std::move(*text), error);
    }

    // Gives back one reference per held key: a record at 2 falls to 1 and stays, one at 1 is
    // erased. Clearing heldKeys means a second call drops nothing more.
    void dropReferences(AsyncOperation& op) {
        for (const auto& key : op.heldKeys) {
            auto it = records.find(key);
            if (it == records.end()) continue;
            if (--it->second.references <= 0) records.erase(it);
        }
        op.heldKeys.clear();
        op.assets.clear();
    }

    // Operations that can no longer complete: nobody is called back, and whoever awaits them goes.
    void abandonPending() {
        // The queue is emptied first, so nothing that runs while awaiters are destroyed can alter
        // the list being walked. Callbacks are cleared for the whole list before the first awaiter
        // goes.
        auto left = std::move(pending);
        pending.clear();
        for (auto& p : left) p.op->callbacks.clear();
        for (auto& p : left) p.op->completion.task().state()->abandon();
    }
};

// Returns whether an instance was destroyed. A finished operation gives its references back now;
// an unfinished one stays queued until complete ends it as failed without loading anything.
bool releaseOperation(const std::shared_ptr<AsyncOperation>& op, bool asInstance) {
    if (!op || op->released) {
        logWarning("Attempted to release a load handle that is not valid.");
        return false;
    }
    op->released = true;
    bool destroyed = false;
    if (asInstance && op->instance) {
        op->instance->destroy();
        destroyed = true;
    }
    if (!op->done) return destroyed;
    // Once the state is gone its counts are gone too, leaving only the operation's own lists to
    // clear.
    if (auto state = op->owner.lock()) {
        state->dropReferences(*op);
    } else {
        op->heldKeys.clear();
        op->assets.clear();
    }
    return destroyed;
}

// Skips any remaining delay or hold. If the state is gone it does nothing, and the operation stays
// unfinished.
void completeOperationNow(const std::shared_ptr<AsyncOperation>& op) {
    if (op->done) return;
    if (auto state = op->owner.lock()) state->complete(op);
}

void addCompletionCallback(const std::shared_ptr<AsyncOperation>& op, std::function<void()> callback) {
    if (!op || op->released) {
        logWarning("Attempted to add a completion callback to a load handle that is not valid.");
        return;
    }
    if (!op->done) {
        op->callbacks.push_back(std::move(callback));
        return;
    }
    // A finished operation still calls back later, not inside this call. The callback is dropped
    // if the operation has been released or destroyed by then.
    std::weak_ptr<AsyncOperation> weak = op;
    engine().post([weak, callback = std::move(callback)] {
        if (auto o = weak.lock(); o && !o->released) callback();
    });
}

}  // namespace detail

AssetDatabase::AssetDatabase() : state_(std::make_shared<detail::ContentState>()) {}

AssetDatabase::~AssetDatabase() {
    state_->abandonPending();
}

AssetDatabase& content() {
    return engine().content();
}

bool AssetDatabase::loadCatalogue(const std::filesystem::path& contentFolder) {
    state_->contentFolder.emplace(contentFolder);
    auto path = contentFolder / "catalogue.json";
    auto text = state_->contentFolder->readText("catalogue.json");
    if (!text) {
        logError("Content catalogue not found at " + path.string());
        return false;
    }
    return state_->catalogue.addFromText(*text);
}

Catalogue& AssetDatabase::catalogue() {
    return state_->catalogue;
}
const Catalogue& AssetDatabase::catalogue() const {
    return state_->catalogue;
}

bool AssetDatabase::resolves(const std::string& key, std::optional<AssetType> type) const {
    return state_->catalogue.resolves(key, type);
}

std::vector<ResourceLocation> AssetDatabase::locations(const std::vector<std::string>& keys, MergeMode mode,
                                                       std::optional<AssetType> type) const {
    return state_->catalogue.locations(keys, mode, type);
}

AsyncHandle<LocationList> AssetDatabase::loadLocations(std::vector<std::string> keys, MergeMode mode,
                                                       std::optional<AssetType> type) {
    return AsyncHandle<LocationList>(
        start(detail::AsyncOperation::Kind::Locations, std::move(keys), mode, type, "", nullptr, true));
}

AsyncHandle<SceneObject> AssetDatabase::instantiate(const std::string& key, SceneObject* parent,
                                                    bool instantiateInWorldSpace) {
    auto op = std::make_shared<detail::AsyncOperation>();
    op->kind = detail::AsyncOperation::Kind::Instance;
    op->keys = {key};
    op->typeName = typeFullName<SceneObject>();
    op->hasParent = parent != nullptr;
    op->parent = Ref<SceneObject>(parent);
    op->inWorldSpace = instantiateInWorldSpace;
    state_->begin(op);
    return AsyncHandle<SceneObject>(std::move(op));
}

std::shared_ptr<detail::AsyncOperation> AssetDatabase::start(detail::AsyncOperation::Kind kind,
                                                             std::vector<std::string> keys, MergeMode mode,
                                                             std::optional<AssetType> type,
                                                             const std::string& typeName,
                                                             bool (*accepts)(const Asset&),
                                                             bool releaseDependenciesOnFailure) {
    auto op = std::make_shared<detail::AsyncOperation>();
    op->kind = kind;
    op->keys = std::move(keys);
    op->mergeMode = mode;
    op->typeFilter = type;
    op->typeName = typeName;
    op->accepts = accepts;
    op->releaseDependenciesOnFailure = releaseDependenciesOnFailure;
    state_->begin(op);
    return op;
}

// The catalogue entry lets resolves and locations find the key, while instantiation looks only in
// templates. Registering a key again replaces the builder and keeps the existing entry.
void AssetDatabase::registerTemplate(const std::string& key, TemplateBuilder builder) {
    if (!state_->catalogue.find(key))
        state_->catalogue.add(CatalogueEntry{key, AssetType::Template, "", {}, {}});
    state_->templates[key] = std::move(builder);
}

void AssetDatabase::addTextAsset(const std::string& key, std::string text, std::vector<std::string> labels) {
    state_->catalogue.add(CatalogueEntry{key, AssetType::Text, "", std::move(labels), std::move(text)});
}

void AssetDatabase::addAsset(const std::string& key, AssetType type, std::string text,
                             std::vector<std::string> labels) {
    state_->catalogue.add(CatalogueEntry{key, type, "", std::move(labels), std::move(text)});
}

void AssetDatabase::failKey(const std::string& key, std::string error) {
    state_->scripts[key].failure = std::move(error);
}

// Values below 1 become 1. Loads that have already begun keep the delay they started with.
void AssetDatabase::delayKey(const std::string& key, int frames) {
    state_->scripts[key].frames = std::max(1, frames);
}

void AssetDatabase::holdKey(const std::string& key) {
    state_->scripts[key].hold = true;
}

// Lifts the hold for later loads and frees waiting ones that name the key. An operation with
// several held keys is freed by the first of them to be completed.
void AssetDatabase::completeHeld(const std::string& key) {
    if (auto it = state_->scripts.find(key); it != state_->scripts.end()) it->second.hold = false;
    bool any = false;
    for (auto& p : state_->pending) {
        if (!p.held || std::find(p.op->keys.begin(), p.op->keys.end(), key) == p.op->keys.end()) continue;
        p.held = false;
        // A scripted delay is not waited out after a hold: the next pump takes 1 to 0 and
        // completes the load.
        p.framesLeft = 1;
        any = true;
    }
    if (any) state_->schedulePump();
}

// Loads already begun keep the delay or hold they copied, so clearing the script does not free a
// held one.
void AssetDatabase::clearScript(const std::string& key) {
    state_->scripts.erase(key);
}

int AssetDatabase::readCount(const std::string& key) const {
    auto it = state_->reads.find(key);
    return it == state_->reads.end() ? 0 : it->second;
}

int AssetDatabase::referenceCount(const std::string& key) const {
    auto it = state_->records.find(key);
    return it == state_->records.end() ? 0 : it->second.references;
}

// Includes held loads, and released ones that have not been completed yet.
std::size_t AssetDatabase::pendingCount() const {
    return state_->pending.size();
}

}  // namespace eng
