#pragma once
// The addressable content: assets found by address key through the catalogue, loaded asynchronously
// into shared records with reference counts, and templates (C++ builders registered by key) that make
// scene objects under a parent.
//
// The engine owns one (Engine::content(), or eng::content() for short), made with the catalogue of its
// content folder, and destroys it after its scenes. Loads complete at the hand-over step of a later
// frame, never inside the load call: the database posts its completions with Engine::post, which is that
// step. A cached record is dropped when its last reference is released; holders of the asset keep it
// alive. Operations still running when the database goes never complete: whoever awaits them is
// destroyed with them. Main thread only.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/Content/Asset.h"
#include "engine/Content/AsyncHandle.h"
#include "engine/Content/Catalogue.h"
#include "engine/Runtime/TypeName.h"

namespace eng {

class AssetDatabase {
public:
    // Fills the root object of a new instance (named after the template's key).
    using TemplateBuilder = std::function<void(SceneObject& root)>;

    AssetDatabase();
    ~AssetDatabase();
    AssetDatabase(const AssetDatabase&) = delete;
    AssetDatabase& operator=(const AssetDatabase&) = delete;

    // Reads "catalogue.json" of a content folder; asset paths are relative to that folder. Returns false
    // (logged) when the catalogue is missing or unreadable.
    bool loadCatalogue(const std::filesystem::path& contentFolder);
    Catalogue& catalogue();
    const Catalogue& catalogue() const;

    // Locations: does a key resolve (to an asset of the type, when given), and to which entries.
    bool resolves(const std::string& key, std::optional<AssetType> type = std::nullopt) const;
    std::vector<ResourceLocation> locations(const std::vector<std::string>& keys, MergeMode mode,
                                            std::optional<AssetType> type = std::nullopt) const;
    AsyncHandle<LocationList> loadLocations(std::vector<std::string> keys, MergeMode mode,
                                            std::optional<AssetType> type = std::nullopt);

    // One asset of type T at the key (or location).
    template <class T>
    AsyncHandle<T> loadAsset(const std::string& key) {
        return AsyncHandle<T>(start(detail::AsyncOperation::Kind::Asset, {key}, MergeMode::UseFirst,
                                    assetTypeOf<T>(), typeFullName<T>(), &accepts<T>, true));
    }
    template <class T>
    AsyncHandle<T> loadAsset(const ResourceLocation& location) {
        return loadAsset<T>(location.primaryKey);
    }
    // Every asset of type T the keys resolve to, combined by the merge mode. The load fails when nothing
    // resolves or any asset fails; then the assets already loaded are released unless asked otherwise.
    template <class T>
    AsyncHandle<AssetList<T>> loadAssets(std::vector<std::string> keys, MergeMode mode,
                                         bool releaseDependenciesOnFailure = true) {
        return AsyncHandle<AssetList<T>>(start(detail::AsyncOperation::Kind::Assets, std::move(keys), mode,
                                               assetTypeOf<T>(), typeFullName<T>(), &accepts<T>,
                                               releaseDependenciesOnFailure));
    }
    // A new object made by the template at the key, under the parent (a root of the active scene when
    // none). The object is made when the operation completes; its instance release destroys it.
    AsyncHandle<SceneObject> instantiate(const std::string& key, SceneObject* parent = nullptr,
                                         bool instantiateInWorldSpace = false);

    void registerTemplate(const std::string& key, TemplateBuilder builder);

    // Test hooks.
    // An in-memory text asset listed under the key (and labels).
    void addTextAsset(const std::string& key, std::string text, std::vector<std::string> labels = {});
    // The same for any readable type: a font or style sheet record in its file form.
    void addAsset(const std::string& key, AssetType type, std::string text,
                  std::vector<std::string> labels = {});
    // Loads of the key fail with this error text.
    void failKey(const std::string& key, std::string error);
    // Loads of the key complete at the hand-over of the n-th frame after the call (1 by default).
    void delayKey(const std::string& key, int frames);
    // Loads of the key wait until completeHeld(key); they then complete at the next hand-over.
    void holdKey(const std::string& key);
    void completeHeld(const std::string& key);
    void clearScript(const std::string& key);
    // How often the key's source was read, and how many live references its cached record has (0 when
    // it is not cached).
    int readCount(const std::string& key) const;
    int referenceCount(const std::string& key) const;
    std::size_t pendingCount() const;

private:
    template <class T>
    static bool accepts(const Asset& asset) {
        if constexpr (std::is_same_v<T, Asset>) {
            (void)asset;  // any record is an Asset: a load "of any kind" accepts it
            return true;
        } else {
            return dynamic_cast<const T*>(&asset) != nullptr;
        }
    }
    std::shared_ptr<detail::AsyncOperation> start(detail::AsyncOperation::Kind kind,
                                                  std::vector<std::string> keys, MergeMode mode,
                                                  std::optional<AssetType> type, const std::string& typeName,
                                                  bool (*accepts)(const Asset&),
                                                  bool releaseDependenciesOnFailure);

    std::shared_ptr<detail::ContentState> state_;
};

// The asset database of the current engine, which must exist.
AssetDatabase& content();

}  // namespace eng
