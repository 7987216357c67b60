#pragma once
// The shared state behind load handles. Owned jointly by the handles that refer to it and, while it
// runs, by the asset database; main thread only. Use it through AsyncHandle.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Content/AssetType.h"
#include "engine/Content/AsyncStatus.h"
#include "engine/Content/MergeMode.h"
#include "engine/Content/ResourceLocation.h"
#include "engine/Objects/Ref.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Tasks/Task.h"

namespace eng {

class Asset;

namespace detail {

class ContentState;

struct AsyncOperation {
    enum class Kind { Asset, Assets, Instance, Locations };

    Kind kind = Kind::Asset;
    std::uint64_t id = 0;

    // What was asked for.
    std::vector<std::string> keys;
    MergeMode mergeMode = MergeMode::UseFirst;
    std::optional<AssetType> typeFilter;
    std::string typeName;
    bool (*accepts)(const Asset&) = nullptr;
    bool releaseDependenciesOnFailure = true;
    bool hasParent = false;
    Ref<SceneObject> parent;
    bool inWorldSpace = false;

    // How it went.
    bool done = false;
    bool released = false;
    AsyncStatus status = AsyncStatus::None;
    std::string error;
    std::vector<std::shared_ptr<Asset>> assets;
    std::vector<std::string> heldKeys;  // records this operation holds one reference on
    Ref<SceneObject> instance;
    std::vector<ResourceLocation> locations;

    std::vector<std::function<void()>> callbacks;
    TaskSource<> completion;
    std::weak_ptr<ContentState> owner;
};

// Implemented by the asset database.
bool releaseOperation(const std::shared_ptr<AsyncOperation>& op, bool asInstance);
void completeOperationNow(const std::shared_ptr<AsyncOperation>& op);
void addCompletionCallback(const std::shared_ptr<AsyncOperation>& op, std::function<void()> callback);

}  // namespace detail
}  // namespace eng
