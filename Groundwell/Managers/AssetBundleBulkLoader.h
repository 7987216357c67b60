#pragma once
// Reads a queue of assets of one type out of any bundles, one after another, through the bundle
// manager: each item's action gets its asset (or null), then the next item is read; after the last,
// the completion given with the latest AddItem runs. Items added while a load runs join it.
//
// Made by its user with a manager that must outlive the loads it starts. The loads run on the
// manager's routines and hold the loader's queue, not the loader, so the loader may go first: the
// started load still hands out every queued item. Main thread only.
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "Groundwell/Managers/AssetBundleManager.h"

namespace Quorrel::Extensions::Managers {

template <class T>
class AssetBundleBulkLoader {
public:
    struct AssetLoadItem {
        std::string BundleID;
        // The asset's name in the bundle.
        std::string AssetID;
        std::function<void(std::shared_ptr<T>)> OnloadAction;
    };

    explicit AssetBundleBulkLoader(AssetBundleManager& assetBundleManager)
        : _state(std::make_shared<State>(assetBundleManager)) {}

    // Every call replaces the completion.
    void AddItem(std::string bundleID, std::string assetID,
                 std::function<void(std::shared_ptr<T>)> onLoadedAction,
                 std::function<void()> onCompleteAction) {
        _state->_onCompleteAction = std::move(onCompleteAction);
        _state->_loadItems.push_back(
            AssetLoadItem{std::move(bundleID), std::move(assetID), std::move(onLoadedAction)});
    }

    // With an empty queue the completion runs at once.
    void LoadAllItems() { loadNext(_state); }

private:
    struct State {
        explicit State(AssetBundleManager& manager) : _assetBundleManager(manager) {}
        AssetBundleManager& _assetBundleManager;
        std::deque<AssetLoadItem> _loadItems;
        std::function<void()> _onCompleteAction;
        // The loop of loadNext is running, and an item's load has ended within it.
        bool _looping = false;
        bool _nextDue = false;
    };

    // One loop hands out the queue. A load that ends at once (a missing bundle or asset) calls back from
    // inside GetAssetFromBundleAsync; that callback only marks the next item due and the loop takes it,
    // so a long run of such items needs no more stack than one. A load that ends later starts the loop
    // again from its callback.
    static void loadNext(const std::shared_ptr<State>& state) {
        if (state->_looping) {
            state->_nextDue = true;
            return;
        }
        state->_looping = true;
        do {
            state->_nextDue = false;
            if (state->_loadItems.empty()) {
                state->_looping = false;
                if (state->_onCompleteAction) state->_onCompleteAction();
                return;
            }
            AssetLoadItem item = std::move(state->_loadItems.front());
            state->_loadItems.pop_front();
            state->_assetBundleManager.template GetAssetFromBundleAsync<T>(
                item.BundleID, item.AssetID,
                [state, action = std::move(item.OnloadAction)](std::shared_ptr<T> asset) {
                    if (action) action(std::move(asset));
                    loadNext(state);
                },
                false);
        } while (state->_nextDue);
        state->_looping = false;
    }

    std::shared_ptr<State> _state;
};

}  // namespace Quorrel::Extensions::Managers
