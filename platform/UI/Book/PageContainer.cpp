/*
 * Shows, hides and ticks the object behind a book page, turning ticking on only while a callback
 * is set and clearing old claim markers before the page is shown again.
 */
#include "platform/UI/Book/PageContainer.h"

#include "engine/Scene/SceneObject.h"

namespace VerrinGamePlatform::UI {

eng::SceneObject* PageContainer::RootObject() const {
    return _rootObject.get();
}

void PageContainer::SetRootObject(eng::SceneObject* root) {
    _rootObject = root;
}

void PageContainer::AddActiveReticle(eng::SceneObject& reticle) {
    _currentActiveReticles.emplace_back(reticle);
}

void PageContainer::onCreate() {
    // A root set before creation is kept; only an unset one falls back to the component's own
    // object.
    if (!_rootObject) _rootObject = sceneObject();
}

void PageContainer::SetUpdatable(Action action) {
    _onUpdate = std::move(action);
    // An empty action turns ticking off, just as EndUpdate does.
    setTicks(_onUpdate ? eng::TickUpdate : eng::TickNone);
}

void PageContainer::EndUpdate() {
    _onUpdate = nullptr;
    setTicks(eng::TickNone);
}

void PageContainer::onUpdate() {
    if (_onUpdate) {
        // A copy: the callback may end itself.
        const Action update = _onUpdate;
        update();
    }
}

void PageContainer::SetRootInactive() {
    eng::SceneObject* root = RootObject();
    if (root == nullptr) return;
    EndUpdate();
    root->setActive(false);
}

void PageContainer::ManualStart() {
    eng::SceneObject* root = RootObject();
    if (root == nullptr) return;
    DestroyAllActiveReticles();
    root->setActive(true);
}

void PageContainer::DestroyAllActiveReticles() {
    // A marker may already be gone by now, so each reference is checked before it is destroyed.
    for (const eng::Ref<eng::SceneObject>& reticle : _currentActiveReticles)
        if (eng::SceneObject* still = reticle.get()) still->destroy();
    _currentActiveReticles.clear();
}

}  // namespace VerrinGamePlatform::UI
