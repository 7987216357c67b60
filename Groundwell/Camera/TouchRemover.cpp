/*
 * Removes a destroyed object's handlers from the manager given to Init, doing nothing when that
 * handle is empty.
 */
#include "Groundwell/Camera/TouchRemover.h"

#include "Groundwell/Camera/TouchManager.h"

void TouchRemover::Init(Quorrel::Groundwell::TouchManager& touchManager) {
    _touchManager = eng::Ref<Quorrel::Groundwell::TouchManager>(&touchManager);
}

void TouchRemover::onDestroy() {
    if (auto* manager = _touchManager.get()) manager->RemoveTouchesForInstanceID(sceneObject());
}
