#pragma once
// Switches main scenes, loads an interface scene once and hands back its root view, and unloads interface
// scenes. Implemented by UI::SceneLoader; main thread only. Tasks resume on the frame loop after each
// engine load or unload completes. Names are copied: the caller's strings may go at once.
//
// The events are raised synchronously; handlers are called as Multicast says.
#include <string>
#include <type_traits>

#include "Groundwell/Interfaces/IView.h"
#include "Groundwell/Interfaces/ViewQuery.h"
#include "engine/Objects/Ref.h"
#include "engine/Runtime/TypeName.h"
#include "engine/Scene/Component.h"
#include "engine/Signals/Multicast.h"
#include "engine/Tasks/Task.h"

namespace Quorrel::Groundwell::Interfaces {

class ISceneLoader {
public:
    virtual ~ISceneLoader() = default;

    virtual bool LogAnalyticOnSceneLoad() const = 0;
    virtual void SetLogAnalyticOnSceneLoad(bool value) = 0;
    virtual bool IsCurrentMainScene(const std::string& sceneName) const = 0;
    virtual bool IsUILoaded(const std::string& uiScene) const = 0;
    // Loads sceneName additively and makes it active; the previous main scene stays loaded.
    virtual eng::Task<> LoadMainSceneAsync(std::string sceneName) = 0;

    // Loads uiScene once and gives its first active T (a component class) under its roots, in root order;
    // an empty handle (and a warning) when no root holds one. A scene already loaded is not loaded again.
    template <class T>
    eng::Task<eng::Ref<T>> LoadUISceneAsync(std::string uiScene, bool autoUnloadOnSceneChange) {
        static_assert(std::is_base_of_v<eng::Component, T>, "a view is a component");
        return LoadUISceneAs<T>(LoadUISceneAsync(std::move(uiScene), autoUnloadOnSceneChange,
                                                 ViewQuery::of<T>(ShortTypeName(eng::typeFullName<T>()))));
    }
    // The same for a type given by a query.
    virtual eng::Task<eng::Ref<eng::Component>> LoadUISceneAsync(std::string uiScene,
                                                                 bool autoUnloadOnSceneChange,
                                                                 ViewQuery query) = 0;

    // Unloads the auto-unload interface scenes, then LoadMainSceneAsync(sceneName).
    virtual eng::Task<> UnloadAllScenesAndReloadScene(std::string sceneName) = 0;
    // Lets the view clean up (when given), then unloads uiScene; nothing for a scene this loader did not
    // load. The view is used within the call only.
    virtual eng::Task<> UnloadUIAsync(std::string uiScene, IView* view) = 0;
    // Makes newScene the main scene, unloading the previous one when this loader made it main and not alone.
    virtual eng::Task<> SwitchMainScene(std::string newScene) = 0;

    // After a main scene is loaded and made active.
    eng::Multicast<const std::string&> OnSceneLoaded;
    // After an interface scene is newly loaded.
    eng::Multicast<const std::string&> OnUISceneLoaded;

    // "Quorrel::Groundwell::Core::FoundationCoreView" -> "FoundationCoreView"; template arguments dropped.
    static std::string ShortTypeName(const std::string& fullName);

private:
    template <class T>
    static eng::Task<eng::Ref<T>> LoadUISceneAs(eng::Task<eng::Ref<eng::Component>> load) {
        eng::Ref<eng::Component> found = co_await load;
        co_return eng::Ref<T>(dynamic_cast<T*>(found.get()));
    }
};

}  // namespace Quorrel::Groundwell::Interfaces
