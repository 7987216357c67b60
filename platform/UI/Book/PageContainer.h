#pragma once
// The base of every object that fills a book page (a set's panel, a creature's, a goal's, the chapter
// title page): the object it shows and hides (its root, its own object unless set), a callback run each
// frame while set, and the claim markers placed on it, destroyed when it starts again. Containers are
// reused by position: a reused one is set up again and restarted through ManualStart, the surplus hidden
// with SetRootInactive, never destroyed. Main thread only.
#include <functional>
#include <vector>

#include "engine/Objects/Ref.h"
#include "engine/Scene/Component.h"

namespace eng {
class SceneObject;
}

namespace VerrinGamePlatform::UI {

class PageContainer : public eng::Component {
public:
    using Action = std::function<void()>;

    // The object shown and hidden for the container; its own object when none is set.
    eng::SceneObject* RootObject() const;
    void SetRootObject(eng::SceneObject* root);

    // The container ticks only while it has a callback.
    void SetUpdatable(Action action);
    void EndUpdate();
    bool IsUpdating() const { return static_cast<bool>(_onUpdate); }
    // Stops the per-frame callback and hides the root.
    void SetRootInactive();
    // Destroys the markers of an earlier showing, then shows the root.
    virtual void ManualStart();
    void DestroyAllActiveReticles();
    // A claim marker placed on this container, destroyed with the next restart.
    void AddActiveReticle(eng::SceneObject& reticle);

    std::vector<eng::Ref<eng::SceneObject>> _currentActiveReticles;

protected:
    void onCreate() override;
    void onUpdate() override;

    Action _onUpdate;
    eng::Ref<eng::SceneObject> _rootObject;
};

}  // namespace VerrinGamePlatform::UI
