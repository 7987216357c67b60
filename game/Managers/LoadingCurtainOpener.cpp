/*
 * Runs one task from the component's start: report the leaf count, wait a frame, start the leaves
 * moving if asked to, then wait until none is showing. The curtain is fetched again through its
 * handle after the first wait, because it may be gone by the time the task resumes.
 */
#include "game/Managers/LoadingCurtainOpener.h"

#include <functional>
#include <utility>

#include "engine/Scene/SceneObject.h"
#include "engine/Tasks/Awaiters.h"
#include "extensions/Awaiting/TaskExtensions.h"
#include "platform/SceneManagement/LoadingTransitionController.h"

namespace Glissom::Managers {

using VerrinGamePlatform::SceneManagement::LoadingTransitionController;

bool LoadingCurtainOpener::IsOpen() const {
    const LoadingTransitionController* leaves = curtain.get();
    // A curtain without leaves counts as not open; otherwise the loop below would check nothing
    // and the result would be true.
    if (leaves == nullptr || leaves->_leaves.empty()) return false;
    for (const eng::Ref<eng::SceneObject>& leaf : leaves->_leaves)
        if (const eng::SceneObject* shown = leaf.get(); shown != nullptr && shown->activeSelf()) return false;
    return true;
}

void LoadingCurtainOpener::onStart() {
    Quorrel::Awaiting::Forget(startTask(Open()));
}

eng::Task<> LoadingCurtainOpener::Open() {
    if (LoadingTransitionController* closed = curtain.get())
        Report("Loading curtain closed over the game scene: " + std::to_string(closed->_leaves.size()) +
               " leaves");
    co_await eng::nextFrame();
    LoadingTransitionController* opening = curtain.get();
    if (opening == nullptr) co_return;
    if (opensCurtain) {
        Report("Loading curtain opening");
        opening->MoveChildren();
    }
    // Held by handle: the wait's predicate is asked by the scheduler, not by this task.
    const eng::Ref<LoadingCurtainOpener> self(this);
    std::function<bool()> opened = [self] {
        const LoadingCurtainOpener* still = self.get();
        return still == nullptr || still->curtain.get() == nullptr || still->IsOpen();
    };
    co_await eng::waitUntil(std::move(opened));
    // The wait also ends when the curtain is gone; IsOpen is then false, so no opening is reported
    // and _opened stays false.
    if (!IsOpen()) co_return;
    _opened = true;
    Report("Loading curtain open: the garden shows");
}

void LoadingCurtainOpener::Report(const std::string& line) const {
    if (report) report(line);
}

}  // namespace Glissom::Managers
